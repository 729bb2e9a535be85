// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/kinds/SystemColours.h"

#include "widgets/SystemColours.h"

namespace aeris {

QColor resolveColour(TColor colour) {
    const Rgb rgb = resolveRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace aeris
