// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/Colour.h"

#include <cstdint>

namespace aeris {

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Turns a stored colour into the one to draw. System colours (top byte 0x80) are resolved here
// and nowhere else, at the moment of drawing, by both front ends.
Rgb resolveRgb(TColor colour);

} // namespace aeris
