// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { decodeBase64 } from "../Base64";
import { markDirty, type Paintable } from "../Repaint";
import { areaScale, onAreaScale } from "../Shell";

// A picture built into the page: its size in layout pixels and its renderings, the second one
// for screens with two device pixels per layout pixel (or more).
export interface Picture {
  name: string;
  width: number;
  height: number;
  x1: string;
  x2?: string;
  x2Drawing?: string; // a larger rendering that is a drawing: SVG text, gzip-compressed, base64
}

// Screens with more than one device pixel per layout pixel take the larger rendering, as the
// desktop does. The page may draw the window's area scaled: what counts is the device pixels that
// a layout pixel covers there. A drawing is sharp at any size, so it also stands in wherever the
// screen itself is dense.
const highDensity = {
  matches: false,
  listeners: [] as Array<() => void>,
  update(): void {
    const matches = devicePixelRatio > 1.01 || devicePixelRatio * areaScale() > 1.01;
    if (matches === this.matches) return;
    this.matches = matches;
    for (const listener of this.listeners) listener();
  },
};
highDensity.update();
onAreaScale(() => highDensity.update());
// A change of screen or browser zoom changes the device pixel ratio.
const watchRatio = (): void => {
  matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
    highDensity.update();
    watchRatio();
  }, { once: true });
};
watchRatio();

// A drawing becomes a picture only when a screen needs it. It is kept compressed in the page, so
// that a screen that never needs it does not read it either.
const drawings = new WeakMap<Picture, Promise<string>>();
function drawingOf(picture: Picture): Promise<string> | undefined {
  if (picture.x2Drawing === undefined || !highDensity.matches) return undefined;
  let url = drawings.get(picture);
  if (url === undefined) {
    const compressed = new Blob([decodeBase64(picture.x2Drawing)]);
    const svg = compressed.stream().pipeThrough(new DecompressionStream("gzip"));
    url = new Response(svg)
      .blob()
      .then((blob) => URL.createObjectURL(new Blob([blob], { type: "image/svg+xml" })));
    drawings.set(picture, url);
  }
  return url;
}

// Draws its picture at the picture's own size from its top-left corner, clipped to the widget
// and opaque. Where the picture is smaller than the widget, what lies beneath shows. A picture
// that is not shown is neither painted nor reached by the pointer; hiding it changes only its
// visibility, so the page repaints the widget's square and lays nothing out anew.
export class PictureBox implements Paintable {
  readonly element: HTMLElement;
  private readonly image: HTMLImageElement;
  private pictureValue: Picture | null = null;
  private renderings: Promise<void> = Promise.resolve();
  private shown = true;
  private offered: string | undefined; // the larger rendering on offer
  private offeredAlone = false; // a drawing, offered without the smaller rendering

  constructor(element: HTMLElement) {
    this.element = element;
    this.element.classList.add("picture");
    this.image = document.createElement("img");
    this.image.alt = "";
    this.image.draggable = false;
    this.image.decoding = "sync";
    this.element.append(this.image);
  }

  picture(): Picture | null {
    return this.pictureValue;
  }
  setPicture(picture: Picture): void {
    if (this.pictureValue === picture) return;
    this.pictureValue = picture;
    // Drawn at the picture's own size in layout pixels, whichever rendering shows. The browser
    // picks the rendering for the screen it is on, and picks again when the page moves to a
    // screen of another density.
    this.image.width = picture.width;
    this.image.height = picture.height;
    this.image.src = picture.x1;
    this.offer(picture.x2);
    this.renderings = this.offerDrawing();
    if (picture.x2Drawing !== undefined) highDensity.listeners.push(() => void this.offerDrawing());
    onAreaScale(() => this.offer(this.offered, this.offeredAlone));
  }

  // Resolves once the rendering for the present screen is offered and decoded.
  renderingsReady(): Promise<void> {
    return this.renderings;
  }

  // The renderings by their widths, and the width at which the area draws the picture: the
  // browser takes the one for the device pixels it covers. With no larger rendering the source
  // alone serves: the photo's is a long text, which a source set would read anew at every scale.
  private offer(x2: string | undefined, alone = false): void {
    const { x1, width } = this.pictureValue!;
    this.offered = x2;
    this.offeredAlone = alone;
    if (x2 === undefined) {
      this.image.removeAttribute("srcset");
      return;
    }
    this.image.sizes = `${width * areaScale()}px`;
    const larger = `${x2} ${2 * width}w`;
    this.image.srcset = alone ? larger : `${x1} ${width}w, ${larger}`;
  }

  private async offerDrawing(): Promise<void> {
    const picture = this.pictureValue!;
    const drawing = drawingOf(picture);
    if (drawing === undefined) return;
    const url = await drawing;
    if (this.pictureValue !== picture) return;
    this.offer(url, true);
    await this.image.decode().catch(() => undefined);
  }

  isShown(): boolean {
    return this.shown;
  }
  setShown(shown: boolean): void {
    if (this.shown === shown) return;
    this.shown = shown;
    markDirty(this);
  }

  paint(): void {
    this.element.style.visibility = this.shown ? "" : "hidden";
  }
}
