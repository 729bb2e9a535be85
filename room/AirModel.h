// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

namespace aeris::room {

// What is in the air: the dwelling's CO2 and water, and the bathroom's water.
struct Air {
    double co2_ppm = 0.0;
    double moisture_g_m3 = 0.0;
    double bathroomMoisture_g_m3 = 0.0;
};

// What the home puts into it, constant between two events.
struct Sources {
    int awake = 0;
    int asleep = 0;
    bool cooking = false;
    bool shower = false;

    double co2_m3_h() const;
    double dwellingMoisture_g_h() const;
    double bathroomMoisture_g_h() const;
    bool operator==(const Sources&) const = default;
};

Air outdoorAir();
// Where the air settles with these sources and this air flow.
Air steadyAir(const Sources& sources, double airflow_m3_h);

// The air after `seconds` with constant sources and air flow, by the exact solution of both
// zones' mass balances; the bathroom holds at saturation while its moisture would pass it.
Air advanceAir(const Air& air, const Sources& sources, double airflow_m3_h, double seconds);

// Relative humidity of the bathroom at 20 °C, in percent.
double bathroomRh(const Air& air);
// The bathroom's water for a relative humidity, capped at saturation.
double bathroomMoistureForRh(double rhPercent);

} // namespace aeris::room
