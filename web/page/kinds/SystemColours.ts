// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// A colour as the layout stores it (TColor). With a top byte of 0 it is RGB laid out as
// 0x00BBGGRR; with a top byte of 0x80 it names a system colour by the index in its low byte.
export type TColor = number;

export const clLime: TColor = 0x00ff00;

const kSystemColourFlag = 0x80000000;

export const clWindowText = (kSystemColourFlag | 8) >>> 0;
export const clBtnFace = (kSystemColourFlag | 15) >>> 0;
export const clBtnShadow = (kSystemColourFlag | 16) >>> 0;
export const clBtnHighlight = (kSystemColourFlag | 20) >>> 0;
export const cl3DDkShadow = (kSystemColourFlag | 21) >>> 0;
export const clInfoBk = (kSystemColourFlag | 24) >>> 0;

// The classic light-grey desktop scheme, the same as the desktop window's: the layout was made
// against it, so the page keeps that look whatever the browser's theme.
const kSystemColours = new Map<TColor, string>([
  [clWindowText, "rgb(0, 0, 0)"],
  [clBtnFace, "rgb(212, 208, 200)"],
  [clBtnShadow, "rgb(128, 128, 128)"],
  [clBtnHighlight, "rgb(255, 255, 255)"],
  [cl3DDkShadow, "rgb(64, 64, 64)"],
  [clInfoBk, "rgb(255, 255, 225)"],
]);

function isSystemColour(colour: TColor): boolean {
  return (colour & 0xff000000) >>> 0 === kSystemColourFlag;
}

// Turns a stored colour into a CSS colour. System colours are resolved here and nowhere else,
// at the moment of drawing; one the page does not know is black, as on the desktop.
export function resolveColour(colour: TColor): string {
  const c = colour >>> 0;
  if (isSystemColour(c)) return kSystemColours.get(c) ?? "rgb(0, 0, 0)";
  return `rgb(${c & 0xff}, ${(c >>> 8) & 0xff}, ${(c >>> 16) & 0xff})`;
}
