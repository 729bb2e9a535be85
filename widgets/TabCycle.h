// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/WidgetId.h"

#include <optional>
#include <span>

namespace aeris {

// The components that take the keyboard focus, in tab order: the sliders, by their TabOrder.
// Nothing else ever takes the focus.
std::span<const WidgetId> tabCycle();

// The component that Tab (or Shift+Tab, backwards) moves the focus to, round and round the cycle.
// With no component of the cycle focused, Tab gives the first and Shift+Tab the last; the focus
// that a window or page takes when it becomes active is the first.
WidgetId nextInTabCycle(std::optional<WidgetId> current, bool backwards);

} // namespace aeris
