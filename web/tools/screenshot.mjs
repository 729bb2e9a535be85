// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Opens the page in Debian's headless Chromium, lets the fans turn for a moment and saves a
// screenshot of the viewport. Errors in the page's console fail the run.
//
// node screenshot.mjs PAGE.html OUT.png [--scale 2] [--wait 1500] [--size 1100x800] [--query room=1440]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium } from "./chromium.mjs";

const [page, out, ...rest] = process.argv.slice(2);
const option = (name, fallback) => {
  const i = rest.indexOf(`--${name}`);
  return i < 0 ? fallback : rest[i + 1];
};
const [width, height] = option("size", "1100x800").split("x").map(Number);
const { browser, close } = await launchChromium();
const errors = [];
try {
  const tab = await browser.newPage();
  tab.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  tab.on("pageerror", (e) => errors.push(String(e)));
  await tab.setViewport({ width, height, deviceScaleFactor: Number(option("scale", "1")) });
  const query = option("query", "");
  await tab.goto(pathToFileURL(resolve(page)).href + (query === "" ? "" : `?${query}`));
  // Waits for the start without handing back what it resolves to: the page's hooks, which the
  // protocol would copy whole, for seconds.
  await tab.evaluate(() => window.aerisReady.then(() => true));
  await new Promise((r) => setTimeout(r, Number(option("wait", "1500"))));
  await tab.screenshot({ path: out });
} finally {
  await close();
}
if (errors.length > 0) {
  console.error(errors.join("\n"));
  process.exit(1);
}
