// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

#include <array>
#include <string_view>

namespace aeris {

// The two faces built into both front ends: a plain sans serif and a rounded bold one.
enum class StandInFace { Sans, Comic };
inline constexpr std::array<std::string_view, 2> kStandInFaceNames{"Sans", "Comic"};

// A built-in font standing in for a stored one at the same pixel height.
struct StandInFont {
    StandInFace face;
    int pixelSize; // character height without internal leading
    bool bold;
    friend constexpr bool operator==(const StandInFont&, const StandInFont&) = default;
};

// The built-in font that stands in for the layout's family, at the same pixel height.
StandInFont standInFor(const FontSpec& stored);

} // namespace aeris
