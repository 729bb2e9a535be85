// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { registerView, widgetCore } from "../WidgetCore";

// The clock of a timer whose state and rules live in the core: the core says when the next tick
// falls due, and this module calls the core back then, one tick at a time from the browser's task
// queue. The core delivers the tick to its handler itself.
export class IntervalTimer {
  // Delivers a tick to the handler; tests may wrap it to watch the ticks.
  onTimer: () => void;
  private startGate: (() => boolean) | null = null;
  private handle: ReturnType<typeof setTimeout> | null = null;

  constructor(private readonly id: number) {
    registerView(id, this);
    this.onTimer = () => widgetCore()._aeris_timer_deliver(id);
  }

  interval(): number {
    return widgetCore()._aeris_timer_interval(this.id) >>> 0;
  }

  // The stored interval, applied while the page is built. Returns false when a start was refused.
  setInterval(milliseconds: number): boolean {
    return widgetCore()._aeris_timer_set_interval(this.id, milliseconds >>> 0) !== 0;
  }

  isEnabled(): boolean {
    return widgetCore()._aeris_timer_enabled(this.id) !== 0;
  }

  // Returns false when a start was refused.
  setEnabled(enabled: boolean): boolean {
    return widgetCore()._aeris_timer_set_enabled(this.id, enabled) !== 0;
  }

  isRunning(): boolean {
    return widgetCore()._aeris_timer_running(this.id) !== 0;
  }

  // Milliseconds until the next tick falls due, or -1 while stopped.
  remainingTime(): number {
    return widgetCore()._aeris_timer_remaining(this.id);
  }

  // Seam for tests: asked before every start; returning false refuses it, as a system without
  // free timers would. null takes the seam away again.
  setStartGate(gate: (() => boolean) | null): void {
    this.startGate = gate;
    widgetCore()._aeris_timer_gate(this.id, gate !== null);
  }

  // Called by the core.
  mayStart(): boolean {
    return this.startGate?.() ?? true;
  }
  schedule(waitMs: number): void {
    this.stop();
    this.handle = setTimeout(this.fire, waitMs);
  }
  stop(): void {
    if (this.handle === null) return;
    clearTimeout(this.handle);
    this.handle = null;
  }

  private readonly fire = (): void => {
    this.handle = null;
    const wait = widgetCore()._aeris_timer_tick(this.id);
    if (wait < 0) return;
    this.handle = setTimeout(this.fire, wait);
    // The core reports its handlers' errors where the tick is delivered; one that still escapes
    // is logged here and the timer goes on ticking.
    try {
      this.onTimer();
    } catch (error) {
      console.error("IntervalTimer: a tick threw:", error);
    }
  };
}
