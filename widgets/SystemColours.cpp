// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/SystemColours.h"

namespace aeris {

namespace {

struct SystemColour {
    TColor colour;
    Rgb rgb;
};

// The classic light-grey desktop scheme. The layout was made against it, so the window keeps
// the same look whatever theme the desktop or browser it runs in uses.
constexpr SystemColour kSystemColours[] = {
    {clWindowText, {0, 0, 0}},         {clBtnFace, {212, 208, 200}}, {clBtnShadow, {128, 128, 128}},
    {clBtnHighlight, {255, 255, 255}}, {cl3DDkShadow, {64, 64, 64}}, {clInfoBk, {255, 255, 225}},
};

} // namespace

Rgb resolveRgb(TColor colour) {
    if (isSystemColour(colour)) {
        for (const SystemColour& entry : kSystemColours) {
            if (entry.colour == colour)
                return entry.rgb;
        }
        // A system colour that the window never stores: black, as the desktop gives for an
        // index it does not know.
        return {0, 0, 0};
    }
    return {redOf(colour), greenOf(colour), blueOf(colour)};
}

} // namespace aeris
