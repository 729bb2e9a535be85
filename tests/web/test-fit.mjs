// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The window's area on the screens that people hold: fitted and centred in any viewport, usable
// with a finger there, sharp at the scale it is drawn, 1:1 one click away, and the whole screen in
// kiosk mode.
import { afterEach, describe, test } from "node:test";
import assert from "node:assert/strict";
import { COLOURS, PageUnderTest, sleep } from "./support/browser.mjs";
import { browserPerFile, closeCleanly } from "./support/fixture.mjs";
import { BUTTON, LAMPS, readWindow, thumbPoint } from "./support/aeris.mjs";

const AREA = { width: 1065, height: 777 };
const shared = browserPerFile();
let page;
afterEach(() => closeCleanly(page));

// Where the area lies in the viewport, and how a layout point maps into it.
async function areaOf(page) {
  const [x, y, width, height] = await page.rect("Form1");
  const scale = width / AREA.width;
  return { x, y, width, height, scale, at: ([lx, ly]) => [x + lx * scale, y + ly * scale] };
}

const inside = ([x, y], viewport) => x >= 0 && y >= 0 && x < viewport.width && y < viewport.height;

describe("fitted to the viewport", () => {
  const screens = [
    { width: 390, height: 844, dpr: 3 },
    { width: 844, height: 390, dpr: 3 },
    { width: 768, height: 1024, dpr: 2 },
    { width: 1024, height: 768, dpr: 1 },
    { width: 1366, height: 768, dpr: 1 },
    { width: 2560, height: 1440, dpr: 1 },
  ];
  for (const screen of screens) {
    test(`${screen.width} x ${screen.height}: all of the area shows, no scroll bar, a finger works every control`, async () => {
      page = await PageUnderTest.open(shared.browser, { ...screen, touch: true });
      const area = await areaOf(page);
      const view = await page.eval(() => ({
        width: innerWidth, height: innerHeight, scrollWidth: document.documentElement.scrollWidth,
        scrollHeight: document.documentElement.scrollHeight,
        controls: document.getElementById("aeris-scale").getBoundingClientRect().toJSON(),
      }));
      assert.ok(view.scrollWidth <= view.width && view.scrollHeight <= view.height, "no scroll bar");
      assert.ok(area.x >= 0 && area.y >= 0 && area.x + area.width <= view.width + 0.5 && area.y + area.height <= view.height + 0.5,
        `area at ${area.x},${area.y} ${area.width} x ${area.height}`);
      // As large as fits, never above 1:1, centred; the 1:1 control lies outside the area.
      const fits = Math.min(1, Math.max(Math.min(view.width / AREA.width, (view.height - 48) / AREA.height),
        Math.min((view.width - 48) / AREA.width, view.height / AREA.height)));
      assert.ok(Math.abs(area.scale - fits) < 0.002, `scale ${area.scale}, ${fits} fits`);
      const c = view.controls;
      const overlaps = c.x < area.x + area.width && c.x + c.width > area.x && c.y < area.y + area.height && c.y + c.height > area.y;
      assert.ok(!overlaps && c.width >= 44 && c.height >= 44, "the 1:1 control beside the area, 44 px at least");

      // The lamps stay on their pictured items.
      const shot = await page.shot();
      for (const [id, colour] of [["AbLED6", COLOURS.lime], ["AbLED3", COLOURS.gray]])
        assert.deepEqual(shot.at(...area.at(LAMPS[id])).map((v) => Math.round(v / 32)), colour.map((v) => Math.round(v / 32)), id);

      const button = area.at([BUTTON.x + BUTTON.w / 2, BUTTON.y + BUTTON.h / 2]);
      const thumbs = { TrackBar1: [75, 45], TrackBar2: [80, 65] };
      for (const name of Object.keys(thumbs)) assert.ok(inside(area.at(thumbPoint(name, thumbs[name][0])), view), `${name} thumb`);
      assert.ok(inside(button, view), "stage button");
      await page.tap(...button);
      await sleep(600); // past the double-click time
      assert.equal((await readWindow(page)).state.StageLevel, 2, "a tap steps the switch");
      // A finger 15 CSS px below the button's middle is off its drawing on every screen, but
      // within the 44 px that the button takes a finger from: the button is pressed.
      await page.touch("touchStart", [[button[0], button[1] + 15]]);
      assert.equal((await readWindow(page)).leds.AbLED5.checked, true, "a finger beside the drawing presses the button");
      await page.touch("touchEnd", []);
      await sleep(600);
      assert.equal((await readWindow(page)).state.StageLevel, 3, "a tap beside the drawing steps the switch");
      // A CSS pixel of the finger covers up to three layout pixels on the smallest screen.
      const near = (moved, wanted) => Math.abs(moved - wanted) <= Math.ceil(1 / area.scale) + 1;
      for (const [name, [from, to]] of Object.entries(thumbs)) {
        await page.touchDrag(area.at(thumbPoint(name, from)), area.at(thumbPoint(name, to)), 8);
        const moved = (await readWindow(page)).positions[name];
        assert.ok(near(moved, to), `${name} dragged to ${moved}, wanted ${to}`);
      }
      // 15 CSS px above the thumb's middle is off its drawing (11 layout px tall) on every screen,
      // but within the 44 px that it takes a finger from: a finger drags it from there, while the
      // mouse at the same place pages towards it, as on the desktop.
      const beside = (name, position) => { const [x, y] = area.at(thumbPoint(name, position)); return [x, y - 15]; };
      for (const [name, [, from]] of Object.entries(thumbs)) {
        const to = from + 10;
        await page.touchDrag(beside(name, from), beside(name, to), 8);
        const moved = (await readWindow(page)).positions[name];
        assert.ok(near(moved, to), `${name} dragged from beside its thumb to ${moved}, wanted ${to}`);
        await page.click(...beside(name, moved));
        assert.equal((await readWindow(page)).positions[name], moved - 2, `${name}: the mouse beside the thumb pages`);
      }
    });
  }

  test("the photo's rendering follows the device pixels that the area covers", async () => {
    const cases = [
      // viewport, device pixel ratio, query: the larger rendering (the drawing) of the photo?
      [{ width: 390, height: 844 }, 1, "", false], // 0.37 device px per layout px
      [{ width: 390, height: 844 }, 3, "", true], // 1.1
      [{ width: 1065, height: 825 }, 1, "", false], // 1:1
      [{ width: 2560, height: 1440 }, 1, "?kiosk", true], // 1.85
    ];
    for (const [i, [viewport, dpr, query, larger]] of cases.entries()) {
      if (i > 0) await closeCleanly(page);
      page = await PageUnderTest.open(shared.browser, { ...viewport, dpr, query });
      await page.eval(() => Promise.all(window.aeris.form.pictureBoxes().map((p) => p.renderingsReady())));
      await sleep(100);
      const source = await page.eval(() => {
        const img = document.querySelector("#Image1 img");
        return img.currentSrc !== img.src;
      });
      assert.equal(source, larger, `${viewport.width} x ${viewport.height} at ${dpr} ${query}`);
    }
  });
});

describe("1:1 and kiosk", () => {
  test("the 1:1 control gives the window's scroll bars and the address keeps the choice; ?scale=1 starts so", async () => {
    page = await PageUnderTest.open(shared.browser, { width: 800, height: 600 });
    const layout = () => page.eval(() => ({
      scale: document.getElementById("Form1").getBoundingClientRect().width / 1065,
      scrolls: document.documentElement.scrollWidth > innerWidth && document.documentElement.scrollHeight > innerHeight,
      pressed: document.getElementById("aeris-scale").getAttribute("aria-pressed"),
      search: location.search,
    }));
    assert.equal((await layout()).scrolls, false);
    const press = async () => {
      const [x, y, w, h] = await page.rect("aeris-scale");
      await page.click(x + w / 2, y + h / 2);
    };
    await press();
    assert.deepEqual(await layout(), { scale: 1, scrolls: true, pressed: "true", search: "?scale=1" });
    await press(); // where it floats over the page at 1:1
    const back = await layout();
    assert.ok(back.scale < 0.8 && !back.scrolls && back.pressed === "false" && back.search === "", JSON.stringify(back));
    await closeCleanly(page);

    page = await PageUnderTest.open(shared.browser, { width: 800, height: 600, query: "?scale=1" });
    assert.deepEqual(await layout(), { scale: 1, scrolls: true, pressed: "true", search: "?scale=1" });
  });

  test("kiosk mode fills the screen above 1:1, without the page's controls", async () => {
    page = await PageUnderTest.open(shared.browser, { width: 2560, height: 1440, query: "?kiosk" });
    const area = await areaOf(page);
    assert.ok(Math.abs(area.height - 1440) < 1 && area.scale > 1.8, `${area.width} x ${area.height}`);
    assert.ok(Math.abs(area.x - (2560 - area.width) / 2) < 1, "centred");
    assert.equal(await page.eval(() => getComputedStyle(document.getElementById("aeris-controls")).display), "none");
  });
});
