// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/SystemColours.h"

#include <gtest/gtest.h>

namespace aeris {
namespace {

TEST(SystemColours, stored_colours_resolve_to_what_both_front_ends_draw) {
    const struct {
        TColor stored;
        Rgb drawn;
    } cases[] = {
        {clOrange, {255, 159, 0}},           // RGB in 0x00BBGGRR: red is the low byte
        {clBlue, {0, 0, 255}},               //
        {clBtnFace, {212, 208, 200}},        // the classic light-grey scheme
        {clInfoBk, {255, 255, 225}},         //
        {cl3DDkShadow, {64, 64, 64}},        //
        {kSystemColourFlag | 99, {0, 0, 0}}, // an index the window never stores: black
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveRgb(c.stored), c.drawn) << std::hex << c.stored;
}

} // namespace
} // namespace aeris
