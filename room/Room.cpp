// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/Room.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace aeris::room {

int co2SliderPosition(double co2_ppm) {
    // Higher CO2 gives a lower position: 1100 ppm gives (2000 - 1100) / 15 = 60, 2000 ppm and
    // above give 0, and 500 ppm and below clamp at 100.
    return static_cast<int>(std::clamp(std::lround((2000.0 - co2_ppm) / 15.0), 0L, 100L));
}

int humiditySliderPosition(double rhPercent) {
    // Also inverted: 65 % gives 130 - 65 = 65, anything at or above 80 % gives 50, and anything at
    // or below 50 % gives 80.
    return static_cast<int>(std::clamp(130L - std::lround(rhPercent), 50L, 80L));
}

Room::Room(Scenario scenario, DemoPort& demo, std::optional<FanSpeed> heldSpeed)
    : m_scenario(std::move(scenario)), m_demo(demo), m_held(heldSpeed) {
    // Restarting here means the sliders already show the starting air once construction ends; the
    // demo is held by reference and must outlive the room.
    restart();
}

void Room::restart() {
    m_now = 0;
    m_rows.clear();
    m_rows.reserve(kMinutesPerDay);
    m_sources = m_scenario.sourcesAt(0);
    // A settled start uses the steady air of minute 0's sources under the "low" air flow;
    // otherwise the day starts from outdoor air.
    m_air = m_scenario.startsSettled ? steadyAir(m_sources, airflowOf(FanSpeed::Low)) : outdoorAir();
    enterMinute(0);
    showAir();
}

FanSpeed Room::speed() const {
    // A held speed always wins; otherwise the demand level is read live, so a controller tick
    // between two advances changes the air flow of the next piece.
    return m_held.value_or(speedOfLevel(m_demo.demoState().DemandLevel));
}

void Room::advance(std::int64_t milliseconds) {
    // Negative steps count as zero and the clock never passes kDay_ms, so advancing after the day
    // is over does nothing.
    const std::int64_t end = std::min(m_now + std::max<std::int64_t>(milliseconds, 0), kDay_ms);
    while (m_now < end) {
        // Events fall on minute starts, so minute ends are the only places to split.
        const std::int64_t pieceEnd = std::min(end, (m_now / kMinute_ms + 1) * kMinute_ms);
        m_air =
            advanceAir(m_air, m_sources, airflowOf(speed()), static_cast<double>(pieceEnd - m_now) / 1000.0);
        m_now = pieceEnd;
        showAir();
        // On a minute boundary the finished minute is sampled before the next one's sources and
        // clicks apply; at 1440 only minute 1439 is sampled.
        if (m_now % kMinute_ms == 0) {
            const int minute = static_cast<int>(m_now / kMinute_ms);
            sample(minute - 1);
            if (minute < kMinutesPerDay)
                enterMinute(minute);
        }
    }
}

void Room::enterMinute(int minute) {
    m_sources = m_scenario.sourcesAt(minute);
    for (const RoomEvent& e : m_scenario.events) {
        if (e.minute != minute || !e.stage)
            continue;
        // The host steps the switch as anyone would; a stage someone else chose is stepped on
        // from where it stands.
        for (int clicks = 0; clicks < 3 && m_demo.demoState().StageIndex + 1 != *e.stage; ++clicks)
            m_demo.clickStageButton();
    }
}

void Room::showAir() {
    // The humidity slider shows the bathroom's relative humidity.
    m_demo.stepSlider(WidgetId::TrackBar1, co2SliderPosition(m_air.co2_ppm));
    m_demo.stepSlider(WidgetId::TrackBar2, humiditySliderPosition(bathroomRh(m_air)));
}

void Room::takeSliderValue(WidgetId slider) {
    const int position = m_demo.sliderPosition(slider);
    // Only CO2 and the bathroom's moisture take the slider's value; any other slider leaves the
    // air unchanged.
    if (slider == WidgetId::TrackBar1)
        m_air.co2_ppm = co2FromPosition(position);
    else if (slider == WidgetId::TrackBar2)
        m_air.bathroomMoisture_g_m3 = bathroomMoistureForRh(humidityFromPosition(position));
}

void Room::sample(int minute) {
    // Called after the minute's last piece, so the row holds the controller's levels and the
    // slider positions as that piece left them.
    const SimulationState& s = m_demo.demoState();
    const FanSpeed fans = speed();
    MinuteRow row;
    row.minute = minute;
    row.sources = m_sources;
    row.co2_ppm = m_air.co2_ppm;
    row.bathroomRh_percent = bathroomRh(m_air);
    row.co2Position = m_demo.sliderPosition(WidgetId::TrackBar1);
    row.humidityPosition = m_demo.sliderPosition(WidgetId::TrackBar2);
    row.co2Level = s.Co2Level;
    row.humidityLevel = s.HumidityLevel;
    row.stageLevel = s.StageLevel;
    row.demandLevel = s.DemandLevel;
    row.speed = fans;
    row.airflow_m3_h = airflowOf(fans);
    // By the affinity law "high" (300 m³/h) gives 4 + 46 × (300/180)³ ≈ 217 W and "low" (100 m³/h)
    // about 11.9 W.
    row.fanPower_W = fanPowerAt(row.airflow_m3_h);
    m_rows.push_back(row);
}

} // namespace aeris::room
