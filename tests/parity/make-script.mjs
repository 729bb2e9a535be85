// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Writes the input script that both front ends replay in the parity test (script.txt beside
// this file): `node tests/parity/make-script.mjs [seed] [inputs] > tests/parity/script.txt`.
//
// One input a line, its time first (milliseconds from the start, for the double-click rule):
//   T key NAME [MODS]        a key press and release on the focused control; MODS as ctrl+shift
//   T tab                    Tab towards the other slider (Shift+Tab from the second)
//   T press BUTTON X Y       a mouse button down at a point of the window (layout pixels)
//   T release BUTTON X Y
//   T drag SLIDER DY...      press on the thumb, move by each DY from there, release
//   T channel SLIDER DY HOLD press DY pixels beside the thumb, hold for HOLD ms, release
//   T wheel SLIDER NOTCHES   turn over the slider; positive away from the user
//   T screenreader           a press on the stage button with no pointer behind it
//   T tick TIMER             one tick of Timer1 or Timer2
//   T hover X Y REST         the pointer to a point, resting there for REST ms (0 or 900)
// The page repeat and the tool-tip run on the front ends' own clocks, so holds and rests keep
// clear of their thresholds: a channel press is let go at once or held until the thumb has
// surely reached the pointer, and a rest is well short of or well past the tip's 500 ms.

const SLIDERS = ["TrackBar1", "TrackBar2"];
const BUTTONS = ["left", "left", "left", "right", "middle"];
const KEYS = ["Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home", "End"];
const OTHER_KEYS = ["a", "Space", "Escape", "Enter", "5"];
const MODIFIERS = ["", "", "", "shift", "ctrl", "ctrl+shift", "alt", "meta"];
const STAGE_BUTTON = { x: 953, y: 140, w: 50, h: 25 };

// A small seeded generator (mulberry32), the same numbers on every machine.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function makeScript(seed = 17, count = 300) {
  const next = random(seed);
  const int = (low, high) => low + Math.floor(next() * (high - low + 1));
  const pick = (list) => list[int(0, list.length - 1)];
  const lines = [];
  let t = 1000;
  const at = (gap, text) => {
    t += gap;
    lines.push(`${t} ${text}`);
  };
  const onButton = () => [STAGE_BUTTON.x + int(2, STAGE_BUTTON.w - 3), STAGE_BUTTON.y + int(2, STAGE_BUTTON.h - 3)];

  // Clicks on the stage button: single ones, quick pairs and triples at nearly the same point,
  // some let go off the button.
  const clicks = () => {
    const button = pick(BUTTONS);
    const [x, y] = onButton();
    const times = pick([1, 1, 2, 2, 3]);
    for (let i = 0; i < times; ++i) {
      const [px, py] = i === 0 ? [x, y] : [x + int(-2, 2), y + int(-2, 2)];
      at(i === 0 ? int(600, 900) : int(60, 180), `press ${button} ${px} ${py}`);
      const off = next() < 0.15;
      at(int(30, 120), `release ${button} ${off ? px + 80 : px} ${off ? py + 60 : py}`);
    }
  };

  for (let n = 0; lines.length < count; ++n) {
    const r = int(0, 99);
    if (r < 22) at(int(40, 300), `key ${pick(KEYS)}${((m) => (m ? " " + m : ""))(pick(MODIFIERS))}`);
    else if (r < 25) at(int(40, 300), `key ${pick(OTHER_KEYS)}`);
    else if (r < 31) at(int(40, 300), "tab");
    else if (r < 48) clicks();
    else if (r < 51) at(int(40, 600), "screenreader");
    else if (r < 61) {
      const moves = Array.from({ length: int(1, 5) }, () => int(-120, 120));
      at(int(100, 400), `drag ${pick(SLIDERS)} ${moves.join(" ")}`);
    } else if (r < 70) {
      const dy = pick([-1, 1]) * int(12, 40);
      // Enough for the thumb to reach the pointer: the first repeat at 400 ms, then one page
      // (two positions, at least 2.4 px) every 80 ms, with half as much again and more for a
      // busy machine, whose late repeats put the next ones off.
      const hold = next() < 0.5 ? 0 : 400 + 120 * Math.ceil(Math.abs(dy) / 2.4) + 400;
      at(int(100, 400), `channel ${pick(SLIDERS)} ${dy} ${hold}`);
    } else if (r < 78) at(int(40, 300), `wheel ${pick(SLIDERS)} ${pick([-2, -1, 1, 1, 3])}`);
    else if (r < 92) at(int(50, 150), `tick ${pick(["Timer1", "Timer2", "Timer2"])}`);
    else {
      const [x, y] = next() < 0.7 ? onButton() : [int(700, 900), int(40, 120)];
      at(int(100, 300), `hover ${x} ${y} ${pick([0, 0, 900])}`);
    }
  }
  return lines.slice(0, count).join("\n") + "\n";
}

if (import.meta.url === `file://${process.argv[1]}`)
  process.stdout.write(makeScript(Number(process.argv[2] ?? 17), Number(process.argv[3] ?? 300)));
