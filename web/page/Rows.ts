// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import type { FontSpec } from "./StandInFonts";
import type { TColor } from "./kinds/SystemColours";

// The layout rows as the core hands them over, one object per component, built from the same
// typed rows as the desktop window. A field that a component does not store is absent.

export interface FormRow {
  caption: string;
  left: number;
  top: number;
  width: number;
  height: number;
  color: TColor;
  font: FontSpec;
}

// Where a widget lies in the client area.
export interface Place {
  left: number;
  top: number;
  width: number;
  height: number;
}

interface Placed extends Place {
  name: string;
}

export interface PictureRow extends Placed {
  kind: "Picture";
  picture: string; // the picture's file name, e.g. "background.jpg"
  visible?: boolean;
}

export interface LedRow extends Placed {
  kind: "Led";
  cursor?: "crDefault" | "crHandPoint";
  hint?: string;
  showHint?: boolean;
  ledColorOn?: TColor;
  ledColorOff?: TColor;
  ledWidth?: number;
  ledHeight?: number;
  spacing?: number;
  checked?: boolean;
  statusInt?: number;
  mode?: "mIndicator" | "mButton";
}

export interface LabelRow extends Placed {
  kind: "Label";
  autoSize?: boolean;
  caption?: string;
  color?: TColor;
  font?: FontSpec;
}

export interface SliderRow extends Placed {
  kind: "Slider";
  min?: number;
  max?: number;
  position?: number;
  tabOrder?: number;
}

export interface TimerRow {
  kind: "Timer";
  name: string;
  interval?: number;
}

export type ComponentRow = PictureRow | LedRow | LabelRow | SliderRow | TimerRow;
