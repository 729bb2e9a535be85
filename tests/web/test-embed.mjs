// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page on someone else's page and behind a link: in a frame it fits and lets the focus go on,
// its address can start it in a state, and in kiosk mode it returns to the start when left alone.
import { afterEach, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { PAGE_FILE, PageUnderTest, sleep, until } from "./support/browser.mjs";
import { browserPerFile, closeCleanly } from "./support/fixture.mjs";
import { readWindow } from "./support/aeris.mjs";

const shared = browserPerFile();
let page;
afterEach(() => closeCleanly(page));

test("in a frame the page fits, and Tab goes through both sliders and the page's control and out again", async () => {
  const host = join(mkdtempSync(join(tmpdir(), "aeris400-embed-")), "host.html");
  writeFileSync(host, `<!doctype html><title>product</title><body style="margin:0">
<button id="before">before</button>
<iframe id="demo" title="demo" src="${pathToFileURL(PAGE_FILE).href}" style="width:600px;height:420px;border:0"></iframe>
<button id="after">after</button>`);
  page = await PageUnderTest.open(shared.browser, { width: 800, height: 600, url: pathToFileURL(host).href });
  const frame = await until(() => page.page.frames().find((f) => f.url().startsWith(pathToFileURL(PAGE_FILE).href)));
  await frame.evaluate(() => window.aerisReady.then(() => true));
  const area = await frame.evaluate(() => document.getElementById("Form1").getBoundingClientRect().toJSON());
  assert.ok(area.x >= 0 && area.y >= 0 && area.right <= 600.5 && area.bottom <= 420.5, JSON.stringify(area));
  assert.ok(area.width > 500 || area.height > 370, "as large as fits beside the control");

  const focus = async () => {
    const outside = await page.eval(() => document.activeElement.id);
    return outside === "demo" ? frame.evaluate(() => document.activeElement.id) : outside;
  };
  await page.eval(() => document.getElementById("before").focus());
  const forwards = ["TrackBar1", "TrackBar2", "aeris-room-toggle", "aeris-scale", "after"];
  for (const wanted of forwards) {
    await page.key("Tab");
    assert.equal(await focus(), wanted, "Tab");
  }
  for (const wanted of ["aeris-scale", "aeris-room-toggle", "TrackBar2", "TrackBar1", "before"]) {
    await page.keyDown("Shift");
    await page.key("Tab");
    await page.keyUp("Shift");
    assert.equal(await focus(), wanted, "Shift+Tab");
  }
});

describe("URL parameters", () => {
  const cases = [
    // query, the values that the inputs show, the warnings (by the parameter they name)
    ["?co2=1500&humidity=70&stage=3", { Co2Ppm: 1505, Co2Level: 3, HumidityPercent: 70, HumidityLevel: 3, StageLevel: 3 }, []],
    ["?co2=500&stage=1", { Co2Ppm: 500, Co2Level: 1, HumidityLevel: 0, StageLevel: 1 }, []],
    ["?stage=2&humidity=59", { Co2Level: 0, HumidityPercent: 59, HumidityLevel: 1, StageLevel: 2 }, []],
    ["?co2=abc&humidity=81&stage=0&co2=1e3&volume=11&scale=2&kiosk=no&humidity=-60",
      { Co2Level: 0, HumidityLevel: 0, StageLevel: 0 },
      ["co2=abc", "humidity=81", "stage=0", "co2=1e3", "volume=11", "scale=2", "kiosk=no", "humidity=-60"]],
  ];
  for (const [query, wanted, warned] of cases) {
    test(query, async () => {
      page = await PageUnderTest.open(shared.browser, { query });
      const w = await readWindow(page);
      for (const [name, value] of Object.entries(wanted)) assert.equal(w.state[name], value, name);
      if (wanted.Co2Ppm) assert.equal(w.captions.Label3, String(wanted.Co2Ppm), "the reading follows as after a drag");
      assert.equal(page.warnings.length, warned.length, page.warnings.join("\n"));
      warned.forEach((parameter, i) => assert.ok(page.warnings[i].includes(parameter), `${page.warnings[i]} names ${parameter}`));
      assert.equal(await page.eval(() => document.querySelector("#ErrorBox:not([hidden])")), null, "no error box");
      assert.equal(w.focus, "TrackBar1");
    });
  }
});

test("kiosk mode: input keeps the page as it is; left alone it returns to its start state", async () => {
  page = await PageUnderTest.open(shared.browser, { query: "?kiosk" });
  assert.equal(await page.eval(() => window.aeris.kiosk.delay()), 120_000);
  await page.key("Home");
  await page.eval(() => {
    window.__aerisBefore = true; // gone once the page has loaded again
    window.aeris.kiosk.setDelay(600);
  });
  for (let i = 0; i < 6; ++i) {
    await sleep(200);
    await page.key(i % 2 ? "ArrowUp" : "ArrowDown");
  }
  assert.equal(await page.eval(() => window.__aerisBefore), true, "input put the return off");
  await until(() => page.eval(() => window.__aerisBefore === undefined).catch(() => false), { timeout: 5000 });
  await page.eval(() => window.aerisReady.then(() => true));
  const w = await readWindow(page);
  assert.deepEqual([w.positions, w.state.Co2Level, w.focus, await page.eval(() => location.search)],
    [{ TrackBar1: 75, TrackBar2: 80 }, 0, "TrackBar1", "?kiosk"]);
});
