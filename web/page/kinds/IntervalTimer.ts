// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Raised when a timer may not start. The message that the user sees comes from the core, which
// turns this into the error of its own widget operation.
export class TimerRefused extends Error {
  constructor() {
    super("timer start refused");
    this.name = "TimerRefused";
  }
}

// A timer that runs while it is enabled, has a non-zero interval and a handler. Ticks come one at
// a time from the browser's task queue. A new interval restarts the countdown from that moment;
// the interval it already has leaves the countdown alone.
export class IntervalTimer {
  private intervalMs = 1000;
  private enabled = true;
  private onTimer: (() => void) | null = null;
  private startGate: (() => boolean) | null = null;
  private handle: ReturnType<typeof setTimeout> | null = null;
  private due = 0; // when the running countdown's next tick falls due (performance.now())

  interval(): number {
    return this.intervalMs;
  }

  // Throws TimerRefused when the restart is refused; the timer then stays stopped with the new
  // interval. A caller that sets the same value more often than the interval lasts must not keep
  // the timer from ever ticking, so the same value does nothing at all.
  setInterval(milliseconds: number): void {
    if (this.intervalMs === milliseconds) return;
    this.intervalMs = milliseconds;
    this.restart();
  }

  isEnabled(): boolean {
    return this.enabled;
  }

  setEnabled(enabled: boolean): void {
    if (this.enabled === enabled) return;
    this.enabled = enabled;
    this.restart();
  }

  isRunning(): boolean {
    return this.handle !== null;
  }

  // Milliseconds until the next tick falls due, or -1 while stopped.
  remainingTime(): number {
    return this.handle === null ? -1 : Math.max(0, this.due - performance.now());
  }

  // Connecting the handler starts the countdown.
  setOnTimer(handler: () => void): void {
    this.onTimer = handler;
    this.restart();
  }

  // Seam for tests: asked before every start; returning false refuses it, as a system without
  // free timers would. null takes the seam away again.
  setStartGate(gate: (() => boolean) | null): void {
    this.startGate = gate;
  }

  private stop(): void {
    if (this.handle === null) return;
    clearTimeout(this.handle);
    this.handle = null;
  }

  private restart(): void {
    this.stop();
    if (!this.enabled || this.intervalMs === 0 || this.onTimer === null) return;
    if (this.startGate !== null && !this.startGate()) throw new TimerRefused();
    this.due = performance.now() + this.intervalMs;
    this.schedule();
  }

  private schedule(): void {
    // Rounded up: a timeout that fires before the tick is due would only have to wait again.
    const wait = Math.max(0, Math.ceil(this.due - performance.now()));
    this.handle = setTimeout(this.fire, wait);
  }

  private readonly fire = (): void => {
    this.handle = null;
    const now = performance.now();
    // Ticks never pile up: one that comes late by more than half an interval (the page was busy,
    // or hidden and throttled) starts a fresh countdown, so no burst of ticks follows it.
    if (now - this.due > this.intervalMs / 2) this.due = now + this.intervalMs;
    else this.due += this.intervalMs;
    this.schedule();
    // The handler may replace itself (or its owner may), so the one read now is the one called.
    const handler = this.onTimer;
    if (handler === null) return;
    // The owner reports its handlers' errors where the tick is delivered; one that still escapes
    // is logged here and the timer goes on ticking.
    try {
      handler();
    } catch (error) {
      console.error("IntervalTimer: a tick handler threw:", error);
    }
  };
}
