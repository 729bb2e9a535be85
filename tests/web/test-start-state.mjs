// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// What the page shows before anyone touches it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { COLOURS, PAGE_FILE, PageUnderTest, Shot } from "./support/browser.mjs";
import { browserPerFile } from "./support/fixture.mjs";
import { FANS, LAMPS, SPEED_LABEL, measurePace, readWindow, watchPace } from "./support/aeris.mjs";

let page;
const shared = browserPerFile(async (browser) => (page = await PageUnderTest.open(browser)));

test("lamps and readings show the lowest band of every input, and no level is set yet", async () => {
  const w = await readWindow(page);
  const captions = { Label1: "875 ppm CO2", Label3: "875", Label5: "50% r.LF.", Label6: "50% Rel.", Label12: "low" };
  assert.deepEqual(w.captions, captions);
  assert.deepEqual(w.positions, { TrackBar1: 75, TrackBar2: 80 });
  assert.equal(w.focus, "TrackBar1");
  const { StageLevel, Co2Level, HumidityLevel, DemandLevel } = w.state;
  assert.deepEqual([StageLevel, Co2Level, HumidityLevel, DemandLevel], [0, 0, 0, 0]);
  assert.equal(await page.eval(() => document.title), "Simulation Ventaro Nubilo Aeris400");
  assert.match(await page.eval(() => document.querySelector('link[rel~="icon"]')?.href ?? ""), /^data:image\//);

  const shot = await page.shot();
  const lampColours = {
    AbLED1: COLOURS.lime, AbLED2: COLOURS.lime, AbLED3: COLOURS.gray, AbLED4: COLOURS.gray,
    AbLED5: [64, 64, 64], AbLED6: COLOURS.lime, AbLED7: COLOURS.lime, AbLED8: COLOURS.lime, AbLED9: COLOURS.lime,
  };
  for (const [id, colour] of Object.entries(lampColours))
    assert.deepEqual(shot.at(...LAMPS[id]), colour, `${id} at ${LAMPS[id]}`);
  // Text in the band colour on white: a good part of each reading's box is in that colour.
  const { lime, blue } = COLOURS;
  const readings = { Label2: lime, Label3: lime, Label4: lime, Label6: blue, Label7: blue };
  for (const [id, colour] of Object.entries(readings))
    assert.ok(shot.share(...await page.rect(id), colour) > 0.08, `${id} in ${colour}`);
  const { x, y, w: width, h: height } = SPEED_LABEL;
  assert.ok(shot.share(x, y, width, height, COLOURS.silver, 4) > 0.5, "Label12 on silver");
  assert.ok(shot.share(x, y, width, height, COLOURS.black, 60) > 0.05, "Label12 text in black");
});

test("the fans turn in step at 200 ms a frame, each showing a new picture", async () => {
  await watchPace(page);
  const pace = await measurePace(page, 2500);
  assert.ok(Math.abs(pace.tick - 200) < 10, `a tick every ${pace.tick.toFixed(1)} ms`);
  assert.ok(pace.frame > 190 && pace.frame < 250, `a frame shown every ${pace.frame.toFixed(1)} ms`);
  const w = await readWindow(page);
  assert.equal(w.fans.right.length, 1);
  assert.equal(w.fans.left.length, 1);
  // Two screenshots a frame apart show other pictures on both fans.
  const tile = async () => {
    const shot = await page.shot();
    return [FANS.right, FANS.left].map((f) => shot.digest(f.x, f.y, f.w, f.h));
  };
  const first = await tile();
  await new Promise((done) => setTimeout(done, 220));
  const second = await tile();
  assert.notEqual(first[0], second[0], "right fan");
  assert.notEqual(first[1], second[1], "left fan");
  assert.deepEqual(page.errors, []);
});

// What the window shows, read from the elements, and its pixels away from the turning fans.
function startState(tab) {
  return tab.evaluate(() => {
    const els = [...document.querySelectorAll("#Form1 > [id]")];
    return {
      title: document.title,
      heading: document.querySelector("h1").textContent,
      widgets: els.map((el) => [el.id, el.getAttribute("style"), el.dataset.checked, el.dataset.colour,
        el.classList.contains("label") ? el.textContent : "", el.getAttribute("aria-valuenow"), el.style.visibility]),
    };
  });
}
// Without any script the page's 1:1 control floats over the area's bottom-right corner.
const STILL_REGIONS = [[0, 0, 1065, 230], [330, 230, 735, 530], [330, 760, 650, 17], [0, 310, 330, 467]];
async function stillPixels(tab) {
  const shot = new Shot(await tab.screenshot({ type: "png" }), 1);
  return STILL_REGIONS.map((r) => shot.digest(...r));
}

test("the markup shows the core's start state before any script, and nothing moves when the core takes over", async () => {
  const bare = await shared.browser.newPage();
  await bare.setViewport({ width: 1065, height: 825 });
  // The head's scripts run (the fonts, the area's place); the core and the page's script do not.
  await bare.evaluateOnNewDocument(() => { window.eval = () => undefined; });
  await bare.goto(pathToFileURL(PAGE_FILE).href, { waitUntil: "load" });
  await bare.evaluate(() => Promise.all([document.fonts.ready, document.getElementById("aeris-photo").decode()]));
  const before = await startState(bare);
  const pixelsBefore = await stillPixels(bare);
  await bare.close();
  assert.equal(before.widgets.length, 36, "every widget in the markup");
  assert.equal(before.title, "Simulation Ventaro Nubilo Aeris400");

  const live = await PageUnderTest.open(shared.browser);
  await live.eval(() => window.aeris.component("Timer1").setEnabled(false)); // the fans stand
  const after = await startState(live.page);
  // The core's own frames: the markup's copy was taken before the first tick.
  assert.deepEqual(before, after);
  assert.deepEqual(pixelsBefore, await stillPixels(live.page));
  const shift = await live.eval(() => new Promise((done) => new PerformanceObserver((list) =>
    done(list.getEntries().reduce((sum, entry) => sum + entry.value, 0))).observe({ type: "layout-shift", buffered: true })
    || setTimeout(() => done(0), 500)));
  assert.equal(shift, 0, "layout shift");
  assert.deepEqual(live.errors, []);
  await live.close();
});

// The start runs in several tasks; on a slow processor frames fall between them. However many,
// the window is whole and the CO2 slider has the focus when the start is done, so keys work.
test("on a processor eight times slower the CO2 slider has the focus once the page has started", async () => {
  const slow = await shared.browser.newPage();
  await slow.setViewport({ width: 1065, height: 825 });
  const cdp = await slow.createCDPSession();
  await cdp.send("Emulation.setFocusEmulationEnabled", { enabled: true });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 8 });
  await slow.goto(pathToFileURL(PAGE_FILE).href, { waitUntil: "load" });
  await slow.evaluate(() => window.aerisReady.then(() => true));
  assert.equal(await slow.evaluate(() => document.activeElement?.id), "TrackBar1");
  await slow.keyboard.press("Home");
  await slow.waitForFunction(() => document.getElementById("Label12").textContent === "high", { timeout: 5000 });
  await slow.close();
});
