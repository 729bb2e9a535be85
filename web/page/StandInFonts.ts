// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import type { TColor } from "./kinds/SystemColours";

// A font as the layout stores it: the family it was designed with and a height in pixels,
// negative for the character height without internal leading.
export interface FontSpec {
  family: string;
  height: number;
  bold: boolean;
  color: TColor;
}

// The fonts built into the page, standing in for the layout's families at the same pixel heights.
// Cut-down Liberation Sans and Comic Neue, renamed as their licence asks of a modified font.
export const kSansFamily = "Aeris Sans";
export const kComicFamily = "Aeris Comic";

// The CSS font for a stored one. A negative height asks for the character height without the
// internal leading, which is what a CSS pixel size means; a positive one includes the leading, so
// a little is taken off.
export function standInFont(stored: FontSpec): string {
  const family = stored.family === "Comic Sans MS" ? kComicFamily : kSansFamily;
  const pixels = stored.height < 0 ? -stored.height : Math.trunc((stored.height * 4) / 5);
  return `${stored.bold ? "bold " : ""}${Math.max(pixels, 1)}px "${family}"`;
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
