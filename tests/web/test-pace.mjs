// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The fans' pace follows the highest demand from each input: 150, 35 and 15 ms a frame, measured
// from the frames that the page shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { until } from './support/browser.mjs';
import { pagePerTest } from './support/fixture.mjs';
import { BUTTON, measurePace, watchFrames } from './support/aeris.mjs';

let page;
pagePerTest({}, async (opened) => {
    page = opened;
    await watchFrames(page);
});

const WINDOW = { 150: 1800, 35: 1000, 15: 800 }; // enough frames that one paint's lateness hardly counts
const CAPTION = { 150: 'low', 35: 'medium', 15: 'high' };
const keys = (...names) => async () => { for (const name of names) await page.key(name); };
let clickSpot = 0;
const clickButton = async () => page.click(BUTTON.x + 5 + (clickSpot++ % 4) * 12, BUTTON.y + 12);

const INPUTS = {
    'the CO2 slider': [[keys('End'), 150], [keys(...Array(25).fill('PageUp')), 35], [keys('Home'), 15]],
    'the humidity slider': [[keys('Tab', 'ArrowDown'), 150], [keys(...Array(12).fill('ArrowUp')), 35], [keys('Home'), 15]],
    'the stage button': [[clickButton, 35], [clickButton, 15], [clickButton, 150]],
};

for (const [input, steps] of Object.entries(INPUTS)) {
    test(`the pace from ${input}`, async () => {
        for (const [operate, interval] of steps) {
            await operate();
            const caption = await until(() => page.eval(() => document.getElementById('Label12').textContent)
                .then((c) => (c === CAPTION[interval] ? c : null)));
            assert.equal(caption, CAPTION[interval], `caption for ${interval} ms`);
            const pace = await measurePace(page, WINDOW[interval]);
            assert.ok(Math.abs(pace - interval) <= interval * 0.15, `${pace.toFixed(2)} ms a frame, wanted ${interval}`);
        }
    });
}
