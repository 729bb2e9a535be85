// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/Room.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace aeris::room {

// Time-lapse: simulated seconds per real second. Each tick of the room's 100 ms timer advances
// the day by 100 ms times this.
constexpr int kSlowestTimeLapse = 60;
constexpr int kFastestTimeLapse = 1440;
constexpr int kDefaultTimeLapse = 360;
constexpr std::int64_t tick_ms(int timeLapse) {
    return 100LL * timeLapse;
}

// A day of the three runs that the trend and the export compare: demand control, and the same
// day with the fans held at "low" and at "high".
enum class FanRule { Demand, Low, High };
constexpr std::array<FanRule, 3> kRuns = {FanRule::Demand, FanRule::Low, FanRule::High};
const char* runName(FanRule run); // "demand", "low", "high"
std::optional<FanSpeed> heldSpeedOf(FanRule run);

// A whole day with no window, tick by tick in the window's order: a controller tick, then a room
// tick, as the two 100 ms timers take turns.
std::vector<MinuteRow> runDay(const Scenario& scenario, int timeLapse, FanRule run);

// What a run's minutes add up to, over its first `minutes` rows.
struct DayFigures {
    double hoursCo2Above1000 = 0.0;
    double hoursCo2Above1400 = 0.0;
    double hoursRhAbove70 = 0.0;
    double airMoved_m3 = 0.0;
    double fanEnergy_Wh = 0.0;
};
DayFigures figuresOf(const std::vector<MinuteRow>& rows, std::size_t minutes = SIZE_MAX);

struct DayComparison {
    std::array<std::vector<MinuteRow>, 3> rows; // by FanRule
    const std::vector<MinuteRow>& of(FanRule run) const { return rows[static_cast<std::size_t>(run)]; }
};
DayComparison runComparison(const Scenario& scenario, int timeLapse);

extern const char* const kCsvHeader;
// The header and one line per minute and run, demand first; lines end in "\n".
std::string csvOf(const DayComparison& day);
std::string csvLine(FanRule run, const MinuteRow& row);

} // namespace aeris::room
