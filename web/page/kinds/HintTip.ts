// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { clInfoBk, clWindowText, resolveColour } from "./SystemColours";

// The delayed tool-tip of one element. It shows its text once the pointer has rested on the
// element for a moment and hides it again after a while, when the pointer leaves, or at any key,
// mouse button or wheel turn anywhere on the page. Having hidden itself on time, it waits for the
// pointer to leave and come back; hidden by input, it waits only for the pointer's next move over
// the element. It shows only while the page has the focus, as a desktop tip shows only for the
// active application.

export const kShowDelayMs = 500;
export const kShowTimeMs = 2500;
const kBelowPointer = 20; // the tip's top lies just below a standard arrow's image

enum State {
  Outside, // the pointer is not on the element
  Waiting, // the pointer is on it; the show delay runs and restarts at every move
  Showing, // the tip is on screen
  Expired, // the tip hid itself on time; it waits for the pointer to leave
  Dismissed, // input hid or cancelled the tip; the next move over the element waits anew
}

const kHidingInput = ["keydown", "keyup", "pointerdown", "pointerup", "wheel"] as const;

export class HintTip {
  private textValue = "";
  private enabled = false;
  private state = State.Outside;
  private pointerX = 0;
  private pointerY = 0;
  private showTimer: ReturnType<typeof setTimeout> | null = null;
  private expireTimer: ReturnType<typeof setTimeout> | null = null;
  private readonly tip: HTMLElement;

  constructor(private readonly target: HTMLElement) {
    this.tip = document.createElement("div");
    this.tip.id = `${target.id}-hint`;
    this.tip.className = "hint-tip";
    this.tip.setAttribute("role", "tooltip");
    this.tip.hidden = true;
    this.tip.style.background = resolveColour(clInfoBk);
    this.tip.style.color = resolveColour(clWindowText);
    document.body.append(this.tip);
    target.addEventListener("pointerenter", (e) => this.pointerEvent(e));
    target.addEventListener("pointermove", (e) => this.pointerEvent(e));
    target.addEventListener("pointerleave", () => this.hide(State.Outside));
    for (const type of kHidingInput) window.addEventListener(type, () => this.input(), { capture: true, passive: true });
    window.addEventListener("blur", () => this.input());
  }

  text(): string {
    return this.textValue;
  }

  setText(text: string): void {
    if (this.textValue === text) return;
    this.textValue = text;
    this.tip.textContent = text;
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
    if (!enabled) this.hide(State.Outside);
  }

  isShowing(): boolean {
    return this.state === State.Showing;
  }

  private pointerEvent(event: PointerEvent): void {
    // A finger has no pointer that rests; a tap is input, not hovering.
    if (!this.enabled || event.pointerType === "touch") return;
    const moved = event.clientX !== this.pointerX || event.clientY !== this.pointerY;
    this.pointerX = event.clientX;
    this.pointerY = event.clientY;
    // While a button is held the element keeps getting moves after the pointer has left it.
    const r = this.target.getBoundingClientRect();
    const inside = event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top && event.clientY < r.bottom;
    if (!inside) {
      if (this.state === State.Waiting || this.state === State.Showing) this.hide(State.Dismissed);
      return;
    }
    if (this.state === State.Outside || ((this.state === State.Dismissed || this.state === State.Waiting) && moved)) {
      this.state = State.Waiting;
      this.clearTimers();
      this.showTimer = setTimeout(() => this.show(), kShowDelayMs);
    }
  }

  private input(): void {
    if (this.state === State.Waiting || this.state === State.Showing) this.hide(State.Dismissed);
  }

  private show(): void {
    this.showTimer = null;
    if (this.textValue === "" || !document.hasFocus()) {
      // Not now; the next move over the element tries again.
      this.state = State.Dismissed;
      return;
    }
    this.tip.hidden = false;
    // Kept inside the page's visible area, as a desktop tip is kept on the screen.
    const width = this.tip.offsetWidth;
    const left = Math.max(0, Math.min(this.pointerX, document.documentElement.clientWidth - width));
    this.tip.style.left = `${left + window.scrollX}px`;
    this.tip.style.top = `${this.pointerY + window.scrollY + kBelowPointer}px`;
    this.state = State.Showing;
    this.expireTimer = setTimeout(() => this.hide(State.Expired), kShowTimeMs);
  }

  private hide(next: State): void {
    this.clearTimers();
    this.tip.hidden = true;
    this.state = next;
  }

  private clearTimers(): void {
    if (this.showTimer !== null) clearTimeout(this.showTimer);
    if (this.expireTimer !== null) clearTimeout(this.expireTimer);
    this.showTimer = null;
    this.expireTimer = null;
  }
}
