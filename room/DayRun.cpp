// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/DayRun.h"

#include "room/HeadlessDemo.h"

#include <cstdio>

namespace aeris::room {

// The columns appear in the order in which csvLine prints its fields.
const char* const kCsvHeader =
    "run,minute,awake,asleep,dwelling_moisture_g_h,bathroom_moisture_g_h,co2_ppm,bathroom_rh_percent,"
    "co2_slider_position,humidity_slider_position,co2_level,humidity_level,stage_level,demand_level,speed,"
    "airflow_m3_h,fan_power_w";

// Demand breaks out of the switch to the return below it, so any other value also gets "demand".
const char* runName(FanRule run) {
    switch (run) {
    case FanRule::Low:
        return "low";
    case FanRule::High:
        return "high";
    case FanRule::Demand:
        break;
    }
    return "demand";
}

// Low and High hold the fan at one speed. Demand yields no held speed.
std::optional<FanSpeed> heldSpeedOf(FanRule run) {
    if (run == FanRule::Low)
        return FanSpeed::Low;
    if (run == FanRule::High)
        return FanSpeed::High;
    return std::nullopt;
}

// Each run builds its own HeadlessDemo, so the three runs share no state. Every step runs the
// controller once, then advances the room by one tick of the time lapse.
std::vector<MinuteRow> runDay(const Scenario& scenario, int timeLapse, FanRule run) {
    HeadlessDemo demo;
    Room room(scenario, demo, heldSpeedOf(run));
    while (!room.dayOver()) {
        demo.controllerTick();
        room.advance(tick_ms(timeLapse));
    }
    return room.rows();
}

DayFigures figuresOf(const std::vector<MinuteRow>& rows, std::size_t minutes) {
    DayFigures f;
    // At most `minutes` rows are counted, fewer when the run is shorter. Example: a row at 1500
    // ppm adds 1/60 h to both CO2 figures, and 60 rows at 120 m³/h add 120 m³.
    const std::size_t n = std::min(minutes, rows.size());
    for (std::size_t i = 0; i < n; ++i) {
        const MinuteRow& r = rows[i];
        // Each row stands for its minute, as a meter that logs once a minute counts it.
        f.hoursCo2Above1000 += r.co2_ppm > 1000.0 ? 1.0 / 60.0 : 0.0;
        f.hoursCo2Above1400 += r.co2_ppm > 1400.0 ? 1.0 / 60.0 : 0.0;
        f.hoursRhAbove70 += r.bathroomRh_percent > 70.0 ? 1.0 / 60.0 : 0.0;
        f.airMoved_m3 += r.airflow_m3_h / 60.0;
        f.fanEnergy_Wh += r.fanPower_W / 60.0;
    }
    return f;
}

DayComparison runComparison(const Scenario& scenario, int timeLapse) {
    DayComparison day;
    // Each run's rows are stored at the slot given by its enum value.
    for (FanRule run : kRuns)
        day.rows[static_cast<std::size_t>(run)] = runDay(scenario, timeLapse, run);
    return day;
}

std::string csvLine(FanRule run, const MinuteRow& r) {
    // snprintf truncates a longer line to fit the 320 bytes.
    char line[320];
    std::snprintf(line, sizeof line, "%s,%d,%d,%d,%.0f,%.0f,%.2f,%.2f,%d,%d,%d,%d,%d,%d,%s,%.0f,%.2f\n",
                  runName(run), r.minute, r.sources.awake, r.sources.asleep, r.sources.dwellingMoisture_g_h(),
                  r.sources.bathroomMoisture_g_h(), r.co2_ppm, r.bathroomRh_percent, r.co2Position,
                  r.humidityPosition, r.co2Level, r.humidityLevel, r.stageLevel, r.demandLevel,
                  captionOf(r.speed), r.airflow_m3_h, r.fanPower_W);
    return line;
}

std::string csvOf(const DayComparison& day) {
    std::string csv = kCsvHeader;
    csv += '\n';
    // The reservation assumes three runs, a row per minute of the day and about 96 bytes per line,
    // so the appends rarely reallocate.
    csv.reserve(3 * kMinutesPerDay * 96);
    for (FanRule run : kRuns) {
        for (const MinuteRow& row : day.of(run))
            csv += csvLine(run, row);
    }
    return csv;
}

} // namespace aeris::room
