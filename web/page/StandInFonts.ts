// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import type { StandInFont } from "./Rows";

// The fonts built into the page, standing in for the layout's families at the same pixel heights.
// Cut-down Liberation Sans and Comic Neue, renamed as their licence asks of a modified font.
export const kSansFamily = "Aeris Sans";
export const kComicFamily = "Aeris Comic";

// The CSS font for a built-in one, which the core picked for a stored font.
export function standInFont(font: StandInFont): string {
  return `${font.bold ? "bold " : ""}${font.pixelSize}px "${font.face === "Comic" ? kComicFamily : kSansFamily}"`;
}

let measuring: CanvasRenderingContext2D | null = null;

// The size of one line of text in a font, as a label that sizes itself to its caption takes it:
// the advance of the text to the nearest pixel, and the font's ascent and descent each rounded up.
export function textSize(text: string, font: string): { width: number; height: number } {
  measuring ??= document.createElement("canvas").getContext("2d")!;
  measuring.font = font;
  const expanded = text.includes("\t") ? text.replace(/\t/g, "        ") : text;
  const metrics = measuring.measureText(expanded);
  const height = Math.ceil(metrics.fontBoundingBoxAscent) + Math.ceil(metrics.fontBoundingBoxDescent);
  return { width: Math.round(metrics.width), height };
}
