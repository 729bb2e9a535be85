// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page as an installable site (build/web/site), served from 127.0.0.1: the browser finds
// nothing that keeps it from installing it, and after one visit it reloads and works without network.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { PAGE_FILE, PageUnderTest, until } from "./support/browser.mjs";
import { browserPerFile, closeCleanly } from "./support/fixture.mjs";
import { decodePng } from "./support/png.mjs";
import { readWindow } from "./support/aeris.mjs";
import { serveFolder } from "../../web/tools/serve.mjs";

const SITE = join(dirname(PAGE_FILE), "site");
const shared = browserPerFile();
let server;
before(async () => (server = await serveFolder(SITE)));
after(() => server.close());

test("the manifest's icons are the sizes it names, and Chromium reports no installability error", async () => {
  const manifest = JSON.parse(readFileSync(join(SITE, "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.display, "standalone");
  assert.deepEqual(manifest.icons.map((i) => i.purpose).sort(), ["any", "any", "maskable"]);
  for (const icon of manifest.icons) {
    const { width, height } = decodePng(readFileSync(join(SITE, icon.src)));
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
  const page = await PageUnderTest.open(shared.browser, { url: server.url }); // not in a separate context: that is incognito

  const { installabilityErrors } = await page.cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const { errors } = await page.cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  await closeCleanly(page);
});

test("after one visit the page reloads and works with the network off", async () => {
  const context = await shared.browser.createBrowserContext(); // a first visit, with nothing kept
  const page = await PageUnderTest.open(context, { url: `${server.url}?co2=1200` });
  assert.ok(await until(() => page.eval(() => navigator.serviceWorker.controller !== null), { timeout: 10_000 }),
    "the service worker controls the page");
  await page.page.setOfflineMode(true);
  const served = server.requests();
  await page.page.reload({ waitUntil: "load" });
  await page.eval(() => window.aerisReady.then(() => true));
  assert.equal(server.requests(), served, "nothing asked of the server");
  assert.equal((await readWindow(page)).state.Co2Ppm, 1205, "the address's parameters apply offline too");
  await page.key("Home");
  assert.ok(await until(() => page.eval(() => document.getElementById("Label12").textContent === "high")), "it works");
  await page.page.setOfflineMode(false);
  await closeCleanly(page);
  await context.close();
});
