// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Lighthouse (npm) with Debian's Chromium on the installable site (build/web/site), served
// compressed from 127.0.0.1 as a host would serve it: the mobile and the desktop preset, RUNS runs
// each (3), and the median score of every category. Findings that cost points are listed.
//
//   scripts/web --build-only && node bench/web/lighthouse.mjs
import { dirname, join } from "node:path";
import { loadavg } from "node:os";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import { CHROMIUM, CHROMIUM_FLAGS } from "../../web/tools/chromium.mjs";
import { PAGE_FILE } from "../../tests/web/support/browser.mjs";
import { serveFolder } from "../../web/tools/serve.mjs";

const RUNS = Number(process.env.RUNS ?? 3);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor((list.length - 1) / 2)];

const site = await serveFolder(join(dirname(PAGE_FILE), "site"));
const flags = CHROMIUM_FLAGS.filter((flag) => !flag.startsWith("--disable-background-timer"));
const rows = [];
try {
  for (const [preset, config] of [["mobile", undefined], ["desktop", desktopConfig]]) {
    const scores = {};
    const findings = new Set();
    for (let run = 0; run < RUNS; ++run) {
      const chrome = await chromeLauncher.launch({ chromePath: CHROMIUM, chromeFlags: flags });
      try {
        const { lhr } = await lighthouse(site.url, { port: chrome.port, output: "json", logLevel: "error" }, config);
        for (const [id, category] of Object.entries(lhr.categories)) (scores[id] ??= []).push(Math.round(category.score * 100));
        for (const category of Object.values(lhr.categories))
          for (const ref of category.auditRefs) {
            const audit = lhr.audits[ref.id];
            if (ref.weight > 0 && audit.score !== null && audit.score < 1) findings.add(`${category.id}: ${ref.id} (${audit.displayValue ?? audit.score})`);
          }
        if (run === 0) {
          const metric = (id) => lhr.audits[id]?.displayValue ?? "–";
          rows.push(`${preset}: FCP ${metric("first-contentful-paint")}, LCP ${metric("largest-contentful-paint")}, ` +
            `TBT ${metric("total-blocking-time")}, CLS ${metric("cumulative-layout-shift")}, SI ${metric("speed-index")}`);
        }
      } finally {
        await chrome.kill();
      }
    }
    rows.push(`${preset}, median of ${RUNS}: ` + Object.entries(scores).map(([id, list]) => `${id} ${median(list)} (${list.join(", ")})`).join(" / "));
    for (const finding of findings) rows.push(`  ${finding}`);
  }
} finally {
  await site.close();
}
console.log(`load average ${loadavg().map((l) => l.toFixed(2)).join(" ")}`);
console.log(rows.join("\n"));
