// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page's figures beside the desktop program's and the reference program's, in one table:
// what an animation tick and a controller tick repaint and lay out (from a DevTools trace),
// main-thread time per tick at "high", navigation to the first complete paint from disk, the
// page file's size, and the pace of the fans at each speed. The desktop's and the reference's
// figures are those that scripts/bench measured (README, Performance).
//
//   scripts/web --build-only && node bench/web/bench-page.mjs
//   RUNS=21 TRACE_SECONDS=8 node bench/web/bench-page.mjs     more page loads, a longer trace
//   ONLY=paint node bench/web/bench-page.mjs                   the first complete paint alone
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { cpus, loadavg, tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { CHROMIUM, launchBrowser, PageUnderTest, PAGE_FILE, sleep, until } from "../../tests/web/support/browser.mjs";
import { LEFT_FAN, RIGHT_FAN, selectHigh, watchPace } from "../../tests/web/support/aeris.mjs";
import { analyse, trace } from "../../tests/web/support/trace.mjs";
import { serveFolder } from "../../web/tools/serve.mjs";

const RUNS = Number(process.env.RUNS ?? 11);
const TRACE_SECONDS = Number(process.env.TRACE_SECONDS ?? 4);

const sorted = (list) => [...list].sort((a, b) => a - b);
const median = (list) => sorted(list)[Math.floor((list.length - 1) / 2)] ?? NaN;
const percentile = (list, p) => sorted(list)[Math.max(0, Math.ceil((p / 100) * list.length) - 1)] ?? NaN;
const sum = (list) => list.reduce((a, b) => a + b, 0);
const spread = (list, digits = 0) => `${median(list).toFixed(digits)} / ${percentile(list, 99).toFixed(digits)}`;

function table(rows) {
  const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => String(r[c]).length)));
  const line = (r) => `| ${r.map((cell, c) => String(cell).padEnd(widths[c])).join(" | ")} |`;
  return [line(rows[0]), `|${widths.map((w) => "-".repeat(w + 2)).join("|")}|`, ...rows.slice(1).map(line)].join("\n");
}

// One load of a URL in a new browser context (an empty cache), measured in the page.
async function loadOnce(browser, url, dpr, measure) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1065, height: 825, deviceScaleFactor: dpr });
  await page.goto(url, { waitUntil: "load" });
  const result = await page.evaluate(measure);
  await context.close();
  return result;
}

// The first complete paint: the later of the first contentful paint and the photo's paint (its
// element timing in the markup's start state, else its largest-contentful-paint entry, else the
// core's takeover). The start state is in the markup, so none of these needs to wait for the core.
const firstCompletePaint = () => new Promise((done) => {
  const seen = [];
  const finish = (takeover) => {
    const fcp = performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? NaN;
    const photo = seen.find((e) => e.identifier === "photo" || e.element?.closest?.("#Image1"))?.renderTime;
    done({ complete: Math.max(fcp, photo || takeover || 0), fcp, photo, takeover });
  };
  const observer = new PerformanceObserver((list) => seen.push(...list.getEntries()));
  observer.observe({ type: "element", buffered: true });
  new PerformanceObserver((list) => seen.push(...list.getEntries())).observe({ type: "largest-contentful-paint", buffered: true });
  const core = window.aerisReady?.then(() => performance.getEntriesByName("aeris-first-paint")[0].startTime);
  Promise.resolve(core).then((takeover) => setTimeout(() => finish(takeover), 100));
});

// The browser's own cost of such a tick: a minimal page with two stacks of six 50 × 50 pictures
// (the fans' first frames) on the photo, one of each shown in turn every 15 ms by the same
// timer-and-repaint scheme, and an idle 100 ms timer. Built from the page's own artwork.
function floorPage() {
  const artwork = join(PAGE_FILE, "../artwork/generated");
  const uri = (name, type) => `data:${type};base64,${readFileSync(join(artwork, name)).toString("base64")}`;
  const [left, right] = [uri("fan_left_0.bmp", "image/bmp"), uri("fan_right_0.bmp", "image/bmp")];
  const stacks = Array.from({ length: 6 }, (_, i) =>
    `<div class="p" style="left:136px;top:256px"><img src="${left}"></div>` +
    `<div class="p" style="left:264px;top:240px"><img src="${right}"></div>`).join("");
  const file = join(mkdtempSync(join(tmpdir(), "aeris400-bench-")), "floor.html");
  writeFileSync(file, `<!doctype html><title>floor</title><style>body{margin:0}
.p{position:absolute;width:50px;height:50px;overflow:hidden}.p img{display:block}</style>
<div style="position:relative"><img src="${uri("background.jpg", "image/jpeg")}">${stacks}</div><script>
const tiles = [...document.querySelectorAll(".p")];
let frame = 0, pending = false;
const paint = () => { pending = false; tiles.forEach((t, i) => t.style.visibility = (i >> 1) === frame ? "" : "hidden"); };
const tick = () => { frame = (frame + 1) % 6; if (!pending) { pending = true; requestAnimationFrame(paint); } setTimeout(tick, 15); };
setTimeout(tick, 15); setInterval(() => {}, 100);
</script>`);
  return file;
}

const rows = [["figure", "page", "desktop", "reference"]];
const { browser, close } = await launchBrowser();
try {
  // ---- First complete paint beside a one-line page: from disk and from a local server, at one and
  // two device pixels per CSS pixel, loads of the two pages interleaved ----
  // Beside it, the yardstick of the window's photo alone: a page of nothing but the photo,
  // decoded for its first frame, which no page that shows the window can beat.
  const blankDir = mkdtempSync(join(tmpdir(), "aeris400-bench-"));
  writeFileSync(join(blankDir, "index.html"), "<!doctype html><title>blank</title><body>Aeris400</body>");
  const photoDir = mkdtempSync(join(tmpdir(), "aeris400-bench-"));
  const photo = readFileSync(join(PAGE_FILE, "../artwork/generated/background.jpg")).toString("base64");
  writeFileSync(join(photoDir, "index.html"), '<!doctype html><title>photo</title><body style="margin:0">' +
    `<img elementtiming="photo" decoding="sync" alt="" width="1059" height="813" src="data:image/jpeg;base64,${photo}">`);
  const site = await serveFolder(join(dirname(PAGE_FILE), "site"));
  const blankSite = await serveFolder(blankDir);
  const photoSite = await serveFolder(photoDir);
  const fileUrl = (dir) => pathToFileURL(join(dir, "index.html")).href;
  const sources = [
    ["file://", pathToFileURL(PAGE_FILE).href, fileUrl(blankDir), fileUrl(photoDir)],
    ["local server, gzip", site.url, blankSite.url, photoSite.url],
  ];
  for (const [source, pageUrl, blankUrl, photoUrl] of sources) {
    for (const dpr of [1, 2]) {
      const ours = [], blanks = [], photoOnly = [], takeovers = [], fcps = [], photos = [];
      for (let run = 0; run < RUNS; ++run) {
        const result = await loadOnce(browser, pageUrl, dpr, firstCompletePaint);
        ours.push(result.complete);
        takeovers.push(result.takeover);
        fcps.push(result.fcp);
        photos.push(result.photo ?? NaN);
        blanks.push(await loadOnce(browser, blankUrl, dpr, firstCompletePaint).then((r) => r.complete));
        photoOnly.push(await loadOnce(browser, photoUrl, dpr, firstCompletePaint).then((r) => r.complete));
      }
      const ratio = median(ours) / median(blanks);
      rows.push([`first complete paint, ${source}, DPR ${dpr}, median of ${RUNS}: page / one-line page (ms), ratio`,
        `${median(ours).toFixed(1)} / ${median(blanks).toFixed(1)}, ${ratio.toFixed(2)}`, "", ""]);
      rows.push(["  the photo alone (ms), its ratio to the one-line page; the page's ratio to it",
        `${median(photoOnly).toFixed(1)}, ${(median(photoOnly) / median(blanks)).toFixed(2)}; ${(median(ours) / median(photoOnly)).toFixed(2)}`, "", ""]);
      rows.push(["  first contentful paint / the photo painted / the core took over (ms)",
        `${median(fcps).toFixed(1)} / ${median(photos.filter((t) => t > 0)).toFixed(1)} / ${median(takeovers).toFixed(1)}`, "", ""]);
    }
  }
  await site.close();
  await blankSite.close();
  await photoSite.close();
  if (process.env.ONLY === "paint") {
    await close();
    console.log(`load average ${loadavg().map((l) => l.toFixed(2)).join(" ")}`);
    console.log(table(rows));
    process.exit(0);
  }

  // ---- What a tick repaints and lays out, and what it costs the main thread ----
  let page = await PageUnderTest.open(browser);
  await selectHigh(page);
  await sleep(500);
  const high = analyse(await trace(page, TRACE_SECONDS));
  const ticks = high.animationTicks.length;
  const frames = high.documentPaints.length;
  const fans = new Set([...RIGHT_FAN, ...LEFT_FAN]);
  const outside = Object.entries(high.painted).filter(([name]) => !fans.has(name));
  rows.push(['animation ticks traced at "high" / frames painted', `${ticks} / ${frames}`, "", ""]);
  rows.push(["pixels painted per frame", (high.paintedPixels / frames).toFixed(0), "5000", "5000"]);
  const outsideText = outside.map(([name, pixels]) => `${name} ${pixels} px`).join(", ") || "0 px";
  rows.push(["painted outside the two 50 × 50 fan squares", outsideText, "0", "0"]);
  rows.push(["layouts during the ticks", high.layouts.length, "–", "–"]);

  const tickUs = high.tickTasks.map((t) => t.dur);
  const frameUs = high.frameTasks.map((t) => t.dur);
  rows.push(["main thread per animation tick: its timer task, median / p99 (µs)", spread(tickUs), "", "–"]);
  rows.push(["main thread per frame: repaint pass to commit, median / p99 (µs)", spread(frameUs), "", "–"]);
  rows.push([
    `  frame steps, median (µs): ${Object.keys(high.breakdown).join(", ")}`,
    Object.values(high.breakdown).map((list) => median(list).toFixed(0)).join(", "), "", "",
  ]);
  // The same on the minimal page: what any page pays per timer task and per frame.
  const bare = await browser.newPage();
  await bare.setViewport({ width: 1065, height: 777 });
  await bare.goto(pathToFileURL(floorPage()).href, { waitUntil: "load" });
  await sleep(500);
  const floor = analyse(await trace({ page: bare, cdp: await bare.createCDPSession() }, TRACE_SECONDS));
  await bare.close();
  rows.push(["  the same on a minimal page toggling two 50 × 50 pictures: timer task / frame, median (µs)",
    `${median(floor.tickTasks.map((t) => t.dur)).toFixed(0)} / ${median(floor.frameTasks.map((t) => t.dur)).toFixed(0)}`, "", ""]);
  rows.push(["  its idle 100 ms timer's task, median (µs)", median(floor.controllerTasks.map((t) => t.dur)).toFixed(0), "", ""]);
  const perTick = (sum(tickUs) + sum(frameUs)) / ticks;
  rows.push(["main thread per animation tick, tick and frames, mean (µs)", perTick.toFixed(0), "64 (CPU)", "–"]);

  // The animation stopped: only the controller ticks, at an unchanged level.
  await page.eval(() => window.aeris.component("Timer1").setEnabled(false));
  await sleep(200);
  const idle = analyse(await trace(page, 2));
  rows.push([`controller ticks at an unchanged level (${idle.controllerTicks.length}): frames, paints, layouts`,
    `${idle.documentPaints.length}, ${Object.keys(idle.painted).length}, ${idle.layouts.length}`, "0 px", "–"]);
  rows.push(["main thread per controller tick, median (µs)", median(idle.controllerTasks.map((t) => t.dur)).toFixed(0),
    "0.17 (CPU)", "–"]);
  await page.close();

  // ---- Size ----
  const kb = (bytes) => (bytes / 1024).toFixed(0);
  rows.push(["page file, plain / gzip (KiB)",
    `${kb(statSync(PAGE_FILE).size)} / ${kb(gzipSync(readFileSync(PAGE_FILE), { level: 9 }).length)}`, "", ""]);

  // ---- Pace ----
  page = await PageUnderTest.open(browser);
  await watchPace(page);
  const paceSteps = [
    [200, async () => {}, 4000],
    [150, () => page.key("End"), 4000],
    [35, async () => { for (let i = 0; i < 25; ++i) await page.key("PageUp"); }, 3000],
    [15, () => page.key("Home"), 3000],
  ];
  const desktop = { 200: "200.0 / 200.9", 150: "149.95 / 151.4", 35: "34.82 / 38.1", 15: "14.72 / 18.5" };
  let handlerUs = NaN;
  const reference = { 200: "200.2 / 200.7", 150: "150.09 / 150.9", 35: "34.88 / 36.0", 15: "14.79 / 16.4" };
  for (const [interval, operate, ms] of paceSteps) {
    await operate();
    await until(() => page.eval(() => window.aeris.component("Timer1").interval()).then((i) => i === interval));
    await page.eval(() => { window.__aerisTicks.length = 0; window.__aerisTickSpent.length = 0; });
    await sleep(ms);
    const { times, spent } = await page.eval(() => ({ times: window.__aerisTicks, spent: window.__aerisTickSpent }));
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    rows.push([`tick interval at ${interval} ms: median / p99 / worst (ms)`,
      `${spread(gaps, 2)} / ${Math.max(...gaps).toFixed(1)}`, `${desktop[interval]} (worst)`, reference[interval]]);
    if (interval === 15) handlerUs = (sum(spent) / spent.length) * 1000;
  }
  rows.push(['the animation handler alone at "high", untraced, mean (µs)', handlerUs.toFixed(0), "", ""]);
  await page.close();
} finally {
  await close();
}

const chromium = execFileSync(CHROMIUM, ["--version"], { stdio: ["ignore", "pipe", "ignore"] }).toString().trim();
const load = loadavg().map((l) => l.toFixed(2)).join(" ");
console.log(`${cpus().length} × ${cpus()[0].model}; ${chromium}, headless; load average ${load}`);
console.log(table(rows));
