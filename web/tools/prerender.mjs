// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Takes the window's area in its start state from the page built without it: the real core and
// the real page script run in Debian's headless Chromium, and at the page's first paint, when
// FormCreate has run and before any timer has ticked, the area's markup is copied. The build puts
// it into the page, which then shows it before its script and core have run.
//
// node prerender.mjs PAGE.html OUT.json
import { writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium } from "./chromium.mjs";

const [pageFile, out] = process.argv.slice(2);
const { browser, close } = await launchChromium();
try {
  const tab = await browser.newPage();
  const errors = [];
  tab.on("pageerror", (e) => errors.push(String(e)));
  tab.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await tab.setViewport({ width: 1065, height: 825 });
  await tab.evaluateOnNewDocument(() => {
    window.aerisOnFirstPaint = () => {
      const area = document.getElementById("Form1").cloneNode(true);
      // Nothing in the copy takes the focus or the keys before the core has taken over.
      for (const element of area.querySelectorAll("[tabindex]")) element.removeAttribute("tabindex");
      // The photo: the page's only copy of it is in the markup, as the early image; its sharper
      // rendering comes with the core.
      const photo = document.getElementById("aeris-photo").src;
      for (const image of area.querySelectorAll("img")) {
        if (image.src !== photo) continue;
        image.id = "aeris-photo";
        image.removeAttribute("srcset");
        image.removeAttribute("sizes");
        // Decoded for the first frame, which then shows the window whole; timed as "photo".
        image.setAttribute("decoding", "sync");
        image.setAttribute("elementtiming", "photo");
      }
      // A fan's hidden frames are not drawn before the core takes over, so they go without their
      // pictures: a picture, however small, is one more load before the first frame.
      for (const picture of area.querySelectorAll(".picture")) {
        if (picture.style.visibility !== "hidden") continue;
        for (const name of ["src", "srcset", "sizes"]) picture.querySelector("img")?.removeAttribute(name);
      }
      window.__aerisStart = {
        title: document.title,
        background: document.documentElement.style.background,
        extent: { width: parseFloat(area.style.width), height: parseFloat(area.style.height) },
        form: area.outerHTML.replaceAll(photo, "aeris:photo-slot"),
      };
    };
  });
  await tab.goto(pathToFileURL(resolve(pageFile)).href, { waitUntil: "load" });
  const start = await tab.evaluate(() => window.aerisReady.then(() => window.__aerisStart));
  if (errors.length > 0 || start === undefined) throw new Error(`The page did not start: ${errors.join("; ")}`);
  writeFileSync(out, JSON.stringify(start));
} finally {
  await close();
}
