// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The room on the page (?room): the simulated day drives the demo and its trend is drawn below
// the window's area, a new sample repainting only its strip; the CSV that the page downloads is
// the desktop's export byte for byte; random input with the room on keeps the demo consistent.
//
// AERIS_DESKTOP names the desktop program to compare with (scripts/test sets it); otherwise the
// first of build/test and build/dev that has one.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { PageUnderTest, sleep, until } from "./support/browser.mjs";
import { browserPerFile, closeCleanly } from "./support/fixture.mjs";
import { BUTTON, SLIDERS, SPEEDS, faults, readWindow, thumbPoint } from "./support/aeris.mjs";
import { mulberry32, weightedChooser } from "./support/random.mjs";

const REPO = join(dirname(fileURLToPath(import.meta.url)), "../..");
const DESKTOP =
  process.env.AERIS_DESKTOP ??
  ["build/test", "build/dev"].map((dir) => join(REPO, dir, "app/aeris400")).find((path) => existsSync(path));

const shared = browserPerFile();

// The room's trend as the page holds it.
const roomOf = (page) =>
  page.eval(() => {
    const room = window.aeris.room;
    return room && { samples: room.samples, clock: room.clock, repaints: room.repaints.length, paused: room.isPaused() };
  });

describe("the room on the page", () => {
  test("without ?room the page has no trend until the Tag button starts one, and the address keeps it", async () => {
    const page = await PageUnderTest.open(shared.browser);
    assert.equal(await page.eval(() => document.getElementById("aeris-room")), null);
    assert.equal(await roomOf(page), null);
    const [x, y, w, h] = await page.rect("aeris-room-toggle");
    await page.click(x + w / 2, y + h / 2);
    const room = await until(() => roomOf(page).then((r) => r && r.samples > 0 && r), { timeout: 5000 });
    assert.ok(room, "the day runs after the button's click");
    assert.match(await page.eval(() => location.search), /^\?room$/);
    assert.equal(await page.eval(() => document.getElementById("aeris-room-toggle").getAttribute("aria-pressed")), "true");
    await closeCleanly(page);
  });

  test("?room takes no value or a time-lapse from 60 to 1440; anything else is ignored with a warning", async () => {
    for (const [query, runs] of [["?room=59", false], ["?room=fast", false], ["?room=1441", false], ["?room=60", true]]) {
      const page = await PageUnderTest.open(shared.browser, { query });
      assert.equal((await roomOf(page)) !== null, runs, query);
      assert.equal(page.warnings.some((text) => text.includes(`"room=${query.slice(6)}" ignored`)), !runs, query);
      await closeCleanly(page);
    }
  });

  test("the trend lies below the window's area, the day moves the sliders, and the trend fills as it goes", async () => {
    const page = await PageUnderTest.open(shared.browser, { query: "?room=1440", width: 1065, height: 1100 });
    const area = await page.rect("Form1");
    const trend = await page.rect("aeris-room");
    const controls = await page.rect("aeris-controls");
    assert.ok(trend[1] >= area[1] + area[3] - 0.5, `trend at y ${trend[1]}, area ends at ${area[1] + area[3]}`);
    for (const button of ["aeris-scale", "aeris-room-toggle"]) {
      const [bx, by, bw, bh] = await page.rect(button);
      const overArea = bx < area[0] + area[2] && area[0] < bx + bw && by < area[1] + area[3] && area[1] < by + bh;
      const overTrend = by + bh > trend[1];
      assert.ok(!overArea && !overTrend, `${button} at ${[bx, by, bw, bh]} lies over the area or the trend`);
    }
    assert.ok(controls[1] + controls[3] <= trend[1] + 0.5);

    // Ink left of the cursor in the CO2 plot: the series drawn so far.
    const ink = () =>
      page.eval(() => {
        const canvas = document.querySelector("#aeris-room canvas");
        const k = canvas.width / 1210;
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let dark = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] < 200) ++dark;
        return { dark, k };
      });
    const first = await until(() => roomOf(page).then((r) => r.samples >= 60 && r), { timeout: 10_000 });
    assert.ok(first, "an hour of the day within ten seconds at x1440");
    const inkThen = await ink();
    await until(() => roomOf(page).then((r) => r.samples >= first.samples + 120), { timeout: 10_000 });
    const inkNow = await ink();
    assert.ok(inkNow.dark > inkThen.dark, `the series grow: ${inkThen.dark} then ${inkNow.dark} dark pixels`);

    const w = await readWindow(page);
    assert.notDeepEqual(w.positions, { TrackBar1: 75, TrackBar2: 80 }, "the room moved the sliders");
    assert.deepEqual(faults(w), []);
    await closeCleanly(page);
  });

  test("a person's slider move sets the room's air: the day goes on from what the slider shows", async () => {
    const page = await PageUnderTest.open(shared.browser, { query: "?room=60" });
    await until(() => roomOf(page).then((r) => r.samples >= 1), { timeout: 5000 });
    const byRoom = await page.eval(() => window.aeris.component("TrackBar1").position());
    assert.ok(byRoom < 90, `the night's CO2 on the slider: position ${byRoom}`);
    await page.key("End"); // the CO2 slider has the focus from the start: 500 ppm, a window opened
    await sleep(1500); // some 15 ticks of the room, a minute and a half of the night at x60
    const w = await readWindow(page);
    assert.ok(w.positions.TrackBar1 >= 98, `the room took 500 ppm and goes on from it: position ${w.positions.TrackBar1}`);
    assert.deepEqual(faults(w), []);
    await closeCleanly(page);
  });

  test("each new sample repaints only its strip, and every changed pixel lies in it", async () => {
    const page = await PageUnderTest.open(shared.browser, { query: "?room=1440", dpr: 2 });
    // Watch the next repaints in the page: the pixels before and after each, against its rectangle.
    const report = await page.eval(
      (count) =>
        new Promise((done) => {
          const room = window.aeris.room;
          const canvas = document.querySelector("#aeris-room canvas");
          const context = canvas.getContext("2d");
          const k = canvas.width / 1210;
          const original = room.repaint.bind(room);
          const seen = [];
          room.repaint = (json) => {
            const before = context.getImageData(0, 0, canvas.width, canvas.height).data;
            original(json);
            const after = context.getImageData(0, 0, canvas.width, canvas.height).data;
            const [x, y, w, h] = room.repaints.at(-1);
            let changed = 0;
            let outside = 0;
            for (let i = 0; i < after.length; i += 4) {
              if (before[i] === after[i] && before[i + 1] === after[i + 1] && before[i + 2] === after[i + 2]) continue;
              ++changed;
              const px = (i / 4) % canvas.width;
              const py = Math.floor(i / 4 / canvas.width);
              if (px < Math.floor(x * k) || px > Math.ceil((x + w) * k) || py < Math.floor(y * k) || py > Math.ceil((y + h) * k))
                ++outside;
            }
            seen.push({ rect: [x, y, w, h], changed, outside, samples: room.samples });
            if (seen.length === count) {
              room.repaint = original;
              done(seen);
            }
          };
        }),
      90,
    );
    for (const r of report) assert.equal(r.outside, 0, `changes outside the repainted ${r.rect}`);
    assert.ok(report.some((r) => r.changed > 0), "the samples show");
    // A tick's minutes are a sliver of the day; the figures beside the plot, which change at full
    // hours only, are repainted apart from them.
    const narrow = report.filter((r) => r.rect[2] < 20);
    const wide = report.filter((r) => r.rect[2] >= 20);
    const stripsEnd = Math.max(...narrow.map((r) => r.rect[0] + r.rect[2]));
    assert.ok(wide.length >= 1 && wide.length <= 4, `figures repainted ${wide.length} times in 90 repaints`);
    for (const r of wide) assert.ok(r.rect[0] > stripsEnd, `a wide repaint over the plot: ${r.rect}`);
    await closeCleanly(page);
  });

  test("pause holds the day, restart takes it back to midnight", async () => {
    const page = await PageUnderTest.open(shared.browser, { query: "?room=1440" });
    await until(() => roomOf(page).then((r) => r.samples >= 30), { timeout: 10_000 });
    const click = async (id) => {
      const [x, y, w, h] = await page.rect(id);
      await page.click(x + w / 2, y + h / 2);
    };
    await click("aeris-room-pause");
    const held = await roomOf(page);
    assert.equal(held.paused, true);
    assert.equal(await page.eval(() => document.getElementById("aeris-room-pause").textContent), "Weiter");
    await sleep(500);
    assert.equal((await roomOf(page)).samples, held.samples);
    await click("aeris-room-restart");
    const restarted = await roomOf(page);
    assert.deepEqual([restarted.samples, restarted.clock], [0, "00:00"]);
    await click("aeris-room-pause");
    assert.ok(await until(() => roomOf(page).then((r) => r.samples > 0)), "the day goes on after Weiter");
    await closeCleanly(page);
  });

  test("the CSV downloaded from the page equals the desktop's export at the same time-lapse", async (t) => {
    assert.ok(DESKTOP && existsSync(DESKTOP), `no desktop program to compare with (AERIS_DESKTOP=${DESKTOP})`);
    for (const lapse of [360, 1440]) {
      await t.test(`x${lapse}`, async () => {
        const dir = mkdtempSync(join(tmpdir(), "aeris-room-"));
        try {
          const exported = join(dir, "desktop.csv");
          execFileSync(DESKTOP, ["--room", "--export", exported, "--speed", String(lapse)], { env: {} });
          const page = await PageUnderTest.open(shared.browser, { query: `?room=${lapse}` });
          const downloads = join(dir, "page");
          const session = await shared.browser.target().createCDPSession();
          await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
          const [x, y, w, h] = await page.rect("aeris-room-csv");
          await page.click(x + w / 2, y + h / 2);
          const file = await until(
            () => existsSync(downloads) && readdirSync(downloads).find((name) => name.endsWith(".csv")),
            { timeout: 10_000 },
          );
          assert.ok(file, "the page downloads a CSV file");
          assert.equal(file, "aeris400-tag.csv");
          const fromPage = readFileSync(join(downloads, file));
          const fromDesktop = readFileSync(exported);
          assert.equal(fromPage.length, fromDesktop.length, "the same length");
          assert.ok(fromPage.equals(fromDesktop), "the same bytes");
          await session.detach();
          await closeCleanly(page);
        } finally {
          rmSync(dir, { recursive: true, force: true });
        }
      });
    }
  });
});

// Random input while the room drives the same widgets through a whole day at x1440 (about a
// minute), at 1:1 so that the area lies where the pointer aims, in a viewport tall enough for
// the trend below it so that a wheel turn never scrolls the page; no Tab, which would reach the
// room's own controls and could slow the day down. Between checks the stage is the one that the clicks so far select, except across the
// host's own clicks at 19:00 and 23:00, where the shown stage is taken as the new count.
const SEED = Number(process.env.AERIS_WEB_SEED ?? 18);
const HOST_CLICKS = [19 * 60, 23 * 60];

test(`random input through a whole day with the room on keeps the page consistent (seed ${SEED})`, { timeout: 240_000 }, async () => {
  const page = await PageUnderTest.open(shared.browser, { query: "?room=1440&scale=1", touch: true, height: 1400 });
  const random = mulberry32(SEED);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const between = (low, high) => low + Math.floor(random() * (high - low + 1));
  let stage = 1;
  let lastColumn = -1;
  const buttonSpot = () => {
    let column;
    do column = between(0, 5); while (column === lastColumn);
    lastColumn = column;
    return [BUTTON.x + 3 + column * 8, BUTTON.y + between(3, 21)];
  };
  let positions = { TrackBar1: 75, TrackBar2: 80 };
  const sliderSpot = (name) => { const s = SLIDERS[name]; return [s.x + between(4, 40), s.y + between(0, 149)]; };
  const actions = [
    [20, "key", () => page.key(pick(["ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home", "End"]))],
    [6, "click the button", async () => { await page.click(...buttonSpot()); stage = (stage % 3) + 1; }],
    [2, "tap the button", async () => { await page.tap(...buttonSpot()); stage = (stage % 3) + 1; }],
    [8, "click a slider", () => page.click(...sliderSpot(pick(["TrackBar1", "TrackBar2"])))],
    [5, "drag a thumb", async () => {
      const name = pick(["TrackBar1", "TrackBar2"]);
      const [x, y] = thumbPoint(name, positions[name]);
      await page.down("left", [x, y]);
      await page.move(x + between(-30, 30), y + between(-160, 160), between(1, 3));
      await page.up();
    }],
    [2, "turn the wheel", () => page.wheel(...sliderSpot(pick(["TrackBar1", "TrackBar2"])), pick([-100, 100, -300, 300]))],
    [8, "wait", () => sleep(between(0, 40))],
  ];
  const choose = weightedChooser(actions, random);

  assert.equal(await page.eval(() => document.scrollingElement.scrollHeight <= innerHeight), true, "no scrolling");
  let minuteBefore = 0;
  let i = 0;
  const recent = [];
  for (;;) {
    const [, name, run] = choose();
    recent.push(`${++i} ${name} (stage ${stage})`);
    if (recent.length > 12) recent.shift();
    await run();
    if (i % 20 !== 0) continue;
    const w = await readWindow(page);
    const { samples } = await roomOf(page);
    positions = w.positions;
    const problems = faults(w);
    const shown = ["AbLED2", "AbLED3", "AbLED4"].filter((id) => w.leds[id].checked).length;
    if (HOST_CLICKS.some((m) => minuteBefore < m + 2 && samples >= m)) stage = shown;
    else if (shown !== stage) problems.push(`stage ${shown}, the clicks select ${stage}`);
    if (page.errors.length) problems.push(`console: ${page.errors.join(" | ")}`);
    assert.deepEqual(problems, [], `seed ${SEED}, action ${i}, minute ${samples}:\n  ${recent.join("\n  ")}`);
    minuteBefore = samples;
    if (samples >= 24 * 60) break;
  }
  // Once the controller has ticked, the pace and its caption follow the highest level.
  await sleep(250);
  const after = await readWindow(page);
  const { HumidityLevel, StageLevel, Co2Level } = after.state;
  const speed = SPEEDS[Math.max(HumidityLevel, StageLevel, Co2Level)];
  assert.equal(after.captions.Label12, speed.caption);
  assert.equal(await page.eval(() => window.aeris.component("Timer1").interval()), speed.interval);
  await closeCleanly(page);
});
