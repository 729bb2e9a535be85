// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page as a site that a browser can install and keep for use without network: index.html,
// a web app manifest, the icon at 192 and 512 px and a maskable one, made from the icon's grid
// (artwork/icon.txt), and a service worker that keeps every file of the site.
import { createHash } from "node:crypto";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { crc32, deflateSync } from "node:zlib";

// The standard 16-colour palette, by the grid's letters.
const kPalette = {
  k: [0, 0, 0], m: [128, 0, 0], g: [0, 128, 0], o: [128, 128, 0], n: [0, 0, 128], p: [128, 0, 128],
  t: [0, 128, 128], e: [128, 128, 128], s: [192, 192, 192], r: [255, 0, 0], l: [0, 255, 0],
  y: [255, 255, 0], b: [0, 0, 255], f: [255, 0, 255], a: [0, 255, 255], w: [255, 255, 255],
};

function gridRows(text) {
  return text.split("\n").filter((line) => /^[kmgoonptesrlybfaw.]+$/.test(line.trim()) && !line.startsWith("#"));
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// An RGBA PNG of `size` px: the grid's cells as squares of `cell` px, centred on `ground` (or
// transparent), so that the icon's pixels stay crisp at any size.
export function iconPng(rows, size, cell, ground = null) {
  const offset = Math.floor((size - rows.length * cell) / 2);
  const raw = Buffer.alloc(size * (4 * size + 1));
  for (let y = 0; y < size; ++y) {
    raw[y * (4 * size + 1)] = 0; // no filter
    for (let x = 0; x < size; ++x) {
      const letter = rows[Math.floor((y - offset) / cell)]?.[Math.floor((x - offset) / cell)];
      const inside = y >= offset && x >= offset && letter !== undefined;
      const colour = inside && letter !== "." ? [...kPalette[letter], 255] : ground === null ? [0, 0, 0, 0] : [...ground, 255];
      raw.set(colour, y * (4 * size + 1) + 1 + 4 * x);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8 bits, RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header), chunk("IDAT", deflateSync(raw, { level: 9 })), chunk("IEND", Buffer.alloc(0)),
  ]);
}

const hex = (rgb) => `#${rgb.map((v) => v.toString(16).padStart(2, "0")).join("")}`;

// The service worker keeps the site's files in a cache named by their contents, answers from it
// first, and drops the caches of earlier versions once it takes over.
function serviceWorker(files, version) {
  return `// Made by the build (web/tools/site.mjs).
const CACHE = "aeris400-${version}";
const FILES = ${JSON.stringify(files)};
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: event.request.mode === "navigate" })
      .then((hit) => hit ?? fetch(event.request))));
});
`;
}

// fill(parts) gives the page with the extra template parts filled.
export function writeSite(dir, { fill, title, colour, iconGrid, payload, payloadFiles }) {
  mkdirSync(dir, { recursive: true });
  const rgb = (colour.match(/\d+/g) ?? ["212", "208", "200"]).map(Number);
  const rows = gridRows(iconGrid);
  const icons = [
    { src: "icon-192.png", sizes: "192x192", type: "image/png", purpose: "any", png: iconPng(rows, 192, 6) },
    { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "any", png: iconPng(rows, 512, 16) },
    // Maskable: the whole icon inside the middle circle of 80 % that every mask keeps.
    { src: "icon-maskable-512.png", sizes: "512x512", type: "image/png", purpose: "maskable", png: iconPng(rows, 512, 9, rgb) },
  ];
  const manifest = {
    name: title,
    short_name: title.split(" ").at(-1),
    description: "Simulation der bedarfsgeführten Lüftung eines Wohnraumlüftungsgeräts",
    lang: "de",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: hex(rgb),
    theme_color: hex(rgb),
    icons: icons.map(({ png, ...icon }) => icon),
  };
  const index = fill({
    payload,
    head: `<link rel="manifest" href="manifest.webmanifest">\n<meta name="theme-color" content="${hex(rgb)}">\n` +
      '<link rel="apple-touch-icon" href="icon-192.png">',
    body: '<script>if ("serviceWorker" in navigator) addEventListener("load", function () {' +
      ' navigator.serviceWorker.register("sw.js").catch(function () {}); });</script>',
  });
  const files = { "index.html": index, ...payloadFiles, "manifest.webmanifest": `${JSON.stringify(manifest, null, 2)}\n` };
  for (const icon of icons) files[icon.src] = icon.png;
  const version = createHash("sha256");
  for (const [name, content] of Object.entries(files)) version.update(name).update(content);
  for (const [name, content] of Object.entries(files)) writeFileSync(join(dir, name), content);
  writeFileSync(join(dir, "sw.js"), serviceWorker(["./", ...Object.keys(files)], version.digest("hex").slice(0, 16)));
}
