// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { markDirty, type Paintable } from "../Repaint";
import { HintTip } from "./HintTip";
import { clBtnFace, clBtnHighlight, clBtnShadow, clLime, resolveColour, type TColor } from "./SystemColours";

export enum LedMode {
  Indicator,
  Button,
}

const kMinLampSize = 4;
const kMaxLampSize = 80;
const kStatusBits = 32;
// A second left press this soon and this near the first is a double click.
const kDoubleClickMs = 500;
const kDoubleClickDistance = 4;

const kSvg = "http://www.w3.org/2000/svg";

function clamp(value: number, low: number, high: number): number {
  return Math.min(Math.max(value, low), high);
}

// A round lamp, flush with the left edge and centred vertically, lit in its on-colour while
// checked. It paints no background, so what lies beneath shows around the lamp. In button mode a
// left press lights it and the release puts it out again. It never takes the keyboard focus.
// Mouse, pen and finger arrive as pointer events on one path; a pen or a finger is the left button.
export class LedIndicator implements Paintable {
  readonly element: HTMLElement;
  onMouseDown: (() => void) | null = null; // any of the three buttons pressed on it
  onClick: (() => void) | null = null; // a single left press released over it
  onMouseUp: (() => void) | null = null; // a button release that reaches it
  // Told of every change of Checked after it is stored (the stage button's value follows its lamps).
  readonly checkedListeners: Array<(checked: boolean) => void> = [];

  private colorOnValue: TColor = clLime;
  private colorOffValue: TColor = clBtnFace;
  private lampWidthValue = 13;
  private lampHeightValue = 13;
  private spacingValue = 5;
  private checkedValue = false;
  private statusIntValue = 0;
  private statusBitValue = 0;
  private modeValue = LedMode.Indicator;
  private heightValue = 0;
  private hintTip: HintTip | null = null;

  private leftDown = false; // the left button went down on this LED and is still held
  private leftDoubleClick = false; // ... and its last press was the second of a double click
  private lastLeftPress: { time: number; x: number; y: number } | null = null;

  private readonly svg: SVGSVGElement;
  private readonly lamp: SVGCircleElement;
  private readonly glint: SVGPathElement;

  constructor(element: HTMLElement) {
    this.element = element;
    this.element.classList.add("led");
    this.svg = document.createElementNS(kSvg, "svg");
    this.lamp = document.createElementNS(kSvg, "circle");
    this.glint = document.createElementNS(kSvg, "path");
    this.lamp.setAttribute("stroke-width", "1");
    this.glint.setAttribute("fill", "none");
    this.svg.append(this.lamp, this.glint);
    this.element.append(this.svg);
    this.element.addEventListener("pointerdown", (e) => this.pointerDown(e));
    this.element.addEventListener("pointerup", (e) => this.pointerUp(e));
    this.element.addEventListener("pointercancel", (e) => this.pointerCancel(e));
    this.element.addEventListener("pointermove", (e) => this.pointerChord(e));
    // A click with no pointer behind it comes from the keyboard or a screen reader: it is
    // played as a left click, so the same handlers run.
    this.element.addEventListener("click", (e) => {
      if (e.detail === 0) this.click();
    });
    markDirty(this);
  }

  colorOn(): TColor {
    return this.colorOnValue;
  }
  setColorOn(colour: TColor): void {
    if (this.colorOnValue === colour) return;
    this.colorOnValue = colour;
    markDirty(this);
  }

  colorOff(): TColor {
    return this.colorOffValue;
  }
  setColorOff(colour: TColor): void {
    if (this.colorOffValue === colour) return;
    this.colorOffValue = colour;
    markDirty(this);
  }

  lampWidth(): number {
    return this.lampWidthValue;
  }
  setLampWidth(pixels: number): void {
    pixels = clamp(pixels, kMinLampSize, kMaxLampSize);
    if (this.lampWidthValue === pixels) return;
    this.lampWidthValue = pixels;
    markDirty(this);
  }

  lampHeight(): number {
    return this.lampHeightValue;
  }
  setLampHeight(pixels: number): void {
    pixels = clamp(pixels, kMinLampSize, kMaxLampSize);
    if (this.lampHeightValue === pixels) return;
    this.lampHeightValue = pixels;
    markDirty(this);
  }

  // The caption beside the lamp is always empty, so the spacing only needs to be kept.
  spacing(): number {
    return this.spacingValue;
  }
  setSpacing(pixels: number): void {
    this.spacingValue = pixels;
  }

  isChecked(): boolean {
    return this.checkedValue;
  }
  setChecked(checked: boolean): void {
    if (this.checkedValue === checked) return;
    const mask = (1 << this.statusBitValue) >>> 0;
    this.setCheckedBy(checked ? (this.statusIntValue | mask) : (this.statusIntValue & ~mask));
  }

  // Checked mirrors bit statusBit() of statusInt(), both ways.
  statusInt(): number {
    return this.statusIntValue;
  }
  setStatusInt(status: number): void {
    if (this.statusIntValue === (status | 0)) return;
    this.setCheckedBy(status);
  }

  statusBit(): number {
    return this.statusBitValue;
  }
  setStatusBit(bit: number): void {
    bit = clamp(bit, 0, kStatusBits - 1);
    if (this.statusBitValue === bit) return;
    this.statusBitValue = bit;
    this.setCheckedBy(this.statusIntValue);
  }

  mode(): LedMode {
    return this.modeValue;
  }
  // A push button starts released.
  setMode(mode: LedMode): void {
    if (this.modeValue === mode) return;
    this.modeValue = mode;
    if (mode === LedMode.Button) this.setStatusInt(0);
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

  // The control's height, within which the lamp is centred.
  setHeight(pixels: number): void {
    if (this.heightValue === pixels) return;
    this.heightValue = pixels;
    markDirty(this);
  }

  // The lamp's bounding square in the element's coordinates.
  lampRect(): { left: number; top: number; size: number } {
    const size = Math.max(this.lampWidthValue, this.lampHeightValue);
    return { left: 0, top: Math.floor(this.heightValue / 2) - Math.floor(size / 2), size };
  }

  // The same sequence as a left click of the mouse on the LED's centre.
  click(): void {
    const r = this.element.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    this.press(0, x, y, performance.now() - 2 * kDoubleClickMs);
    this.release(0, true);
  }

  // Only the lamp is drawn: a filled circle with an outline and a glint, a quarter arc from the
  // top of the lamp to its left side on a smaller circle.
  paint(): void {
    const { left, top, size } = this.lampRect();
    const colour = resolveColour(this.checkedValue ? this.colorOnValue : this.colorOffValue);
    this.svg.setAttribute("width", String(size));
    this.svg.setAttribute("height", String(size));
    this.svg.style.left = `${left}px`;
    this.svg.style.top = `${top}px`;
    const centre = size / 2;
    this.lamp.setAttribute("cx", String(centre));
    this.lamp.setAttribute("cy", String(centre));
    this.lamp.setAttribute("r", String(centre - 0.5)); // the outline stays inside the square
    this.lamp.setAttribute("fill", colour);
    this.lamp.setAttribute("stroke", resolveColour(clBtnShadow));
    const glintWidth = Math.floor(size / 8);
    if (glintWidth > 0) {
      const radius = centre - (Math.floor(size / 5) + glintWidth / 2);
      this.glint.setAttribute("d", `M ${centre} ${centre - radius} A ${radius} ${radius} 0 0 0 ${centre - radius} ${centre}`);
      this.glint.setAttribute("stroke", resolveColour(clBtnHighlight));
      this.glint.setAttribute("stroke-width", String(glintWidth));
    } else this.glint.removeAttribute("d");
    this.element.dataset.checked = String(this.checkedValue);
    this.element.dataset.colour = colour;
  }

  private tip(): HintTip {
    this.hintTip ??= new HintTip(this.element);
    return this.hintTip;
  }

  // Stores a new status word and follows it with the lamp. The lamp is redrawn at once rather
  // than with the next repaint: a button press must light it before the press handlers run, and
  // a release must put it out after the release handlers have run.
  private setCheckedBy(status: number): void {
    this.statusIntValue = status | 0;
    const checked = ((this.statusIntValue >>> this.statusBitValue) & 1) === 1;
    if (this.checkedValue === checked) return;
    this.checkedValue = checked;
    this.paint();
    for (const listener of this.checkedListeners) listener(checked);
  }

  private pointerDown(event: PointerEvent): void {
    if (event.button < 0 || event.button > 2) return;
    if (event.button === 0) this.element.setPointerCapture(event.pointerId);
    this.press(event.button, event.clientX, event.clientY, event.timeStamp);
  }

  private pointerUp(event: PointerEvent): void {
    if (event.button < 0 || event.button > 2) return;
    this.release(event.button, this.contains(event.clientX, event.clientY));
  }

  // A finger whose touch the browser takes away is a release away from the LED.
  private pointerCancel(event: PointerEvent): void {
    if (this.leftDown) this.release(0, false);
    void event;
  }

  // A second button pressed or released while another is held comes as a move.
  private pointerChord(event: PointerEvent): void {
    if (event.button < 0 || event.button > 2) return;
    const bit = [1, 4, 2][event.button]!;
    if (event.buttons & bit) this.pointerDown(event);
    else this.pointerUp(event);
  }

  private contains(clientX: number, clientY: number): boolean {
    const r = this.element.getBoundingClientRect();
    return clientX >= r.left && clientX < r.right && clientY >= r.top && clientY < r.bottom;
  }

  private press(button: number, x: number, y: number, time: number): void {
    if (button === 0) {
      const last = this.lastLeftPress;
      const doubleClick =
        last !== null &&
        time - last.time <= kDoubleClickMs &&
        Math.abs(x - last.x) <= kDoubleClickDistance &&
        Math.abs(y - last.y) <= kDoubleClickDistance;
      // The press after a double click starts a new one.
      this.lastLeftPress = doubleClick ? null : { time, x, y };
      this.leftDown = true;
      this.leftDoubleClick = doubleClick;
      if (this.modeValue === LedMode.Button) this.setChecked(true);
    }
    this.onMouseDown?.();
  }

  private release(button: number, over: boolean): void {
    if (button !== 0) {
      // Other buttons are not captured: a release away from the LED does not reach it.
      if (over) this.onMouseUp?.();
      return;
    }
    if (!this.leftDown) return;
    this.leftDown = false;
    if (!this.leftDoubleClick && over) this.onClick?.();
    this.onMouseUp?.();
    if (this.modeValue === LedMode.Button) this.setChecked(false);
  }
}
