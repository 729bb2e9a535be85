// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// The widget kinds whose rules run in the core (web/bridge/*Bridge.cpp), reached by component id.
// The page's module of such a kind turns DOM input into calls of these exports and paints what the
// core tells it; the core reaches the module through `views`, where each registers itself.
export interface WidgetExports {
  _aeris_led_set(id: number, setting: number, value: number): void;
  _aeris_led_get(id: number, setting: number): number;
  _aeris_led_press(id: number, button: number, clickCount: number): void;
  _aeris_led_press_at(id: number, button: number, x: number, y: number, timeMs: number): void;
  _aeris_led_release(id: number, button: number, over: boolean): void;
  _aeris_led_cancel(id: number): void;
  _aeris_led_click(id: number): void;

  _aeris_tip_set_enabled(id: number, enabled: boolean, pointerOver: boolean): void;
  _aeris_tip_set_has_text(id: number, hasText: boolean): void;
  _aeris_tip_pointer(id: number, x: number, y: number, over: boolean): void;
  _aeris_tip_pointer_left(id: number): void;
  _aeris_tip_input(id: number): void;
  _aeris_tip_deactivated(id: number): void;
  _aeris_tip_advance(id: number, active: boolean): void;
  _aeris_tip_shown(id: number): void;
  _aeris_tip_showing(id: number): number;
  _aeris_tip_next_due(id: number): number;
  _aeris_tip_place(id: number, axis: number, width: number, height: number, viewportWidth: number, viewportHeight: number): number;

  _aeris_timer_set_interval(id: number, milliseconds: number): number;
  _aeris_timer_interval(id: number): number;
  _aeris_timer_set_enabled(id: number, enabled: boolean): number;
  _aeris_timer_enabled(id: number): number;
  _aeris_timer_running(id: number): number;
  _aeris_timer_remaining(id: number): number;
  _aeris_timer_gate(id: number, gated: boolean): void;
  _aeris_timer_tick(id: number): number;
  _aeris_timer_deliver(id: number): void;

  _aeris_slider_set_size(id: number, width: number, height: number): void;
  _aeris_slider_set_min(id: number, min: number): void;
  _aeris_slider_set_max(id: number, max: number): void;
  _aeris_slider_set_position(id: number, position: number): void;
  _aeris_slider_step(id: number, target: number): void;
  _aeris_slider_min(id: number): number;
  _aeris_slider_max(id: number): number;
  _aeris_slider_position(id: number): number;
  _aeris_slider_key_name(): number;
  _aeris_slider_key_down(id: number, shift: boolean, ctrl: boolean, alt: boolean, meta: boolean): number;
  _aeris_slider_key_up(id: number): number;
  _aeris_slider_press(id: number, button: number, x: number, y: number, now: number, thumbTarget: number): number;
  _aeris_slider_move(id: number, y: number): number;
  _aeris_slider_release(id: number, button: number): number;
  _aeris_slider_cancel(id: number): void;
  _aeris_slider_set_focused(id: number, focused: boolean): void;
  _aeris_slider_wheel(id: number, deltaY: number, deltaMode: number): number;
  _aeris_slider_repeat_due(id: number): number;
  _aeris_slider_repeat(id: number, now: number): void;
  _aeris_slider_fills(id: number, focusFrame: boolean): number;
  _aeris_slider_fill_data(id: number): number;
  _aeris_slider_observe(id: number): void;

  HEAPU8: Uint8Array;
  HEAP32: Int32Array;
}

const views = new Map<number, object>();
let bound: WidgetExports | null = null;

// Called once the core has started, before it builds the page.
export function bindCore(core: WidgetExports & { views?: Map<number, object> }): void {
  bound = core;
  core.views = views;
}

export function widgetCore(): WidgetExports {
  if (bound === null) throw new Error("The core has not started");
  return bound;
}

export function registerView(id: number, view: object): void {
  views.set(id, view);
}
