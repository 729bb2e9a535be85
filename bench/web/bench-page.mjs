// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page's figures beside the desktop program's and the reference program's, in one table:
// what an animation tick and a controller tick repaint and lay out (from a DevTools trace),
// main-thread time per animation tick at "high", navigation to the first complete paint from
// disk, the page file's size, and the pace of the fans at each speed.
//
//   node bench/web/bench-page.mjs            (scripts/web builds the page first)
//   RUNS=21 node bench/web/bench-page.mjs    more page loads for the start-up median
import { mkdtempSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { cpus, loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { CHROMIUM, launchBrowser, PageUnderTest, PAGE_FILE, sleep } from '../../tests/web/support/browser.mjs';
import { selectHigh, watchPace } from '../../tests/web/support/aeris.mjs';
import { analyse, trace } from '../../tests/web/support/trace.mjs';

const RUNS = Number(process.env.RUNS ?? 11);
const TRACE_SECONDS = Number(process.env.TRACE_SECONDS ?? 4);
const median = (list) => { const s = [...list].sort((a, b) => a - b); return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN; };
const percentile = (list, p) => { const s = [...list].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.ceil((p / 100) * s.length) - 1)]; };

function table(rows) {
    const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => String(r[c]).length)));
    return rows.map((r, i) => {
        const line = `| ${r.map((cell, c) => String(cell).padEnd(widths[c])).join(' | ')} |`;
        return i === 0 ? `${line}\n|${widths.map((w) => '-'.repeat(w + 2)).join('|')}|` : line;
    }).join('\n');
}

const rows = [['figure', 'page', 'desktop', 'reference']];
const { browser, close } = await launchBrowser();
try {
    // ---- Repaints and layout per tick ----
    let page = await PageUnderTest.open(browser);
    await selectHigh(page);
    await sleep(500);
    const high = analyse(await trace(page, TRACE_SECONDS));
    const ticks = high.animationTicks.length;
    const fanIds = new Set([...Array(12)].map((_, i) => `Image${i + 3}`));
    const outside = Object.entries(high.painted).filter(([name]) => !fanIds.has(name));
    rows.push(['animation ticks traced at "high" / frames painted', `${ticks} / ${high.documentPaints.length}`, '', '']);
    rows.push(['pixels painted per frame (elements repainted)', (high.paintedPixels / high.documentPaints.length).toFixed(0), '5000', '5000']);
    rows.push(['painted outside the two 50 × 50 fan squares', outside.length ? outside.map(([n, a]) => `${n} ${a} px`).join(', ') : '0 px', '0', '0']);
    rows.push(['layouts during the ticks', String(high.layouts.length), '–', '–']);

    // The animation stopped: only the controller ticks, at an unchanged level.
    await page.eval(() => window.aeris.component('Timer1').setEnabled(false));
    await sleep(200);
    const idle = analyse(await trace(page, 2));
    rows.push([`controller ticks at an unchanged level (${idle.controllerTicks.length}): frames, paints, layouts`,
        `${idle.documentPaints.length}, ${Object.keys(idle.painted).length}, ${idle.layouts.length}`, '0 px', '–']);

    // ---- Main-thread time per animation tick ----
    const tickUs = high.tickTasks.map((t) => t.dur);
    const frameUs = high.frameTasks.map((t) => t.dur);
    const perTick = (tickUs.reduce((a, b) => a + b, 0) + frameUs.reduce((a, b) => a + b, 0)) / Math.max(1, ticks);
    rows.push(['main thread per animation tick: tick task median / p99 (µs)', `${median(tickUs).toFixed(0)} / ${percentile(tickUs, 99).toFixed(0)}`, '64 (tick and repaint)', '–']);
    rows.push(['main thread per frame: style, paint, commit median / p99 (µs)', `${median(frameUs).toFixed(0)} / ${percentile(frameUs, 99).toFixed(0)}`, '', '']);
    rows.push([`  frame steps, median (µs): ${Object.keys(high.breakdown).join(', ')}`,
        Object.values(high.breakdown).map((list) => median(list).toFixed(0)).join(', '), '', '']);
    rows.push(['main thread per animation tick, all of it, mean (µs)', perTick.toFixed(0), '64', '–']);
    await page.close();

    // ---- Navigation to the first complete paint, from disk ----
    // The same measurement of a page with one line of text gives what the browser itself takes.
    const blank = join(mkdtempSync(join(tmpdir(), 'aeris400-bench-')), 'blank.html');
    writeFileSync(blank, '<!doctype html><title>blank</title><body style="margin:0">Aeris400</body>');
    const loads = async (file, ready) => {
        const runs = [];
        for (let run = 0; run < RUNS; ++run) {
            const context = await browser.createBrowserContext(); // an empty cache every time
            const fresh = await context.newPage();
            await fresh.setViewport({ width: 1065, height: 777 });
            await fresh.goto(pathToFileURL(file).href, { waitUntil: 'load' });
            runs.push(await fresh.evaluate(ready));
            await context.close();
        }
        return runs;
    };
    const starts = await loads(PAGE_FILE, () => window.aerisReady.then(() => new Promise((done) => {
        // The photo is the largest paint; the page marks when every widget has been painted.
        new PerformanceObserver((list) => {
            const lcp = list.getEntries().at(-1);
            const mark = performance.getEntriesByName('aeris-first-paint')[0].startTime;
            const fcp = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN;
            done({ lcp: lcp.renderTime || lcp.startTime, mark, fcp, photo: lcp.element?.closest('[id]')?.id });
        }).observe({ type: 'largest-contentful-paint', buffered: true });
    })));
    const blanks = await loads(blank, () => new Promise((done) => new PerformanceObserver((list) =>
        done(list.getEntries()[0].startTime)).observe({ type: 'paint', buffered: true })));
    const complete = starts.map((s) => Math.max(s.lcp, s.mark));
    rows.push([`navigation to first complete paint, file://, median of ${RUNS} (ms)`, median(complete).toFixed(1),
        '54.9 (main() to paint)', '52.7; floor 81']);
    rows.push(['  of which: first contentful paint / widgets painted / photo painted (ms)',
        `${median(starts.map((s) => s.fcp)).toFixed(1)} / ${median(starts.map((s) => s.mark)).toFixed(1)} / ${median(starts.map((s) => s.lcp)).toFixed(1)} (${starts[0].photo})`, '', '']);
    rows.push(['  the browser alone: first paint of a one-line page (ms)', median(blanks).toFixed(1), '', '']);

    // ---- Size ----
    const bytes = statSync(PAGE_FILE).size;
    const gzipped = gzipSync(readFileSync(PAGE_FILE), { level: 9 }).length;
    rows.push(['page file, plain / gzip (KB)', `${(bytes / 1024).toFixed(0)} / ${(gzipped / 1024).toFixed(0)}`, '', '']);

    // ---- Pace ----
    page = await PageUnderTest.open(browser);
    await watchPace(page);
    const paceSteps = [
        [200, null, 4000], [150, () => page.key('End'), 4000],
        [35, async () => { for (let i = 0; i < 25; ++i) await page.key('PageUp'); }, 3000],
        [15, () => page.key('Home'), 3000],
    ];
    const desktop = { 200: '200.0', 150: '149.95', 35: '34.82', 15: '14.72' };
    const reference = { 200: '200.2', 150: '150.09', 35: '34.88', 15: '14.79; floor 15.00' };
    for (const [interval, operate, ms] of paceSteps) {
        if (operate) await operate();
        await page.eval((interval) => new Promise((done) => {
            const poll = () => (window.aeris.component('Timer1').interval() === interval ? done() : setTimeout(poll, 5));
            poll();
        }), interval);
        await page.eval(() => { window.__aerisTicks.length = 0; });
        await sleep(ms);
        const times = await page.eval(() => window.__aerisTicks.slice(1));
        const gaps = times.slice(1).map((t, i) => t - times[i]);
        rows.push([`tick interval at ${interval} ms: median / p99 / worst (ms)`,
            `${median(gaps).toFixed(2)} / ${percentile(gaps, 99).toFixed(1)} / ${Math.max(...gaps).toFixed(1)}`,
            desktop[interval], reference[interval]]);
    }
    await page.close();
} finally {
    await close();
}

const chromium = (await import('node:child_process')).execFileSync(CHROMIUM, ['--version'], { stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim();
console.log(`${cpus().length} × ${cpus()[0].model}; ${chromium}, headless; load average ${loadavg().map((l) => l.toFixed(2)).join(' ')}`);
console.log(table(rows));
