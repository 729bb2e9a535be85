// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Made from the C++ layout rows by web/tools/RowTypes.cpp; do not edit. The page's build
// fails while this file differs from what the rows make (the build says how to renew it).
// A component's object has its kind, name and place, then its settings in their stored
// order, which is the order in which the page applies them; a setting that a row does
// not store is absent.

// A colour as the layout stores it: RGB as 0x00BBGGRR, or a system colour (top byte 0x80).
export type TColor = number;

// A built-in font standing in for a stored one at the same pixel height.
export interface StandInFont {
  face: "Sans" | "Comic";
  pixelSize: number;
  bold: boolean;
  color: TColor;
}

export interface FormRow {
  caption: string;
  left: number;
  top: number;
  width: number;
  height: number;
  color: TColor;
  font: StandInFont;
}

// Where a widget lies in the client area.
export interface Place {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface PictureSettings {
  picture: string;
  visible?: boolean;
}

export interface PictureRow extends Place, PictureSettings {
  kind: "Picture";
  name: string;
}

export interface LedSettings {
  cursor?: "crDefault" | "crHandPoint";
  hint?: string;
  showHint?: boolean;
  ledColorOn?: TColor;
  ledColorOff?: TColor;
  ledWidth?: number;
  ledHeight?: number;
  spacing: number;
  checked: boolean;
  statusInt: number;
  mode: "mIndicator" | "mButton";
}

export interface LedRow extends Place, LedSettings {
  kind: "Led";
  name: string;
}

export interface LabelSettings {
  autoSize?: boolean;
  caption: string;
  color?: TColor;
  font?: StandInFont;
}

export interface LabelRow extends Place, LabelSettings {
  kind: "Label";
  name: string;
}

export interface SliderSettings {
  max: number;
  min?: number;
  position: number;
  tabOrder: number;
}

export interface SliderRow extends Place, SliderSettings {
  kind: "Slider";
  name: string;
}

export interface TimerSettings {
  interval: number;
}

export interface TimerRow extends TimerSettings {
  kind: "Timer";
  name: string;
}

export type ComponentRow = PictureRow | LedRow | LabelRow | SliderRow | TimerRow;

// The LED indicator's settings by the numbers with which the page reads and writes them in the core.
export enum LedSetting {
  ColorOn = 0,
  ColorOff = 1,
  LampWidth = 2,
  LampHeight = 3,
  Spacing = 4,
  Checked = 5,
  StatusInt = 6,
  StatusBit = 7,
  Mode = 8,
  Height = 9,
  LampTop = 10,
  LampSize = 11,
  LampColour = 12,
  GlintWidth = 13,
  GlintInset = 14,
}
