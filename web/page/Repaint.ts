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
let scheduled = false;
const afterPaint: Array<() => void> = [];

function paintPass(): void {
  scheduled = false;
  const widgets = [...dirty];
  dirty.clear();
  for (const widget of widgets) widget.paint();
  for (const done of afterPaint.splice(0)) done();
}

export function markDirty(widget: Paintable): void {
  dirty.add(widget);
  if (!scheduled) {
    scheduled = true;
    requestAnimationFrame(paintPass);
  }
}

// Resolves once the pending repaints have reached the elements (at once when none is pending).
export function nextPaint(): Promise<void> {
  if (!scheduled) return Promise.resolve();
  return new Promise((resolve) => afterPaint.push(resolve));
}
