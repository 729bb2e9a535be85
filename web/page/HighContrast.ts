// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The readings keep the window's traffic-light colours. Where the user asks for more contrast
// (prefers-contrast: more, or forced colours), a label whose text colour on its ground falls below
// 4.5:1 is marked, and the style sheet draws it with a dark outline that carries it: the light
// green and orange of the lowest bands, not the blue or black ones, which have contrast enough.
const kMoreContrast = matchMedia("(prefers-contrast: more), (forced-colors: active)");
const kEnough = 4.5;

function luminance(cssColour: string): number {
  const [r, g, b] = (cssColour.match(/[\d.]+/g) ?? ["0", "0", "0"]).slice(0, 3).map((v) => {
    const c = Number(v) / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  }) as [number, number, number];
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrast(foreground: string, background: string): number {
  const [a, b] = [luminance(foreground), luminance(background)].sort((x, y) => y - x) as [number, number];
  return (a + 0.05) / (b + 0.05);
}

export function outlineFaintLabels(labels: HTMLElement[]): void {
  const mark = (label: HTMLElement): void => {
    const style = getComputedStyle(label);
    label.toggleAttribute("data-faint", contrast(style.color, style.backgroundColor) < kEnough);
  };
  const observer = new MutationObserver((changes) => {
    for (const change of changes) mark(change.target as HTMLElement);
  });
  const follow = (): void => {
    observer.disconnect();
    if (!kMoreContrast.matches) return;
    for (const label of labels) {
      mark(label);
      observer.observe(label, { attributes: true, attributeFilter: ["style"] });
    }
  };
  kMoreContrast.addEventListener("change", follow);
  follow();
}
