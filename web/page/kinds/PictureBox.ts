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
}

// A picture as the page file holds it: its larger rendering may be a drawing (SVG text), which
// becomes a picture of its own here.
export interface StoredPicture extends Picture {
  x2Svg?: string;
}

export function pictureFromStored(stored: StoredPicture): Picture {
  const { x2Svg, ...picture } = stored;
  if (x2Svg !== undefined) picture.x2 = URL.createObjectURL(new Blob([x2Svg], { type: "image/svg+xml" }));
  return picture;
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
    // The browser picks the rendering for the screen it is on, and picks again when the page
    // moves to a screen of another density.
    this.image.width = picture.width;
    this.image.height = picture.height;
    this.image.srcset = picture.x2 === undefined ? `${picture.x1} 1x` : `${picture.x1} 1x, ${picture.x2} 2x`;
    this.image.src = picture.x1;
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
