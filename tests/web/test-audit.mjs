// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page before an accessibility audit (axe-core from npm): at start and after input, the only
// finding in the default look is the contrast of the traffic-light readings, which keep the
// window's colours; where the user asks for more contrast there is none at all.
import { createRequire } from "node:module";
import { afterEach, test } from "node:test";
import assert from "node:assert/strict";
import { PageUnderTest, sleep } from "./support/browser.mjs";
import { browserPerFile, closeCleanly } from "./support/fixture.mjs";
import { BUTTON } from "./support/aeris.mjs";

const AXE = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const TRAFFIC_LIGHT_READINGS = ["#Label2", "#Label3", "#Label4", "#Label6", "#Label7"];
const shared = browserPerFile();
let page;
afterEach(() => closeCleanly(page));

async function audit(page) {
  await page.settle();
  await page.page.addScriptTag({ path: AXE });
  const { violations } = await page.eval(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return violations.map((v) => ({ rule: v.id, targets: v.nodes.map((n) => n.target.join(" ")) }));
}

// Inputs that bring every reading through the orange and red bands and light the stage lamps.
async function operate(page) {
  await page.key("Home"); // 2000 ppm: red
  await page.key("Tab");
  for (let i = 0; i < 15; ++i) await page.key("ArrowUp"); // 65 %: orange
  await page.click(BUTTON.x + 20, BUTTON.y + 12);
  await sleep(600);
  await page.click(BUTTON.x + 20, BUTTON.y + 12);
}

test("in the default look only the traffic-light readings fall short of the contrast rules", async () => {
  page = await PageUnderTest.open(shared.browser);
  const structure = await page.eval(() => ({
    lang: document.documentElement.lang,
    main: document.querySelectorAll("main").length,
    h1: [...document.querySelectorAll("h1")].map((h) => [h.textContent, h.getBoundingClientRect().width <= 1]),
    description: document.querySelector('meta[name="description"]')?.content.length > 50,
  }));
  assert.deepEqual(structure, { lang: "de", main: 1, h1: [["Simulation Ventaro Nubilo Aeris400", true]], description: true });

  for (const when of ["at start", "after input"]) {
    if (when === "after input") await operate(page);
    const found = await audit(page);
    assert.deepEqual(found.map((v) => v.rule), ["color-contrast"], `${when}: ${JSON.stringify(found)}`);
    for (const target of found[0].targets) assert.ok(TRAFFIC_LIGHT_READINGS.includes(target), `${when}: ${target}`);
  }
});

test("asked for more contrast, the page passes the audit in every band, and speaks German", async () => {
  page = await PageUnderTest.open(shared.browser);
  await page.cdp.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-contrast", value: "more" }] });
  assert.deepEqual(await audit(page), [], "at start");
  await operate(page);
  assert.deepEqual(await audit(page), [], "after input");
  await page.key("End"); // back to the lime band of the lowest CO2
  assert.deepEqual(await audit(page), [], "the lowest band again");

  const names = await page.eval(() => ["TrackBar1", "TrackBar2", "AbLED5", "aeris-scale", "Label12"].map((id) => {
    const el = document.getElementById(id);
    return el.getAttribute("aria-label");
  }));
  assert.deepEqual(names, [
    "CO2-Konzentration", "Relative Luftfeuchte", "Lüftungsstufe, Stufe 3 von 3", "Originalgröße 1:1", "Lüfterdrehzahl",
  ]);
  assert.equal(await page.eval(() => document.getElementById("AbLED5").dataset.value), "Stufe 3 von 3");
});
