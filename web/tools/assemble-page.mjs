// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Puts the page together as one self-contained file: the core (WebAssembly and its loader), the
// page's script, the pictures, the icon and the fonts, cut down to the glyphs that the page can
// show, all inlined. The page then needs no network and no server: it works from file:// as well.
//
// With --start, the window's area in its start state (web/tools/prerender.mjs took it from the
// page built without it) stands in the markup, so that the first frame needs no script.
//
// node assemble-page.mjs --template page.html --style page.css --core-js core.js --core-wasm core.wasm
//   --script page.js --early early.js --artwork <dir> --vector background.jpg=background.svg
//   --sans <ttf> --comic <otf> --icon aeris400.ico --work <dir> --out aeris400.html
//   [--start start-state.json] [--site <dir> --icon-grid icon.txt]
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { writeSite } from "./site.mjs";

function options(argv) {
  const result = { vector: [] };
  for (let i = 2; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, "").replace(/-(.)/g, (_, c) => c.toUpperCase());
    if (key === "vector") result.vector.push(argv[i + 1]);
    else result[key] = argv[i + 1];
  }
  return result;
}

const base64 = (bytes) => Buffer.from(bytes).toString("base64");
const dataUri = (type, bytes) => `data:${type};base64,${base64(bytes)}`;

// Every text that the page can show is written in the core (captions, readings, messages), in
// the page's script (the error box) or in the background drawing. Their characters decide which
// glyphs the fonts keep.
function shownCharacters(sources) {
  const characters = new Set("0123456789");
  for (const text of sources) for (const c of text) if (c >= " ") characters.add(c);
  return [...characters].sort().join("");
}

// Readable runs of UTF-8 in a binary: the string literals of the core.
function stringsOf(bytes) {
  const text = Buffer.from(bytes).toString("utf8");
  return text.match(/[\x20-\x7e\u00a0-\u024f]{2,}/g) ?? [];
}

function svgTexts(svg) {
  return [...svg.matchAll(/<text[^>]*>([^<]*)</g)].map((m) => m[1]);
}

// Cut down, the fonts are Modified Versions under the SIL Open Font License: they keep their
// copyright and licence records but go by names of our own, free of any reserved font name. The
// page's script and style sheet name the same families (StandInFonts.ts, page.css).
const kFonts = {
  sans: { original: "Liberation Sans", family: "Aeris Sans", weight: "400" },
  comic: { original: "Comic Neue", family: "Aeris Comic", weight: "700" },
};
const renameFont = join(dirname(fileURLToPath(import.meta.url)), "rename-font.py");

function subsetFont(font, characters, work, name) {
  const textFile = join(work, `${name}.txt`);
  const output = join(work, `${name}.woff2`);
  writeFileSync(textFile, characters);
  execFileSync("pyftsubset", [
    font,
    `--text-file=${textFile}`,
    `--output-file=${output}`,
    "--flavor=woff2",
    "--layout-features=kern",
    "--desubroutinize",
    "--no-hinting",
    // Copyright, names, version, licence text and licence address.
    "--name-IDs=0,1,2,3,4,5,6,13,14,16,17",
    "--drop-tables+=FFTM",
  ]);
  execFileSync(renameFont, [output, kFonts[name].original, kFonts[name].family]);
  return readFileSync(output);
}

function pictureSize(name, bytes) {
  if (name.endsWith(".bmp")) return { width: bytes.readInt32LE(18), height: Math.abs(bytes.readInt32LE(22)) };
  // JPEG: the first start-of-frame segment holds the size.
  for (let i = 2; i < bytes.length; ) {
    const marker = bytes[i + 1];
    const length = bytes.readUInt16BE(i + 2);
    if (marker >= 0xc0 && marker <= 0xcf && marker !== 0xc4 && marker !== 0xc8 && marker !== 0xcc)
      return { width: bytes.readUInt16BE(i + 7), height: bytes.readUInt16BE(i + 5) };
    i += 2 + length;
  }
  throw new Error(`No size in ${name}`);
}

const typeOf = (name) => (name.endsWith(".jpg") ? "image/jpeg" : name.endsWith(".bmp") ? "image/bmp" : "image/svg+xml");

// The page's fonts, handed to the browser as bytes from a script in the head. A font given so is
// ready as soon as it is added, so the first layout already shapes the start state's texts in
// it; an @font-face rule, even with the font as data, loads it only after that first frame, which
// then has to be laid out and drawn again. The script decodes the bytes itself: the page's own
// script, with its decoder, comes only after the first frame.
function fontScript(fonts) {
  const faces = fonts.map(([font, bytes]) =>
    `document.fonts.add(new FontFace(${JSON.stringify(font.family)},bytes("${base64(bytes)}"),{weight:"${font.weight}"}));`);
  return `(function(){function bytes(t){var s=atob(t),b=new Uint8Array(s.length);` +
    `for(var i=0;i<s.length;++i)b[i]=s.charCodeAt(i);return b}${faces.join("")}})();`;
}

// A drawing used as a picture's larger rendering gets the page's fonts inside it (a picture cannot
// reach the page's own), under their names on the page, and the white ground that the generator
// renders it on.
function standalone(svg, fontFaces) {
  const start = svg.indexOf("<svg");
  const open = svg.indexOf(">", start) + 1;
  // As the 2x rendering it has twice the picture's size; its view box keeps the drawing's grid.
  const root = svg.slice(start, open).replace(/\b(width|height)="(\d+)"/g, (_, name, size) => `${name}="${2 * Number(size)}"`);
  return `${svg.slice(0, start)}${root}<style>${fontFaces}</style><rect width="100%" height="100%" fill="#fff"/>${textStrokesAsOnDesktop(withPageFamilies(svg.slice(open)))}`;
}

function withPageFamilies(svg) {
  return Object.values(kFonts).reduce(
    (text, font) => text.replaceAll(`font-family="${font.original}"`, `font-family="${font.family}"`),
    svg,
  );
}

// The desktop renders the drawing with Qt Svg, which widens the stems of stroked text by about a
// quarter of the stroke width; a browser widens them by the whole width. Text strokes are cut to a
// quarter so that the lettering at 2x looks as bold as the desktop's rendering.
function textStrokesAsOnDesktop(svg) {
  return svg.replace(/<(g|text)\b[^>]*>/g, (tag) =>
    /font-family=/.test(tag) ? tag.replace(/stroke-width="([\d.]+)"/, (_, w) => `stroke-width="${Number(w) / 4}"`) : tag,
  );
}

// Comments and the white space between elements carry nothing for the browser.
function minified(svg) {
  return svg.replace(/<!--[\s\S]*?-->/g, "").replace(/>\s+</g, "><").trim();
}

const scriptText = (js) => js.replace(/<\/(script)/gi, "<\\/$1");
const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
// Where the start state's markup has the photo (see prerender.mjs).
const kPhotoSlot = "aeris:photo-slot";

function main() {
  const o = options(process.argv);
  mkdirSync(o.work, { recursive: true });
  const wasm = readFileSync(o.coreWasm);
  const coreJs = readFileSync(o.coreJs, "utf8");
  const script = readFileSync(o.script, "utf8");
  const vectors = new Map(o.vector.map((pair) => pair.split("=")));
  const svgs = new Map([...vectors].map(([picture, file]) => [picture, readFileSync(file, "utf8")]));

  const characters = shownCharacters([...stringsOf(wasm), script, ...[...svgs.values()].flatMap(svgTexts)]);
  const sans = subsetFont(o.sans, characters, o.work, "sans");
  const comic = subsetFont(o.comic, characters, o.work, "comic");
  const fonts = [[kFonts.sans, sans], [kFonts.comic, comic]];
  const fontFaces = fonts.map(([font, bytes]) =>
    `@font-face{font-family:"${font.family}";font-weight:${font.weight};font-display:block;src:url(${dataUri("font/woff2", bytes)}) format("woff2")}`).join("");

  const pictures = [];
  for (const name of readdirSync(o.artwork).sort()) {
    if (!/\.(jpg|bmp)$/.test(name) || name.includes("@")) continue;
    const bytes = readFileSync(join(o.artwork, name));
    const picture = { name, ...pictureSize(name, bytes), x1: dataUri(typeOf(name), bytes) };
    const larger = name.replace(/(\.[a-z]+)$/, "@2x$1");
    // A drawing is kept compressed; the page unpacks it only on a screen that needs it.
    if (svgs.has(name)) picture.x2Drawing = base64(gzipSync(minified(standalone(svgs.get(name), fontFaces)), { level: 9 }));
    else if (readdirSync(o.artwork).includes(larger)) picture.x2 = dataUri(typeOf(larger), readFileSync(join(o.artwork, larger)));
    pictures.push(picture);
  }
  // The photo, the largest picture, stands in the page itself, before any script: the browser
  // reads it while it parses and decodes it on another thread from the start. The assets name it.
  const photo = pictures.reduce((a, b) => (b.width * b.height > a.width * a.height ? b : a));
  const photoUri = photo.x1;
  photo.x1 = "";
  photo.earlyImage = "aeris-photo";
  const assets = JSON.stringify({ wasm: base64(wasm), pictures }).replace(/</g, "\\u003c");

  // The photo stands in the start state's markup as the early image; without one, hidden.
  const start = o.start === undefined ? null : JSON.parse(readFileSync(o.start, "utf8"));
  const earlyPhoto =
    `<img id="aeris-photo" hidden alt="" decoding="async" src="${photoUri}">` +
    '<script>document.getElementById("aeris-photo").decode().catch(function () {});</script>';
  // What the page runs after its first frame: in the one file, inline; on the site, in files of
  // their own, which the browser fetches once the first frame is out (early.ts) and keeps.
  const payload = [
    { id: "aeris-assets", type: "application/json", file: "assets.json", inline: assets },
    { id: "aeris-core", type: "text/plain", file: "core.js", inline: scriptText(coreJs), content: coreJs },
    { id: "aeris-script", type: "text/plain", file: "page.js", inline: scriptText(script), content: script },
  ];
  const payloadElements = (body) =>
    payload.map((part) => `<script type="${part.type}" id="${part.id}"${body(part)}</script>`).join("\n");
  const parts = {
    icon: dataUri("image/x-icon", readFileSync(o.icon)),
    fonts: fontScript(fonts),
    style: readFileSync(o.style, "utf8"),
    title: escapeHtml(start?.title ?? ""),
    background: escapeHtml(start?.background ?? ""),
    extent: start === null ? "" : `${start.extent.width}x${start.extent.height}`,
    "early-photo": start === null ? earlyPhoto : "",
    start: start === null ? '<div id="Form1" hidden></div>' : start.form.replace(kPhotoSlot, photoUri),
    early: scriptText(readFileSync(o.early, "utf8")),
    payload: payloadElements((part) => `>${part.inline}`),
    head: "",
    body: "",
  };
  const template = readFileSync(o.template, "utf8");
  const fill = (extra = {}) =>
    template.replace(/<!--aeris:([\w-]+)-->/g, (_, key) => {
      const all = { ...parts, ...extra };
      if (!(key in all)) throw new Error(`Unknown part ${key} in ${o.template}`);
      return all[key];
    });
  const page = fill();
  writeFileSync(o.out, page);
  if (o.site !== undefined) {
    if (start === null) throw new Error("--site needs --start: the installed page shows its title");
    writeSite(o.site, {
      fill, title: start.title, colour: start.background, iconGrid: readFileSync(o.iconGrid, "utf8"),
      payload: payloadElements((part) => ` data-src="${part.file}">`),
      payloadFiles: Object.fromEntries(payload.map((part) => [part.file, part.content ?? part.inline])),
    });
  }
  const size = Buffer.byteLength(page);
  const gzipped = gzipSync(page, { level: 9 }).length;
  console.log(`${basename(o.out)}: ${(size / 1024).toFixed(1)} KiB, ${(gzipped / 1024).toFixed(1)} KiB gzipped`);
}

main();
