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
//   once pending repaints have reached the elements;
// - window.aeris.kiosk is the idle return of kiosk mode (null without ?kiosk);
// - window.aeris.room is the room's trend (null until ?room or the "Tag" button starts it).
import { decodeBase64 } from "./Base64";
import { Form1 } from "./Form1";
import { outlineFaintLabels } from "./HighContrast";
import { LedIndicator } from "./kinds/LedIndicator";
import type { Picture } from "./kinds/PictureBox";
import { TrackBar } from "./kinds/TrackBar";
import { nextPaint, paintNow } from "./Repaint";
import { RoomTrend, type RoomCore } from "./RoomTrend";
import { AreaFitter, KioskIdle, connectScaleButton, reserveBelow } from "./Shell";
import { applyStartInput, readStartParameters } from "./StartParameters";
import { bindCore, type WidgetExports } from "./WidgetCore";

// A picture whose first rendering stands in the page as an image element of this id.
type StoredPicture = Picture & { earlyImage?: string };

interface Assets {
  wasm: string; // base64
  pictures: StoredPicture[];
}

interface Core extends WidgetExports, RoomCore {
  _aeris_build(): void;
  _aeris_rgb(colour: number): number;
  _aeris_next_focus(component: number, backwards: number): number;
  _aeris_slider_value(component: number, position: number): number;
  _aeris_describe(): void;
  _aeris_state(out: number): void;
  _aeris_trace_deliveries(): void;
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
  // From now on form.deliveries names each handler that runs, in order.
  traceDeliveries(): void;
  nextPaint(): Promise<void>;
  fitter: AreaFitter;
  kiosk: KioskIdle | null;
  room: RoomTrend | null;
}

declare global {
  interface Window {
    aeris?: TestHooks;
    aerisReady?: Promise<TestHooks>;
    aerisOnFirstPaint?: () => void;
    aerisStart?: (started: Promise<TestHooks>) => void; // set by early.ts
  }
}

// The built-in fonts were added from the head, so that the start state in the markup shows in
// them; labels measure their captions in them once they are loaded.
function loadFonts(): Promise<unknown> {
  return Promise.all([...document.fonts].map((face) => face.load()));
}

// The core, compiled and started at once from its bytes, so that the page can be built in the
// same task that read it and the first frame shows it whole.
function startCore(wasm: string, page: Form1): Core | Promise<Core> {
  const module = { wasmBinary: decodeBase64(wasm), page, locateFile: (path: string) => path };
  const ready = createAerisCore(module);
  return (module as { calledRun?: boolean }).calledRun === true ? (module as unknown as Core) : ready;
}

// The photo is in the markup's start state as an image that started decoding while the page was
// parsed: decoding it is the longest step before the first frame, and it needs nothing from the
// rest. Its widget shows the same image, so the core's first frame finds it decoded.
function takeEarlyImages(pictures: StoredPicture[]): Promise<unknown> {
  const decoded: Array<Promise<unknown>> = [];
  for (const picture of pictures) {
    if (picture.earlyImage === undefined) continue;
    const image = document.getElementById(picture.earlyImage) as HTMLImageElement;
    picture.x1 = image.src;
    decoded.push(image.decode().catch(() => undefined));
  }
  return Promise.all(decoded);
}

// The start is cut into a few tasks, so that none holds the main thread for long: reading the
// assets, compiling the core, building the window and taking over, what does not show. The build
// and the takeover share one task: a paint pass between the two would write to the window while
// it is still outside the document, and the first slider could not take the focus there.
function nextTask(): Promise<void> {
  const scheduler = (globalThis as { scheduler?: { yield?: () => Promise<void> } }).scheduler;
  return scheduler?.yield?.() ?? new Promise((resolve) => setTimeout(resolve));
}

async function start(): Promise<TestHooks> {
  performance.mark("aeris-script");
  const request = readStartParameters(location.search, (text) => console.warn(text));
  const assets = JSON.parse(document.getElementById("aeris-assets")!.textContent!) as Assets;
  const decoding = takeEarlyImages(assets.pictures);
  const pictures = new Map(assets.pictures.map((picture) => [picture.name, picture]));
  const fontsLoading = loadFonts();
  performance.mark("aeris-assets-read");
  await nextTask();

  // The core builds the window anew beside the start state in the markup and takes its place in
  // the same task as its first paint, so no frame shows anything between the two.
  let core: Core | null = null;
  const markup = document.getElementById("Form1")!;
  const client = document.createElement("div");
  client.id = "Form1";
  client.hidden = true;
  const form = new Form1(client, pictures, {
    rgb: (colour) => core!._aeris_rgb(colour),
    nextFocus: (id, backwards) => core!._aeris_next_focus(id, backwards ? 1 : 0),
    sliderValue: (id, position) => core!._aeris_slider_value(id, position),
  });
  const started = startCore(assets.wasm, form);
  const loaded = started instanceof Promise ? await started : started;
  await fontsLoading;
  await nextTask();
  core = loaded;
  bindCore(core);
  performance.mark("aeris-core-ready");
  core._aeris_build();
  performance.mark("aeris-built");
  const fitter = new AreaFitter(form.client, request.mode);
  fitter.fit();

  const state = (): SimulationState => {
    const out = loaded._malloc(4 * kStateNames.length);
    loaded._aeris_state(out);
    const values = loaded.HEAP32.subarray(out / 4, out / 4 + kStateNames.length);
    const result = Object.fromEntries(kStateNames.map((name, i) => [name, values[i]!]));
    loaded._free(out);
    return result as SimulationState;
  };
  const inputApplied = applyStartInput(request, {
    slider: (name) => {
      const slider = form.component(name);
      return slider instanceof TrackBar ? slider : null;
    },
    click: (name) => {
      const button = form.component(name);
      if (button instanceof LedIndicator) button.click();
    },
    value: (name) => state()[name as keyof SimulationState],
  });
  const hooks: TestHooks = {
    form,
    component: (name) => form.component(name),
    state,
    traceDeliveries: () => loaded._aeris_trace_deliveries(),
    nextPaint,
    fitter,
    kiosk: null,
    room: null,
  };
  window.aeris = hooks;
  markup.replaceWith(client);
  paintNow();
  performance.mark("aeris-first-paint");
  // What screen readers hear is part of the start state that the markup carries.
  loaded._aeris_describe();
  // The build takes the start state for the markup here (web/tools/prerender.mjs).
  window.aerisOnFirstPaint?.();
  await nextTask();
  // What does not show waits until the window has been painted.
  outlineFaintLabels([...form.client.querySelectorAll<HTMLElement>(".label")]);
  document.getElementById("aeris-caption")!.textContent = document.title;
  connectScaleButton(document.getElementById("aeris-scale") as HTMLButtonElement, fitter);
  if (request.kiosk) hooks.kiosk = new KioskIdle();
  const roomButton = document.getElementById("aeris-room-toggle") as HTMLButtonElement;
  roomButton.style.visibility = "";
  const showRoom = (): void => {
    hooks.room = startRoom(loaded, fitter, request.roomTimeLapse ?? 0);
    roomButton.setAttribute("aria-pressed", "true");
  };
  if (request.room) showRoom();
  // On: the day starts at midnight on the page as it is, and the address keeps it. Off: the page starts anew
  // without the room, as it was before.
  roomButton.addEventListener("click", () => {
    const url = new URL(location.href);
    if (hooks.room === null) {
      url.searchParams.set("room", "");
      history.replaceState(history.state, "", url.href.replace(/room=(&|$)/, "room$1"));
      showRoom();
    } else {
      url.searchParams.delete("room");
      location.replace(url);
    }
  });
  void form.errorBox;
  await inputApplied;
  await decoding;
  // On a screen with more device pixels the sharper renderings are in place before tests look.
  await Promise.all(form.pictureBoxes().map((picture) => picture.renderingsReady()));
  return hooks;
}

// The trend below the window's area: fitted, it keeps a band at the bottom of the viewport that
// the area is fitted above; at 1:1 it follows the area on the scrolling page.
function startRoom(core: Core, fitter: AreaFitter, timeLapse: number): RoomTrend {
  const trend = new RoomTrend(core);
  (core as unknown as { room: RoomTrend }).room = trend;
  document.getElementById("aeris-main")!.after(trend.element);
  document.documentElement.classList.add("aeris-room");
  trend.start(timeLapse); // 0: the core's default
  const kChrome = 64; // the heading and the controls above the canvas
  const layOut = (): void => {
    const canvas = trend.element.querySelector("canvas")!;
    const aspect = canvas.width / canvas.height;
    const width = Math.min(canvas.width, innerWidth - 16, Math.max(160, innerHeight * 0.42 - kChrome) * aspect);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${width / aspect}px`;
    const fitted = fitter.mode() !== "actual";
    const height = fitted ? Math.ceil(trend.element.getBoundingClientRect().height) : 0;
    document.documentElement.style.setProperty("--aeris-room-height", `${height}px`);
    reserveBelow(height);
    fitter.fit();
  };
  window.addEventListener("resize", layOut);
  document.getElementById("aeris-scale")!.addEventListener("click", layOut);
  layOut();
  return trend;
}

const started = start();
window.aerisStart?.(started);
window.aerisReady = started;
started.catch((error: unknown) => {
  console.error(error);
  document.body.textContent = `The page could not start: ${String(error)}`;
});
