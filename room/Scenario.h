// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/AirModel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aeris::room {

constexpr int kMinutesPerDay = 24 * 60;

// What happens at the start of a minute of the day. A field left empty stays as it was.
struct RoomEvent {
    int minute = 0;
    std::optional<int> awake;
    std::optional<int> asleep;
    std::optional<bool> cooking;
    std::optional<bool> shower;
    std::optional<bool> guests; // only marks the trend; the people are counted in awake
    std::optional<int> stage;   // the wall switch is clicked on until it shows this stage
};

struct Scenario {
    std::string name;  // as the command line names it: "day" or "steady:N"
    std::string title; // as the trend shows it
    // Starting from the steady air of the first minute with the fans at "low"; otherwise from
    // outdoor air.
    bool startsSettled = false;
    std::vector<RoomEvent> events; // by minute; those at minute 0 hold from the start

    // The sources during a minute of the day, from the events up to it.
    Sources sourcesAt(int minute) const;
};

Scenario dayAtHome();
Scenario steady(int people); // 1..8 people awake, nothing else
// "day" or "steady:N"; nothing for any other name.
std::optional<Scenario> scenarioNamed(std::string_view name);

// "06:40" for minute 400.
std::string clockText(int minute);

} // namespace aeris::room
