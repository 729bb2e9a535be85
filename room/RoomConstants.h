// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

namespace aeris::room {

enum class FanSpeed { Low, Medium, High };

// Every number of the room in one place.
// - CO2 per person (20 L/h awake, 12 L/h asleep): EN 16798-1, the emission of an adult at rest
//   and in sleep.
// - Air flows per fan speed (100, 180, 300 m³/h): DIN 1946-6 ventilation stages of a 100 m² home
//   (reduced, nominal and intensive ventilation).
// - Moisture: 60 g/h per person awake, 30 g/h asleep, cooking 1000 g/h and a shower 2500 g/h, the
//   usual planning values of residential ventilation.
// - 17.3 g/m³ is saturated air at 20 °C; outdoor air 420 ppm CO2 and 5 g/m³ water.
// - Fan power by the affinity law, 50 W at the nominal 180 m³/h of which 4 W do not scale.
struct RoomConstants {
    double dwellingVolume_m3 = 240.0; // 100 m² × 2.4 m
    double bathroomVolume_m3 = 15.0;
    double bathroomExtractShare = 0.3; // of the unit's air flow, taken from the bathroom
    double outdoorCo2_ppm = 420.0;
    double outdoorMoisture_g_m3 = 5.0;
    double co2Awake_L_h = 20.0;
    double co2Asleep_L_h = 12.0;
    double moistureAwake_g_h = 60.0;
    double moistureAsleep_g_h = 30.0;
    double cooking_g_h = 1000.0;
    double shower_g_h = 2500.0;
    double saturation_g_m3 = 17.3; // at 20 °C
    std::array<double, 3> airflow_m3_h = {100.0, 180.0, 300.0};
    double fanBasePower_W = 4.0;
    double fanScaledPower_W = 46.0;
    double fanReferenceFlow_m3_h = 180.0;
};

inline constexpr RoomConstants kRoom{};

constexpr double airflowOf(FanSpeed speed) {
    return kRoom.airflow_m3_h[static_cast<std::size_t>(speed)];
}

constexpr double fanPowerAt(double airflow_m3_h) {
    const double r = airflow_m3_h / kRoom.fanReferenceFlow_m3_h;
    return kRoom.fanBasePower_W + kRoom.fanScaledPower_W * r * r * r;
}

// The word that the speed caption shows.
constexpr const char* captionOf(FanSpeed speed) {
    constexpr std::array<const char*, 3> words = {"low", "medium", "high"};
    return words[static_cast<std::size_t>(speed)];
}

// The controller's demand level as a fan speed; before any input the fans run at "low".
constexpr FanSpeed speedOfLevel(int demandLevel) {
    return demandLevel >= 3 ? FanSpeed::High : demandLevel == 2 ? FanSpeed::Medium : FanSpeed::Low;
}

} // namespace aeris::room
