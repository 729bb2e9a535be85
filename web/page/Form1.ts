// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { ErrorBox } from "./ErrorBox";
import { IntervalTimer, TimerRefused } from "./kinds/IntervalTimer";
import { LedIndicator, LedMode } from "./kinds/LedIndicator";
import { PictureBox, type Picture } from "./kinds/PictureBox";
import { resolveColour, type TColor } from "./kinds/SystemColours";
import { TextLabel } from "./kinds/TextLabel";
import { TrackBar } from "./kinds/TrackBar";
import { afterNextWrites } from "./Repaint";
import type { ComponentRow, FormRow, LabelRow, LedRow, PictureRow, Place, SliderRow, TimerRow } from "./Rows";

export type Component = PictureBox | LedIndicator | TextLabel | TrackBar | IntervalTimer;

// What the core calls on the page: it builds the page from the layout rows, carries out the eight
// widget operations and has errors shown. Components are known by their index in creation order.
export interface PageSide {
  form(row: string): void;
  create(id: number, row: string): void;
  connect(id: number, event: string, code: number): void;
  built(): void;
  show(): void;
  setCaption(id: number, text: string): void;
  setFontColor(id: number, colour: TColor): void;
  setLedColorOn(id: number, colour: TColor): void;
  setLedColorOff(id: number, colour: TColor): void;
  setChecked(id: number, checked: boolean): void;
  setVisible(id: number, visible: boolean): void;
  setInterval(id: number, milliseconds: number): boolean; // false: the timer refused to start
  position(id: number): number;
  showHandlerError(message: string): void;
}

// The program file's name, which titles the error boxes, as the desktop's task bar names it.
export const kTaskBarTitle = "aeris400";

// The one window of the program as a page. The client area's origin is the page's top-left
// corner and one layout pixel is one CSS pixel; the widgets lie in it in creation order, which is
// also their stacking order.
export class Form1 implements PageSide {
  readonly client: HTMLElement;
  private box: ErrorBox | null = null;
  private readonly components: Component[] = [];
  private readonly names: string[] = [];
  private readonly tabOrder: Array<{ order: number; slider: TrackBar }> = [];
  private readonly places: Place[] = []; // of every widget, for the extent of the client area
  private formRow: FormRow | null = null;

  constructor(
    client: HTMLElement,
    private readonly pictures: ReadonlyMap<string, Picture>,
    private readonly deliver: (id: number, code: number) => void,
  ) {
    this.client = client;
    // A press on anything but a slider neither takes the focus from the slider that has it nor
    // starts a text selection, and there is no context menu: only the sliders take the focus.
    client.addEventListener("mousedown", (e) => {
      if (!(e.target instanceof Element) || e.target.closest(".slider") === null) e.preventDefault();
    });
    client.addEventListener("contextmenu", (e) => e.preventDefault());
    window.addEventListener("keydown", (e) => this.tabKey(e));
    // When the page becomes active and no slider has the focus, the first one in tab order takes it.
    window.addEventListener("focus", () => this.focusFirstIfNone());
  }

  // Made when first needed (or once the page shows), so that it costs the start nothing.
  get errorBox(): ErrorBox {
    this.box ??= new ErrorBox(kTaskBarTitle);
    return this.box;
  }

  pictureBoxes(): PictureBox[] {
    return this.components.filter((component) => component instanceof PictureBox);
  }

  component(name: string): Component | undefined {
    const index = this.names.indexOf(name);
    return index < 0 ? undefined : this.components[index];
  }

  /*********************
   *  BUILDING
   *********************/

  form(json: string): void {
    const row = JSON.parse(json) as FormRow;
    this.formRow = row;
    document.title = row.caption;
    document.documentElement.style.background = resolveColour(row.color);
  }

  create(id: number, json: string): void {
    const row = JSON.parse(json) as ComponentRow;
    this.names[id] = row.name;
    switch (row.kind) {
      case "Picture":
        this.components[id] = this.createPicture(row);
        break;
      case "Led":
        this.components[id] = this.createLed(row);
        break;
      case "Label":
        this.components[id] = this.createLabel(row);
        break;
      case "Slider":
        this.components[id] = this.createSlider(row);
        break;
      case "Timer":
        this.components[id] = this.createTimer(row);
        break;
    }
  }

  connect(id: number, event: string, code: number): void {
    const run = (): void => this.deliver(id, code);
    const component = this.components[id];
    if (event === "OnChange" && component instanceof TrackBar) component.onChange = run;
    else if (event === "OnMouseDown" && component instanceof LedIndicator) component.onMouseDown = run;
    else if (event === "OnClick" && component instanceof LedIndicator) component.onClick = run;
    else if (event === "OnMouseUp" && component instanceof LedIndicator) component.onMouseUp = run;
    else if (event === "OnTimer" && component instanceof IntervalTimer) component.setOnTimer(run); // starts the countdown
    else throw new Error(`No event ${event} on ${this.names[id]}`);
  }

  // Every component exists: the labels take the size of their captions, and the client area
  // takes the extent of the widgets, beyond which the page shows the window colour. The page
  // scrolls exactly when the viewport is smaller than that extent.
  built(): void {
    for (const component of this.components) {
      if (component instanceof TextLabel) component.adjustToCaption();
    }
    const right = Math.max(...this.places.map((place) => place.left + place.width));
    const bottom = Math.max(...this.places.map((place) => place.top + place.height));
    this.client.style.width = `${right}px`;
    this.client.style.height = `${bottom}px`;
    this.tabOrder.sort((a, b) => a.order - b.order);
  }

  // The first slider takes the focus in the first paint pass: focusing needs the page laid out,
  // and laid out before the widgets' first writes it would be laid out twice before it shows.
  show(): void {
    this.client.hidden = false;
    afterNextWrites(() => this.tabOrder[0]?.slider.element.focus({ preventScroll: true }));
  }

  private place(element: HTMLElement, row: Place & { name: string }): void {
    this.places.push(row);
    element.id = row.name;
    element.classList.add("widget");
    element.style.left = `${row.left}px`;
    element.style.top = `${row.top}px`;
    element.style.width = `${row.width}px`;
    element.style.height = `${row.height}px`;
    // Placed at the top of the stacking order, as each new component is.
    this.client.append(element);
  }

  // Each kind applies its stored settings in the order in which the layout stores them, each with
  // the same effect as a change at run time.
  private createPicture(row: PictureRow): PictureBox {
    const picture = new PictureBox(document.createElement("div"));
    this.place(picture.element, row);
    const source = this.pictures.get(row.picture);
    if (source === undefined) throw new Error(`The page has no picture ${row.picture}`);
    picture.setPicture(source);
    if (row.visible !== undefined) picture.setShown(row.visible);
    picture.element.setAttribute("aria-hidden", "true");
    return picture;
  }

  private createLed(row: LedRow): LedIndicator {
    const led = new LedIndicator(document.createElement("div"));
    this.place(led.element, row);
    led.setHeight(row.height);
    if (row.cursor === "crHandPoint") led.element.style.cursor = "pointer";
    if (row.hint !== undefined) led.setHint(row.hint);
    if (row.showHint !== undefined) led.setShowHint(row.showHint);
    if (row.ledColorOn !== undefined) led.setColorOn(row.ledColorOn);
    if (row.ledColorOff !== undefined) led.setColorOff(row.ledColorOff);
    if (row.ledWidth !== undefined) led.setLampWidth(row.ledWidth);
    if (row.ledHeight !== undefined) led.setLampHeight(row.ledHeight);
    if (row.spacing !== undefined) led.setSpacing(row.spacing);
    if (row.checked !== undefined) led.setChecked(row.checked);
    if (row.statusInt !== undefined) led.setStatusInt(row.statusInt);
    if (row.mode !== undefined) led.setMode(row.mode === "mButton" ? LedMode.Button : LedMode.Indicator);
    return led;
  }

  // A label without a font or colour of its own takes the window's.
  private createLabel(row: LabelRow): TextLabel {
    const label = new TextLabel(document.createElement("div"));
    this.place(label.element, row);
    const form = this.formRow!;
    label.setColor(form.color);
    label.setFont(form.font);
    label.setSize(row.width, row.height);
    if (row.autoSize !== undefined) label.setAutoSize(row.autoSize);
    if (row.caption !== undefined) label.setCaption(row.caption);
    if (row.color !== undefined) label.setColor(row.color);
    if (row.font !== undefined) label.setFont(row.font);
    return label;
  }

  private createSlider(row: SliderRow): TrackBar {
    const slider = new TrackBar(document.createElement("div"));
    this.place(slider.element, row);
    slider.setSize(row.width, row.height);
    if (row.max !== undefined) slider.setMax(row.max);
    if (row.min !== undefined) slider.setMin(row.min);
    if (row.position !== undefined) slider.setPosition(row.position);
    if (row.tabOrder !== undefined) this.tabOrder.push({ order: row.tabOrder, slider });
    return slider;
  }

  private createTimer(row: TimerRow): IntervalTimer {
    const timer = new IntervalTimer();
    if (row.interval !== undefined) timer.setInterval(row.interval);
    return timer;
  }

  /*********************
   *  WIDGET OPERATIONS
   *********************/

  setCaption(id: number, text: string): void {
    (this.components[id] as TextLabel).setCaption(text);
  }
  setFontColor(id: number, colour: TColor): void {
    (this.components[id] as TextLabel).setFontColor(colour >>> 0);
  }
  setLedColorOn(id: number, colour: TColor): void {
    (this.components[id] as LedIndicator).setColorOn(colour >>> 0);
  }
  setLedColorOff(id: number, colour: TColor): void {
    (this.components[id] as LedIndicator).setColorOff(colour >>> 0);
  }
  setChecked(id: number, checked: boolean): void {
    (this.components[id] as LedIndicator).setChecked(checked);
  }
  setVisible(id: number, visible: boolean): void {
    (this.components[id] as PictureBox).setShown(visible);
  }
  setInterval(id: number, milliseconds: number): boolean {
    try {
      (this.components[id] as IntervalTimer).setInterval(milliseconds >>> 0);
      return true;
    } catch (error) {
      if (error instanceof TimerRefused) return false;
      throw error;
    }
  }
  position(id: number): number {
    return (this.components[id] as TrackBar).position();
  }

  showHandlerError(message: string): void {
    this.errorBox.show(`${message}.`);
  }

  /*********************
   *  KEYBOARD FOCUS
   *********************/

  // Tab and Shift+Tab move the focus between the sliders in their tab order; from the last one
  // forwards, or the first one backwards, the browser moves it on to the page's own controls and
  // out of the page, so that a page in a frame does not keep the focus. No other widget takes it.
  private tabKey(event: KeyboardEvent): void {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || this.box?.isOpen()) return;
    const count = this.tabOrder.length;
    const current = this.tabOrder.findIndex((entry) => entry.slider.hasFocus());
    const next = current + (event.shiftKey ? -1 : 1);
    if (current < 0 || next < 0 || next >= count) return;
    event.preventDefault();
    this.tabOrder[next]!.slider.element.focus({ preventScroll: false });
  }

  // Only when nothing on the page has the focus: the page in a frame may be entered by Shift+Tab
  // onto its own controls.
  private focusFirstIfNone(): void {
    queueMicrotask(() => {
      if (this.box?.isOpen()) return;
      if (document.activeElement !== null && document.activeElement !== document.body) return;
      this.tabOrder[0]?.slider.element.focus({ preventScroll: true });
    });
  }
}
