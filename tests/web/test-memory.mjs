// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// A minute at the fastest pace leaves memory where it was. scripts/web-soak runs the same for
// ten minutes and prints the samples.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { soak } from './support/soak.mjs';

test('a minute at "high" keeps the heap, the DOM and the listeners flat', { timeout: 120_000 }, async () => {
    const result = await soak({ seconds: 60, sampleEvery: 5 });
    const table = result.samples.map((s) => `${s.second}s heap ${s.heap} nodes ${s.nodes} listeners ${s.listeners}`).join('\n');
    assert.ok(result.flat(), `memory grows: heap +${result.heapGrowth} bytes, nodes +${result.nodeGrowth}, ` +
        `listeners +${result.listenerGrowth}\n${table}`);
    assert.ok(result.stillTurning, 'the fans still turn at "high"');
    assert.deepEqual(result.errors, []);
});
