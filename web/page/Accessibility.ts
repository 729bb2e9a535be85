// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import type { Form1 } from "./Form1";
import { LedIndicator } from "./kinds/LedIndicator";
import { TextLabel } from "./kinds/TextLabel";
import { TrackBar } from "./kinds/TrackBar";

// What screen readers are to hear of one widget, as the core describes it (the same table as the
// desktop's): a slider with its value range and the reading that is its value text, the stage
// button with its lamps and its name and value for each number of lit lamps.
export interface Description {
  id: number;
  role: "Slider" | "Button" | "Reading";
  name: string;
  description: string;
  valueText?: number;
  minimum?: number;
  maximum?: number;
  step?: number;
  lamps?: number[];
  names?: string[];
  values?: string[];
}

// The description goes in a hidden element that alone describes the widget: a tool-tip's text
// would follow it otherwise, which the desktop's description does not have.
function describe(element: HTMLElement, description: string): void {
  const text = document.createElement("span");
  text.id = `${element.id}-description`;
  text.hidden = true;
  text.textContent = description;
  document.body.append(text);
  element.setAttribute("aria-describedby", text.id);
}

// Gives the described widgets their roles, names, descriptions and live values. A slider's value
// is the quantity that it sets (valueAt), its value text the reading that it drives. Called once
// the page is built.
export function describeForScreenReaders(
  form: Form1,
  descriptions: Description[],
  valueAt: (slider: number, position: number) => number,
): void {
  for (const d of descriptions) {
    const widget = form.componentAt(d.id);
    if (!(widget instanceof TrackBar || widget instanceof LedIndicator || widget instanceof TextLabel)) continue;
    widget.element.setAttribute("aria-label", d.name);
    describe(widget.element, d.description);
    if (d.role === "Slider" && widget instanceof TrackBar) describeSlider(widget, d, form.componentAt(d.valueText!), valueAt);
    else if (d.role === "Button" && widget instanceof LedIndicator) describeStageButton(form, widget, d);
    else if (d.role === "Reading") {
      widget.element.setAttribute("role", "status");
      widget.element.setAttribute("aria-live", "polite");
    }
  }
}

function describeSlider(
  slider: TrackBar,
  d: Description,
  reading: unknown,
  valueAt: (slider: number, position: number) => number,
): void {
  slider.element.setAttribute("aria-valuemin", String(d.minimum));
  slider.element.setAttribute("aria-valuemax", String(d.maximum));
  slider.element.dataset.step = String(d.step);
  if (!(reading instanceof TextLabel)) return;
  // The reading changes with every new position, and only then.
  const follow = (caption: string): void => {
    slider.element.setAttribute("aria-valuenow", String(valueAt(d.id, slider.position())));
    slider.element.setAttribute("aria-valuetext", caption);
  };
  follow(reading.caption());
  reading.captionListeners.push(follow);
}

// A button has no value of its own for screen readers: the stage follows its name.
function describeStageButton(form: Form1, button: LedIndicator, d: Description): void {
  button.element.setAttribute("role", "button");
  const lamps = (d.lamps ?? []).map((id) => form.componentAt(id)).filter((c) => c instanceof LedIndicator);
  const stageText = (): void => {
    const lit = lamps.filter((lamp) => lamp.isChecked()).length;
    button.element.setAttribute("aria-label", d.names![lit]!);
    button.element.dataset.value = d.values![lit]!;
  };
  stageText();
  for (const lamp of lamps) lamp.checkedListeners.push(stageText);
}
