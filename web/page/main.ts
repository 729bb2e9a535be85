// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page's start-up. The core (the simulation and the layout rows, compiled to WebAssembly)
// builds the page through Form1, runs FormCreate and from then on gets the widgets' events.
//
// What tests and tools can rely on (see also web/README-notes.md):
// - every component's element has its component name as id (#AbLED5, #TrackBar1, #Image14,
//   #Label3); timers have no element;
// - window.aerisReady resolves to window.aeris once the page is built and first painted;
// - window.aeris.component(name) gives a widget or timer, e.g. component("Timer1").setStartGate(
//   () => false) makes the animation timer refuse its next start;
// - window.aeris.state() gives the simulation's eight integers; window.aeris.nextPaint() resolves
//   once pending repaints have reached the elements.
import { describeForScreenReaders } from "./Accessibility";
import { Form1 } from "./Form1";
import { pictureFromStored, type StoredPicture } from "./kinds/PictureBox";
import { kComicFamily, kSansFamily } from "./kinds/StandInFonts";
import { nextPaint } from "./Repaint";

interface Assets {
  wasm: string; // base64
  pictures: StoredPicture[];
}

interface Core {
  _aeris_build(): void;
  _aeris_event(component: number, code: number): void;
  _aeris_state(out: number): void;
  _malloc(bytes: number): number;
  _free(pointer: number): void;
  HEAP32: Int32Array;
}

declare function createAerisCore(options: object): Promise<Core>;

const kStateNames = [
  "StageIndex",
  "StageLevel",
  "Co2Ppm",
  "Co2Level",
  "HumidityPercent",
  "HumidityLevel",
  "DemandLevel",
  "FrameIndex",
] as const;

type SimulationState = Record<(typeof kStateNames)[number], number>;

export interface TestHooks {
  form: Form1;
  component: Form1["component"];
  state(): SimulationState;
  nextPaint(): Promise<void>;
}

declare global {
  interface Window {
    aeris?: TestHooks;
    aerisReady?: Promise<TestHooks>;
  }
}

function decodeBase64(text: string): Uint8Array {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

async function start(): Promise<TestHooks> {
  performance.mark("aeris-script");
  const assets = JSON.parse(document.getElementById("aeris-assets")!.textContent!) as Assets;
  const pictures = new Map(assets.pictures.map((stored) => [stored.name, pictureFromStored(stored)]));
  performance.mark("aeris-assets-read");
  // Labels measure their captions while the page is built, so the fonts must be ready first.
  const fonts = Promise.all([document.fonts.load(`bold 27px "${kComicFamily}"`), document.fonts.load(`11px "${kSansFamily}"`)]);

  fonts.then(() => performance.mark("aeris-fonts"));
  let core: Core | null = null;
  const form = new Form1(document.getElementById("Form1")!, pictures, (id, code) => core!._aeris_event(id, code));
  const wasmBinary = decodeBase64(assets.wasm);
  performance.mark("aeris-wasm-decoded");
  const [loaded] = await Promise.all([
    createAerisCore({ wasmBinary, page: form, locateFile: (path: string) => path }).then((c) => (performance.mark("aeris-wasm"), c)),
    fonts,
  ]);
  core = loaded;
  performance.mark("aeris-core-ready");
  core._aeris_build();
  performance.mark("aeris-built");
  describeForScreenReaders(form);

  const state = (): SimulationState => {
    const out = loaded._malloc(4 * kStateNames.length);
    loaded._aeris_state(out);
    const values = loaded.HEAP32.subarray(out / 4, out / 4 + kStateNames.length);
    const result = Object.fromEntries(kStateNames.map((name, i) => [name, values[i]!]));
    loaded._free(out);
    return result as SimulationState;
  };
  const hooks: TestHooks = { form, component: (name) => form.component(name), state, nextPaint };
  window.aeris = hooks;
  await nextPaint();
  performance.mark("aeris-first-paint");
  return hooks;
}

window.aerisReady = start();
window.aerisReady.catch((error: unknown) => {
  console.error(error);
  document.body.textContent = `The page could not start: ${String(error)}`;
});
