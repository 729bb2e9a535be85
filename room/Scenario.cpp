// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/Scenario.h"

#include <charconv>
#include <cstdio>

namespace aeris::room {

namespace {

// Minutes since midnight: at(6, 30) is 390.
constexpr int at(int hour, int minute) {
    return hour * 60 + minute;
}

// One line of a scenario's table; `kSame` leaves a field as it was.
constexpr int kSame = -1;
// Each field takes kSame (-1) for "unchanged"; for cooking, shower and guests any other non-zero
// value means on.
struct EventLine {
    int minute, awake, asleep, cooking, shower, guests, stage;
};

RoomEvent eventOf(const EventLine& l) {
    // -1 becomes an empty optional, every other value is kept as given.
    auto given = [](int v) { return v == kSame ? std::nullopt : std::optional<int>(v); };
    // -1 becomes empty, 0 false and any other value true.
    auto flag = [](int v) { return v == kSame ? std::nullopt : std::optional<bool>(v != 0); };
    RoomEvent e;
    e.minute = l.minute;
    e.awake = given(l.awake);
    e.asleep = given(l.asleep);
    e.cooking = flag(l.cooking);
    e.shower = flag(l.shower);
    e.guests = flag(l.guests);
    e.stage = given(l.stage);
    return e;
}

} // namespace

// Starts from a default Sources and lets each event up to this minute overwrite the fields it
// sets; guests and stage are not sources. In dayAtHome minute 400 (06:40) gives 4 awake, 0 asleep
// and the shower on.
Sources Scenario::sourcesAt(int minute) const {
    Sources s;
    for (const RoomEvent& e : events) {
        // Relies on the events being sorted by minute: the first later event ends the scan.
        if (e.minute > minute)
            break;
        s.awake = e.awake.value_or(s.awake);
        s.asleep = e.asleep.value_or(s.asleep);
        s.cooking = e.cooking.value_or(s.cooking);
        s.shower = e.shower.value_or(s.shower);
    }
    return s;
}

Scenario dayAtHome() {
    // Short alias so that the table's "unchanged" cells stay narrow.
    constexpr int _ = kSame;
    // clang-format off
    constexpr EventLine kDay[] = {
        // time       awake asleep cooking shower guests stage
        {at(0, 0),    0,    4,     0,      0,     0,     _},
        {at(6, 30),   4,    0,     _,      _,     _,     _},
        {at(6, 40),   _,    _,     _,      1,     _,     _},
        {at(6, 50),   _,    _,     _,      0,     _,     _},
        {at(7, 0),    _,    _,     1,      1,     _,     _},
        {at(7, 10),   _,    _,     _,      0,     _,     _},
        {at(7, 20),   _,    _,     0,      _,     _,     _},
        {at(7, 45),   0,    _,     _,      _,     _,     _}, // the home is empty
        {at(15, 0),   2,    _,     _,      _,     _,     _},
        {at(18, 0),   4,    _,     1,      _,     _,     _},
        {at(18, 45),  _,    _,     0,      _,     _,     _},
        {at(19, 0),   8,    _,     _,      _,     1,     3}, // four guests; the host steps up the switch
        {at(23, 0),   4,    _,     _,      _,     0,     1},
        {at(23, 30),  0,    4,     _,      _,     _,     _},
    };
    // clang-format on
    Scenario s;
    s.name = "day";
    s.title = "Ein Tag zu Hause";
    s.startsSettled = true;
    // Pushed in table order, which is by time as sourcesAt requires.
    for (const EventLine& line : kDay)
        s.events.push_back(eventOf(line));
    return s;
}

Scenario steady(int people) {
    Scenario s;
    s.name = "steady:" + std::to_string(people);
    // Singular title for one person, plural for more.
    s.title = people == 1 ? "Gleichbleibend: 1 Person wach"
                          : "Gleichbleibend: " + std::to_string(people) + " Personen wach";
    // A single event at minute 0 with people awake and no stage, so the switch is never clicked.
    s.events = {eventOf({0, people, 0, 0, 0, 0, kSame})};
    return s;
}

std::optional<Scenario> scenarioNamed(std::string_view name) {
    if (name == "day")
        return dayAtHome();
    constexpr std::string_view prefix = "steady:";
    if (!name.starts_with(prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int people = 0;
    // The whole remainder must parse: "steady:3" gives 3, while "steady:3x", "steady:", "steady:0"
    // and "steady:9" give nothing.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), people);
    if (error != std::errc() || end != digits.data() + digits.size() || people < 1 || people > 8)
        return std::nullopt;
    return steady(people);
}

std::string clockText(int minute) {
    char text[8];
    // The hours are taken modulo 100 so the text always fits "HH:MM" and its terminator in eight
    // bytes; minute 1440 gives "24:00".
    std::snprintf(text, sizeof text, "%02d:%02d", (minute / 60) % 100, minute % 60);
    return text;
}

} // namespace aeris::room
