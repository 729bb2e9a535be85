// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/WidgetId.h"
#include "widgets/TrackBarModel.h"

#include <functional>

namespace aeris {

// The page's sliders live in the core: the page hands its input to them by component id and
// paints from them, and their reports reach the simulation here, never through the page.
TrackBarModel& pageTrackBar(WidgetId slider);
void connectPageTrackBar(WidgetId slider, std::function<void()> report);

} // namespace aeris
