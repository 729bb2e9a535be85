// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { markDirty, type Paintable } from "../Repaint";
import { LedSetting } from "../Rows";
import { registerView, widgetCore } from "../WidgetCore";
import { HintTip } from "./HintTip";
import { clBtnHighlight, clBtnShadow, resolveColour, type TColor } from "./SystemColours";

export enum LedMode {
  Indicator,
  Button,
}

const kSvg = "http://www.w3.org/2000/svg";

// An LED indicator whose state and rules live in the core: this module turns DOM input into the
// core's input and paints the lamp when the core says it changed. It paints no background, so
// what lies beneath shows around the lamp, and it never takes the keyboard focus.
//
// The mouse comes through mouse events, whose `detail` is the browser's click count (it follows
// the system's double-click setting); a pen or a finger through pointer events, as the left
// button, with the core's own double-tap rule. A click event with no pointer behind it (keyboard,
// screen reader) is a click of its own.
export class LedIndicator implements Paintable {
  readonly element: HTMLElement;
  // Told of every change of Checked after it is stored (the stage button's value follows its lamps).
  readonly checkedListeners: Array<(checked: boolean) => void> = [];

  private hintTip: HintTip | null = null;
  private mouseInput = true; // the last pointer seen on the LED was a mouse
  private readonly svg: SVGSVGElement;
  private readonly lamp: SVGCircleElement;
  private readonly glint: SVGPathElement;

  constructor(
    element: HTMLElement,
    private readonly id: number,
  ) {
    this.element = element;
    this.element.classList.add("led");
    this.svg = document.createElementNS(kSvg, "svg");
    this.lamp = document.createElementNS(kSvg, "circle");
    this.glint = document.createElementNS(kSvg, "path");
    this.lamp.setAttribute("stroke-width", "1");
    this.glint.setAttribute("fill", "none");
    this.svg.append(this.lamp, this.glint);
    this.element.append(this.svg);
    registerView(id, this);

    const core = widgetCore();
    const over = (e: MouseEvent): boolean => {
      const r = this.element.getBoundingClientRect();
      return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
    };
    const known = (e: MouseEvent): boolean => e.button >= 0 && e.button <= 2;
    this.element.addEventListener("pointerdown", (e) => {
      this.mouseInput = e.pointerType === "mouse";
      // The LED keeps the pointer while its left button is down, so the release comes here.
      if (e.button === 0) this.element.setPointerCapture(e.pointerId);
      if (!this.mouseInput && known(e)) core._aeris_led_press_at(id, e.button, Math.round(e.clientX), Math.round(e.clientY), e.timeStamp);
    });
    // A finger's or pen's release counts as over the LED wherever a press would reach it: the
    // style sheet may give a coarse pointer more than the drawing, and a tap there is a click.
    const reaches = (e: PointerEvent): boolean => this.element.contains(document.elementFromPoint(e.clientX, e.clientY));
    this.element.addEventListener("pointerup", (e) => {
      if (!this.mouseInput && known(e)) core._aeris_led_release(id, e.button, reaches(e));
    });
    // A finger whose touch the browser takes away is a release away from the LED.
    this.element.addEventListener("pointercancel", () => core._aeris_led_cancel(id));
    this.element.addEventListener("pointermove", (e) => (this.mouseInput = e.pointerType === "mouse"));
    // The mouse events that a pen or a finger brings along are not the mouse.
    this.element.addEventListener("mousedown", (e) => {
      if (this.mouseInput && known(e)) core._aeris_led_press(id, e.button, e.detail);
    });
    this.element.addEventListener("mouseup", (e) => {
      if (this.mouseInput && known(e)) core._aeris_led_release(id, e.button, over(e));
    });
    this.element.addEventListener("click", (e) => {
      if (e.detail === 0) this.click();
    });
    markDirty(this);
  }

  colorOn(): TColor {
    return this.get(LedSetting.ColorOn) >>> 0;
  }
  setColorOn(colour: TColor): void {
    this.set(LedSetting.ColorOn, colour);
  }
  colorOff(): TColor {
    return this.get(LedSetting.ColorOff) >>> 0;
  }
  setColorOff(colour: TColor): void {
    this.set(LedSetting.ColorOff, colour);
  }
  lampWidth(): number {
    return this.get(LedSetting.LampWidth);
  }
  setLampWidth(pixels: number): void {
    this.set(LedSetting.LampWidth, pixels);
  }
  lampHeight(): number {
    return this.get(LedSetting.LampHeight);
  }
  setLampHeight(pixels: number): void {
    this.set(LedSetting.LampHeight, pixels);
  }
  spacing(): number {
    return this.get(LedSetting.Spacing);
  }
  setSpacing(pixels: number): void {
    this.set(LedSetting.Spacing, pixels);
  }
  isChecked(): boolean {
    return this.get(LedSetting.Checked) !== 0;
  }
  setChecked(checked: boolean): void {
    this.set(LedSetting.Checked, checked ? 1 : 0);
  }
  statusInt(): number {
    return this.get(LedSetting.StatusInt);
  }
  setStatusInt(status: number): void {
    this.set(LedSetting.StatusInt, status);
  }
  statusBit(): number {
    return this.get(LedSetting.StatusBit);
  }
  setStatusBit(bit: number): void {
    this.set(LedSetting.StatusBit, bit);
  }
  mode(): LedMode {
    return this.get(LedSetting.Mode) !== 0 ? LedMode.Button : LedMode.Indicator;
  }
  setMode(mode: LedMode): void {
    this.set(LedSetting.Mode, mode === LedMode.Button ? 1 : 0);
  }
  // The control's height, within which the lamp is centred.
  setHeight(pixels: number): void {
    this.set(LedSetting.Height, pixels);
  }

  hint(): string {
    return this.hintTip?.text() ?? "";
  }
  setHint(text: string): void {
    this.tip().setText(text);
  }
  showHint(): boolean {
    return this.hintTip?.isEnabled() ?? false;
  }
  setShowHint(show: boolean): void {
    this.tip().setEnabled(show);
  }
  isHintShowing(): boolean {
    return this.hintTip?.isShowing() ?? false;
  }

  // A left click with no pointer behind it, as from a screen reader.
  click(): void {
    this.hintTip?.dismiss();
    widgetCore()._aeris_led_click(this.id);
  }

  // Called by the core: a new Checked shows at once, anything else with the next repaint.
  changed(now: boolean): void {
    if (!now) {
      markDirty(this);
      return;
    }
    this.paint();
    const checked = this.isChecked();
    for (const listener of this.checkedListeners) listener(checked);
  }

  // Only the lamp is drawn: a filled circle with an outline and a glint, whose stroke runs along
  // the middle of its width.
  paint(): void {
    const top = this.get(LedSetting.LampTop);
    const size = this.get(LedSetting.LampSize);
    const colour = resolveColour(this.get(LedSetting.LampColour) >>> 0);
    this.svg.setAttribute("width", String(size));
    this.svg.setAttribute("height", String(size));
    this.svg.style.left = "0px";
    this.svg.style.top = `${top}px`;
    const centre = size / 2;
    this.lamp.setAttribute("cx", String(centre));
    this.lamp.setAttribute("cy", String(centre));
    this.lamp.setAttribute("r", String(centre - 0.5)); // the outline stays inside the square
    this.lamp.setAttribute("fill", colour);
    this.lamp.setAttribute("stroke", resolveColour(clBtnShadow));
    const glintWidth = this.get(LedSetting.GlintWidth);
    if (glintWidth > 0) {
      const radius = centre - (this.get(LedSetting.GlintInset) + glintWidth / 2);
      this.glint.setAttribute("d", `M ${centre} ${centre - radius} A ${radius} ${radius} 0 0 0 ${centre - radius} ${centre}`);
      this.glint.setAttribute("stroke", resolveColour(clBtnHighlight));
      this.glint.setAttribute("stroke-width", String(glintWidth));
    } else this.glint.removeAttribute("d");
    this.element.dataset.checked = String(this.isChecked());
    this.element.dataset.colour = colour;
  }

  private get(setting: LedSetting): number {
    return widgetCore()._aeris_led_get(this.id, setting);
  }

  private set(setting: LedSetting, value: number): void {
    widgetCore()._aeris_led_set(this.id, setting, value | 0);
  }

  private tip(): HintTip {
    this.hintTip ??= new HintTip(this.element, this.id);
    return this.hintTip;
  }
}
