// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// How much the page repaints for its timers' ticks, read from a DevTools trace: an animation tick
// repaints the two fan squares and lays nothing out; a controller tick that changes nothing
// repaints nothing at all.
import { test } from "node:test";
import assert from "node:assert/strict";
import { PageUnderTest, sleep } from "./support/browser.mjs";
import { browserPerFile } from "./support/fixture.mjs";
import { RIGHT_FAN, LEFT_FAN, selectHigh } from "./support/aeris.mjs";
import { analyse, trace } from "./support/trace.mjs";

let page;
browserPerFile(async (browser) => (page = await PageUnderTest.open(browser)));

test('each frame at "high" repaints only the two 50 x 50 fan squares and lays nothing out', async () => {
  await selectHigh(page);
  await sleep(300);
  const high = analyse(await trace(page, 1));
  assert.ok(high.animationTicks.length > 40, `${high.animationTicks.length} ticks traced`);
  const fans = new Set([...RIGHT_FAN, ...LEFT_FAN]);
  assert.deepEqual(Object.keys(high.painted).filter((name) => !fans.has(name)), []);
  assert.equal(high.paintedPixels, 5000 * high.documentPaints.length);
  assert.equal(high.layouts.length, 0);
});

test("controller ticks at an unchanged level repaint nothing", async () => {
  await page.eval(() => window.aeris.component("Timer1").setEnabled(false)); // the fans stand
  await sleep(200);
  const idle = analyse(await trace(page, 1));
  assert.ok(idle.controllerTicks.length >= 8, `${idle.controllerTicks.length} controller ticks traced`);
  assert.deepEqual({ frames: idle.documentPaints.length, painted: idle.painted, layouts: idle.layouts.length },
    { frames: 0, painted: {}, layouts: 0 });
  assert.deepEqual(page.errors, []);
});
