// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Runs in the page's head, before the body is parsed. It lays the window's area out for the
// viewport, from the extent that the build wrote on the root element, so that the start state in
// the markup is in place in whatever frame first shows it and the core, when it takes over,
// moves nothing; and it starts the core and the page's script once the first frame is on the
// screen, so that frame waits for neither. Warnings about the address come later, from the page's
// script.
import type { TestHooks } from "./main";
import { layOutArea } from "./Shell";
import { readStartParameters } from "./StartParameters";

const [width, height] = (document.documentElement.dataset.aerisExtent ?? "").split("x").map(Number);
layOutArea({ width: width ?? 0, height: height ?? 0 }, readStartParameters(location.search, () => {}).mode);

// Resolves with what the page's script resolves to once it has started (see main.ts).
window.aerisReady = new Promise<TestHooks>((resolve) => (window.aerisStart = resolve));

// The assets, the core and the page's script stand in the page's own file; on the site they
// are files of their own (named by data-src), which are fetched into their elements here.
async function fill(id: string): Promise<void> {
  const element = document.getElementById(id)!;
  const file = element.dataset.src;
  if (file === undefined) return;
  const response = await fetch(file);
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  element.textContent = await response.text();
}

let started = false;
function runScripts(): void {
  if (started) return;
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", runScripts, { once: true });
    return;
  }
  started = true;
  const ids = ["aeris-assets", "aeris-core", "aeris-script"];
  Promise.all(ids.map(fill)).then(
    () => {
      // Indirect eval: in the global scope, as a script element would run it. One task each.
      const run = (id: string) => (0, eval)(document.getElementById(id)!.textContent!);
      run("aeris-core");
      setTimeout(() => run("aeris-script"));
    },
    (error: unknown) => {
      console.error(error);
      document.body.textContent = `The page could not start: ${String(error)}`;
    },
  );
}

// The scripts start once the first contentful frame is on the screen: started any earlier (from
// the frame's callbacks, say), their compiling competes with the drawing of that frame for the
// processor. A page that draws no frame (one opened hidden or behind others) starts all the same.
// Either way they wait for the parser.
function startAfterFirstPaint(): void {
  const painted = () => setTimeout(runScripts);
  if (document.visibilityState === "hidden" || !PerformanceObserver.supportedEntryTypes.includes("paint")) {
    painted();
    return;
  }
  const observer = new PerformanceObserver((list) => {
    if (!list.getEntriesByName("first-contentful-paint").length) return;
    observer.disconnect();
    painted();
  });
  observer.observe({ type: "paint", buffered: true });
  setTimeout(runScripts, 1000);
}
startAfterFirstPaint();
