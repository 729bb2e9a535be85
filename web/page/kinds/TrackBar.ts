// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { markDirty, type Paintable } from "../Repaint";
import { widgetCore } from "../WidgetCore";
import { resolveColour } from "./SystemColours";

const kSvg = "http://www.w3.org/2000/svg";
// A finger or a pen takes the thumb anywhere in a square of this many CSS pixels around it, at
// any scale of the area; the style sheet gives each control the same reach (page.css).
const kCoarseTarget = 44;
const utf8 = new TextEncoder();

// The page's slider. Its rules run in the core: the DOM's pointer, key, wheel and focus events
// become the core's input as they come, the core's reports go to the simulation there, and this
// paints the fills that the core gives. Mouse, pen and finger arrive as pointer events on one
// path, and a drag on it never scrolls or zooms the page.
export class TrackBar implements Paintable {
  readonly element: HTMLElement;

  private observer: () => void = () => {};
  private widthValue = 0;
  private heightValue = 0;
  private painted: number[] = []; // what the last paint showed: position, range and size
  private repeatTimer: ReturnType<typeof setTimeout> | null = null;

  private readonly svg: SVGSVGElement;
  private readonly picture: SVGGElement;

  constructor(
    element: HTMLElement,
    private readonly id: number,
    private readonly core = widgetCore(),
  ) {
    this.element = element;
    this.element.classList.add("slider");
    this.element.tabIndex = 0;
    this.element.setAttribute("role", "slider");
    this.element.setAttribute("aria-orientation", "vertical");
    this.svg = document.createElementNS(kSvg, "svg");
    this.svg.setAttribute("shape-rendering", "crispEdges");
    this.picture = document.createElementNS(kSvg, "g");
    this.svg.append(this.picture);
    this.element.append(this.svg);

    this.element.addEventListener("keydown", (e) => this.keyDown(e));
    this.element.addEventListener("keyup", (e) => this.keyUp(e));
    this.element.addEventListener("pointerdown", (e) => this.pointerDown(e));
    this.element.addEventListener("pointermove", (e) => this.take(e, core._aeris_slider_move(id, this.localY(e))));
    this.element.addEventListener("pointerup", (e) => this.take(e, core._aeris_slider_release(id, e.button)));
    this.element.addEventListener("pointercancel", () => this.cancel());
    this.element.addEventListener("lostpointercapture", () => this.cancel());
    this.element.addEventListener("wheel", (e) => this.take(e, core._aeris_slider_wheel(id, e.deltaY, e.deltaMode)), {
      passive: false,
    });
    this.element.addEventListener("focus", () => this.focusChanged(true));
    this.element.addEventListener("blur", () => this.focusChanged(false));
    markDirty(this);
  }

  // Called after each report, once the simulation has had it; tests watch the reports here.
  get onChange(): () => void {
    return this.observer;
  }
  set onChange(observer: () => void) {
    this.observer = observer;
    this.core._aeris_slider_observe(this.id);
  }

  position(): number {
    return this.core._aeris_slider_position(this.id);
  }
  setPosition(position: number): void {
    this.core._aeris_slider_set_position(this.id, position);
    this.changed();
  }
  // One reported step of a person's input to the target (clamped), as an arrow key makes.
  step(target: number): void {
    this.core._aeris_slider_step(this.id, target);
    this.changed();
  }
  min(): number {
    return this.core._aeris_slider_min(this.id);
  }
  setMin(min: number): void {
    this.core._aeris_slider_set_min(this.id, min);
    this.changed();
  }
  max(): number {
    return this.core._aeris_slider_max(this.id);
  }
  setMax(max: number): void {
    this.core._aeris_slider_set_max(this.id, max);
    this.changed();
  }

  setSize(width: number, height: number): void {
    if (this.widthValue === width && this.heightValue === height) return;
    this.widthValue = width;
    this.heightValue = height;
    this.core._aeris_slider_set_size(this.id, width, height);
    this.changed();
  }

  hasFocus(): boolean {
    return document.activeElement === this.element;
  }

  /*********************
   *  INPUT
   *********************/

  private shown(): number[] {
    return [this.position(), this.min(), this.max(), this.widthValue, this.heightValue];
  }

  // Repaints only when what the slider shows has changed since it was last painted.
  private changed(): void {
    const now = this.shown();
    if (now.some((value, i) => value !== this.painted[i])) markDirty(this);
  }

  // After an event that the core took: keep it from the browser, repaint what moved, and set
  // the page's clock to the core's next page repeat.
  private take(event: Event, taken: number): void {
    if (taken === 0) return;
    event.preventDefault();
    this.changed();
    this.followRepeat();
  }

  private followRepeat(): void {
    if (this.repeatTimer !== null) clearTimeout(this.repeatTimer);
    this.repeatTimer = null;
    const due = this.core._aeris_slider_repeat_due(this.id);
    if (due < 0) return;
    this.repeatTimer = setTimeout(() => {
      this.repeatTimer = null;
      this.core._aeris_slider_repeat(this.id, performance.now());
      this.changed();
      this.followRepeat();
    }, Math.max(0, due - performance.now()));
  }

  private cancel(): void {
    this.core._aeris_slider_cancel(this.id);
    this.followRepeat();
  }

  // A message box that opens while the button is held takes the focus; the core ends the action
  // then, without a report.
  private focusChanged(focused: boolean): void {
    this.core._aeris_slider_set_focused(this.id, focused);
    this.followRepeat();
    markDirty(this);
  }

  private writeKeyName(event: KeyboardEvent): void {
    const at = this.core._aeris_slider_key_name();
    const { written } = utf8.encodeInto(event.key, this.core.HEAPU8.subarray(at, at + 15));
    this.core.HEAPU8[at + written] = 0;
  }

  private keyDown(event: KeyboardEvent): void {
    this.writeKeyName(event);
    this.take(event, this.core._aeris_slider_key_down(this.id, event.shiftKey, event.ctrlKey, event.altKey, event.metaKey));
  }

  private keyUp(event: KeyboardEvent): void {
    this.writeKeyName(event);
    this.take(event, this.core._aeris_slider_key_up(this.id));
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

  // The square around the thumb, in layout pixels, that takes this press: the mouse takes only
  // the drawn thumb, as on the desktop; a finger or pen gets kCoarseTarget CSS pixels, which are
  // more layout pixels the smaller the area is drawn.
  private thumbTarget(event: PointerEvent): number {
    if (event.pointerType !== "touch" && event.pointerType !== "pen") return 0;
    const scale = this.element.getBoundingClientRect().height / this.element.offsetHeight;
    return scale > 0 && Number.isFinite(scale) ? Math.ceil(kCoarseTarget / scale) : 0;
  }

  private pointerDown(event: PointerEvent): void {
    const taken = this.core._aeris_slider_press(
      this.id,
      event.button,
      this.localX(event),
      this.localY(event),
      performance.now(),
      this.thumbTarget(event),
    );
    this.take(event, taken);
    if (taken === 0) return;
    this.element.focus({ preventScroll: true });
    this.element.setPointerCapture(event.pointerId);
  }

  // The core has delivered a report to the simulation.
  reported(): void {
    this.observer();
  }

  /*********************
   *  PAINTING
   *********************/

  // Runs of fills in one colour become one path each, in the core's order, back to front.
  paint(): void {
    this.painted = this.shown();
    const width = this.widthValue;
    const height = this.heightValue;
    this.svg.setAttribute("width", String(width));
    this.svg.setAttribute("height", String(height));

    const heap = this.core.HEAP32;
    const count = this.core._aeris_slider_fills(this.id, this.hasFocus());
    const at = this.core._aeris_slider_fill_data(this.id) / 4;
    const end = at + 5 * count;
    const paths: SVGPathElement[] = [];
    let d = "";
    for (let i = at; i < end; i += 5) {
      const [x, y, w, h, colour] = [heap[i]!, heap[i + 1]!, heap[i + 2]!, heap[i + 3]!, heap[i + 4]!];
      d += `M${x} ${y}h${w}v${h}h-${w}z`;
      if (i + 5 >= end || heap[i + 9] !== colour) {
        paths.push(path(d, colour));
        d = "";
      }
    }
    this.picture.replaceChildren(...paths);

  }
}

function path(d: string, colour: number): SVGPathElement {
  const p = document.createElementNS(kSvg, "path");
  p.setAttribute("d", d);
  p.setAttribute("fill", resolveColour(colour >>> 0));
  return p;
}
