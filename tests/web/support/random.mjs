// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Seeded randomness for the random-input runs, so that a failing seed replays exactly.

// A small, fast generator of numbers in [0, 1) from a 32-bit seed.
export function mulberry32(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Picks one of [weight, ...] entries, each as often as its weight says.
export function weightedChooser(entries, random) {
  const total = entries.reduce((sum, [weight]) => sum + weight, 0);
  return () => {
    let r = random() * total;
    for (const entry of entries) if ((r -= entry[0]) < 0) return entry;
    return entries.at(-1);
  };
}
