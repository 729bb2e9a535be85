// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

namespace aeris {

// The page's LED indicators keep their state and rules here, in the core, by component id; the
// page's LedIndicator module turns DOM input into the exports of LedIndicatorBridge.cpp and
// paints when told. The reports go straight to the simulation's handlers.
void connectLed(WidgetId led, Handler onClick, Handler onMouseDown, Handler onMouseUp);
void setLedColorOn(WidgetId led, TColor colour);
void setLedColorOff(WidgetId led, TColor colour);
void setLedChecked(WidgetId led, bool checked);
// A click with no pointer behind it, as the keyboard or a screen reader makes.
void clickLed(WidgetId led);

} // namespace aeris
