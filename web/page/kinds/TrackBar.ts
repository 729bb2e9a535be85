// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { markDirty, type Paintable } from "../Repaint";
import { cl3DDkShadow, clBtnFace, clBtnHighlight, clBtnShadow, clWindowText, resolveColour } from "./SystemColours";

const kMargin = 8; // space between the edges and the channel's ends or the thumb
const kThumbAcross = 20; // the thumb's extent across the channel, point included
const kThumbAlong = 11; // odd, so that one row is the thumb's centre
const kThumbHalf = Math.floor(kThumbAlong / 2);
const kPointDepth = kThumbHalf; // a 45° point
const kChannelWidth = 4;
const kTickGap = 3;
const kTickLength = 3;
const kEndTickLength = 5; // the ends get longer ticks, so the range reads at a glance

const kFirstRepeatMs = 400;
const kRepeatMs = 80;
// One notch of a mouse wheel, in the units of each delta mode (pixels, lines, pages).
const kWheelNotch = [100, 3, 1];

const kSvg = "http://www.w3.org/2000/svg";

enum MouseAction {
  None,
  Drag,
  Page,
}

// Keys that move a slider, and where each moves it.
const kKeyTargets: Record<string, (bar: TrackBar) => number> = {
  ArrowUp: (bar) => bar.position() - bar.lineSize(),
  ArrowLeft: (bar) => bar.position() - bar.lineSize(),
  ArrowDown: (bar) => bar.position() + bar.lineSize(),
  ArrowRight: (bar) => bar.position() + bar.lineSize(),
  PageUp: (bar) => bar.position() - bar.pageSize(),
  PageDown: (bar) => bar.position() + bar.pageSize(),
  Home: (bar) => bar.min(),
  End: (bar) => bar.max(),
};

// A vertical slider with its minimum at the top and a tick for every position on the right. It
// reports (onChange) at every step of a user action, whether the position moved or not, and once
// more when the key or pointer that drove the action is released. Nothing else reports: not
// setting the range or position from code, not focus, resize or repaint. Mouse, pen and finger
// arrive as pointer events on one path, and a drag on it never scrolls or zooms the page.
export class TrackBar implements Paintable {
  readonly element: HTMLElement;
  // Position is already current when this is called.
  onChange: (() => void) | null = null;

  private minValue = 0;
  private maxValue = 10;
  private positionValue = 0;
  private lineSizeValue = 1;
  private pageSizeValue = 2;
  private widthValue = 0;
  private heightValue = 0;

  private mouseAction = MouseAction.None;
  private dragOffset = 0; // pointer row minus thumb centre row at the press
  private pageDirection = 0; // -1 towards Min, +1 towards Max, 0 level with the thumb
  private pointerY = 0;
  private pageRepeat: ReturnType<typeof setTimeout> | null = null;
  private readonly heldKeys = new Set<string>(); // keys that moved the slider and are not yet released
  private wheelRemainder = 0;

  private readonly svg: SVGSVGElement;
  private readonly face: SVGRectElement;
  private readonly channel: SVGGElement;
  private readonly ticks: SVGPathElement;
  private readonly thumb: SVGGElement;
  private readonly focusFrame: SVGRectElement;

  constructor(element: HTMLElement) {
    this.element = element;
    this.element.classList.add("slider");
    this.element.tabIndex = 0;
    this.element.setAttribute("role", "slider");
    this.element.setAttribute("aria-orientation", "vertical");
    this.svg = document.createElementNS(kSvg, "svg");
    this.svg.setAttribute("shape-rendering", "crispEdges");
    this.face = document.createElementNS(kSvg, "rect");
    this.channel = document.createElementNS(kSvg, "g");
    this.ticks = document.createElementNS(kSvg, "path");
    this.thumb = document.createElementNS(kSvg, "g");
    this.focusFrame = document.createElementNS(kSvg, "rect");
    this.focusFrame.setAttribute("fill", "none");
    this.focusFrame.setAttribute("stroke-dasharray", "1 1");
    this.svg.append(this.face, this.channel, this.ticks, this.thumb, this.focusFrame);
    this.element.append(this.svg);

    this.element.addEventListener("keydown", (e) => this.keyDown(e));
    this.element.addEventListener("keyup", (e) => this.keyUp(e));
    this.element.addEventListener("pointerdown", (e) => this.pointerDown(e));
    this.element.addEventListener("pointermove", (e) => this.pointerMove(e));
    this.element.addEventListener("pointerup", (e) => this.pointerUp(e));
    this.element.addEventListener("pointercancel", (e) => this.pointerUp(e));
    this.element.addEventListener("lostpointercapture", () => this.endMouseAction());
    this.element.addEventListener("wheel", (e) => this.wheel(e), { passive: false });
    this.element.addEventListener("focus", () => markDirty(this));
    // A message box that opens while the button is held takes the focus and may swallow the
    // release; the channel must not go on paging behind it. Every position was reported at its
    // step already, so the action ends without a report of its own.
    this.element.addEventListener("blur", () => {
      this.endMouseAction();
      markDirty(this);
    });
    markDirty(this);
  }

  position(): number {
    return this.positionValue;
  }
  setPosition(position: number): void {
    position = Math.min(Math.max(position, this.minValue), this.maxValue);
    if (this.positionValue === position) return;
    this.positionValue = position;
    markDirty(this);
  }

  min(): number {
    return this.minValue;
  }
  setMin(min: number): void {
    if (this.minValue === min) return;
    this.minValue = min;
    this.maxValue = Math.max(this.maxValue, min);
    this.positionValue = Math.min(Math.max(this.positionValue, this.minValue), this.maxValue);
    markDirty(this);
  }

  max(): number {
    return this.maxValue;
  }
  setMax(max: number): void {
    if (this.maxValue === max) return;
    this.maxValue = max;
    this.minValue = Math.min(this.minValue, max);
    this.positionValue = Math.min(Math.max(this.positionValue, this.minValue), this.maxValue);
    markDirty(this);
  }

  lineSize(): number {
    return this.lineSizeValue;
  }
  setLineSize(positions: number): void {
    this.lineSizeValue = positions;
  }

  pageSize(): number {
    return this.pageSizeValue;
  }
  setPageSize(positions: number): void {
    this.pageSizeValue = positions;
  }

  setSize(width: number, height: number): void {
    if (this.widthValue === width && this.heightValue === height) return;
    this.widthValue = width;
    this.heightValue = height;
    markDirty(this);
  }

  hasFocus(): boolean {
    return document.activeElement === this.element;
  }

  /*********************
   *  GEOMETRY
   *********************/

  private trackTop(): number {
    return kMargin + kThumbHalf;
  }

  private trackBottom(): number {
    return Math.max(this.trackTop(), this.heightValue - 1 - kMargin - kThumbHalf);
  }

  // The centre row of the thumb at a position.
  yForPosition(position: number): number {
    const range = this.maxValue - this.minValue;
    if (range <= 0) return this.trackTop();
    const span = this.trackBottom() - this.trackTop();
    const offset = Math.min(Math.max(position, this.minValue), this.maxValue) - this.minValue;
    return this.trackTop() + Math.floor((offset * span + Math.floor(range / 2)) / range);
  }

  private positionAtY(y: number): number {
    const range = this.maxValue - this.minValue;
    const span = this.trackBottom() - this.trackTop();
    if (range <= 0 || span <= 0) return this.minValue;
    const offset = Math.min(Math.max(y - this.trackTop(), 0), span);
    return this.minValue + Math.floor((offset * range + Math.floor(span / 2)) / span);
  }

  // The thumb's rectangle in the slider's coordinates.
  thumbRect(): { left: number; top: number; width: number; height: number } {
    return { left: kMargin, top: this.yForPosition(this.positionValue) - kThumbHalf, width: kThumbAcross, height: kThumbAlong };
  }

  /*********************
   *  INPUT
   *********************/

  // Moving and reporting are one step: the listener reads the position it is told about.
  private step(target: number): void {
    this.setPosition(target);
    this.report();
  }

  private report(): void {
    this.onChange?.();
  }

  private keyDown(event: KeyboardEvent): void {
    const target = kKeyTargets[event.key];
    if (target === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault(); // the keys move the slider, not the page
    this.heldKeys.add(event.key);
    this.step(target(this));
  }

  // A held key repeats as further key-downs; only its release ends the action.
  private keyUp(event: KeyboardEvent): void {
    if (!this.heldKeys.delete(event.key)) return;
    event.preventDefault();
    this.report();
  }

  // In layout pixels, also where the page draws the window's area scaled.
  private localY(event: PointerEvent): number {
    const r = this.element.getBoundingClientRect();
    return Math.floor(((event.clientY - r.top) * this.element.offsetHeight) / (r.height || 1));
  }

  private localX(event: PointerEvent): number {
    const r = this.element.getBoundingClientRect();
    return Math.floor(((event.clientX - r.left) * this.element.offsetWidth) / (r.width || 1));
  }

  private pointerDown(event: PointerEvent): void {
    if (event.button !== 0 || this.mouseAction !== MouseAction.None) return;
    event.preventDefault();
    this.element.focus({ preventScroll: true });
    this.element.setPointerCapture(event.pointerId);
    const x = this.localX(event);
    const y = this.localY(event);
    this.pointerY = y;
    const thumb = this.thumbRect();
    const onThumb = x >= thumb.left && x < thumb.left + thumb.width && y >= thumb.top && y < thumb.top + thumb.height;
    if (onThumb) {
      this.mouseAction = MouseAction.Drag;
      this.dragOffset = y - this.yForPosition(this.positionValue);
      this.step(this.positionValue);
      return;
    }
    // Beside the thumb: page towards the pointer now, and on while the button stays down.
    this.mouseAction = MouseAction.Page;
    this.pageDirection = y >= thumb.top + thumb.height ? 1 : y < thumb.top ? -1 : 0;
    this.step(this.positionValue + this.pageDirection * this.pageSizeValue);
    this.pageRepeat = setTimeout(this.repeatPage, kFirstRepeatMs);
  }

  private pointerMove(event: PointerEvent): void {
    if (this.mouseAction === MouseAction.None) return;
    this.pointerY = this.localY(event);
    if (this.mouseAction !== MouseAction.Drag) return;
    // The thumb passes every position on its way, each one a step of its own.
    const target = this.positionAtY(this.pointerY - this.dragOffset);
    const direction = target > this.positionValue ? 1 : -1;
    while (this.positionValue !== target) this.step(this.positionValue + direction);
  }

  private pointerUp(event: PointerEvent): void {
    if (event.button !== 0 || this.mouseAction === MouseAction.None) return;
    this.endMouseAction();
    this.report();
  }

  private endMouseAction(): void {
    if (this.pageRepeat !== null) clearTimeout(this.pageRepeat);
    this.pageRepeat = null;
    this.mouseAction = MouseAction.None;
    this.pageDirection = 0;
  }

  // Once the thumb has reached the pointer it waits there; it follows again if the pointer moves
  // on in the same direction while the button is still down.
  private readonly repeatPage = (): void => {
    this.pageRepeat = null;
    if (this.mouseAction !== MouseAction.Page) return;
    this.pageRepeat = setTimeout(this.repeatPage, kRepeatMs);
    if (this.pointerBeyondThumb()) this.step(this.positionValue + this.pageDirection * this.pageSizeValue);
  };

  private pointerBeyondThumb(): boolean {
    const thumb = this.thumbRect();
    if (this.pageDirection > 0) return this.pointerY >= thumb.top + thumb.height;
    if (this.pageDirection < 0) return this.pointerY < thumb.top;
    return false;
  }

  // The wheel moves the slider only while it has the focus; elsewhere it scrolls the page.
  // Fine-grained wheels send fractions of a notch; they add up to whole lines.
  private wheel(event: WheelEvent): void {
    if (!this.hasFocus()) return;
    event.preventDefault();
    const notch = kWheelNotch[event.deltaMode] ?? kWheelNotch[0]!;
    this.wheelRemainder -= (event.deltaY / notch) * 120;
    while (this.wheelRemainder >= 120) {
      this.wheelRemainder -= 120;
      this.step(this.positionValue - this.lineSizeValue);
    }
    while (this.wheelRemainder <= -120) {
      this.wheelRemainder += 120;
      this.step(this.positionValue + this.lineSizeValue);
    }
  }

  /*********************
   *  PAINTING
   *********************/

  paint(): void {
    const face = resolveColour(clBtnFace);
    const highlight = resolveColour(clBtnHighlight);
    const shadow = resolveColour(clBtnShadow);
    const darkShadow = resolveColour(cl3DDkShadow);
    const text = resolveColour(clWindowText);
    const width = this.widthValue;
    const height = this.heightValue;

    this.svg.setAttribute("width", String(width));
    this.svg.setAttribute("height", String(height));
    setRect(this.face, 0, 0, width, height, face);

    // Sunken channel: shadow over dark shadow on the top and left, highlight on the bottom and right.
    const bodyCentre = kMargin + Math.floor((kThumbAcross - kPointDepth) / 2);
    const cl = bodyCentre - Math.floor(kChannelWidth / 2);
    const ct = kMargin;
    const cw = kChannelWidth;
    const ch = Math.max(1, height - 2 * kMargin);
    this.channel.replaceChildren(
      rect(cl, ct, cw, ch, face),
      rect(cl, ct, 1, ch, shadow),
      rect(cl, ct, cw, 1, shadow),
      rect(cl + 1, ct + 1, 1, ch - 2, darkShadow),
      rect(cl + 1, ct + 1, cw - 2, 1, darkShadow),
      rect(cl + cw - 1, ct, 1, ch, highlight),
      rect(cl, ct + ch - 1, cw, 1, highlight),
    );

    const thumb = this.thumbRect();
    const tickLeft = thumb.left + thumb.width + kTickGap;
    let ticks = "";
    for (let position = this.minValue; position <= this.maxValue; ++position) {
      const end = position === this.minValue || position === this.maxValue;
      ticks += `M${tickLeft} ${this.yForPosition(position)}h${end ? kEndTickLength : kTickLength}v1h-${end ? kEndTickLength : kTickLength}z`;
    }
    this.ticks.setAttribute("d", ticks);
    this.ticks.setAttribute("fill", text);

    // The thumb: a raised box whose right side points at the ticks.
    const left = thumb.left;
    const top = thumb.top;
    const bodyRight = thumb.left + thumb.width - 1 - kPointDepth;
    const bottom = thumb.top + thumb.height - 1;
    const parts = [rect(left, top, bodyRight - left + 1, kThumbAlong, face)];
    for (let k = 1; k < kPointDepth; ++k) parts.push(rect(bodyRight + k, top + k, 1, kThumbAlong - 2 * k, face));
    parts.push(
      rect(left, top, bodyRight - left + 1, 1, highlight),
      rect(left, top, 1, kThumbAlong, highlight),
      rect(left + 1, bottom - 1, bodyRight - left, 1, shadow),
      rect(left, bottom, bodyRight - left + 1, 1, darkShadow),
    );
    for (let k = 1; k <= kPointDepth; ++k) {
      parts.push(rect(bodyRight + k, top + k, 1, 1, highlight));
      parts.push(rect(bodyRight + k - 1, bottom - k, 1, 1, shadow));
      parts.push(rect(bodyRight + k, bottom - k, 1, 1, darkShadow));
    }
    this.thumb.replaceChildren(...parts);

    setRect(this.focusFrame, 0.5, 0.5, width - 1, height - 1, "none");
    this.focusFrame.setAttribute("stroke", this.hasFocus() ? text : "none");

    this.element.setAttribute("aria-valuemin", String(this.minValue));
    this.element.setAttribute("aria-valuemax", String(this.maxValue));
    this.element.setAttribute("aria-valuenow", String(this.positionValue));
  }
}

function setRect(r: SVGRectElement, x: number, y: number, w: number, h: number, fill: string): void {
  r.setAttribute("x", String(x));
  r.setAttribute("y", String(y));
  r.setAttribute("width", String(Math.max(0, w)));
  r.setAttribute("height", String(Math.max(0, h)));
  r.setAttribute("fill", fill);
}

function rect(x: number, y: number, w: number, h: number, fill: string): SVGRectElement {
  const r = document.createElementNS(kSvg, "rect");
  setRect(r, x, y, w, h, fill);
  return r;
}
