// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Runs the page at "high" (15 ms a frame) for a while and samples its memory: the JavaScript heap
// after a full collection, DOM nodes and event listeners, from the DevTools protocol's metrics.
// Memory is flat when the last quarter of the run holds no more than the first quarter plus a
// small allowance for the engine's own caches.
import { launchBrowser, PageUnderTest, sleep } from "./browser.mjs";
import { selectHigh, watchPace } from "./aeris.mjs";

const HEAP_ALLOWANCE = 256 * 1024; // bytes

export async function soak({ seconds, sampleEvery = 5, log = () => {} }) {
  const { browser, close } = await launchBrowser();
  try {
    const page = await PageUnderTest.open(browser);
    await page.cdp.send("Performance.enable");
    await selectHigh(page);
    const samples = [];
    const start = Date.now();
    for (let next = 0; next <= seconds; next += sampleEvery) {
      await sleep(Math.max(0, start + next * 1000 - Date.now()));
      await page.cdp.send("HeapProfiler.collectGarbage");
      const { metrics } = await page.cdp.send("Performance.getMetrics");
      const m = Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
      const sample = {
        second: Math.round((Date.now() - start) / 1000),
        heap: m.JSHeapUsedSize, nodes: m.Nodes, listeners: m.JSEventListeners,
      };
      samples.push(sample);
      log(sample);
    }
    const quarter = Math.max(1, Math.floor(samples.length / 4));
    const first = samples.slice(0, quarter), last = samples.slice(-quarter);
    const max = (list, key) => Math.max(...list.map((s) => s[key]));
    // Still at the fastest pace at the end, with the fans turning: ticks counted and the frames
    // shown watched over a while. (Two samples of the frame index 90 ms apart, six frames of 15 ms,
    // would find the same frame although the fans turn.)
    await watchPace(page);
    await sleep(100);
    const end = await page.eval(() => ({ caption: document.getElementById("Label12").textContent,
      interval: window.aeris.component("Timer1").interval(), ticks: window.__aerisTicks.length,
      framesShown: new Set(window.__aerisFrames.map(([, frame]) => frame)).size }));
    return {
      samples,
      stillTurning: end.caption === "high" && end.interval === 15 && end.ticks >= 3 && end.framesShown >= 2,
      heapGrowth: max(last, "heap") - max(first, "heap"),
      nodeGrowth: max(last, "nodes") - max(first, "nodes"),
      listenerGrowth: max(last, "listeners") - max(first, "listeners"),
      errors: page.errors,
      flat() {
        return this.heapGrowth <= HEAP_ALLOWANCE && this.nodeGrowth <= 0 && this.listenerGrowth <= 0;
      },
    };
  } finally {
    await close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const minutes = Number(process.argv[2] || 10);
  console.log(`Running the page at "high" for ${minutes} min; a sample every 15 s.`);
  console.log("second  JS heap (bytes)  DOM nodes  listeners");
  const result = await soak({
    seconds: minutes * 60, sampleEvery: 15,
    log: (s) => {
      const columns = [[s.second, 6], [s.heap, 15], [s.nodes, 9], [s.listeners, 9]];
      console.log(columns.map(([value, width]) => String(value).padStart(width)).join("  "));
    },
  });
  console.log(`growth, last quarter against the first: heap ${result.heapGrowth} bytes, ` +
    `nodes ${result.nodeGrowth}, listeners ${result.listenerGrowth}; console errors: ${result.errors.length}`);
  const ok = result.flat() && result.errors.length === 0 && result.stillTurning;
  console.log(ok ? "memory flat" : "MEMORY GROWS or errors");
  process.exit(ok ? 0 : 1);
}
