// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { markDirty, type Paintable } from "../Repaint";
import type { StandInFont } from "../Rows";
import { kSansFamily, standInFont, textSize } from "../StandInFonts";
import { clBtnFace, clWindowText, resolveColour, type TColor } from "./SystemColours";

// One line of text drawn from the top-left corner on a filled rectangle, cut at its edges. An
// auto-sized label takes the size of its text whenever the text or the font changes, keeping its
// top-left corner; the strip that a shrinking label gives up shows what lies beneath again.
export class TextLabel implements Paintable {
  readonly element: HTMLElement;
  // Told of every new caption after it is stored (a slider's value text follows its reading).
  readonly captionListeners: Array<(caption: string) => void> = [];

  private captionValue = "";
  private colorValue: TColor = clBtnFace;
  private fontColorValue: TColor = clWindowText;
  private fontValue = `11px "${kSansFamily}"`; // until the window's font is set
  private autoSizeValue = true;
  private widthValue = 0;
  private heightValue = 0;
  // The caption or font changed since the auto-size was last taken. Measuring waits until the
  // size is asked for or painted, so a label built with several settings measures once.
  private sizeStale = false;

  constructor(element: HTMLElement) {
    this.element = element;
    this.element.classList.add("label");
    markDirty(this);
  }

  caption(): string {
    return this.captionValue;
  }
  setCaption(text: string): void {
    if (this.captionValue === text) return;
    this.captionValue = text;
    this.adjustToCaption();
    markDirty(this);
    for (const listener of this.captionListeners) listener(text);
  }

  color(): TColor {
    return this.colorValue;
  }
  setColor(background: TColor): void {
    if (this.colorValue === background) return;
    this.colorValue = background;
    markDirty(this);
  }

  fontColor(): TColor {
    return this.fontColorValue;
  }
  setFontColor(colour: TColor): void {
    if (this.fontColorValue === colour) return;
    this.fontColorValue = colour;
    markDirty(this);
  }

  font(): string {
    return this.fontValue;
  }
  // The built-in font standing in for the stored one; its colour is the label's font colour.
  setFont(stored: StandInFont): void {
    const font = standInFont(stored);
    if (this.fontValue !== font) {
      this.fontValue = font;
      this.adjustToCaption();
      markDirty(this);
    }
    this.setFontColor(stored.color);
  }

  autoSize(): boolean {
    return this.autoSizeValue;
  }
  setAutoSize(on: boolean): void {
    if (this.autoSizeValue === on) return;
    this.takeSizeOfCaption(); // a size due from an earlier change stays
    this.autoSizeValue = on;
    this.adjustToCaption();
  }

  width(): number {
    this.takeSizeOfCaption();
    return this.widthValue;
  }
  height(): number {
    this.takeSizeOfCaption();
    return this.heightValue;
  }
  setSize(width: number, height: number): void {
    this.sizeStale = false;
    if (this.widthValue === width && this.heightValue === height) return;
    this.widthValue = width;
    this.heightValue = height;
    markDirty(this);
  }

  // Takes the size of the caption, if auto-sized, by the time it is asked for or painted. Only
  // the size changes, never the corner.
  adjustToCaption(): void {
    if (!this.autoSizeValue) return;
    this.sizeStale = true;
    markDirty(this);
  }

  // The repaint that the change asked for is still pending, so it writes the new size.
  private takeSizeOfCaption(): void {
    if (!this.sizeStale) return;
    this.sizeStale = false;
    const size = textSize(this.captionValue, this.fontValue);
    this.widthValue = size.width;
    this.heightValue = size.height;
  }

  paint(): void {
    this.takeSizeOfCaption();
    const style = this.element.style;
    style.width = `${this.widthValue}px`;
    style.height = `${this.heightValue}px`;
    style.background = resolveColour(this.colorValue);
    style.color = resolveColour(this.fontColorValue);
    style.font = this.fontValue;
    this.element.textContent = this.captionValue;
  }
}
