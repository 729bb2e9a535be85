// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/Trend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace aeris::room {

namespace {

// Packs red into the lowest byte, green into the next and blue into the third.
constexpr TColor rgb(int r, int g, int b) {
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

constexpr TColor kInk = rgb(40, 40, 40);
constexpr TColor kGrid = rgb(200, 200, 200);
constexpr TColor kCo2Line = rgb(20, 20, 20);
constexpr TColor kHeldLowLine = rgb(150, 150, 150);
constexpr TColor kRhLine = rgb(0, 90, 200);
constexpr TColor kMarkColour = rgb(90, 60, 140);
constexpr TColor kCursor = rgb(220, 0, 120);
constexpr TColor kPlotBackground = rgb(250, 250, 250);

// Canvas geometry: one pixel per two minutes of the day.
constexpr double kLeft = 70;
constexpr double kPlotWidth = 720;
// 720 px over 1440 minutes is 0.5 px per minute.
constexpr double kPxPerMinute = kPlotWidth / kMinutesPerDay;
// The CO2 plot maps 400..2000 ppm onto 184 px, the humidity plot 20..100 % onto 100 px.
constexpr double kCo2Top = 56, kCo2Height = 184, kCo2Min = 400, kCo2Max = 2000;
constexpr double kRhTop = 262, kRhHeight = 100, kRhMin = 20, kRhMax = 100;
constexpr double kFanTop = 380, kFanHeight = 24;
// The time axis runs along the bottom of the fan band, at y 404.
constexpr double kAxisY = kFanTop + kFanHeight;
// The figures column starts right of the plot, which ends at 70 + 720 = 790.
constexpr double kFiguresLeft = 830;

// The demo's CO2 bands behind the curve.
struct Co2Band {
    double from, to;
    TColor tint;
};
// Bands split at 1000 and 1500 ppm and fill the whole CO2 scale.
constexpr Co2Band kCo2Bands[] = {
    {kCo2Min, 1000, rgb(222, 245, 222)},
    {1000, 1500, rgb(255, 236, 205)},
    {1500, kCo2Max, rgb(255, 218, 218)},
};

struct FanLook {
    double height;
    TColor colour;
};
// Indexed by FanSpeed, so the bar grows from 8 px for "low" to 24 px for "high".
constexpr FanLook kFanLooks[] = {{8, rgb(0, 170, 0)}, {16, rgb(255, 159, 0)}, {24, rgb(255, 0, 0)}};

// Minute 720 (noon) lands at 70 + 360 = 430.
double xAt(double minutes) {
    return kLeft + minutes * kPxPerMinute;
}
// Values outside 400..2000 stick to the plot's edges; 1200 ppm gives 56 + 184 - 800 / 1600 × 184 =
// 148.
double co2Y(double ppm) {
    return kCo2Top + kCo2Height -
           (std::clamp(ppm, kCo2Min, kCo2Max) - kCo2Min) / (kCo2Max - kCo2Min) * kCo2Height;
}
// Clamped like co2Y; 70 % gives 262 + 100 - 50 / 80 × 100 = 299.5.
double rhY(double rh) {
    return kRhTop + kRhHeight - (std::clamp(rh, kRhMin, kRhMax) - kRhMin) / (kRhMax - kRhMin) * kRhHeight;
}

TrendText text(double x, double y, std::string s, TrendAlign align = TrendAlign::Left, bool bold = false,
               TColor colour = kInk, int size = 12) {
    return {x, y, std::move(s), colour, size, bold, align};
}

// The scenario's events as marks: a bar over what lasts, a tick where the switch is stepped.
struct Mark {
    const char* label;
    int from, to;
    int lane;
    bool labelled = true;
};

// A lasting event opens a mark that runs to the end of the day until an event switching it off
// closes it.
std::vector<Mark> marksOf(const Scenario& scenario) {
    std::vector<Mark> marks;
    // A mark soon after one of its kind goes without a label, which would cover the first.
    auto open = [&](const char* label, int lane, int minute) {
        // In dayAtHome the shower opened at 06:40 is labelled, the one at 07:00, 20 minutes later,
        // is not.
        bool labelled = true;
        for (const Mark& m : marks)
            labelled = labelled && !(std::string_view(m.label) == label && minute - m.from < 60);
        marks.push_back({label, minute, kMinutesPerDay, lane, labelled});
    };
    auto close = [&](const char* label, int minute) {
        // Searches newest first for a still-open mark of the same label; a close with none open is
        // ignored.
        for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
            if (std::string_view(it->label) == label && it->to == kMinutesPerDay) {
                it->to = minute;
                return;
            }
        }
    };
    for (const RoomEvent& e : scenario.events) {
        if (e.shower)
            *e.shower ? open("Dusche", 0, e.minute) : close("Dusche", e.minute);
        if (e.cooking)
            *e.cooking ? open("Kochen", 1, e.minute) : close("Kochen", e.minute);
        if (e.guests)
            *e.guests ? open("Gäste", 0, e.minute) : close("Gäste", e.minute);
        // Stage ticks sit in lane 2 with zero length; any stage other than 1 or 2 is labelled
        // "Stufe 3".
        if (e.stage)
            marks.push_back({*e.stage == 1   ? "Stufe 1"
                             : *e.stage == 2 ? "Stufe 2"
                                             : "Stufe 3",
                             e.minute, e.minute, 2, true});
    }
    return marks;
}

} // namespace

// Decimal comma and no thousands separator: 1234.56 with one decimal gives "1234,6".
std::string germanNumber(double value, int decimals) {
    char s[32];
    std::snprintf(s, sizeof s, "%.*f", decimals, value);
    std::string out = s;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string hoursText(double hours) {
    return germanNumber(hours, 1) + " h";
}

Trend::Trend(const Scenario& scenario, const DayComparison& held) : m_held(held) {
    TrendShapes& f = m_frame;
    f.boxes.push_back({kLeft, kCo2Top, kPlotWidth, kCo2Height, kPlotBackground});
    for (const Co2Band& band : kCo2Bands)
        f.boxes.push_back({kLeft, co2Y(band.to), kPlotWidth, co2Y(band.from) - co2Y(band.to), band.tint});
    f.boxes.push_back({kLeft, kRhTop, kPlotWidth, kRhHeight, kPlotBackground});
    // The band marks 70..100 % relative humidity, the range that hoursRhAbove70 counts.
    f.boxes.push_back({kLeft, rhY(100), kPlotWidth, rhY(70) - rhY(100), rgb(225, 235, 255)});

    // Scales: CO2 every 250 ppm from 500, humidity every 20 %, the day every three hours.
    for (int ppm = 500; ppm <= 2000; ppm += 250) {
        // Seven lines from 500 to 2000 ppm, each starting 4 px left of the plot as a tick beside
        // its label.
        f.lines.push_back({kLeft - 4, co2Y(ppm), kLeft + kPlotWidth, co2Y(ppm), kGrid, 1});
        f.texts.push_back(text(kLeft - 7, co2Y(ppm) + 4, std::to_string(ppm), TrendAlign::Right));
    }
    for (int rh = 40; rh <= 100; rh += 20) {
        f.lines.push_back({kLeft - 4, rhY(rh), kLeft + kPlotWidth, rhY(rh), kGrid, 1});
        f.texts.push_back(text(kLeft - 7, rhY(rh) + 4, std::to_string(rh) + " %", TrendAlign::Right));
    }
    // Nine vertical lines from 00:00 to 24:00, reaching 5 px below the axis.
    for (int hour = 0; hour <= 24; hour += 3) {
        const double x = xAt(hour * 60);
        f.lines.push_back({x, kCo2Top, x, kAxisY + 5, kGrid, 1});
        f.texts.push_back(text(x, kAxisY + 19, clockText(hour * 60), TrendAlign::Centre));
    }
    f.texts.push_back(text(kLeft + 4, kCo2Top + 14, "CO2 in ppm", TrendAlign::Left, true));
    f.texts.push_back(text(kLeft + 4, kRhTop + 14, "Bad: relative Feuchte", TrendAlign::Left, true, kRhLine));
    f.texts.push_back(text(kLeft - 7, kFanTop + 17, "Lüfter", TrendAlign::Right));
    f.texts.push_back(text(kLeft, 16, scenario.title, TrendAlign::Left, true, kInk, 14));

    // What the fan band's steps mean, beside it.
    double keyX = kFiguresLeft;
    f.texts.push_back(text(keyX, kFanTop + 17, "Lüfter:"));
    for (std::size_t i = 0; i < std::size(kFanLooks); ++i) {
        // The key's swatches step 50, 66 and 92 px right, leaving room for the longer captions.
        keyX += i == 0 ? 50 : i == 1 ? 66 : 92;
        f.boxes.push_back({keyX, kFanTop + 7, 12, 12, kFanLooks[i].colour});
        f.texts.push_back(
            text(keyX + 16, kFanTop + 17, std::string("„") + captionOf(static_cast<FanSpeed>(i)) + "“"));
    }

    // The day with the fans held low, for comparison.
    const std::vector<MinuteRow>& low = held.of(FanRule::Low);
    // Segment i runs from row i-1's value at xAt(i) to row i's at xAt(i+1), the same span the
    // demand curve draws for row i; the held run is complete before the day is shown, so it goes
    // into the frame whole.
    for (std::size_t i = 1; i < low.size(); ++i)
        f.lines.push_back({xAt(static_cast<double>(i)), co2Y(low[i - 1].co2_ppm),
                           xAt(static_cast<double>(i + 1)), co2Y(low[i].co2_ppm), kHeldLowLine, 1});
    // The legend, on the title's line.
    struct Key {
        double x;
        TColor colour;
        double width;
        const char* label;
    };
    const Key keys[] = {{kLeft + 250, kCo2Line, 2, "CO2, bedarfsgeführt"},
                        {kLeft + 410, kHeldLowLine, 1, "CO2, Lüfter immer „low“"},
                        {kLeft + 590, kCursor, 1, "jetzt"}};
    for (const Key& k : keys) {
        f.lines.push_back({k.x, 12, k.x + 20, 12, k.colour, k.width});
        f.texts.push_back(text(k.x + 24, 16, k.label, TrendAlign::Left, false, kInk, 11));
    }

    for (const Mark& m : marksOf(scenario)) {
        // Three lanes above the plot; a label stands left of its bar, or right of the switch's line.
        const double y = 26 + 11 * m.lane;
        const double x1 = xAt(m.from), x2 = xAt(m.to);
        // A zero-length mark is a switch step: a line through both plots down to the axis, with
        // its label to the right.
        if (m.from == m.to) {
            f.lines.push_back({x1, y - 2, x1, kAxisY, kMarkColour, 1});
            f.texts.push_back(text(x1 + 3, y + 5, m.label, TrendAlign::Left, false, kMarkColour, 10));
        } else {
            // At least 1 px wide, so a mark that closes in the minute it opened still shows.
            f.boxes.push_back({x1, y, std::max(x2 - x1, 1.0), 4, kMarkColour});
            if (m.labelled)
                f.texts.push_back(text(x1 - 3, y + 5, m.label, TrendAlign::Right, false, kMarkColour, 10));
        }
    }
}

TrendShapes Trend::sample(const std::vector<MinuteRow>& rows, std::size_t i) const {
    TrendShapes s;
    const MinuteRow& r = rows[i];
    // Row 0 has no predecessor, so its segment is flat at its own value.
    const MinuteRow& before = rows[i == 0 ? 0 : i - 1];
    const double x1 = xAt(static_cast<double>(i)), x2 = xAt(static_cast<double>(i + 1));
    s.lines.push_back({x1, co2Y(before.co2_ppm), x2, co2Y(r.co2_ppm), kCo2Line, 2});
    s.lines.push_back({x1, rhY(before.bathroomRh_percent), x2, rhY(r.bathroomRh_percent), kRhLine, 2});
    const FanLook& look = kFanLooks[static_cast<std::size_t>(r.speed)];
    s.boxes.push_back({x1, kFanTop + kFanHeight - look.height, x2 - x1, look.height, look.colour});
    return s;
}

TrendLine Trend::cursor(std::size_t samples) const {
    // Stands at the right edge of the last sampled row's segment.
    const double x = xAt(static_cast<double>(samples));
    return {x, kCo2Top, x, kAxisY, kCursor, 1};
}

TrendRect Trend::strip(std::size_t i) const {
    // The lines are 2 px wide and the old cursor stood at the start of the strip.
    const double x1 = xAt(static_cast<double>(i)) - 2, x2 = xAt(static_cast<double>(i + 1)) + 2;
    return {x1, kCo2Top - 1, x2 - x1, kAxisY - kCo2Top + 2};
}

std::pair<std::size_t, std::size_t> Trend::rowsWithin(double x1, double x2) const {
    // Inverts xAt with the same 2 px margin: x 430..431 gives rows floor(358 / 0.5) = 716 to
    // ceil(363 / 0.5) = 726, each clamped to 0..kMinutesPerDay.
    const double first = std::floor((x1 - 2 - kLeft) / kPxPerMinute);
    const double last = std::ceil((x2 + 2 - kLeft) / kPxPerMinute);
    const auto clampRow = [](double v) {
        return static_cast<std::size_t>(std::clamp(v, 0.0, double(kMinutesPerDay)));
    };
    return {clampRow(first), clampRow(last)};
}

bool Trend::figuresChangeAt(std::size_t samples) {
    // At the first sample and then at each whole hour, matching how figures rounds down.
    return samples % 60 == 0 || samples == 1;
}

TrendRect Trend::figuresRect() const {
    // From just left of the figures column to the canvas's right edge, 260 px high.
    return {kFiguresLeft - 4, 0, kWidth - kFiguresLeft + 4, 260};
}

TrendShapes Trend::figures(const std::vector<MinuteRow>& demand, std::size_t samples) const {
    TrendShapes s;
    // Whole hours only, so that the figures stand still between them.
    const std::size_t shown = samples == kMinutesPerDay ? samples : samples / 60 * 60;
    // The held runs are cut to the same minutes, so all three columns cover the same span.
    const DayFigures f[3] = {figuresOf(demand, shown), figuresOf(m_held.of(FanRule::Low), shown),
                             figuresOf(m_held.of(FanRule::High), shown)};
    const double col[3] = {kFiguresLeft + 200, kFiguresLeft + 280, kFiguresLeft + 360};
    double y = kCo2Top - 22;
    s.texts.push_back(text(kFiguresLeft, y, "Bilanz 00:00 bis " + clockText(static_cast<int>(shown)),
                           TrendAlign::Left, true, kInk, 13));
    y += 28;
    s.texts.push_back(text(col[0], y, "Bedarf", TrendAlign::Right, true));
    s.texts.push_back(text(col[1], y, "„low“", TrendAlign::Right, true));
    s.texts.push_back(text(col[2], y, "„high“", TrendAlign::Right, true));
    s.lines.push_back({kFiguresLeft, y + 6, col[2], y + 6, kGrid, 1});
    struct Line {
        const char* label;
        // The member pointer picks which DayFigures field a line prints.
        double DayFigures::*field;
        int decimals;
        const char* unit;
    };
    constexpr Line kLines[] = {
        {"CO2 über 1000 ppm", &DayFigures::hoursCo2Above1000, 1, " h"},
        {"CO2 über 1400 ppm", &DayFigures::hoursCo2Above1400, 1, " h"},
        {"Bad über 70 % r. F.", &DayFigures::hoursRhAbove70, 1, " h"},
        {"Luft gefördert", &DayFigures::airMoved_m3, 0, " m³"},
        {"Lüfterenergie", &DayFigures::fanEnergy_Wh, 0, " Wh"},
    };
    for (const Line& line : kLines) {
        y += 24;
        s.texts.push_back(text(kFiguresLeft, y, line.label));
        for (int k = 0; k < 3; ++k)
            s.texts.push_back(text(col[k], y, germanNumber(f[k].*line.field, line.decimals) + line.unit,
                                   TrendAlign::Right, k == 0));
    }
    y += 34;
    // Left out while no minute is counted or "high" used no energy; 1300 Wh against 5200 Wh reads
    // "spart 75 %".
    if (shown > 0 && f[2].fanEnergy_Wh > 0) {
        const double saved = 100.0 * (1.0 - f[0].fanEnergy_Wh / f[2].fanEnergy_Wh);
        s.texts.push_back(text(
            kFiguresLeft, y, "Bedarfsführung spart " + germanNumber(saved, 0) + " % der Energie von „high“"));
    }
    return s;
}

} // namespace aeris::room
