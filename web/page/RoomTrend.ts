// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The room's trend on the page (?room): the core runs the simulated home, moves the sliders and
// clicks the wall switch, and hands over the trend's shapes; this module is the room timer's clock
// and draws what it is given. The frame (bands, scales, marks) is kept and redrawn under each
// repaint, which clears only the rectangle that the core names: a new sample's strip.

export interface RoomCore {
  _aeris_room_start(timeLapse: number): number;
  _aeris_room_tick(): number;
  _aeris_room_set_time_lapse(timeLapse: number): void;
  _aeris_room_set_paused(paused: boolean): void;
  _aeris_room_restart(): void;
  _aeris_room_csv(): void;
}

type Box = [x: number, y: number, w: number, h: number, fill: string];
type Line = [x1: number, y1: number, x2: number, y2: number, width: number, colour: string];
type Text = [x: number, y: number, pixelSize: number, text: string, colour: string, bold: boolean, align: -1 | 0 | 1];
interface Shapes {
  boxes: Box[];
  lines: Line[];
  texts: Text[];
}
type Rect = [x: number, y: number, w: number, h: number];

interface Started {
  title: string;
  label: string;
  speed: string;
  pause: string;
  resume: string;
  restart: string;
  csv: string;
  csvName: string;
  lapses: number[];
  lapse: number;
  width: number;
  height: number;
  frame: Shapes;
}

interface Repaint {
  rect: Rect;
  shapes: Shapes;
  samples: number;
  clock: string;
}

const kAlign = { [-1]: "left", 0: "center", 1: "right" } as const;

function draw(context: CanvasRenderingContext2D, shapes: Shapes): void {
  for (const [x, y, w, h, fill] of shapes.boxes) {
    context.fillStyle = fill;
    context.fillRect(x, y, w, h);
  }
  context.lineCap = "round";
  for (const [x1, y1, x2, y2, width, colour] of shapes.lines) {
    context.strokeStyle = colour;
    context.lineWidth = width;
    context.beginPath();
    context.moveTo(x1, y1);
    context.lineTo(x2, y2);
    context.stroke();
  }
  context.textBaseline = "alphabetic";
  for (const [x, y, pixelSize, text, colour, bold, align] of shapes.texts) {
    context.font = `${bold ? "bold " : ""}${pixelSize}px "Aeris Sans", "Liberation Sans", sans-serif`;
    context.fillStyle = colour;
    context.textAlign = kAlign[align];
    context.fillText(text, x, y);
  }
}

export class RoomTrend {
  readonly element: HTMLElement;
  // For tests: the rectangles repainted so far (trend pixels), the samples drawn, the last CSV.
  readonly repaints: Rect[] = [];
  samples = 0;
  clock = "";
  lastCsv: string | null = null;
  private canvas: HTMLCanvasElement | null = null;
  private context: CanvasRenderingContext2D | null = null;
  private frame: Shapes = { boxes: [], lines: [], texts: [] };
  private size = { width: 0, height: 0 };
  private handle: ReturnType<typeof setTimeout> | null = null;
  private paused = false;
  private pauseButton: HTMLButtonElement | null = null;
  private texts: Started | null = null;

  constructor(private readonly core: RoomCore) {
    this.element = document.createElement("section");
    this.element.id = "aeris-room";
  }

  // Starts the day; the core calls started() and repaint() before this returns.
  start(timeLapse: number): void {
    this.schedule(this.core._aeris_room_start(timeLapse));
  }

  setTimeLapse(timeLapse: number): void {
    this.core._aeris_room_set_time_lapse(timeLapse);
  }

  setPaused(paused: boolean): void {
    this.paused = paused;
    this.core._aeris_room_set_paused(paused);
    if (this.pauseButton !== null && this.texts !== null) {
      this.pauseButton.textContent = paused ? this.texts.resume : this.texts.pause;
      this.pauseButton.setAttribute("aria-pressed", String(paused));
    }
  }

  isPaused(): boolean {
    return this.paused;
  }

  restart(): void {
    this.core._aeris_room_restart();
  }

  // Asks the core for the day's CSV; csv() saves it.
  download(): void {
    this.core._aeris_room_csv();
  }

  // Called by the core.
  started(json: string): void {
    const s = (this.texts = JSON.parse(json) as Started);
    this.frame = s.frame;
    this.size = { width: s.width, height: s.height };
    const heading = document.createElement("h2");
    heading.textContent = s.title;
    const controls = document.createElement("div");
    controls.className = "room-controls";
    const speedLabel = document.createElement("label");
    speedLabel.textContent = s.speed;
    const speed = document.createElement("select");
    speed.id = "aeris-room-speed";
    for (const lapse of s.lapses) speed.add(new Option(`×${lapse}`, String(lapse), false, lapse === s.lapse));
    speed.addEventListener("change", () => this.setTimeLapse(Number(speed.value)));
    speedLabel.append(" ", speed);
    const button = (id: string, text: string, action: () => void): HTMLButtonElement => {
      const b = document.createElement("button");
      b.type = "button";
      b.id = id;
      b.textContent = text;
      b.addEventListener("click", action);
      return b;
    };
    this.pauseButton = button("aeris-room-pause", s.pause, () => this.setPaused(!this.paused));
    this.pauseButton.setAttribute("aria-pressed", "false");
    controls.append(
      speedLabel,
      this.pauseButton,
      button("aeris-room-restart", s.restart, () => this.restart()),
      button("aeris-room-csv", s.csv, () => this.download()),
    );
    const canvas = (this.canvas = document.createElement("canvas"));
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", s.label);
    canvas.style.aspectRatio = `${s.width} / ${s.height}`;
    const scale = Math.max(1, Math.min(3, devicePixelRatio || 1));
    canvas.width = Math.round(s.width * scale);
    canvas.height = Math.round(s.height * scale);
    this.context = canvas.getContext("2d");
    this.context?.setTransform(scale, 0, 0, scale, 0, 0);
    this.element.replaceChildren(heading, controls, canvas);
  }

  repaint(json: string): void {
    const r = JSON.parse(json) as Repaint;
    this.repaints.push(r.rect);
    this.samples = r.samples;
    this.clock = r.clock;
    const c = this.context;
    if (c === null) return;
    const [x, y, w, h] = r.rect;
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
    c.fillStyle = "#fff";
    c.fillRect(x, y, w, h);
    draw(c, this.frame);
    draw(c, r.shapes);
    c.restore();
  }

  csv(text: string): void {
    this.lastCsv = text;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "text/csv;charset=utf-8" }));
    link.download = this.texts?.csvName ?? "day.csv";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  }

  // The core says when the next tick falls due; the wait is taken before the tick runs.
  private schedule(waitMs: number): void {
    if (this.handle !== null) clearTimeout(this.handle);
    this.handle = waitMs < 0 ? null : setTimeout(this.fire, waitMs);
  }

  private readonly fire = (): void => {
    this.handle = null;
    this.schedule(this.core._aeris_room_tick());
  };
}
