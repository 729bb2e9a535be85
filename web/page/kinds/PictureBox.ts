// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { markDirty, type Paintable } from "../Repaint";

// A picture built into the page: its size in layout pixels and its renderings, the second one
// for screens with two device pixels per layout pixel (or more).
export interface Picture {
  name: string;
  width: number;
  height: number;
  x1: string;
  x2?: string;
  x2Svg?: string; // a larger rendering that is a drawing, as SVG text
}

// Screens with more than one device pixel per layout pixel take the larger rendering, as the
// desktop does.
const highDensity = matchMedia("(min-resolution: 1.01dppx)");

// A drawing becomes a picture only when a screen needs it: making it costs more than the rest of
// the start-up's pictures together.
const drawings = new WeakMap<Picture, string>();
function drawingOf(picture: Picture): string | undefined {
  if (picture.x2Svg === undefined || !highDensity.matches) return undefined;
  let url = drawings.get(picture);
  if (url === undefined) {
    url = URL.createObjectURL(new Blob([picture.x2Svg], { type: "image/svg+xml" }));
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
  private shown = true;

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
    this.offerRenderings();
    if (picture.x2Svg !== undefined) highDensity.addEventListener("change", () => this.offerRenderings());
  }

  private offerRenderings(): void {
    const picture = this.pictureValue!;
    const x2 = picture.x2 ?? drawingOf(picture);
    this.image.srcset = x2 === undefined ? `${picture.x1} 1x` : `${picture.x1} 1x, ${x2} 2x`;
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
