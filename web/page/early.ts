// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Runs while the page is parsed, right after the window's area in its start state. It lays the
// area out for the viewport before the first frame, so that the frame shows it in place and the
// core, when it takes over, moves nothing; and it starts the core and the page's script once that
// frame is out, so the first frame waits for neither. Warnings about the address come later, from
// the page's script.
import type { TestHooks } from "./main";
import { layOutArea } from "./Shell";
import { readStartParameters } from "./StartParameters";

layOutArea(document.getElementById("Form1")!, readStartParameters(location.search, () => {}).mode);

// Resolves with what the page's script resolves to once it has started (see main.ts).
window.aerisReady = new Promise<TestHooks>((resolve) => (window.aerisStart = resolve));

let started = false;
function runScripts(): void {
  if (started) return;
  started = true;
  for (const id of ["aeris-core", "aeris-script"]) {
    // Indirect eval: in the global scope, as a script element would run it.
    (0, eval)(document.getElementById(id)!.textContent!);
  }
}

// The frame's callbacks come just before it is drawn; a task queued there runs after it. A page
// that draws no frame (one opened behind others) starts all the same.
requestAnimationFrame(() => setTimeout(runScripts));
setTimeout(runScripts, 200);
