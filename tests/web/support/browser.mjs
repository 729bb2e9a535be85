// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Drives the built page in Debian's Chromium, headless, through the DevTools protocol: real mouse,
// keyboard and touch input, pixels from screenshots, state from the DOM.
import { existsSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { CHROMIUM, launchChromium } from "../../../web/tools/chromium.mjs";
import { decodePng } from "./png.mjs";

const REPO = resolve(import.meta.dirname, "../../..");
export const PAGE_FILE = process.env.AERIS_WEB_PAGE || join(REPO, "build/web/aeris400.html");
export { CHROMIUM };

export async function launchBrowser() {
  if (!existsSync(PAGE_FILE))
    throw new Error(`${PAGE_FILE} is missing: build the page first (scripts/web)`);
  return launchChromium();
}

const rgb = (hex) => [(hex >> 16) & 255, (hex >> 8) & 255, hex & 255];

// The colours that the page shows for the program's colour constants.
export const COLOURS = {
  lime: rgb(0x00ff00), orange: rgb(0xff9f00), red: rgb(0xff0000), blue: rgb(0x0000ff),
  black: rgb(0x000000), gray: rgb(0x808080), white: rgb(0xffffff), silver: rgb(0xc0c0c0),
};

function near(actual, expected, tolerance = 24) {
  return actual.every((v, i) => Math.abs(v - expected[i]) <= tolerance);
}

// One screenshot, read in CSS pixels of the viewport.
export class Shot {
  constructor(png, dpr) {
    Object.assign(this, decodePng(png));
    this.dpr = dpr;
  }
  at(x, y) {
    const px = Math.floor(x * this.dpr), py = Math.floor(y * this.dpr);
    const i = (py * this.width + px) * 4;
    return [this.rgba[i], this.rgba[i + 1], this.rgba[i + 2]];
  }
  // Fraction of the pixels of a rectangle that lie near a colour.
  share(x, y, w, h, colour, tolerance = 24) {
    let hits = 0, all = 0;
    for (let py = Math.floor(y * this.dpr); py < Math.floor((y + h) * this.dpr); ++py)
      for (let px = Math.floor(x * this.dpr); px < Math.floor((x + w) * this.dpr); ++px, ++all) {
        const i = (py * this.width + px) * 4;
        if (near([this.rgba[i], this.rgba[i + 1], this.rgba[i + 2]], colour, tolerance)) ++hits;
      }
    return hits / all;
  }
  // A hash of a rectangle's pixels, to tell pictures apart.
  digest(x, y, w, h) {
    let hash = 2166136261;
    for (let py = Math.floor(y * this.dpr); py < Math.floor((y + h) * this.dpr); ++py)
      for (let px = Math.floor(x * this.dpr); px < Math.floor((x + w) * this.dpr); ++px) {
        const i = (py * this.width + px) * 4;
        hash = Math.imul(hash ^ (this.rgba[i] << 16 | this.rgba[i + 1] << 8 | this.rgba[i + 2]), 16777619);
      }
    return hash >>> 0;
  }
}

const BUTTON_BITS = { left: 1, right: 2, middle: 4 };

// The page's own controls take a strip of this height below the window's area; in a viewport of
// the area's width and its height plus the strip, the area lies at 1:1 at the origin.
export const CONTROL_STRIP = 48;

export class PageUnderTest {
  // `query` is the page's URL parameters ("?scale=1"); `url` another address of the page.
  static async open(browser, { width = 1065, height = 777 + CONTROL_STRIP, dpr = 1, touch = false, query = "", url } = {}) {
    const page = await browser.newPage();
    const self = new PageUnderTest(page, dpr);
    await page.setViewport({ width, height, deviceScaleFactor: dpr, hasTouch: touch });
    self.cdp = await page.createCDPSession();
    // Headless has no window manager to give the page the focus; act as if it has it.
    await self.cdp.send("Emulation.setFocusEmulationEnabled", { enabled: true });
    await page.goto(url ?? pathToFileURL(PAGE_FILE).href + query, { waitUntil: "load" });
    await page.evaluate(() => (window.aerisReady ?? Promise.resolve()).then(() => true)); // not on a host page
    return self;
  }

  constructor(page, dpr) {
    this.page = page;
    this.dpr = dpr;
    this.errors = [];
    this.warnings = [];
    this.pointer = [0, 0];
    this.buttons = 0;
    this.held = "none";
    page.on("console", (m) => {
      if (m.type() === "error") this.errors.push(m.text());
      if (m.type() === "warn") this.warnings.push(m.text());
    });
    page.on("pageerror", (e) => this.errors.push(String(e)));
  }

  // Whatever the input so far changed has reached the elements and the screen.
  settle() {
    return this.page.evaluate(() => window.aeris.nextPaint().then(() =>
      new Promise((done) => requestAnimationFrame(() => done()))));
  }

  async shot(clip) {
    const png = await this.page.screenshot({ type: "png", clip, optimizeForSpeed: true });
    const shot = new Shot(png, this.dpr);
    if (clip) {
      const at = shot.at.bind(shot);
      shot.at = (x, y) => at(x - clip.x, y - clip.y);
    }
    return shot;
  }

  eval(fn, ...args) { return this.page.evaluate(fn, ...args); }

  // An element's box in CSS pixels of the viewport, as [x, y, width, height].
  rect(id) {
    return this.eval((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return [r.x, r.y, r.width, r.height];
    }, id);
  }

  // ---- input ----
  // The mouse goes straight through the protocol: a press or release at a place needs no move
  // before it, and only moves wait for the page's next frame.
  mouse(type, x, y, { button = "none", clickCount = 0 } = {}) {
    this.pointer = [x, y];
    return this.cdp.send("Input.dispatchMouseEvent", { type, x, y, button, buttons: this.buttons, clickCount });
  }
  async click(x, y, { button = "left", count = 1 } = {}) {
    for (let n = 1; n <= count; ++n) {
      await this.down(button, [x, y], n);
      await this.up(button, [x, y], n);
    }
  }
  async move(x, y, steps = 1) {
    const [fromX, fromY] = this.pointer;
    for (let i = 1; i <= steps; ++i) {
      const [px, py] = [fromX + ((x - fromX) * i) / steps, fromY + ((y - fromY) * i) / steps];
      await this.mouse("mouseMoved", px, py, { button: this.held });
    }
  }
  down(button = "left", at = this.pointer, clickCount = 1) {
    this.buttons |= BUTTON_BITS[button];
    this.held = button;
    return this.mouse("mousePressed", ...at, { button, clickCount });
  }
  up(button = "left", at = this.pointer, clickCount = 1) {
    this.buttons &= ~BUTTON_BITS[button];
    this.held = "none";
    return this.mouse("mouseReleased", ...at, { button, clickCount });
  }
  wheel(x, y, deltaY) {
    this.pointer = [x, y];
    return this.cdp.send("Input.dispatchMouseEvent", { type: "mouseWheel", x, y, deltaX: 0, deltaY });
  }
  key(name) { return this.page.keyboard.press(name); }
  keyDown(name) { return this.page.keyboard.down(name); }
  keyUp(name) { return this.page.keyboard.up(name); }

  touch(type, points) {
    return this.cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: points.map(([x, y]) => ({ x, y, radiusX: 4, radiusY: 4, force: 1, id: 0 })),
    });
  }
  async tap(x, y) {
    await this.touch("touchStart", [[x, y]]);
    await this.touch("touchEnd", []);
  }
  async touchDrag(from, to, steps = 10) {
    await this.touch("touchStart", [from]);
    for (let i = 1; i <= steps; ++i) {
      const at = (k) => from[k] + ((to[k] - from[k]) * i) / steps;
      await this.touch("touchMove", [[at(0), at(1)]]);
    }
    await this.touch("touchEnd", []);
  }

  close() { return this.page.close(); }
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Polls until check() returns a truthy value or the time is up; returns the last value.
export async function until(check, { timeout = 3000, every = 20 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value || Date.now() > end) return value;
    await sleep(every);
  }
}
