// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// What the tests know of the window: where its widgets lie (layout pixels are CSS pixels) and
// how to read the page's state from what it shows.

// Lamp centres: a lamp of diameter d sits flush left, its top at (height div 2) - (d div 2).
function lampCentre(left, top, width, height, d) {
  const y = Math.floor(height / 2) - Math.floor(d / 2);
  return [left + d / 2, top + y + d / 2];
}
export const LAMPS = {
  AbLED1: lampCentre(528, 59, 25, 30, 17),
  AbLED2: lampCentre(887, 133, 17, 33, 13),
  AbLED3: lampCentre(909, 133, 17, 33, 13),
  AbLED4: lampCentre(932, 133, 17, 33, 13),
  AbLED5: lampCentre(953, 140, 50, 25, 25),
  AbLED6: lampCentre(940, 374, 17, 33, 13),
  AbLED7: lampCentre(563, 57, 17, 33, 17),
  AbLED8: lampCentre(588, 149, 17, 33, 17),
  AbLED9: lampCentre(545, 150, 17, 33, 17),
};
export const BUTTON = { x: 953, y: 140, w: 50, h: 25 }; // AbLED5, the wall switch's button
export const FANS = { right: { x: 264, y: 240, w: 50, h: 50 }, left: { x: 136, y: 256, w: 50, h: 50 } };
export const SPEED_LABEL = { x: 176, y: 344, w: 95, h: 38 }; // Label12
export const SLIDERS = {
  TrackBar1: { x: 688, y: 272, min: 0, max: 100 },
  TrackBar2: { x: 664, y: 584, min: 50, max: 80 },
};

// The thumb's centre row for a position: the track runs 13 px below the top to 13 px above the
// bottom of the 150 px box.
export function thumbPoint(name, position) {
  const s = SLIDERS[name];
  const top = 13, span = 150 - 1 - 13 - 13;
  return [s.x + 14, s.y + top + Math.round(((position - s.min) * span) / (s.max - s.min))];
}

// ---- The rules, written out again from what the window must show ----

export const CSS = {
  lime: "rgb(0, 255, 0)", orange: "rgb(255, 159, 0)", red: "rgb(255, 0, 0)", blue: "rgb(0, 0, 255)",
  gray: "rgb(128, 128, 128)", black: "rgb(0, 0, 0)", darkShadow: "rgb(64, 64, 64)",
};
const CO2_BANDS = [[0, 999, 1, "lime", "lime"], [1000, 1499, 2, "orange", "orange"], [1500, 2000, 3, "red", "red"]];
const HUMIDITY_BANDS = [[0, 59, 1, "lime", "blue"], [60, 69, 2, "orange", "orange"], [70, 100, 3, "red", "red"]];
function band(bands, value) {
  const [, , level, lamp, reading] = bands.find(([low, high]) => value >= low && value <= high);
  return { level, lamp: CSS[lamp], reading: CSS[reading] };
}
export const co2At = (position) => ({ value: 2000 - 15 * position, ...band(CO2_BANDS, 2000 - 15 * position) });
export const humidityAt = (position) => ({ value: 130 - position, ...band(HUMIDITY_BANDS, 130 - position) });
// By stage 1..3: the lit switch lamps and the board lamp's colour.
export const STAGES = [
  null,
  { lit: [true, false, false], board: CSS.lime },
  { lit: [true, true, false], board: CSS.orange },
  { lit: [true, true, true], board: CSS.red },
];
export const SPEEDS = [{ caption: "low", interval: 200 }, { caption: "low", interval: 150 },
  { caption: "medium", interval: 35 }, { caption: "high", interval: 15 }];
export const RIGHT_FAN = ["Image4", "Image5", "Image6", "Image7", "Image8", "Image9"];
export const LEFT_FAN = ["Image14", "Image13", "Image12", "Image11", "Image10", "Image3"];

// Everything the tests compare, read from the elements in one go once pending repaints are done.
export function readWindow(page) {
  return page.eval((right, left) => window.aeris.nextPaint().then(() => {
    const el = (id) => document.getElementById(id);
    const text = (id) => el(id).textContent;
    const colour = (id) => getComputedStyle(el(id)).color;
    const lamp = (id) => ({ checked: el(id).dataset.checked === "true", colour: el(id).dataset.colour });
    const shown = (ids) => ids.filter((id) => getComputedStyle(el(id)).visibility !== "hidden");
    const leds = {};
    for (let i = 1; i <= 9; ++i) leds[`AbLED${i}`] = lamp(`AbLED${i}`);
    return {
      captions: Object.fromEntries(["Label1", "Label3", "Label5", "Label6", "Label12"].map((id) => [id, text(id)])),
      fontColours: Object.fromEntries(["Label2", "Label3", "Label4", "Label6", "Label7"].map((id) => [id, colour(id)])),
      leds,
      positions: { TrackBar1: window.aeris.component("TrackBar1").position(),
        TrackBar2: window.aeris.component("TrackBar2").position() },
      focus: document.activeElement?.id ?? "",
      fans: { right: shown(right), left: shown(left) },
      state: window.aeris.state(),
    };
  }), RIGHT_FAN, LEFT_FAN);
}

// What must hold whatever the user did: readings, colours and lamps agree with the slider
// positions and the stage, one frame of each fan in step, the button up. Returns the faults.
export function faults(w) {
  const out = [];
  const expect = (what, actual, wanted) => {
    if (actual !== wanted) out.push(`${what}: ${JSON.stringify(actual)}, wanted ${JSON.stringify(wanted)}`);
  };
  const { TrackBar1: p1, TrackBar2: p2 } = w.positions;
  if (w.state.Co2Level !== 0) {
    const co2 = co2At(p1);
    expect("Label1", w.captions.Label1, `${co2.value} ppm CO2`);
    expect("Label3", w.captions.Label3, String(co2.value));
    for (const id of ["Label2", "Label3", "Label4"]) expect(`${id} colour`, w.fontColours[id], co2.reading);
    for (const id of ["AbLED6", "AbLED7"]) expect(`${id}`, w.leds[id].colour, co2.lamp);
    expect("Co2Level", w.state.Co2Level, co2.level);
  }
  if (w.state.HumidityLevel !== 0) {
    const h = humidityAt(p2);
    expect("Label6", w.captions.Label6, `${h.value}% Rel.`);
    expect("Label5", w.captions.Label5, `${h.value}% r.LF.`);
    for (const id of ["Label6", "Label7"]) expect(`${id} colour`, w.fontColours[id], h.reading);
    expect("AbLED8", w.leds.AbLED8.colour, h.lamp);
    expect("HumidityLevel", w.state.HumidityLevel, h.level);
  }
  const lit = ["AbLED2", "AbLED3", "AbLED4"].map((id) => w.leds[id].checked);
  const stage = lit.filter(Boolean).length;
  expect("switch lamps", JSON.stringify(lit), JSON.stringify(STAGES[stage]?.lit ?? "a stage"));
  if (w.state.StageLevel !== 0) {
    expect("AbLED1", w.leds.AbLED1.colour, STAGES[stage]?.board);
    expect("StageLevel", w.state.StageLevel, stage);
  }
  expect("AbLED5 lit", w.leds.AbLED5.checked, false);
  for (const id of ["AbLED6", "AbLED7", "AbLED8", "AbLED9"]) expect(`${id} lit`, w.leds[id].checked, true);
  // Before the first tick the fans stand as the layout leaves them: of the left all six frames.
  const asLaidOut = w.fans.right.join() === "Image9" && w.fans.left.length === 6;
  if (!asLaidOut) {
    expect("right fan frames shown", w.fans.right.length, 1);
    expect("left fan frames shown", w.fans.left.length, 1);
    expect("fans in step", RIGHT_FAN.indexOf(w.fans.right[0]), LEFT_FAN.indexOf(w.fans.left[0]));
  }
  if (!["low", "medium", "high"].includes(w.captions.Label12)) out.push(`Label12: ${w.captions.Label12}`);
  // Tab goes on from the sliders to the page's own control and out of the page (the body).
  if (!["TrackBar1", "TrackBar2", "aeris-room-toggle", "aeris-scale", ""].includes(w.focus)) out.push(`focus on "${w.focus}"`);
  return out;
}

// The fastest pace: the CO2 slider, which has the focus from the start, to its top end.
export async function selectHigh(page) {
  await page.key("Home");
  await page.eval(() => new Promise((done) => {
    const poll = () => (document.getElementById("Label12").textContent === "high" ? done() : setTimeout(poll, 10));
    poll();
  }));
}

// Watches the pace in two ways: the time of every tick of the animation timer (the ticks that
// step the frames), and, at every animation frame, which frame of the right fan shows.
export function watchPace(page) {
  return page.eval((right) => {
    const timer = window.aeris.component("Timer1");
    const handler = timer.onTimer;
    const ticks = (window.__aerisTicks = []);
    const spent = (window.__aerisTickSpent = []); // the handler's own time, tick by tick
    timer.onTimer = () => {
      const start = performance.now();
      ticks.push(start);
      handler();
      spent.push(performance.now() - start);
    };

    const els = right.map((id) => document.getElementById(id));
    const frames = (window.__aerisFrames = []);
    let last = -1;
    const look = () => {
      const shown = els.findIndex((e) => e.style.visibility !== "hidden");
      if (shown !== last) frames.push([performance.now(), shown]);
      last = shown;
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }, RIGHT_FAN);
}

// Over the next while: the median time between ticks, and the mean time per frame shown, from the
// first to the last change over the frames that the fans advanced meanwhile.
export async function measurePace(page, milliseconds) {
  await page.eval(() => { window.__aerisTicks.length = 0; window.__aerisFrames.length = 0; });
  await new Promise((done) => setTimeout(done, milliseconds));
  const { ticks, frames } = await page.eval(() => ({ ticks: window.__aerisTicks, frames: window.__aerisFrames }));
  const gaps = ticks.slice(1).map((t, i) => t - ticks[i]).sort((a, b) => a - b);
  let advanced = 0;
  for (let i = 1; i < frames.length; ++i) advanced += (frames[i][1] - frames[i - 1][1] + 6) % 6;
  return {
    tick: gaps.length ? gaps[Math.floor(gaps.length / 2)] : Infinity,
    frame: advanced > 0 ? (frames.at(-1)[0] - frames[0][0]) / advanced : Infinity,
  };
}
