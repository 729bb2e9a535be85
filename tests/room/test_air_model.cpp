// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/AirModel.h"
#include "room/RoomConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aeris::room {
namespace {

// Advances in equal steps of `step` seconds and a shorter last one, `total` seconds in all.
Air advanceInSteps(Air air, const Sources& sources, double airflow, double total, double step) {
    for (double done = 0.0; done < total;) {
        const double dt = std::min(step, total - done);
        air = advanceAir(air, sources, airflow, dt);
        done += dt;
    }
    return air;
}

struct StepCase {
    double airflow;
    double step_s;
};

class HeldFans : public ::testing::TestWithParam<StepCase> {};

// From outdoor air, the dwelling's CO2 and water have gone 1 − 1/e of the way to their steady
// values after V/Q and are there after many V/Q, whatever the step.
TEST_P(HeldFans, converge_with_the_time_constant_v_over_q_whatever_the_step) {
    const auto [q, step] = GetParam();
    const Sources four{4, 0, false, false};
    const double tau_s = kRoom.dwellingVolume_m3 / q * 3600.0;
    const double co2Steady = kRoom.outdoorCo2_ppm + 1e6 * 4 * kRoom.co2Awake_L_h / 1000.0 / q;
    const double waterSteady = kRoom.outdoorMoisture_g_m3 + 4 * kRoom.moistureAwake_g_h / q;

    const Air afterTau = advanceInSteps(outdoorAir(), four, q, tau_s, step);
    const double share = 1.0 - std::exp(-1.0);
    EXPECT_NEAR((afterTau.co2_ppm - 420.0) / (co2Steady - 420.0), share, 0.001 * share);
    EXPECT_NEAR((afterTau.moisture_g_m3 - 5.0) / (waterSteady - 5.0), share, 0.001 * share);

    const Air settled = advanceInSteps(outdoorAir(), four, q, 12 * tau_s, step);
    EXPECT_NEAR(settled.co2_ppm, co2Steady, 0.001 * co2Steady);
    EXPECT_NEAR(settled.moisture_g_m3, waterSteady, 0.001 * waterSteady);
}

INSTANTIATE_TEST_SUITE_P(Steps, HeldFans,
                         ::testing::Values(StepCase{100, 1.0}, StepCase{100, 36.0}, StepCase{100, 1000.0},
                                           StepCase{180, 7.3}, StepCase{180, 144.0}, StepCase{300, 6.0},
                                           StepCase{300, 3600.0}));

// After the fans step up, the remaining distance to the new steady value shrinks with the new
// time constant from that moment on, with no lag from the old one.
TEST(AirModel, a_fan_step_changes_the_time_constant_at_once) {
    const Sources eight{8, 0, false, false};
    const Air before = advanceAir(outdoorAir(), eight, 100.0, 1800.0);
    const Air newSteady = steadyAir(eight, 300.0);
    const double tau300_s = kRoom.dwellingVolume_m3 / 300.0 * 3600.0;
    for (double t : {0.1 * tau300_s, tau300_s, 2.5 * tau300_s}) {
        const Air after = advanceAir(before, eight, 300.0, t);
        EXPECT_NEAR((after.co2_ppm - newSteady.co2_ppm) / (before.co2_ppm - newSteady.co2_ppm),
                    std::exp(-t / tau300_s), 1e-9)
            << t;
    }
}

// The bathroom's water by brute force: the two balances in small Runge-Kutta steps, the
// bathroom capped at saturation after each.
Air bathroomByRungeKutta(Air air, const Sources& s, double q, double seconds) {
    const double dt = 0.25 / 3600.0;
    const double vss = steadyAir(s, q).moisture_g_m3;
    const double a = q / kRoom.dwellingVolume_m3;
    const double b = kRoom.bathroomExtractShare * q / kRoom.bathroomVolume_m3;
    const double shower = s.bathroomMoisture_g_h() / (kRoom.bathroomExtractShare * q);
    auto dv = [&](double v) { return a * (vss - v); };
    auto dvb = [&](double v, double vb) { return b * (v + shower - vb); };
    double v = air.moisture_g_m3;
    double vb = air.bathroomMoisture_g_m3;
    for (double t = 0.0; t < seconds / 3600.0 - 1e-12; t += dt) {
        const double k1v = dv(v), k1b = dvb(v, vb);
        const double k2v = dv(v + dt / 2 * k1v), k2b = dvb(v + dt / 2 * k1v, vb + dt / 2 * k1b);
        const double k3v = dv(v + dt / 2 * k2v), k3b = dvb(v + dt / 2 * k2v, vb + dt / 2 * k2b);
        const double k4v = dv(v + dt * k3v), k4b = dvb(v + dt * k3v, vb + dt * k3b);
        v += dt / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
        vb = std::min(vb + dt / 6 * (k1b + 2 * k2b + 2 * k3b + k4b), kRoom.saturation_g_m3);
    }
    air.moisture_g_m3 = v;
    air.bathroomMoisture_g_m3 = vb;
    return air;
}

struct BathroomCase {
    const char* what;
    Air start;
    Sources sources;
    double airflow;
    double seconds;
};

class Bathroom : public ::testing::TestWithParam<BathroomCase> {};

// One step, many small ones and the brute-force balance agree, through saturation and out of it,
// and the relative humidity never passes 100 %.
TEST_P(Bathroom, follows_its_balance_and_saturates_at_the_same_moment_whatever_the_step) {
    const BathroomCase c = GetParam();
    const Air reference = bathroomByRungeKutta(c.start, c.sources, c.airflow, c.seconds);
    const Air oneStep = advanceAir(c.start, c.sources, c.airflow, c.seconds);
    EXPECT_NEAR(oneStep.bathroomMoisture_g_m3, reference.bathroomMoisture_g_m3, 2e-3) << c.what;
    EXPECT_NEAR(oneStep.moisture_g_m3, reference.moisture_g_m3, 1e-6) << c.what;

    Air stepped = c.start;
    for (int i = 0; i < 600; ++i) {
        stepped = advanceAir(stepped, c.sources, c.airflow, c.seconds / 600);
        ASSERT_LE(bathroomRh(stepped), 100.0) << c.what;
    }
    EXPECT_NEAR(stepped.bathroomMoisture_g_m3, oneStep.bathroomMoisture_g_m3, 1e-9) << c.what;
}

const Air kSaturatedBathroom{900.0, 12.0, 17.3};

INSTANTIATE_TEST_SUITE_P(
    Cases, Bathroom,
    ::testing::Values(
        BathroomCase{"a shower at low saturates", outdoorAir(), {1, 0, false, true}, 100, 1200},
        BathroomCase{"a shower at high saturates", outdoorAir(), {1, 0, false, true}, 300, 600},
        BathroomCase{"after the shower it dries", kSaturatedBathroom, {1, 0, false, false}, 100, 1800},
        // Air from a dwelling wetter than saturation keeps the bathroom saturated until the
        // dwelling has dried below it, within the step.
        BathroomCase{
            "saturated until the dwelling dries", Air{900, 18.0, 17.3}, {0, 0, false, false}, 100, 3600},
        BathroomCase{"no shower, no saturation", Air{420, 9.0, 5.0}, {4, 0, true, false}, 180, 3600}),
    [](const ::testing::TestParamInfo<BathroomCase>& p) { return std::to_string(p.index); });

TEST(AirModel, a_shower_does_saturate_the_bathroom) {
    const Air after = advanceAir(outdoorAir(), {1, 0, false, true}, 300.0, 600.0);
    EXPECT_DOUBLE_EQ(bathroomRh(after), 100.0);
}

} // namespace
} // namespace aeris::room
