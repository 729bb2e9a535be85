// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page's URL can start it in a state, e.g. ?co2=1500&humidity=70&stage=3, and choose how it
// shows: ?scale=1 (1:1 with scroll bars) or ?kiosk (the whole screen, back to the start after two
// minutes without input); ?room adds a simulated day that drives the sliders, with its trend below
// the window's area (?room=1440: at that time-lapse). A value that the page cannot take is ignored with one warning.
import type { ScaleMode } from "./Shell";

export interface StartRequest {
  co2?: number; // ppm
  humidity?: number; // percent
  stage?: number; // 1 to 3
  mode: ScaleMode;
  kiosk: boolean;
  room: boolean;
  roomTimeLapse?: number; // ?room=N: simulated seconds per second, 60 to 1440
}

// The inputs that a parameter sets, the range it takes and the simulation value that shows it.
export const kInputParameters = {
  co2: { min: 500, max: 2000, control: "TrackBar1", value: "Co2Ppm" },
  humidity: { min: 50, max: 80, control: "TrackBar2", value: "HumidityPercent" },
  stage: { min: 1, max: 3, control: "AbLED5", value: "StageLevel" },
} as const;

type InputName = keyof typeof kInputParameters;

export function readStartParameters(search: string, warn: (text: string) => void): StartRequest {
  const request: StartRequest = { mode: "fit", kiosk: false, room: false };
  let actualSize = false;
  for (const [name, value] of new URLSearchParams(search)) {
    const ignored = (why: string): void => warn(`aeris400: URL parameter "${name}=${value}" ignored: ${why}`);
    if (name in kInputParameters) {
      const { min, max } = kInputParameters[name as InputName];
      const number = /^\d{1,5}$/.test(value) ? Number(value) : NaN;
      if (Number.isNaN(number) || number < min || number > max) ignored(`a whole number from ${min} to ${max} is needed`);
      else request[name as InputName] = number;
    } else if (name === "scale") {
      if (value === "1") actualSize = true;
      else ignored('only "scale=1" (1:1) is known');
    } else if (name === "kiosk") {
      if (value === "" || value === "1") request.kiosk = true;
      else ignored('"kiosk" takes no value');
    } else if (name === "room") {
      const lapse = /^\d{1,5}$/.test(value) ? Number(value) : NaN;
      if (value === "") request.room = true;
      else if (lapse >= 60 && lapse <= 1440) [request.room, request.roomTimeLapse] = [true, lapse];
      else ignored('"room" takes no value or a time-lapse from 60 to 1440');
    } else {
      ignored("unknown parameter");
    }
  }
  request.mode = request.kiosk ? "kiosk" : actualSize ? "actual" : "fit";
  return request;
}

// What applying a request needs of the page: the sliders and the stage button, and the
// simulation's values to see what an input did.
export interface InputSide {
  slider(name: string): { min(): number; max(): number; step(target: number): void } | null;
  click(button: string): void;
  value(name: string): number;
}

// Applies the requested inputs as a person would: each slider is moved to the position whose
// reading comes nearest the value, with the change reported at each step as a drag does, and the
// stage button is clicked, one click at a time, until the switch shows the stage. Resolves once
// the last click is done.
export async function applyStartInput(request: StartRequest, page: InputSide): Promise<void> {
  for (const name of ["co2", "humidity"] as const) {
    const wanted = request[name];
    const { control, value } = kInputParameters[name];
    const slider = page.slider(control);
    if (wanted === undefined || slider === null) continue;
    let best = slider.min();
    let bestDistance = Infinity;
    const moveTo = (position: number): void => slider.step(position);
    for (let position = slider.min(); position <= slider.max(); ++position) {
      moveTo(position);
      const distance = Math.abs(page.value(value) - wanted);
      if (distance < bestDistance) [best, bestDistance] = [position, distance];
    }
    moveTo(best);
  }
  if (request.stage !== undefined) {
    const { max, control, value } = kInputParameters.stage;
    for (let clicks = 0; clicks < max && (clicks === 0 || page.value(value) !== request.stage); ++clicks) {
      page.click(control);
    }
  }
}
