// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"
#include "simulation/WidgetId.h"
#include "widgets/TrackBarModel.h"

namespace aeris {

// The page's sliders live in the core: the page hands its input to them by component id and
// paints from them, and their reports reach the simulation here, never through the page.
TrackBarModel& pageTrackBar(WidgetId slider);
// Each report of the slider runs deliver(handler).
void connectPageTrackBar(WidgetId slider, void (*deliver)(Handler), Handler handler);
// After the simulation, every slider's report also reaches `watch` (the room hears a person's move).
void watchPageTrackBars(void (*watch)(WidgetId slider));

} // namespace aeris
