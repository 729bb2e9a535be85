// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace aeris {

// The LED indicator's settings that the page reads and writes by number. The page's row types
// (web/page/Rows.ts) are made from this list too, so the two sides cannot number them apart.
// Height is the control's; the lamp's square and colour and the glint are read only.
enum class LedSetting {
    ColorOn,
    ColorOff,
    LampWidth,
    LampHeight,
    Spacing,
    Checked,
    StatusInt,
    StatusBit,
    Mode,
    Height,
    LampTop,
    LampSize,
    LampColour,
    GlintWidth,
    GlintInset,
};

inline constexpr std::array<std::string_view, 15> kLedSettingNames{
    "ColorOn", "ColorOff", "LampWidth", "LampHeight", "Spacing",    "Checked",    "StatusInt",  "StatusBit",
    "Mode",    "Height",   "LampTop",   "LampSize",   "LampColour", "GlintWidth", "GlintInset",
};

} // namespace aeris
