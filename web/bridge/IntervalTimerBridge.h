// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

#include <cstdint>

namespace aeris {

// The page's timers keep their state and rules here, in the core, by component id; the page's
// IntervalTimer module is only their clock. Ticks go straight to the simulation's handlers.
void connectTimer(WidgetId timer, Handler onTimer);                // starts the countdown
void setTimerInterval(WidgetId timer, std::uint32_t milliseconds); // may throw TimerUnavailable

} // namespace aeris
