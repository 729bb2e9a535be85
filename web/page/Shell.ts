// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// What the page does around the window's area, where a page is not a desktop window: it fits the
// area to the viewport (any screen, any iframe), offers 1:1 with scroll bars one click away, and
// in kiosk mode fills the screen and returns to the start after a while without input.

// The page's own controls take a strip of this width beside or below the fitted area.
const kStrip = 48;

export type ScaleMode = "fit" | "actual" | "kiosk";

export interface Placement {
  scale: number;
  left: number;
  top: number;
  strip: "bottom" | "right" | "none";
}

export interface Size {
  width: number;
  height: number;
}

// Where the area of the given extent lies in a viewport: scaled down to fit it, keeping its
// proportions, and centred in it. Only kiosk mode scales above 1:1. The controls' strip goes
// where it costs the area less.
export function placement(viewport: Size, extent: Size, mode: ScaleMode): Placement {
  if (mode === "actual") return { scale: 1, left: 0, top: 0, strip: "none" };
  const boxes: Array<Size & { strip: Placement["strip"] }> =
    mode === "kiosk"
      ? [{ ...viewport, strip: "none" }]
      : [
          { width: viewport.width, height: viewport.height - kStrip, strip: "bottom" },
          { width: viewport.width - kStrip, height: viewport.height, strip: "right" },
        ];
  let best: Placement | null = null;
  for (const box of boxes) {
    let scale = Math.max(0.01, Math.min(box.width / extent.width, box.height / extent.height));
    if (mode !== "kiosk") scale = Math.min(scale, 1);
    if (best !== null && scale <= best.scale) continue;
    const left = Math.max(0, (box.width - extent.width * scale) / 2);
    const top = Math.max(0, (box.height - extent.height * scale) / 2);
    best = { scale, left, top, strip: box.strip };
  }
  return best!;
}

// The room's trend takes this much of the viewport's height below the area (0 without it).
let reservedBelow = 0;
export function reserveBelow(pixels: number): void {
  reservedBelow = Math.max(0, pixels);
}

// Listeners told when the area's scale changes (pictures pick their rendering by it).
const scaleListeners: Array<(scale: number) => void> = [];
let currentScale = 1;

export function areaScale(): number {
  return currentScale;
}
export function onAreaScale(listener: (scale: number) => void): void {
  scaleListeners.push(listener);
}

// Lays the area of an extent (its size in layout pixels) out in the viewport for a mode: the
// root's classes and the properties that the style sheet places and scales the area by.
export function layOutArea(extent: Size, mode: ScaleMode): Placement | null {
  if (!(extent.width > 0 && extent.height > 0)) return null;
  const place = placement({ width: innerWidth, height: innerHeight - reservedBelow }, extent, mode);
  const root = document.documentElement;
  root.classList.toggle("aeris-fitted", mode !== "actual");
  root.classList.toggle("aeris-kiosk", mode === "kiosk");
  root.classList.toggle("aeris-strip-bottom", place.strip === "bottom");
  root.classList.toggle("aeris-strip-right", place.strip === "right");
  const style = root.style;
  style.setProperty("--aeris-scale", String(place.scale));
  style.setProperty("--aeris-width", `${extent.width}px`);
  style.setProperty("--aeris-height", `${extent.height}px`);
  style.setProperty("--aeris-left", `${place.left}px`);
  style.setProperty("--aeris-top", `${place.top}px`);
  return place;
}

// Keeps the area laid out as the viewport changes, and tells the pictures its scale.
export class AreaFitter {
  private modeValue: ScaleMode;

  constructor(
    private readonly client: HTMLElement,
    mode: ScaleMode,
  ) {
    this.modeValue = mode;
    // The layout viewport's size: a pinch zooms the fitted page as it is, and browser zoom makes
    // the viewport smaller in CSS pixels, so the area grows up to 1:1.
    window.addEventListener("resize", () => this.fit());
  }

  mode(): ScaleMode {
    return this.modeValue;
  }

  setMode(mode: ScaleMode): void {
    if (this.modeValue === mode) return;
    this.modeValue = mode;
    this.fit();
  }

  // The client area's extent, as the window set it in its style.
  fit(): void {
    const extent = { width: parseFloat(this.client.style.width), height: parseFloat(this.client.style.height) };
    const place = layOutArea(extent, this.modeValue);
    if (place === null || place.scale === currentScale) return;
    currentScale = place.scale;
    for (const listener of scaleListeners) listener(place.scale);
  }
}

// The button outside the area switches between the fitted area and 1:1 with scroll bars, and the
// address follows, so that a reload or a link keeps the choice.
export function connectScaleButton(button: HTMLButtonElement, fitter: AreaFitter): void {
  const show = (): void => button.setAttribute("aria-pressed", String(fitter.mode() === "actual"));
  button.addEventListener("click", () => {
    fitter.setMode(fitter.mode() === "actual" ? "fit" : "actual");
    show();
    const url = new URL(location.href);
    if (fitter.mode() === "actual") url.searchParams.set("scale", "1");
    else url.searchParams.delete("scale");
    history.replaceState(history.state, "", url);
  });
  show();
}

const kIdleInput = ["pointerdown", "pointermove", "keydown", "wheel", "touchstart"];

// In kiosk mode the page returns to its start state after a while with no input: it loads itself
// again, with the same address, so the next visitor finds it as the first one did.
export class KioskIdle {
  static readonly kDefaultMs = 2 * 60 * 1000;
  private delayMs = KioskIdle.kDefaultMs;
  private timer: ReturnType<typeof setTimeout> | null = null;

  constructor(private readonly idle: () => void = () => location.reload()) {
    for (const type of kIdleInput) window.addEventListener(type, () => this.restart(), { capture: true, passive: true });
    this.restart();
  }

  delay(): number {
    return this.delayMs;
  }

  // For tests: a shorter wait, counted from now.
  setDelay(milliseconds: number): void {
    this.delayMs = milliseconds;
    this.restart();
  }

  private restart(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = setTimeout(this.idle, this.delayMs);
  }
}
