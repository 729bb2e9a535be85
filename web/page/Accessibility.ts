// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
import type { Form1 } from "./Form1";
import { LedIndicator } from "./kinds/LedIndicator";
import { TextLabel } from "./kinds/TextLabel";
import { TrackBar } from "./kinds/TrackBar";

// In the page's language, German, as the window's own texts are.
const kSliders = [
  { slider: "TrackBar1", name: "CO2-Gehalt", reading: "Label1" },
  { slider: "TrackBar2", name: "Relative Luftfeuchte", reading: "Label6" },
];

const kReadings = [
  { label: "Label1", name: "CO2 am Sensor" },
  { label: "Label3", name: "CO2 in ppm" },
  { label: "Label5", name: "Luftfeuchte am Fühler" },
  { label: "Label6", name: "Luftfeuchte-Anzeige" },
  { label: "Label12", name: "Lüfterdrehzahl" },
];

const kStageButton = { button: "AbLED5", name: "Lüftungsstufe", lamps: ["AbLED2", "AbLED3", "AbLED4"] };

// Gives the sliders, the stage button and the readings the names, roles and live values that a
// screen reader announces. A slider's value text is the reading it drives (ppm, percent); the
// stage is the number of lit lamps on the pictured wall switch. Called once the page is built.
export function describeForScreenReaders(form: Form1): void {
  for (const { slider, name, reading } of kSliders) {
    const bar = form.component(slider);
    const label = form.component(reading);
    if (!(bar instanceof TrackBar) || !(label instanceof TextLabel)) continue;
    bar.element.setAttribute("aria-label", name);
    const follow = (caption: string): void => bar.element.setAttribute("aria-valuetext", caption);
    follow(label.caption());
    label.captionListeners.push(follow);
  }

  for (const { label, name } of kReadings) {
    const reading = form.component(label);
    if (!(reading instanceof TextLabel)) continue;
    reading.element.setAttribute("role", "status");
    reading.element.setAttribute("aria-live", "polite");
    reading.element.setAttribute("aria-label", name);
  }

  const button = form.component(kStageButton.button);
  const lamps = kStageButton.lamps.map((name) => form.component(name)).filter((c) => c instanceof LedIndicator);
  if (!(button instanceof LedIndicator)) return;
  button.element.setAttribute("role", "button");
  button.element.setAttribute("aria-label", kStageButton.name);
  // A button has no value of its own in ARIA: the stage is the first part of its description,
  // before the tool-tip's text.
  const value = document.createElement("span");
  value.id = `${button.element.id}-value`;
  value.hidden = true;
  document.body.append(value);
  const describedBy = button.element.getAttribute("aria-describedby");
  button.element.setAttribute("aria-describedby", describedBy === null ? value.id : `${value.id} ${describedBy}`);
  const stageText = (): void => {
    const lit = lamps.filter((lamp) => lamp.isChecked()).length;
    const text = lit === 0 ? "noch keine Stufe gewählt" : `Stufe ${lit} von 3`;
    value.textContent = text;
    button.element.dataset.value = text;
  };
  stageText();
  for (const lamp of lamps) lamp.checkedListeners.push(stageText);
}
