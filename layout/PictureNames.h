// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace aeris {

// The pictures built into the program, by file name: the artwork generator writes them under
// these names, the layout rows name them and each front end finds them by them.
inline constexpr char kBackgroundPicture[] = "background.jpg";
inline constexpr char kIconPicture[] = "aeris400.ico";

// Six frames per fan make one quarter turn of the rotor. Frame k of the right fan is turned
// clockwise from frame 0, that of the left fan counter-clockwise.
inline constexpr int kFanFrameCount = 6;
inline constexpr std::array<const char*, kFanFrameCount> kRightFanFrameFiles{
    "fan_right_0.bmp", "fan_right_1.bmp", "fan_right_2.bmp",
    "fan_right_3.bmp", "fan_right_4.bmp", "fan_right_5.bmp"};
inline constexpr std::array<const char*, kFanFrameCount> kLeftFanFrameFiles{
    "fan_left_0.bmp", "fan_left_1.bmp", "fan_left_2.bmp",
    "fan_left_3.bmp", "fan_left_4.bmp", "fan_left_5.bmp"};

} // namespace aeris
