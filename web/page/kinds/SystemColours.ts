// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import type { TColor } from "../Rows";

export type { TColor };

// The stored colours that the page's kinds use as defaults and for their frames. With a top byte
// of 0x80 a colour names a system colour by the index in its low byte.
export const clLime: TColor = 0x00ff00;

const kSystemColourFlag = 0x80000000;

export const clWindowText = (kSystemColourFlag | 8) >>> 0;
export const clBtnFace = (kSystemColourFlag | 15) >>> 0;
export const clBtnShadow = (kSystemColourFlag | 16) >>> 0;
export const clBtnHighlight = (kSystemColourFlag | 20) >>> 0;
export const cl3DDkShadow = (kSystemColourFlag | 21) >>> 0;
export const clInfoBk = (kSystemColourFlag | 24) >>> 0;

// The core resolves stored colours from the table that the desktop draws with too; the page
// keeps each CSS colour once it has asked for it.
let resolveInCore: ((colour: TColor) => number) | null = null;
const resolved = new Map<TColor, string>();

// Called once the core runs, before anything is drawn.
export function useCoreColours(resolve: (colour: TColor) => number): void {
  resolveInCore = resolve;
  resolved.clear();
}

// Turns a stored colour into a CSS colour, at the moment of drawing.
export function resolveColour(colour: TColor): string {
  const c = colour >>> 0;
  let css = resolved.get(c);
  if (css === undefined) {
    if (resolveInCore === null) throw new Error("Colours are drawn only once the core runs");
    const rgb = resolveInCore(c) >>> 0;
    css = `rgb(${(rgb >>> 16) & 0xff}, ${(rgb >>> 8) & 0xff}, ${rgb & 0xff})`;
    resolved.set(c, css);
  }
  return css;
}
