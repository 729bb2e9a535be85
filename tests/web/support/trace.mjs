// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// Reads a DevTools trace of the page: what it painted and laid out, which timer ticks ran, and
// the main-thread tasks of the ticks and of the frames that brought them to the screen.
import { sleep } from "./browser.mjs";

const CATEGORIES = ["devtools.timeline", "disabled-by-default-devtools.timeline", "toplevel"];

// Traces the page for a while; `painted` in the analysis maps each element repainted to its pixels.
export async function trace(page, seconds) {
  await page.page.tracing.start({ categories: CATEGORIES });
  await sleep(seconds * 1000);
  const { traceEvents } = JSON.parse(Buffer.from(await page.page.tracing.stop()).toString());
  // Only the page's own renderer: the browser draws pages of its own too.
  const frame = (await page.cdp.send("Page.getFrameTree")).frameTree.frame.id;
  const mine = traceEvents.filter((e) => (e.args?.data?.frame ?? e.args?.beginData?.frame) === frame);
  const pid = mine[0]?.pid, tid = mine.find((e) => e.name === "TimerFire")?.tid;
  return { events: traceEvents.filter((e) => e.pid === pid), frame, tid };
}

// What a stretch of the trace painted and laid out, and what its timer tasks cost.
export function analyse({ events, frame, tid }) {
  const main = events.filter((e) => e.tid === tid);
  const installs = new Map(
    main.filter((e) => e.name === "TimerInstall").map((e) => [e.args.data.timerId, e.args.data.timeout]),
  );
  const fires = main.filter((e) => e.name === "TimerFire");
  // The animation timer's countdowns are the short ones; the controller's last 100 ms.
  const isAnimation = (e) => (installs.get(e.args.data.timerId) ?? 100) < 60;
  const animationTicks = fires.filter(isAnimation), controllerTicks = fires.filter((e) => !isAnimation(e));
  const paints = main.filter((e) => e.name === "Paint" && e.args.data.frame === frame);
  const documentPaints = paints.filter((e) => e.args.data.nodeName === "#document");
  const elementPaints = paints.filter((e) => e.args.data.nodeName !== "#document");
  const area = (e) => { const q = e.args.data.clip; return Math.abs((q[2] - q[0]) * (q[5] - q[1])); };
  const painted = {};
  for (const e of elementPaints) {
    const name = /id='([^']+)'/.exec(e.args.data.nodeName)?.[1] ?? e.args.data.nodeName;
    painted[name] = (painted[name] ?? 0) + area(e);
  }
  const layouts = main.filter((e) => e.name === "Layout");
  // Main-thread tasks: a tick's own task, and the frame tasks that bring its changes to screen.
  const tasks = main.filter((e) => e.name === "RunTask" || e.name === "ThreadControllerImpl::RunTask");
  const within = (outer, inner) => inner.ts >= outer.ts && inner.ts + (inner.dur ?? 0) <= outer.ts + outer.dur;
  const topTasks = tasks.filter((t) => !tasks.some((o) => o !== t && o.dur > t.dur && within(o, t)));
  const tickTasks = topTasks.filter((t) => animationTicks.some((f) => within(t, f)));
  const controllerTasks = topTasks.filter((t) => controllerTicks.some((f) => within(t, f)));
  const frameTasks = topTasks.filter((t) => documentPaints.some((p) => within(t, p)));
  // Where a frame's time goes: the page's own repaint pass, then the browser's steps.
  const steps = ["FireAnimationFrame", "UpdateLayoutTree", "Layout", "PrePaint", "Paint", "Layerize", "Commit"];
  const breakdown = Object.fromEntries(steps.map((step) => [step, frameTasks.map((t) =>
    main.filter((e) => e.name === step && within(t, e)).reduce((sum, e) => sum + e.dur, 0))]));
  const paintedPixels = elementPaints.reduce((sum, e) => sum + area(e), 0);
  return {
    animationTicks, controllerTicks, documentPaints, painted, paintedPixels, layouts,
    tickTasks, controllerTasks, frameTasks, breakdown,
  };
}

