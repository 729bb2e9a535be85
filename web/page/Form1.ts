// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import { ErrorBox } from "./ErrorBox";
import { IntervalTimer } from "./kinds/IntervalTimer";
import { LedIndicator, LedMode } from "./kinds/LedIndicator";
import { PictureBox, type Picture } from "./kinds/PictureBox";
import { resolveColour, useCoreColours, type TColor } from "./kinds/SystemColours";
import { TextLabel } from "./kinds/TextLabel";
import { TrackBar } from "./kinds/TrackBar";
import { afterNextWrites } from "./Repaint";
import { describeForScreenReaders } from "./Accessibility";
import {
  type ComponentRow,
  type FormRow,
  type LabelRow,
  type LabelSettings,
  type LedRow,
  type LedSettings,
  type PictureRow,
  type PictureSettings,
  type Place,
  type SliderRow,
  type SliderSettings,
  type TimerRow,
  type TimerSettings,
} from "./Rows";

export type Component = PictureBox | LedIndicator | TextLabel | TrackBar | IntervalTimer;

// What the page asks of the core, by component numbers.
export interface CoreCalls {
  rgb(colour: TColor): number; // 0xRRGGBB
  nextFocus(component: number, backwards: boolean): number; // from -1: none has the focus
  sliderValue(component: number, position: number): number;
}

// One setter per setting of a kind: a setting that the rows gain fails the page's build until
// its kind's table takes it.
type Setters<Settings, Widget> = { [Key in keyof Settings]-?: (widget: Widget, value: NonNullable<Settings[Key]>) => void };

// Applies a row's settings in the order of its keys, which is the order in which the core wrote
// them: the kind's stored order. The kind, name and place are not settings.
function applySettings<Settings, Widget>(widget: Widget, row: object, setters: Setters<Settings, Widget>): void {
  const byName = setters as Record<string, ((widget: Widget, value: unknown) => void) | undefined>;
  for (const [key, value] of Object.entries(row)) byName[key]?.(widget, value);
}

const kLedSetters: Setters<LedSettings, LedIndicator> = {
  cursor: (led, cursor) => (led.element.style.cursor = cursor === "crHandPoint" ? "pointer" : ""),
  hint: (led, hint) => led.setHint(hint),
  showHint: (led, show) => led.setShowHint(show),
  ledColorOn: (led, colour) => led.setColorOn(colour),
  ledColorOff: (led, colour) => led.setColorOff(colour),
  ledWidth: (led, pixels) => led.setLampWidth(pixels),
  ledHeight: (led, pixels) => led.setLampHeight(pixels),
  spacing: (led, pixels) => led.setSpacing(pixels),
  checked: (led, checked) => led.setChecked(checked),
  statusInt: (led, status) => led.setStatusInt(status),
  mode: (led, mode) => led.setMode(mode === "mButton" ? LedMode.Button : LedMode.Indicator),
};

const kLabelSetters: Setters<LabelSettings, TextLabel> = {
  autoSize: (label, on) => label.setAutoSize(on),
  caption: (label, caption) => label.setCaption(caption),
  color: (label, colour) => label.setColor(colour),
  font: (label, font) => label.setFont(font),
};

// The tab order is the core's (nextFocus).
const kSliderSetters: Setters<SliderSettings, TrackBar> = {
  max: (slider, max) => slider.setMax(max),
  min: (slider, min) => slider.setMin(min),
  position: (slider, position) => slider.setPosition(position),
  tabOrder: () => {},
};

const kTimerSetters: Setters<TimerSettings, IntervalTimer> = {
  interval: (timer, milliseconds) => timer.setInterval(milliseconds),
};

// What the core calls on the page: it builds the page from the layout rows, carries out the widget
// operations on the kinds that keep their state on the page and has errors shown. Components are
// known by their index in creation order.
export interface PageSide {
  form(row: string): void;
  create(id: number, row: string): void;
  built(): void;
  show(): void;
  setCaption(id: number, text: string): void;
  setFontColor(id: number, colour: TColor): void;
  setVisible(id: number, visible: boolean): void;
  sliderReported(id: number): void;
  showHandlerError(text: string): void;
  describe(descriptions: string): void;
  delivered(event: string): void;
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
  private readonly places: Place[] = []; // of every widget, for the extent of the client area
  private formRow: FormRow | null = null;

  constructor(
    client: HTMLElement,
    private readonly pictures: ReadonlyMap<string, Picture>,
    private readonly core: CoreCalls,
  ) {
    this.client = client;
    useCoreColours((colour) => core.rgb(colour));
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
        this.components[id] = this.createLed(id, row);
        break;
      case "Label":
        this.components[id] = this.createLabel(row);
        break;
      case "Slider":
        this.components[id] = this.createSlider(id, row);
        break;
      case "Timer":
        this.components[id] = this.createTimer(id, row);
        break;
    }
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
  }

  // The first slider takes the focus in the first paint pass: focusing needs the page laid out,
  // and laid out before the widgets' first writes it would be laid out twice before it shows.
  show(): void {
    this.client.hidden = false;
    afterNextWrites(() => this.firstInTabOrder().element.focus({ preventScroll: true }));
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
    applySettings(picture, row, this.pictureSetters);
    picture.element.setAttribute("aria-hidden", "true");
    return picture;
  }

  private readonly pictureSetters: Setters<PictureSettings, PictureBox> = {
    picture: (picture, file) => {
      const source = this.pictures.get(file);
      if (source === undefined) throw new Error(`The page has no picture ${file}`);
      picture.setPicture(source);
    },
    visible: (picture, visible) => picture.setShown(visible),
  };

  private createLed(id: number, row: LedRow): LedIndicator {
    const led = new LedIndicator(document.createElement("div"), id);
    this.place(led.element, row);
    led.setHeight(row.height);
    applySettings(led, row, kLedSetters);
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
    applySettings(label, row, kLabelSetters);
    return label;
  }

  private createSlider(id: number, row: SliderRow): TrackBar {
    const slider = new TrackBar(document.createElement("div"), id);
    this.place(slider.element, row);
    slider.setSize(row.width, row.height);
    applySettings(slider, row, kSliderSetters);
    return slider;
  }

  private createTimer(id: number, row: TimerRow): IntervalTimer {
    const timer = new IntervalTimer(id);
    applySettings(timer, row, kTimerSetters);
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
  setVisible(id: number, visible: boolean): void {
    (this.components[id] as PictureBox).setShown(visible);
  }
  sliderReported(id: number): void {
    (this.components[id] as TrackBar).reported();
  }

  // The core gives the whole text, its full stop included.
  showHandlerError(text: string): void {
    this.errorBox.show(text);
  }

  // Once the core traces its handler calls (tests only), their names as "AbLED5.OnClick".
  readonly deliveries: string[] = [];
  delivered(event: string): void {
    this.deliveries.push(event);
  }

  describe(descriptions: string): void {
    describeForScreenReaders(this, JSON.parse(descriptions), (id, position) => this.core.sliderValue(id, position));
  }

  componentAt(id: number): Component | undefined {
    return this.components[id];
  }

  /*********************
   *  KEYBOARD FOCUS
   *********************/

  // Tab and Shift+Tab move the focus round the core's tab cycle of the sliders; from the last one
  // forwards, or the first one backwards, the browser moves it on to the page's own controls and
  // out of the page, so that a page in a frame does not keep the focus. No other widget takes it.
  private tabKey(event: KeyboardEvent): void {
    if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey || this.box?.isOpen()) return;
    const current = this.components.findIndex((component) => component instanceof TrackBar && component.hasFocus());
    if (current < 0) return;
    const next = this.core.nextFocus(current, event.shiftKey);
    if (next === this.core.nextFocus(-1, event.shiftKey)) return; // the cycle would start again
    event.preventDefault();
    (this.components[next] as TrackBar).element.focus({ preventScroll: false });
  }

  private firstInTabOrder(): TrackBar {
    return this.components[this.core.nextFocus(-1, false)] as TrackBar;
  }

  // Only when nothing on the page has the focus: the page in a frame may be entered by Shift+Tab
  // onto its own controls.
  private focusFirstIfNone(): void {
    queueMicrotask(() => {
      if (this.box?.isOpen()) return;
      if (document.activeElement !== null && document.activeElement !== document.body) return;
      this.firstInTabOrder().element.focus({ preventScroll: true });
    });
  }
}
