// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"
#include "simulation/Simulation.h"

#include <cstddef>

namespace aeris {

// Runs one handler of the simulation for an event of the page's widgets. An error that escapes it
// ends that handler; the page shows it and goes on.
void deliver(Handler handler);

// The index of a component id that the page passed in; an id of no component stops the core.
inline std::size_t componentIndex(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kWidgetCount)
        __builtin_trap();
    return static_cast<std::size_t>(id);
}

// The handlers' state: the levels, the stage and what the controller decided last.
const SimulationState& pageSimulationState();

// Milliseconds on the page's steady clock, the one that its events' time stamps use.
double pageNow();

} // namespace aeris
