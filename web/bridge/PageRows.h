// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutTable.h"

#include <string>

namespace aeris {

// The kind of a component as the page names it.
template <typename Row> constexpr const char* kKindName = nullptr;
template <> inline constexpr const char* kKindName<PictureRow> = "Picture";
template <> inline constexpr const char* kKindName<LedRow> = "Led";
template <> inline constexpr const char* kKindName<LabelRow> = "Label";
template <> inline constexpr const char* kKindName<SliderRow> = "Slider";
template <> inline constexpr const char* kKindName<TimerRow> = "Timer";

// A layout row as the page reads it: a JSON object of its kind, name and place, then the settings
// that the row stores, named as in the row types and written in their stored order, in which the
// page applies them. Colours stay stored colours (TColor), which the page resolves when it draws;
// a font goes as the built-in font that stands in for it. Events are not part of it.
std::string pageRow(const FormRow& row);
std::string pageRow(const ComponentRow& row);

} // namespace aeris
