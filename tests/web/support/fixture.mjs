// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// One browser for a test file, and a fresh page for each test that must leave the console clean.
import { after, afterEach, before, beforeEach } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, PageUnderTest } from "./browser.mjs";

// Returns an object whose `browser` is set before the first test of the file runs; `ready` runs
// with it in the same hook (the runner may start a file's top-level hooks side by side).
export function browserPerFile(ready = async () => {}) {
  const shared = {};
  before(async () => {
    Object.assign(shared, await launchBrowser());
    await ready(shared.browser);
  });
  after(() => shared.close());
  return shared;
}

export async function closeCleanly(page) {
  assert.deepEqual(page.errors, [], "console errors");
  await page.close();
}

// Opens the page before each test and hands it to `opened`; checks the console after it.
export function pagePerTest(pageOptions, opened) {
  const shared = browserPerFile();
  let page;
  beforeEach(async () => {
    page = await PageUnderTest.open(shared.browser, pageOptions);
    await opened(page);
  });
  afterEach(() => closeCleanly(page));
}
