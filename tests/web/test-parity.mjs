// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The two front ends side by side: the desktop's replay of tests/parity/script.txt
// (tests/window/test_parity.cpp, built by CMake) and the same script on the real page must give,
// input by input, the same handlers in the same order, the same eight integers of the simulation
// and the same focus. The page's clicks are counted as the desktop's platform counts them (the
// desktop log's first line gives its double-click time and distance): a press within the time
// of the last one with the same button continues its run, unless the pointer went further than
// the distance from it in between.
//
// The desktop test is found through AERIS_PARITY_DESKTOP, else in build/test or build/dev.
// AERIS_PARITY_SEED=<n> [AERIS_PARITY_INPUTS=<n>] replays a script of another seed instead.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { promisify } from "node:util";
import { PageUnderTest, sleep } from "./support/browser.mjs";
import { browserPerFile } from "./support/fixture.mjs";
import { thumbPoint } from "./support/aeris.mjs";
import { makeScript } from "../parity/make-script.mjs";

const REPO = resolve(import.meta.dirname, "../..");
const SEED = process.env.AERIS_PARITY_SEED;
const SCRIPT = join(REPO, "tests/parity/script.txt");
const DESKTOP = process.env.AERIS_PARITY_DESKTOP ||
  ["build/test", "build/dev"].map((dir) => join(REPO, dir, "tests/window/window_parity")).find(existsSync);

const shared = browserPerFile();

const KEYS = { Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight" };
const MODIFIERS = { shift: "Shift", ctrl: "Control", alt: "Alt", meta: "Meta" };
const BUTTON_BITS = { left: 1, right: 2, middle: 4 };

// The page's half: replays the script and returns its log, in the desktop's format.
async function replayOnPage(page, lines, doubleClick) {
  await page.eval(() => {
    window.aeris.traceDeliveries();
    window.aeris.component("Timer1").setEnabled(false);
    window.aeris.component("Timer2").setEnabled(false);
    // The fans may have turned before the timers stopped; the desktop's stand at the first frame.
    while (window.aeris.state().FrameIndex !== 0) window.aeris.component("Timer1").onTimer();
    window.aeris.form.deliveries.length = 0;
  });
  const cdp = page.cdp;
  let buttons = 0;
  let pointer = [-1, -1];
  let lastPress = null; // the platform's click count: button, time, place and count of the last press
  const send = (type, x, y, button = "none", clickCount = 0) =>
    cdp.send("Input.dispatchMouseEvent", { type, x, y, button, buttons, clickCount });
  const moveTo = async (x, y, button = "none") => {
    if (pointer[0] === x && pointer[1] === y) return;
    pointer = [x, y];
    // Moving further than the double-click distance from the last press ends its run of clicks.
    if (lastPress && (Math.abs(x - lastPress.x) > doubleClick.px || Math.abs(y - lastPress.y) > doubleClick.px))
      lastPress.moved = true;
    await send("mouseMoved", x, y, button);
  };
  const press = async (button, x, y, time) => {
    await moveTo(x, y, buttons ? "left" : "none");
    const counts = lastPress && !lastPress.moved && lastPress.button === button && time - lastPress.time < doubleClick.ms;
    lastPress = { button, time, x, y, count: counts ? lastPress.count + 1 : 1 };
    buttons |= BUTTON_BITS[button];
    await send("mousePressed", x, y, button, lastPress.count);
  };
  const release = async (button, x, y) => {
    await moveTo(x, y, button);
    buttons &= ~BUTTON_BITS[button];
    await send("mouseReleased", x, y, button, lastPress?.button === button ? lastPress.count : 1);
  };
  const thumb = async (name) => {
    const position = await page.eval((name) => window.aeris.component(name).position(), name);
    return thumbPoint(name, position);
  };
  const focus = () => page.eval(() => document.activeElement?.id ?? "");
  const withModifiers = async (mods, key) => {
    const held = mods ? mods.split("+").map((m) => MODIFIERS[m]) : [];
    for (const m of held) await page.keyDown(m);
    await page.key(key);
    for (const m of held.reverse()) await page.keyUp(m);
  };

  const logLine = async (extra = "") => {
    const { reports, state, focused } = await page.eval(() => ({
      reports: window.aeris.form.deliveries.splice(0),
      state: Object.values(window.aeris.state()),
      focused: document.activeElement?.id ?? "",
    }));
    const runs = [];
    for (let i = 0; i < reports.length;) {
      let n = 1;
      while (reports[i + n] === reports[i]) ++n;
      runs.push(n > 1 ? `${reports[i]}*${n}` : reports[i]);
      i += n;
    }
    const focusName = ["TrackBar1", "TrackBar2"].includes(focused) ? focused : "-";
    return `|${runs.map((r) => " " + r).join("")} | ${state.join(" ")} | focus=${focusName}${extra}`;
  };

  const log = [`start ${await logLine()}`];
  for (const line of lines) {
    const [timeText, kind, ...args] = line.split(" ");
    const time = Number(timeText);
    let extra = "";
    if (kind === "key") await withModifiers(args[1], KEYS[args[0]] ?? args[0]);
    else if (kind === "tab") await withModifiers((await focus()) === "TrackBar2" ? "shift" : "", "Tab");
    else if (kind === "press") await press(args[0], Number(args[1]), Number(args[2]), time);
    else if (kind === "release") await release(args[0], Number(args[1]), Number(args[2]));
    else if (kind === "drag") {
      const [x, y] = await thumb(args[0]);
      await press("left", x, y, time);
      let at = y;
      for (const dy of args.slice(1).map(Number)) {
        at = y + dy;
        await moveTo(x, at, "left");
      }
      await release("left", x, at);
    } else if (kind === "channel") {
      const [x, y] = await thumb(args[0]);
      await press("left", x, y + Number(args[1]), time);
      if (Number(args[2]) > 0) await sleep(Number(args[2]));
      await release("left", x, y + Number(args[1]));
    } else if (kind === "wheel") {
      const [x, y] = await thumb(args[0]);
      await moveTo(x, y);
      await cdp.send("Input.dispatchMouseEvent", { type: "mouseWheel", x, y, deltaX: 0, deltaY: -100 * Number(args[1]) });
    } else if (kind === "screenreader") await page.eval(() => window.aeris.component("AbLED5").click());
    else if (kind === "tick") await page.eval((name) => window.aeris.component(name).onTimer(), args[0]);
    else if (kind === "hover") {
      await moveTo(Number(args[0]), Number(args[1]));
      await sleep(Number(args[2]));
      const tip = await page.eval(() => window.aeris.component("AbLED5").isHintShowing());
      extra = ` tip=${tip ? 1 : 0}`;
    } else throw new Error(`unknown input: ${line}`);
    log.push(`${line} ${await logLine(extra)}`);
  }
  return log;
}

test("the script is what its generator makes", () => {
  assert.equal(readFileSync(SCRIPT, "utf8"), makeScript());
});

test("desktop and page give the same handlers, state and focus after every input of the script", async () => {
  assert.ok(DESKTOP && existsSync(DESKTOP), "build the desktop's parity test first (window_parity)");
  const dir = mkdtempSync(join(tmpdir(), "aeris-parity-"));
  const desktopLog = join(dir, "desktop.log");
  const script = SEED ? join(dir, "script.txt") : SCRIPT;
  if (SEED) writeFileSync(script, makeScript(Number(SEED), Number(process.env.AERIS_PARITY_INPUTS ?? 300)));
  await promisify(execFile)(DESKTOP, [], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", AERIS_PARITY_LOG: desktopLog, AERIS_PARITY_SCRIPT: script },
  });
  const [header, ...desktop] = readFileSync(desktopLog, "utf8").trimEnd().split("\n");
  const [, ms, px] = header.match(/^double-click (\d+) ms (\d+) px$/).map(Number);

  const lines = readFileSync(script, "utf8").trimEnd().split("\n");
  const page = await PageUnderTest.open(shared.browser);
  const onPage = await replayOnPage(page, lines, { ms, px });
  assert.deepEqual(page.errors, []);
  await page.close();
  writeFileSync(join(dir, "page.log"), onPage.join("\n") + "\n");

  const differs = desktop.findIndex((line, i) => line !== onPage[i]);
  assert.equal(desktop.length, onPage.length, `${desktop.length} desktop lines, ${onPage.length} page lines`);
  assert.equal(differs, -1, differs < 0 ? "" :
    `the front ends part at input ${differs} of the script (logs in ${dir}):\n` +
    `  desktop: ${desktop[differs]}\n  page:    ${onPage[differs]}\n` +
    `  before:  ${desktop[differs - 1] ?? "(start)"}`);
});
