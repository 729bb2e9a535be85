// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// What the page does in place of a desktop window: scroll bars for a small viewport at 1:1, touch,
// the error box for a refused timer, and sharp pictures on a dense screen.
import { afterEach, test } from "node:test";
import assert from "node:assert/strict";
import { COLOURS, PageUnderTest, sleep, until } from "./support/browser.mjs";
import { browserPerFile, closeCleanly } from "./support/fixture.mjs";
import { BUTTON, FANS, LAMPS, readWindow, thumbPoint } from "./support/aeris.mjs";

const shared = browserPerFile();
let page;
afterEach(() => closeCleanly(page));

test("at 1:1 (?scale=1) scroll bars show exactly when the viewport is smaller than 1065 x 777", async () => {
  const bars = () => page.eval(() => ({
    vertical: innerWidth > document.documentElement.clientWidth,
    horizontal: innerHeight > document.documentElement.clientHeight,
  }));
  const cases = [
    [1065, 777, { vertical: false, horizontal: false }],
    [1400, 900, { vertical: false, horizontal: false }],
    [1064, 900, { vertical: false, horizontal: true }],
    [1200, 776, { vertical: true, horizontal: false }],
    [1065, 776, { vertical: true, horizontal: true }], // the vertical bar's width makes the other needed
  ];
  page = await PageUnderTest.open(shared.browser, { width: 1065, height: 777, query: "?scale=1" });
  for (const [width, height, wanted] of cases) {
    await page.page.setViewport({ width, height });
    await page.settle();
    assert.deepEqual(await bars(), wanted, `${width} x ${height}`);
  }
  // Beyond the photo the window colour shows.
  await page.page.setViewport({ width: 1400, height: 900 });
  await page.settle();
  const shot = await page.shot();
  assert.deepEqual(shot.at(1200, 400), [212, 208, 200]);
  assert.deepEqual(shot.at(500, 850), [212, 208, 200]);
  // Scrolled to its far corner, the photo and the widgets move together.
  await page.page.setViewport({ width: 800, height: 500 });
  await page.eval(() => window.scrollTo(10000, 10000));
  await page.settle();
  const scroll = await page.eval(() => [scrollX, scrollY]);
  assert.deepEqual(scroll, [1065 - 800 + 15, 777 - 500 + 15]);
  const [x, y] = LAMPS.AbLED6;
  assert.deepEqual((await page.shot()).at(x - scroll[0], y - scroll[1]), COLOURS.lime);
});

test("at 1:1 a tap steps the switch once; a drag on a slider moves it and neither scrolls nor zooms", async () => {
  page = await PageUnderTest.open(shared.browser, { width: 1065, height: 600, touch: true, query: "?scale=1" });
  await page.tap(BUTTON.x + 20, BUTTON.y + 12);
  await sleep(600); // past the double-click time
  let w = await readWindow(page);
  assert.equal(w.state.StageLevel, 2);
  assert.equal(w.leds.AbLED5.checked, false);

  const [x, y] = thumbPoint("TrackBar1", 75);
  await page.touchDrag([x, y], [x, y - 60], 12);
  w = await readWindow(page);
  assert.ok(w.positions.TrackBar1 < 35 && w.positions.TrackBar1 > 15, `moved to ${w.positions.TrackBar1}`);
  assert.equal(w.captions.Label3, String(2000 - 15 * w.positions.TrackBar1));
  const view = () => page.eval(() => [scrollX, scrollY, visualViewport.scale]);
  assert.deepEqual(await view(), [0, 0, 1]);
  // The same drag on the photo does scroll the page: the check above can fail.
  await page.touchDrag([400, 500], [300, 380], 12);
  await sleep(300);
  const [sx, sy] = await view();
  assert.ok(sx > 0 || sy > 0, "the photo scrolls under a finger");
});

test("a refused timer start shows the error box while the timers go on, and the page goes on after OK", async () => {
  page = await PageUnderTest.open(shared.browser);
  const label12 = () => page.eval(() => document.getElementById("Label12").textContent);
  const timer1 = () => page.eval(() => {
    const t = window.aeris.component("Timer1");
    return { interval: t.interval(), running: t.isRunning() };
  });
  await page.key("End"); // 500 ppm: level 1
  assert.ok(await until(async () => (await timer1()).interval === 150));

  await page.eval(() => {
    window.aeris.component("Timer1").setStartGate(() => false);
    // What the speed caption held when the box came up.
    const box = document.getElementById("ErrorBox");
    new MutationObserver(() => {
      if (!box.hidden) window.__aerisCaptionAtBox ??= document.getElementById("Label12").textContent;
    }).observe(box, { attributes: true });
  });
  await page.key("Home"); // 2000 ppm: level 3
  const box = () => page.eval(() => {
    const b = document.getElementById("ErrorBox");
    return b.hidden ? null : { title: document.getElementById("ErrorBox-title").textContent,
      text: document.getElementById("ErrorBox-message").textContent };
  });
  assert.deepEqual(await until(box), { title: "aeris400", text: "Nicht genügend Timer verfügbar." });
  assert.equal(await page.eval(() => window.__aerisCaptionAtBox), "low");
  if (process.env.AERIS_WEB_SHOTS) await page.page.screenshot({ path: `${process.env.AERIS_WEB_SHOTS}/error-box.png` });

  // The controller goes on behind the box: the next tick sets the same interval, which does
  // nothing, and then the caption. The fans stand, and the page takes no input.
  assert.equal(await until(async () => (await label12()) === "high"), true);
  assert.deepEqual(await timer1(), { interval: 15, running: false });
  const frame = (await readWindow(page)).state.FrameIndex;
  await page.click(BUTTON.x + 20, BUTTON.y + 12);
  await sleep(300);
  const w = await readWindow(page);
  assert.equal(w.state.FrameIndex, frame);
  assert.equal(w.state.StageLevel, 0, "no click through the box");
  assert.equal(await page.eval(() => document.querySelectorAll("#ErrorBox:not([hidden])").length), 1, "one box only");

  // The box is modal: the click behind it left the focus on OK, so the first Enter closes it.
  assert.equal(await page.eval(() => document.activeElement.id), "ErrorBox-ok");
  await page.key("Enter");
  assert.equal(await box(), null);
  assert.equal(await page.eval(() => document.activeElement.id), "TrackBar1");
  // A level with another interval starts the fans again.
  await page.eval(() => window.aeris.component("Timer1").setStartGate(null));
  await page.key("End");
  assert.ok(await until(async () => (await timer1()).running && (await timer1()).interval === 150));
  assert.ok(await until(async () => (await readWindow(page)).state.FrameIndex !== frame));
});

test("at two device pixels per layout pixel the photo and the fans come from their sharp renderings", async () => {
  page = await PageUnderTest.open(shared.browser, { dpr: 2 });
  const sources = await page.eval(() => ["Image1", "Image9", "Image14"].map((id) => {
    const img = document.querySelector(`#${id} img`);
    return img.currentSrc === img.src ? "the 1x rendering" : "another rendering";
  }));
  assert.deepEqual(sources, ["another rendering", "another rendering", "another rendering"]);
  // Finer than the layout grid: some 2 x 2 device-pixel blocks of the fan are not of one colour.
  const shot = await page.shot();
  let mixed = 0;
  const { x, y, w, h } = FANS.right;
  for (let py = y; py < y + h; ++py)
    for (let px = x; px < x + w; ++px) {
      const block = [shot.at(px, py), shot.at(px + 0.5, py), shot.at(px, py + 0.5), shot.at(px + 0.5, py + 0.5)];
      if (block.some((c) => c.join() !== block[0].join())) ++mixed;
    }
  assert.ok(mixed > 50, `${mixed} mixed blocks`);
  // Every widget still lies on its pictured item.
  const lamps = { AbLED2: COLOURS.lime, AbLED3: COLOURS.gray, AbLED6: COLOURS.lime, AbLED5: [64, 64, 64] };
  for (const [id, colour] of Object.entries(lamps)) assert.deepEqual(shot.at(...LAMPS[id]), colour, id);
});
