// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/AirModel.h"

#include "room/RoomConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aeris::room {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Both zones over one interval with constant inputs, times in hours. The dwelling decays towards
// its steady value at rate a; the bathroom follows w(t) = v(t) + S_B / (share·Q) at rate b, so
// v_B(t) = wss + c·e^(−bt) + k·e^(−at) with k = b·(v0 − vss)/(b − a).
struct Interval {
    double a;   // Q / V
    double b;   // share·Q / V_B
    double vss; // dwelling water, steady
    double wss; // bathroom water, steady
    double co2ss;

    double dwellingAt(double v0, double t) const { return vss + (v0 - vss) * std::exp(-a * t); }
    double drivingAt(double v0, double t) const { return wss + (v0 - vss) * std::exp(-a * t); }
    double k(double v0) const { return b * (v0 - vss) / (b - a); }
    double bathroomAt(double v0, double vb0, double t) const {
        const double kk = k(v0);
        return wss + (vb0 - wss - kk) * std::exp(-b * t) + kk * std::exp(-a * t);
    }

    // The first time within (0, span] at which the free bathroom water reaches `cap`, or infinity.
    // v_B − cap has at most one extremum, so it crosses at most twice: look for the crossing
    // before the end or, failing that, before the extremum.
    double firstReach(double v0, double vb0, double cap, double span) const {
        auto over = [&](double t) { return bathroomAt(v0, vb0, t) - cap; };
        double hi = kInfinity;
        if (over(span) > 0.0) {
            hi = span;
        } else {
            const double kk = k(v0);
            const double c = vb0 - wss - kk;
            // d/dt = −b·c·e^(−bt) − a·k·e^(−at) = 0  ⇔  e^((a−b)t) = −a·k / (b·c)
            const double ratio = (c != 0.0) ? -a * kk / (b * c) : -1.0;
            if (ratio > 0.0) {
                const double tm = std::log(ratio) / (a - b);
                if (tm > 0.0 && tm < span && over(tm) > 0.0)
                    hi = tm;
            }
        }
        if (hi == kInfinity)
            return kInfinity;
        double lo = 0.0;
        for (int i = 0; i < 200 && hi - lo > 1e-15 * (1.0 + hi); ++i) {
            const double mid = 0.5 * (lo + hi);
            (over(mid) > 0.0 ? hi : lo) = mid;
        }
        return hi;
    }

    // How long a saturated bathroom stays saturated: until its driving value falls below `cap`.
    double holdAtCap(double v0, double cap) const {
        const double d = v0 - vss;
        if (wss >= cap || d <= 0.0)
            return kInfinity;
        return std::log(d / (cap - wss)) / a;
    }
};

} // namespace

double Sources::co2_m3_h() const {
    return (awake * kRoom.co2Awake_L_h + asleep * kRoom.co2Asleep_L_h) / 1000.0;
}

double Sources::dwellingMoisture_g_h() const {
    return awake * kRoom.moistureAwake_g_h + asleep * kRoom.moistureAsleep_g_h +
           (cooking ? kRoom.cooking_g_h : 0.0);
}

double Sources::bathroomMoisture_g_h() const {
    return shower ? kRoom.shower_g_h : 0.0;
}

Air outdoorAir() {
    return {kRoom.outdoorCo2_ppm, kRoom.outdoorMoisture_g_m3, kRoom.outdoorMoisture_g_m3};
}

Air steadyAir(const Sources& sources, double airflow_m3_h) {
    const double q = airflow_m3_h;
    const double v = kRoom.outdoorMoisture_g_m3 + sources.dwellingMoisture_g_h() / q;
    const double vb = v + sources.bathroomMoisture_g_h() / (kRoom.bathroomExtractShare * q);
    return {kRoom.outdoorCo2_ppm + 1e6 * sources.co2_m3_h() / q, v, std::min(vb, kRoom.saturation_g_m3)};
}

Air advanceAir(const Air& air, const Sources& sources, double airflow_m3_h, double seconds) {
    if (seconds <= 0.0)
        return air;
    const double q = airflow_m3_h;
    const Air ss = steadyAir(sources, q);
    Interval in{q / kRoom.dwellingVolume_m3, kRoom.bathroomExtractShare * q / kRoom.bathroomVolume_m3,
                ss.moisture_g_m3,
                ss.moisture_g_m3 + sources.bathroomMoisture_g_h() / (kRoom.bathroomExtractShare * q),
                ss.co2_ppm};
    const double hours = seconds / 3600.0;
    const double cap = kRoom.saturation_g_m3;

    Air out;
    out.co2_ppm = in.co2ss + (air.co2_ppm - in.co2ss) * std::exp(-in.a * hours);
    out.moisture_g_m3 = in.dwellingAt(air.moisture_g_m3, hours);

    // The bathroom in pieces: free, held at saturation, free again. Each piece starts where the
    // last ended, the dwelling taken along by its own closed form.
    double v = air.moisture_g_m3;
    double vb = std::min(air.bathroomMoisture_g_m3, cap);
    double left = hours;
    for (int piece = 0; piece < 4 && left > 0.0; ++piece) {
        if (vb >= cap && in.drivingAt(v, 0.0) >= cap) {
            const double hold = in.holdAtCap(v, cap);
            if (hold >= left) {
                left = 0.0;
                break;
            }
            v = in.dwellingAt(v, hold);
            left -= hold;
        }
        const double reach = in.firstReach(v, vb, cap, left);
        if (reach >= left) {
            vb = std::min(in.bathroomAt(v, vb, left), cap);
            left = 0.0;
            break;
        }
        v = in.dwellingAt(v, reach);
        vb = cap;
        left -= reach;
    }
    out.bathroomMoisture_g_m3 = vb;
    return out;
}

double bathroomRh(const Air& air) {
    return 100.0 * air.bathroomMoisture_g_m3 / kRoom.saturation_g_m3;
}

double bathroomMoistureForRh(double rhPercent) {
    return std::clamp(rhPercent, 0.0, 100.0) / 100.0 * kRoom.saturation_g_m3;
}

} // namespace aeris::room
