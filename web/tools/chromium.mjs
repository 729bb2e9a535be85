// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The one way our tools, tests and benchmarks start Debian's Chromium: headless, with a fresh
// profile that is removed again on close, and never a download of a browser.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const CHROMIUM = process.env.AERIS_CHROMIUM || process.env.CHROMIUM || "/usr/bin/chromium";

export const CHROMIUM_FLAGS = [
  "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
  // A page in front keeps its timers at full rate, as a tab that someone looks at.
  "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
  "--disable-backgrounding-occluded-windows",
];

// Resolves to { browser, close }; close() ends the browser and removes its profile.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), "aeris400-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: false, // the headless flag is in CHROMIUM_FLAGS, without the scroll-bar hiding that comes with puppeteer's
    args: [...CHROMIUM_FLAGS, `--user-data-dir=${profile}`],
    ignoreDefaultArgs: ["--hide-scrollbars"],
    defaultViewport: null,
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
