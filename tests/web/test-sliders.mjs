// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The two sliders across every band edge, by keys, channel presses, the wheel and dragging, with
// the readings and lamps that follow them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { sleep } from "./support/browser.mjs";
import { pagePerTest } from "./support/fixture.mjs";
import { LAMPS, co2At, faults, humidityAt, readWindow, thumbPoint } from "./support/aeris.mjs";

let page;
pagePerTest({}, (opened) => (page = opened));

const cssToRgb = (css) => css.match(/\d+/g).map(Number);
const CHANNELS = {
  TrackBar1: { at: co2At, lamps: ["AbLED6", "AbLED7"], reading: "Label3",
    captions: (v) => ({ Label1: `${v} ppm CO2`, Label3: String(v) }) },
  TrackBar2: { at: humidityAt, lamps: ["AbLED8"], reading: "Label6",
    captions: (v) => ({ Label6: `${v}% Rel.`, Label5: `${v}% r.LF.` }) },
};

// The slider stands at the position, and the page shows what the rules ask for it, on screen too.
async function expectShown(slider, position) {
  const w = await readWindow(page);
  assert.equal(w.positions[slider], position, `${slider} position`);
  assert.deepEqual(faults(w), [], `at ${slider} ${position}`);
  const channel = CHANNELS[slider];
  const wanted = channel.at(position);
  for (const [id, text] of Object.entries(channel.captions(wanted.value))) assert.equal(w.captions[id], text);
  const shot = await page.shot();
  for (const id of channel.lamps)
    assert.deepEqual(shot.at(...LAMPS[id]), cssToRgb(wanted.lamp), `${id} at ${position}`);
  const readingShare = shot.share(...(await page.rect(channel.reading)), cssToRgb(wanted.reading));
  assert.ok(readingShare > 0.08, `reading colour at ${position}`);
  return wanted;
}

const EDGES = {
  TrackBar1: [[0, 3], [33, 3], [34, 2], [66, 2], [67, 1], [75, 1], [100, 1]],
  TrackBar2: [[50, 3], [60, 3], [61, 2], [70, 2], [71, 1], [80, 1]],
};

for (const slider of ["TrackBar1", "TrackBar2"]) {
  test(`${slider}: keys walk across every band edge`, async () => {
    if (slider === "TrackBar2") await page.key("Tab");
    await page.key("Home");
    let at = slider === "TrackBar1" ? 0 : 50;
    for (const [position, level] of EDGES[slider]) {
      for (; at < position; ++at) await page.key(at % 2 ? "ArrowDown" : "ArrowRight");
      assert.equal((await expectShown(slider, position)).level, level);
    }
    await page.key("PageUp");
    await page.key("ArrowUp");
    await expectShown(slider, EDGES[slider].at(-1)[0] - 3);
    await page.key("End");
    await page.key("ArrowDown"); // at the end: stays, and still reports
    await expectShown(slider, EDGES[slider].at(-1)[0]);
  });
}

test("an arrow key at the end of the range sets the level without moving", async () => {
  await page.key("Tab");
  await page.key("ArrowDown"); // the humidity slider starts at its bottom end
  const w = await readWindow(page);
  assert.equal(w.positions.TrackBar2, 80);
  assert.equal(w.state.HumidityLevel, 1);
  assert.equal(w.state.Co2Level, 0);
});

test("screen readers hear each slider's reading, the live readings and the button", async () => {
  const read = () => page.eval(() => {
    const attr = (id, name) => document.getElementById(id).getAttribute(name);
    const attrs = (id, ...names) => Object.fromEntries(names.map((name) => [name, attr(id, name)]));
    return {
      co2: attrs("TrackBar1", "role", "aria-valuemin", "aria-valuemax", "aria-valuenow", "aria-valuetext"),
      humidity: attrs("TrackBar2", "aria-valuenow", "aria-valuetext"),
      live: ["Label1", "Label3", "Label5", "Label6", "Label12"].map((id) => attr(id, "aria-live")),
      button: attrs("AbLED5", "role"),
    };
  });
  await page.key("ArrowDown");
  await page.key("Tab");
  await page.key("ArrowUp");
  await page.settle();
  assert.deepEqual(await read(), {
    co2: {
      role: "slider",
      "aria-valuemin": "500",
      "aria-valuemax": "2000",
      "aria-valuenow": "860",
      "aria-valuetext": "860 ppm CO2",
    },
    humidity: { "aria-valuenow": "51", "aria-valuetext": "51% Rel." },
    live: ["polite", "polite", "polite", "polite", "polite"],
    button: { role: "button" },
  });
});

test("the accessibility tree has the desktop's German names, values and descriptions", async () => {
  await page.key("ArrowDown"); // the CO2 slider one step down: 860 ppm
  await page.settle();
  const nodes = [];
  const walk = (node) => {
    if (["slider", "button", "status"].includes(node.role)) nodes.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.page.accessibility.snapshot());
  const heard = nodes.map(({ role, name, value, valuemin, valuemax }) =>
    JSON.parse(JSON.stringify({ role, name, value, valuemin, valuemax })));
  assert.deepEqual(heard, [
    { role: "button", name: "Lüftungsstufe, Stufe 1 von 3" },
    { role: "status", name: "CO2 am Sensor" },
    { role: "status", name: "CO2 in ppm" },
    { role: "status", name: "Luftfeuchte am Fühler" },
    { role: "status", name: "Luftfeuchte-Anzeige" },
    { role: "status", name: "Lüfterdrehzahl" },
    { role: "slider", name: "CO2-Konzentration", value: 860, valuemin: 500, valuemax: 2000 },
    { role: "slider", name: "Relative Luftfeuchte", value: 50, valuemin: 50, valuemax: 80 },
    // the page's own controls, outside the window's area
    { role: "button", name: "Einen Tag simulieren" },
    { role: "button", name: "Originalgröße 1:1" },
  ]);
  const description = (role) => nodes.find((node) => node.role === role).description;
  assert.equal(description("slider"),
    "Stellt die simulierte CO2-Konzentration in ppm ein, von 500 unten bis 2000 oben, in Schritten von 15.");
  assert.equal(description("button"), // the tool-tip's text is not part of it, as on the desktop
    "Taster des Wandschalters: jeder Druck schaltet zur nächsten von drei Lüftungsstufen.");
  for (const node of nodes.filter((n) => !["Originalgröße 1:1", "Einen Tag simulieren"].includes(n.name)))
    assert.ok(node.description, `${node.name} has no description`);
});

test("Tab and Shift+Tab move the focus from slider to slider and on to the page's own control, never to the button", async () => {
  const focus = () => page.eval(() => document.activeElement.id);
  const steps = [["Tab", "TrackBar2"], ["Tab", "aeris-room-toggle"], ["Shift+Tab", "TrackBar2"], ["Shift+Tab", "TrackBar1"]];
  for (const [key, wanted] of steps) {
    if (key === "Shift+Tab") {
      await page.keyDown("Shift");
      await page.key("Tab");
      await page.keyUp("Shift");
    } else {
      await page.key(key);
    }
    assert.equal(await focus(), wanted, `after ${key}`);
  }
  // A press on the button or the photo leaves the focus where it is; a press on a slider takes it.
  await page.click(980, 150);
  await page.click(400, 500);
  assert.equal(await focus(), "TrackBar1");
  await page.click(...thumbPoint("TrackBar2", 80));
  assert.equal(await focus(), "TrackBar2");
});

test("a held press on the channel pages towards the pointer until the thumb reaches it", async () => {
  await page.key("Tab");
  await page.key("Home");
  await page.settle();
  const [x, y] = thumbPoint("TrackBar2", 60);
  await page.move(x, y);
  await page.down();
  await page.settle();
  assert.equal((await readWindow(page)).positions.TrackBar2, 52, "one page at the press");
  await sleep(1500);
  await page.settle();
  assert.equal((await readWindow(page)).positions.TrackBar2, 60, "stopped under the pointer");
  await page.up();
  await expectShown("TrackBar2", 60);
  // A click above the thumb pages once towards Min.
  await page.click(...thumbPoint("TrackBar2", 50));
  await expectShown("TrackBar2", 58);
});

test("the wheel moves the focused slider a line per notch, up towards Min, and leaves the other alone", async () => {
  const [x, y] = thumbPoint("TrackBar1", 40);
  await page.wheel(x, y, -100);
  await expectShown("TrackBar1", 74);
  await page.wheel(x, y, 200);
  await expectShown("TrackBar1", 76);
  await page.wheel(...thumbPoint("TrackBar2", 65), -300); // not focused
  assert.equal((await readWindow(page)).positions.TrackBar2, 80);
});

// Records every report of a slider with the position it had at that moment.
function recordReports(slider) {
  return page.eval((slider) => {
    const bar = window.aeris.component(slider);
    const reports = (window.__aerisReports = []);
    const report = bar.onChange;
    bar.onChange = () => { reports.push(bar.position()); report(); };
  }, slider);
}
const reports = () => page.eval(() => window.__aerisReports.splice(0));

test("dragging the thumb reports every position on the way and stops at the ends", async () => {
  await recordReports("TrackBar1");
  const [x, y] = thumbPoint("TrackBar1", 75);
  await page.move(x, y + 2); // off-centre: the thumb keeps that offset to the pointer
  await page.down();
  await page.move(x, y - 200, 40); // far beyond the top end
  await page.up();
  const descending = Array.from({ length: 75 }, (_, i) => 74 - i);
  assert.deepEqual(await reports(), [75, ...descending, 0], "the press, each step, the release");
  await expectShown("TrackBar1", 0);

  await page.move(...thumbPoint("TrackBar1", 0));
  await page.down();
  await page.move(x, y + 400, 20);
  await page.up();
  const all = await reports();
  assert.deepEqual(all, [0, ...Array.from({ length: 100 }, (_, i) => i + 1), 100]);
  await expectShown("TrackBar1", 100);
});

test("keys move the slider with Ctrl, Alt or Meta held, as on the desktop", async () => {
  await recordReports("TrackBar1");
  const strokes = [["Control", "ArrowDown", 76], ["Alt", "PageDown", 78], ["Meta", "ArrowUp", 77],
    ["Control", "End", 100], ["Alt", "Home", 0], ["Meta", "ArrowRight", 1]];
  for (const [modifier, key, wanted] of strokes) {
    await page.keyDown(modifier);
    await page.key(key);
    await page.keyUp(modifier);
    assert.deepEqual(await reports(), [wanted, wanted], `${modifier}+${key}`);
  }
  await expectShown("TrackBar1", 1);
  assert.equal(await page.eval(() => location.protocol), "file:", "no modifier key took the page elsewhere");
});
