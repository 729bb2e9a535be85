// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The fans' pace follows the highest demand from each input: 150, 35 and 15 ms a frame. The
// median time between the ticks that step the frames must match it; the frames that the page
// shows, counted at every animation frame, must follow at about that pace (a loaded machine
// makes some ticks late, which the mean feels and the median does not).
import { test } from "node:test";
import assert from "node:assert/strict";
import { until } from "./support/browser.mjs";
import { pagePerTest } from "./support/fixture.mjs";
import { BUTTON, measurePace, watchPace } from "./support/aeris.mjs";

let page;
pagePerTest({}, async (opened) => {
  page = opened;
  await watchPace(page);
});

const WINDOW = { 150: 1800, 35: 1000, 15: 800 }; // enough frames that one paint's lateness hardly counts
const CAPTION = { 150: "low", 35: "medium", 15: "high" };
const keys = (...names) => async () => { for (const name of names) await page.key(name); };
let clickSpot = 0;
const clickButton = async () => page.click(BUTTON.x + 5 + (clickSpot++ % 4) * 12, BUTTON.y + 12);

const INPUTS = {
  "the CO2 slider": [[keys("End"), 150], [keys(...Array(25).fill("PageUp")), 35], [keys("Home"), 15]],
  "the humidity slider": [
    [keys("Tab", "ArrowDown"), 150],
    [keys(...Array(12).fill("ArrowUp")), 35],
    [keys("Home"), 15],
  ],
  "the stage button": [[clickButton, 35], [clickButton, 15], [clickButton, 150]],
};

for (const [input, steps] of Object.entries(INPUTS)) {
  test(`the pace from ${input}`, async () => {
    for (const [operate, interval] of steps) {
      await operate();
      const caption = await until(() => page.eval(() => document.getElementById("Label12").textContent)
        .then((c) => (c === CAPTION[interval] ? c : null)));
      assert.equal(caption, CAPTION[interval], `caption for ${interval} ms`);
      const pace = await measurePace(page, WINDOW[interval]);
      const { tick, frame } = pace;
      assert.ok(Math.abs(tick - interval) <= interval * 0.1, `ticks every ${tick.toFixed(2)} ms, wanted ${interval}`);
      const framesOk = frame > interval * 0.9 && frame < interval * 1.5;
      assert.ok(framesOk, `frames every ${frame.toFixed(2)} ms, wanted ${interval}`);
    }
  });
}

test("a busy spell is followed by one late tick, not a burst", async () => {
  await page.key("Home");
  await until(() => page.eval(() => window.aeris.component("Timer1").interval() === 15));
  const ticks = await page.eval(() => new Promise((done) => {
    setTimeout(() => {
      const end = performance.now() + 200;
      while (performance.now() < end); // the page is busy for 200 ms
      setTimeout(() => done({ times: window.__aerisTicks, busyEnd: end }), 120);
    }, 50);
  }));
  const after = ticks.times.filter((t) => t >= ticks.busyEnd);
  const gaps = after.slice(1).map((t, i) => t - after[i]);
  assert.ok(after.length >= 4, `${after.length} ticks after the spell`);
  assert.ok(Math.min(...gaps) > 8, `gaps after the spell: ${gaps.map((g) => g.toFixed(1)).join(", ")} ms`);
});
