// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/AirModel.h"
#include "room/DemoPort.h"
#include "room/RoomConstants.h"
#include "room/Scenario.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace aeris::room {

// The sample at the end of one minute of one run.
struct MinuteRow {
    int minute = 0; // of the day, 0 for 00:00–00:01
    Sources sources;
    double co2_ppm = 0.0;
    double bathroomRh_percent = 0.0;
    int co2Position = 0;
    int humidityPosition = 0;
    int co2Level = 0;
    int humidityLevel = 0;
    int stageLevel = 0;
    int demandLevel = 0;
    FanSpeed speed = FanSpeed::Low;
    double airflow_m3_h = 0.0;
    double fanPower_W = 0.0;
};

// The slider positions that show the air: CO2 500..2000 ppm in steps of 15 on TrackBar1, the
// bathroom's relative humidity on TrackBar2, each clamped to its slider's range.
int co2SliderPosition(double co2_ppm);
int humiditySliderPosition(double rhPercent);

// A home through one day. Each advance is one step of simulated time with the air flow of the
// fan speed that the controller set last (or the held one), split where an event falls or a minute
// ends; after each piece the room moves both sliders to show its air.
class Room {
public:
    Room(Scenario scenario, DemoPort& demo, std::optional<FanSpeed> heldSpeed = std::nullopt);

    // Back to midnight, and the sliders set to show the starting air.
    void restart();
    void advance(std::int64_t milliseconds);

    // A person moved a slider: the air takes the value that the slider shows.
    void takeSliderValue(WidgetId slider);

    std::int64_t now_ms() const { return m_now; }
    bool dayOver() const { return m_now >= kDay_ms; }
    const Air& air() const { return m_air; }
    const Scenario& scenario() const { return m_scenario; }
    const std::vector<MinuteRow>& rows() const { return m_rows; }
    FanSpeed speed() const;

    static constexpr std::int64_t kMinute_ms = 60'000;
    static constexpr std::int64_t kDay_ms = kMinutesPerDay * kMinute_ms;

private:
    void enterMinute(int minute);
    void showAir();
    void sample(int minute);

    Scenario m_scenario;
    DemoPort& m_demo;
    std::optional<FanSpeed> m_held;
    std::int64_t m_now = 0;
    Sources m_sources;
    Air m_air;
    std::vector<MinuteRow> m_rows;
};

} // namespace aeris::room
