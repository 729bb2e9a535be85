// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

namespace aeris {

class IntervalTimer;
class LedIndicator;
class PictureBox;
class PicturePrefetch;
class TextLabel;
class TrackBar;

// Each sets the stored settings of one row on a freshly made component of its kind, in the order
// in which that kind stores them, each with its run-time setter. The events are the form's to
// connect, after the settings.
void apply(const PictureRow& row, PictureBox& picture, PicturePrefetch& pictures);
void apply(const LedRow& row, LedIndicator& led);
void apply(const LabelRow& row, TextLabel& label);
void apply(const SliderRow& row, TrackBar& slider);
void apply(const TimerRow& row, IntervalTimer& timer);

} // namespace aeris
