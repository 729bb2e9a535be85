// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/DayRun.h"
#include "simulation/Colour.h"

#include <string>
#include <vector>

namespace aeris::room {

// The trend of a day as shapes on a canvas of fixed size, in canvas pixels: computed here once,
// drawn by each front end as it is. Texts are UTF-8, their y the baseline.
struct TrendBox {
    double x, y, w, h;
    TColor fill;
};
struct TrendLine {
    double x1, y1, x2, y2;
    TColor colour;
    double width;
};
enum class TrendAlign { Left, Centre, Right };
struct TrendText {
    double x, y;
    std::string text;
    TColor colour;
    int pixelSize;
    bool bold;
    TrendAlign align;
};
struct TrendRect {
    double x, y, w, h;
};
struct TrendShapes {
    std::vector<TrendBox> boxes;
    std::vector<TrendLine> lines;
    std::vector<TrendText> texts;
};

// The day's figures as the trend shows them, e.g. "2,5 h", "2400 m³", "285 Wh".
std::string hoursText(double hours);
std::string germanNumber(double value, int decimals);

class Trend {
public:
    static constexpr double kWidth = 1210;
    static constexpr double kHeight = 440;

    // `low` and `high`: the whole day with the fans held, computed at once.
    Trend(const Scenario& scenario, const DayComparison& held);

    // What stays: bands, scales and ticks, the events' marks, the run held low as a faint line.
    const TrendShapes& frame() const { return m_frame; }

    // What the sample of row `i` adds: its piece of both series and of the fan band.
    TrendShapes sample(const std::vector<MinuteRow>& rows, std::size_t i) const;
    // The cursor at "now", after `samples` samples.
    TrendLine cursor(std::size_t samples) const;
    // All that the sample of row `i` and the cursor after it touch: repainting this is enough.
    TrendRect strip(std::size_t i) const;
    // The rows whose samples reach into this x range.
    std::pair<std::size_t, std::size_t> rowsWithin(double x1, double x2) const;

    // The comparison over the first `samples` minutes of the day: demand control against the
    // held runs. It changes only at full hours, in figuresRect().
    TrendShapes figures(const std::vector<MinuteRow>& demand, std::size_t samples) const;
    TrendRect figuresRect() const;
    // Whether the figures shown after `samples` samples differ from those after one fewer.
    static bool figuresChangeAt(std::size_t samples);

private:
    TrendShapes m_frame;
    const DayComparison& m_held;
};

} // namespace aeris::room
