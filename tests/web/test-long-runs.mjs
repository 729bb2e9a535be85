// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The two long runs, side by side in two browsers since both mostly wait on the page:
//
// Seeded random input through the DevTools protocol: keys, clicks, double clicks, drags, channel
// presses, wheel turns, taps and finger drags, with short pauses so that both timers tick. Every
// few actions the page must show a consistent state, the stage must be the one that the clicks
// so far select, and the console must stay free of errors.
// AERIS_WEB_SEED=<n> replays one seed; AERIS_WEB_ACTIONS=<n> sets the number of actions.
//
// A minute at the fastest pace leaves memory where it was. scripts/web-soak runs the same for
// ten minutes and prints the samples.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { PageUnderTest, sleep } from "./support/browser.mjs";
import { browserPerFile } from "./support/fixture.mjs";
import { BUTTON, SLIDERS, SPEEDS, faults, readWindow, thumbPoint } from "./support/aeris.mjs";
import { mulberry32, weightedChooser } from "./support/random.mjs";
import { soak } from "./support/soak.mjs";

const SEED = Number(process.env.AERIS_WEB_SEED ?? 400);
const ACTIONS = Number(process.env.AERIS_WEB_ACTIONS ?? 10000);
const CHECK_EVERY = Number(process.env.AERIS_WEB_CHECK_EVERY ?? 25);
const KEYS = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Home", "End"];
const SLIDER_NAMES = ["TrackBar1", "TrackBar2"];

const shared = browserPerFile();

describe("long runs", { concurrency: 2 }, () => {
  test('a minute at "high" keeps the heap, the DOM and the listeners flat', { timeout: 120_000 }, async () => {
    const result = await soak({ seconds: 60, sampleEvery: 5 });
    const table = result.samples
      .map((s) => `${s.second}s heap ${s.heap} nodes ${s.nodes} listeners ${s.listeners}`)
      .join("\n");
    assert.ok(result.flat(), `memory grows: heap +${result.heapGrowth} bytes, nodes +${result.nodeGrowth}, ` +
      `listeners +${result.listenerGrowth}\n${table}`);
    assert.ok(result.stillTurning, 'the fans still turn at "high"');
    assert.deepEqual(result.errors, []);
  });

  test(`${ACTIONS} random actions keep the page consistent (seed ${SEED})`, { timeout: 300_000 }, async () => {
    const page = await PageUnderTest.open(shared.browser, { touch: true });
    // The last pointer events that the page saw, for the report of a failure.
    await page.eval(() => {
      const seen = (window.__aerisPointer = []);
      for (const type of ["pointerdown", "pointerup", "pointercancel", "click"])
        window.addEventListener(type, (e) => {
          seen.push(
            `${type} ${e.pointerType ?? ""} button ${e.button} detail ${e.detail} at ${e.clientX},${e.clientY} ` +
            `on ${e.target.closest?.("[id]")?.id} t ${e.timeStamp.toFixed(0)}`);
          if (seen.length > 16) seen.shift();
        }, { capture: true });
    });
    const random = mulberry32(SEED);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const between = (low, high) => low + Math.floor(random() * (high - low + 1));

    let stage = 1; // what the clicks so far select
    let lastColumn = -1; // left presses on the button land in another column than the last one,
    // more than the double-click distance away, so that only the deliberate double clicks are doubles
    const buttonSpot = ({ left = true } = {}) => {
      let column;
      do column = between(0, 5); while (column === lastColumn);
      if (left) lastColumn = column;
      return [BUTTON.x + 3 + column * 8, BUTTON.y + between(3, 21)];
    };
    let positions = { TrackBar1: 75, TrackBar2: 80 };
    const sliderSpot = (name) => { const s = SLIDERS[name]; return [s.x + between(4, 40), s.y + between(0, 149)]; };
    const elsewhere = () =>
      pick([[between(0, 680), between(0, 776)], [between(740, 1064), between(200, 776)], [536, 66], [915, 149]]);

    const actions = [
      [30, "key", () => page.key(pick(KEYS))],
      [4, "tab", async () => {
        const shift = random() < 0.5;
        if (shift) await page.keyDown("Shift");
        await page.key("Tab");
        if (shift) await page.keyUp("Shift");
      }],
      [8, "click the button", async () => { await page.click(...buttonSpot()); stage = (stage % 3) + 1; }],
      [3, "double-click the button", async () => {
        await page.click(...buttonSpot(), { count: 2 });
        lastColumn = -1; // the press after a double click starts afresh
        stage = (stage % 3) + 1;
      }],
      [3, "right-click the button", () => page.click(...buttonSpot({ left: false }), { button: "right" })],
      [2, "press the button and release outside", async () => {
        await page.move(...buttonSpot());
        await page.down();
        await page.move(BUTTON.x - between(5, 80), BUTTON.y + between(30, 90));
        await page.up();
      }],
      [2, "tap the button", async () => { await page.tap(...buttonSpot()); stage = (stage % 3) + 1; }],
      [10, "click a slider", () => page.click(...sliderSpot(pick(SLIDER_NAMES)))],
      [5, "drag a thumb", async () => {
        const name = pick(SLIDER_NAMES);
        const [x, y] = thumbPoint(name, positions[name]);
        await page.down("left", [x, y]);
        await page.move(x + between(-30, 30), y + between(-160, 160), between(1, 3));
        await page.up();
      }],
      [2, "drag a finger on a slider", async () => {
        const name = pick(SLIDER_NAMES);
        const [x, y] = thumbPoint(name, positions[name]);
        await page.touchDrag([x, y], [x + between(-10, 10), y + between(-120, 120)], between(1, 3));
      }],
      [2, "turn the wheel", () => page.wheel(...sliderSpot(pick(SLIDER_NAMES)), pick([-100, 100, -50, 50, -300, 300]))],
      [10, "click elsewhere", () => page.click(...elsewhere(), { button: pick(["left", "left", "right"]) })],
      [3, "move the pointer", () => page.move(between(0, 1064), between(0, 776))],
      [4, "wait", () => sleep(between(0, 30))],
    ];
    const choose = weightedChooser(actions, random);

    const recent = [];
    const fail = async (i, problems) => assert.fail(`seed ${SEED}, action ${i}: ${problems.join("; ")}\n` +
      `last actions:\n  ${recent.join("\n  ")}\nlast pointer events:\n  ` +
      `${(await page.eval(() => window.__aerisPointer)).join("\n  ")}\nreplay with AERIS_WEB_SEED=${SEED}`);

    for (let i = 1; i <= ACTIONS; ++i) {
      const [, name, run] = choose();
      recent.push(`${i} ${name} (stage ${stage})`);
      if (recent.length > 12) recent.shift();
      await run();
      if (i % CHECK_EVERY !== 0 && i !== ACTIONS) continue;

      const w = await readWindow(page);
      positions = w.positions;
      const problems = faults(w);
      const shownStage = ["AbLED2", "AbLED3", "AbLED4"].filter((id) => w.leds[id].checked).length;
      if (shownStage !== stage) problems.push(`stage ${shownStage}, the clicks select ${stage}`);
      if (page.errors.length) problems.push(`console: ${page.errors.join(" | ")}`);
      if (problems.length) await fail(i, problems);

      if (i % 1000 === 0 || i === ACTIONS) {
        // Once the controller has ticked, the pace and its caption follow the highest level.
        await sleep(250);
        const after = await readWindow(page);
        const { HumidityLevel, StageLevel, Co2Level } = after.state;
        const speed = SPEEDS[Math.max(HumidityLevel, StageLevel, Co2Level)];
        const interval = await page.eval(() => window.aeris.component("Timer1").interval());
        if (after.captions.Label12 !== speed.caption || interval !== speed.interval) {
          const wanted = `${speed.caption} at ${speed.interval} ms`;
          await fail(i, [`speed ${after.captions.Label12} at ${interval} ms, wanted ${wanted}`]);
        }
      }
    }
    await page.close();
  });
});
