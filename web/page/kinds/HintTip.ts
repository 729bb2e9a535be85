// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { widgetCore } from "../WidgetCore";
import { clInfoBk, clWindowText, resolveColour } from "./SystemColours";

const kHidingInput = ["keydown", "keyup", "pointerdown", "pointerup", "wheel"] as const;

// The delayed tool-tip of one widget, whose timing and placement are the core's: this module
// passes the pointer, the page's input and its focus on, shows or hides its element as the core
// says, and runs the clock for the core's next step. The viewport stands for the screen.
export class HintTip {
  private textValue = "";
  private enabled = false;
  private clock: ReturnType<typeof setTimeout> | null = null;
  private readonly tip: HTMLElement;

  constructor(
    private readonly target: HTMLElement,
    private readonly id: number,
  ) {
    this.tip = document.createElement("div");
    this.tip.id = `${target.id}-hint`;
    this.tip.className = "hint-tip";
    this.tip.setAttribute("role", "tooltip");
    this.tip.hidden = true;
    this.tip.style.background = resolveColour(clInfoBk);
    this.tip.style.color = resolveColour(clWindowText);
    document.body.append(this.tip);
    const core = widgetCore();
    const pointer = (event: PointerEvent): void => {
      // A finger has no pointer that rests; a tap is input, not hovering.
      if (!this.enabled || event.pointerType === "touch") return;
      const r = this.target.getBoundingClientRect();
      const over = event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom;
      this.follow(() => core._aeris_tip_pointer(id, Math.round(event.clientX), Math.round(event.clientY), over));
    };
    target.addEventListener("pointerenter", pointer);
    target.addEventListener("pointermove", pointer);
    target.addEventListener("pointerleave", () => this.follow(() => core._aeris_tip_pointer_left(id)));
    const input = (): void => this.follow(() => core._aeris_tip_input(id));
    for (const type of kHidingInput) window.addEventListener(type, input, { capture: true, passive: true });
    window.addEventListener("blur", () => this.follow(() => core._aeris_tip_deactivated(id)));
  }

  text(): string {
    return this.textValue;
  }

  setText(text: string): void {
    if (this.textValue === text) return;
    this.textValue = text;
    this.tip.textContent = text;
    widgetCore()._aeris_tip_set_has_text(this.id, text !== "");
  }

  isEnabled(): boolean {
    return this.enabled;
  }

  setEnabled(enabled: boolean): void {
    if (this.enabled === enabled) return;
    this.enabled = enabled;
    // The tip describes the element for screen readers, beside whatever else describes it.
    const others = (this.target.getAttribute("aria-describedby") ?? "").split(" ").filter((id) => id !== "" && id !== this.tip.id);
    const ids = enabled ? [...others, this.tip.id] : others;
    if (ids.length > 0) this.target.setAttribute("aria-describedby", ids.join(" "));
    else this.target.removeAttribute("aria-describedby");
    this.follow(() => widgetCore()._aeris_tip_set_enabled(this.id, enabled, this.target.matches(":hover")));
  }

  isShowing(): boolean {
    return widgetCore()._aeris_tip_showing(this.id) !== 0;
  }

  // Hides the tip, or stops its delay, as a click would.
  dismiss(): void {
    this.follow(() => widgetCore()._aeris_tip_input(this.id));
  }

  // Passes one input on, then brings the element and the clock in line with the core.
  private follow(input: () => void): void {
    input();
    const showing = this.isShowing();
    if (showing && this.tip.hidden) this.show();
    else if (!showing && !this.tip.hidden) this.tip.hidden = true;
    if (this.clock !== null) clearTimeout(this.clock);
    this.clock = null;
    const due = widgetCore()._aeris_tip_next_due(this.id);
    if (due >= 0) {
      // Rounded up: a clock that fires before the step is due would only have to wait again.
      const wait = Math.max(0, Math.ceil(due - performance.now()));
      this.clock = setTimeout(() => this.follow(() => widgetCore()._aeris_tip_advance(this.id, document.hasFocus())), wait);
    }
  }

  private show(): void {
    this.tip.hidden = false;
    const core = widgetCore();
    const [width, height] = [this.tip.offsetWidth, this.tip.offsetHeight];
    const [viewportWidth, viewportHeight] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
    const left = core._aeris_tip_place(this.id, 0, width, height, viewportWidth, viewportHeight);
    const top = core._aeris_tip_place(this.id, 1, width, height, viewportWidth, viewportHeight);
    this.tip.style.left = `${left + window.scrollX}px`;
    this.tip.style.top = `${top + window.scrollY}px`;
    core._aeris_tip_shown(this.id);
  }
}
