// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Deferred, merged repaints: a setter only marks its widget, and the widgets marked meanwhile
// bring their elements up to date together, once per animation frame, as a desktop window
// repaints once the loop has no input waiting. Several changes in one handler reach the screen
// together, and a widget marked twice paints once.

export interface Paintable {
  paint(): void;
}

const dirty = new Set<Paintable>();
let scheduled = 0; // the pending animation-frame request, 0 while none
const afterPaint: Array<() => void> = [];
const afterWrites: Array<() => void> = [];

function paintPass(): void {
  scheduled = 0;
  do {
    const widgets = [...dirty];
    dirty.clear();
    for (const widget of widgets) widget.paint();
    for (const task of afterWrites.splice(0)) task();
  } while (dirty.size > 0); // what those tasks marked joins this frame
  for (const done of afterPaint.splice(0)) done();
}

function schedule(): void {
  if (scheduled === 0) scheduled = requestAnimationFrame(paintPass);
}

export function markDirty(widget: Paintable): void {
  dirty.add(widget);
  schedule();
}

// Runs a task in the next pass, once the widgets have written their elements: a task that needs
// the page laid out (moving the focus does) then lays it out once, with everything in place,
// and the frame that follows finds the layout done.
export function afterNextWrites(task: () => void): void {
  afterWrites.push(task);
  schedule();
}

// Resolves once the pending repaints have reached the elements (at once when none is pending).
export function nextPaint(): Promise<void> {
  if (scheduled === 0) return Promise.resolve();
  return new Promise((resolve) => afterPaint.push(resolve));
}

// Brings the pending repaints to the elements now rather than in the next frame. At start-up the
// main thread would otherwise wait idle for that frame and then do all of it there.
export function paintNow(): void {
  if (scheduled === 0) return;
  cancelAnimationFrame(scheduled);
  paintPass();
}
