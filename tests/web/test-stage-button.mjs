// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The wall switch's button: which presses step the stage, how it looks while held, its pointer
// and its tool-tip.
import { test } from "node:test";
import assert from "node:assert/strict";
import { COLOURS, sleep, until } from "./support/browser.mjs";
import { pagePerTest } from "./support/fixture.mjs";
import { BUTTON, LAMPS, STAGES } from "./support/aeris.mjs";

let page;
pagePerTest({}, (opened) => (page = opened));

const DARK = [64, 64, 64];
// Presses more than the double-click distance apart, so that quick clicks stay single clicks.
const spot = (n) => [BUTTON.x + 4 + ((n * 9) % 44), BUTTON.y + 12];

async function stageShown() {
  const shot = await page.shot();
  const lit = ["AbLED2", "AbLED3", "AbLED4"].map((id) => {
    const c = shot.at(...LAMPS[id]);
    if (c.join() === COLOURS.lime.join()) return true;
    assert.deepEqual(c, COLOURS.gray, id);
    return false;
  });
  const stage = lit.filter(Boolean).length;
  assert.deepEqual(lit, STAGES[stage].lit);
  return { stage, board: shot.at(...LAMPS.AbLED1), button: shot.at(...LAMPS.AbLED5),
    described: await page.eval(() => document.getElementById("AbLED5").dataset.value) };
}

test("left clicks step the stage 2, 3, 1, 2 and leave the button up", async () => {
  const boards = { 1: COLOURS.lime, 2: COLOURS.orange, 3: COLOURS.red };
  for (const [n, stage] of [2, 3, 1, 2].entries()) {
    await page.click(...spot(n));
    await page.settle();
    const shown = await stageShown();
    assert.equal(shown.stage, stage);
    assert.deepEqual(shown.board, boards[stage]);
    assert.deepEqual(shown.button, DARK);
    assert.equal(shown.described, `Stufe ${stage} von 3`);
  }
});

test("the button is dark while held, with any mouse button, and a right click steps nothing", async () => {
  for (const button of ["left", "right", "middle"]) {
    await page.move(...spot(button.length));
    await page.down(button);
    await page.settle();
    assert.deepEqual((await page.shot()).at(...LAMPS.AbLED5), COLOURS.black, `${button} held`);
    if (button === "left") {
      // Dragged off and released outside: up again, and no step.
      await page.move(BUTTON.x - 30, BUTTON.y + 60, 5);
    }
    await page.up(button);
    await page.settle();
    const shown = await stageShown();
    assert.deepEqual(shown.button, DARK, `${button} released`);
    assert.equal(shown.stage, 1, `${button} stepped nothing`);
  }
  assert.equal((await page.eval(() => window.aeris.state())).StageLevel, 0);
});

test("a double click steps the stage once", async () => {
  await page.click(...spot(0), { count: 2 });
  await page.settle();
  assert.equal((await stageShown()).stage, 2);
  await sleep(600); // past the double-click time: the next click is a single one again
  await page.click(...spot(0));
  await page.settle();
  assert.equal((await stageShown()).stage, 3);
});

// The browser counts clicks with the system's double-click setting, and the page follows its
// count: presses it counts as single ones step the stage however close they come.
test("presses step the stage as the browser counts them, and a screen reader's press always steps it", async () => {
  const centre = [BUTTON.x + BUTTON.w / 2, BUTTON.y + BUTTON.h / 2];
  const pressFromScreenReader = () => page.eval(() => document.getElementById("AbLED5").click());
  const cases = [
    ["a mouse click", () => page.click(...centre), 2],
    ["a screen reader's press right after it, at the same point", pressFromScreenReader, 3],
    ["a mouse click right after that, counted as single", () => page.click(...centre), 1],
    ["a second mouse click 350 ms later, counted as single", async () => {
      await sleep(350);
      await page.click(...centre);
    }, 2],
    ["the second half of a double click, as the browser counts it", async () => {
      await page.down("left", centre, 2);
      await page.up("left", centre, 2);
    }, 2],
    ["a screen reader's press after the double click", pressFromScreenReader, 3],
  ];
  for (const [what, act, stage] of cases) {
    await act();
    await page.settle();
    assert.equal((await stageShown()).stage, stage, what);
  }
});

test("the tool-tip goes 16 px below the pointer, and to its left and above it at the viewport's edge", async () => {
  const tipBox = () => page.eval(() => {
    const t = document.getElementById("AbLED5-hint");
    const r = t.getBoundingClientRect();
    return t.hidden ? null : { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  });
  const [x, y] = spot(1);
  await page.move(x, y);
  const below = await until(tipBox, { timeout: 2000, every: 20 });
  assert.deepEqual([below.left, below.top], [x, y + 16]);

  // At 1:1, the button's right part lies at the viewport's bottom-right corner.
  await page.move(x, y + 80);
  await page.eval(() => window.aeris.fitter.setMode("actual"));
  await page.page.setViewport({ width: 1000, height: 175 });
  await page.settle();
  const viewport = await page.eval(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
  const [cx, cy] = [viewport[0] - 3, viewport[1] - 3];
  await page.move(cx, cy);
  const beside = await until(tipBox, { timeout: 2000, every: 20 });
  // Placed by its whole pixels; its text may end within the last one.
  assert.ok(Math.abs(beside.right - (cx - 2)) <= 1 && Math.abs(beside.bottom - (cy - 2)) <= 1,
    `tip at ${JSON.stringify(beside)}, pointer at ${cx},${cy}`);
});

test("the pointer is a hand over the button only", async () => {
  const cursor = (id) => page.eval((id) => getComputedStyle(document.getElementById(id)).cursor, id);
  assert.equal(await cursor("AbLED5"), "pointer");
  assert.equal(await cursor("AbLED4"), "auto");
  assert.equal(await cursor("Image1"), "auto");
});

test("the tool-tip shows after 500 ms of rest, hides after 2500 ms, and again only after leaving", async () => {
  // The page notes when the pointer last moved over the button and when the tip came and went.
  await page.eval(() => {
    const tip = document.getElementById("AbLED5-hint");
    const log = (window.__aerisTip = { moved: 0, changes: [] });
    document.getElementById("AbLED5").addEventListener("pointermove", () => (log.moved = performance.now()));
    new MutationObserver(() => log.changes.push([tip.hidden ? "hidden" : "shown", performance.now(), log.moved]))
      .observe(tip, { attributes: true, attributeFilter: ["hidden"] });
  });
  const changes = () => page.eval(() => window.__aerisTip.changes.splice(0));
  const tip = () => page.eval(() => {
    const t = document.getElementById("AbLED5-hint");
    return t.hidden ? null : { text: t.textContent, left: t.getBoundingClientRect().left };
  });
  const [x, y] = spot(1);
  await page.move(x, y);
  const shown = await until(tip, { timeout: 2000, every: 20 });
  assert.equal(shown?.text, "Lüfungsstufen");
  assert.ok(Math.abs(shown.left - x) <= 1, "at the pointer");
  assert.equal(await until(async () => (await tip()) === null, { timeout: 4000, every: 50 }), true);
  const [[show, shownAt, movedAt], [hide, hiddenAt]] = await changes();
  assert.deepEqual([show, hide], ["shown", "hidden"]);
  // Never early; a little late only when the machine is busy.
  const within = (ms, wanted) => ms >= wanted - 2 && ms < wanted + 60;
  const delay = shownAt - movedAt;
  assert.ok(within(delay, 500), `shown ${delay.toFixed(0)} ms after the pointer came to rest`);
  assert.ok(within(hiddenAt - shownAt, 2500), `hidden after ${(hiddenAt - shownAt).toFixed(0)} ms`);
  await page.move(x + 2, y, 2);
  await sleep(800);
  assert.deepEqual(await changes(), [], "stays hidden while the pointer stays");

  // Out and back: it shows again; a click hides it at once.
  await page.move(x, y + 80);
  await page.move(x, y);
  assert.ok(await until(tip, { timeout: 2000, every: 20 }), "shows again after returning");
  await page.click(x, y);
  assert.equal(await tip(), null, "a click hides it");
});
