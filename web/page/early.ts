// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Runs in the page's head, before the body is parsed. It lays the window's area out for the
// viewport, from the extent that the build wrote on the root element, so that the start state in
// the markup is in place in whatever frame first shows it and the core, when it takes over,
// moves nothing; and it starts the core and the page's script once the first frame is out, so
// that frame waits for neither. Warnings about the address come later, from the page's script.
import type { TestHooks } from "./main";
import { layOutArea } from "./Shell";
import { readStartParameters } from "./StartParameters";

const [width, height] = (document.documentElement.dataset.aerisExtent ?? "").split("x").map(Number);
layOutArea({ width: width ?? 0, height: height ?? 0 }, readStartParameters(location.search, () => {}).mode);

// Resolves with what the page's script resolves to once it has started (see main.ts).
window.aerisReady = new Promise<TestHooks>((resolve) => (window.aerisStart = resolve));

let started = false;
function runScripts(): void {
  if (started) return;
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", runScripts, { once: true });
    return;
  }
  started = true;
  for (const id of ["aeris-core", "aeris-script"]) {
    // Indirect eval: in the global scope, as a script element would run it.
    (0, eval)(document.getElementById(id)!.textContent!);
  }
}

// The frame's callbacks come just before it is drawn; a task queued there runs after it. A page
// that draws no frame (one opened behind others) starts all the same. Either waits for the parser.
requestAnimationFrame(() => setTimeout(runScripts));
setTimeout(runScripts, 200);
