// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/IntervalTimerModel.h"

#include <gtest/gtest.h>

namespace aeris {
namespace {

using Clock = IntervalTimerModel::Clock;

// A timer as the layout makes one: its interval, then its handler, at time 0.
IntervalTimerModel running(std::uint32_t interval) {
    IntervalTimerModel timer;
    timer.setInterval(interval, 0);
    EXPECT_EQ(timer.setHasHandler(true, 0), Clock::Start);
    return timer;
}

TEST(IntervalTimerModel, runs_only_while_enabled_with_an_interval_and_a_handler) {
    IntervalTimerModel timer;
    EXPECT_EQ(timer.setInterval(200, 0), Clock::Stop) << "no handler yet";
    EXPECT_EQ(timer.setHasHandler(true, 10), Clock::Start);
    EXPECT_EQ(timer.nextDue(), 210);
    EXPECT_EQ(timer.setEnabled(false, 20), Clock::Stop);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.setEnabled(true, 30), Clock::Start);
    EXPECT_EQ(timer.setInterval(0, 40), Clock::Stop);
    EXPECT_FALSE(timer.isRunning());
}

TEST(IntervalTimerModel, same_interval_leaves_the_countdown_and_another_restarts_it_from_now) {
    IntervalTimerModel timer = running(150);
    EXPECT_EQ(timer.setInterval(150, 100), Clock::Unchanged);
    EXPECT_EQ(timer.nextDue(), 150);
    EXPECT_EQ(timer.setInterval(35, 120), Clock::Start);
    EXPECT_EQ(timer.nextDue(), 155);
}

TEST(IntervalTimerModel, refused_start_leaves_it_stopped_with_the_new_interval_until_another_one) {
    IntervalTimerModel timer = running(200);
    bool gateOpen = false;
    timer.setStartGate([&gateOpen] { return gateOpen; });
    EXPECT_EQ(timer.setInterval(15, 50), Clock::Refused);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.interval(), 15u);
    gateOpen = true;
    EXPECT_EQ(timer.setInterval(15, 60), Clock::Unchanged) << "the same interval again starts nothing";
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.setInterval(35, 70), Clock::Start);
    EXPECT_EQ(timer.nextDue(), 105);
}

TEST(IntervalTimerModel, late_ticks_start_afresh_so_that_none_pile_up) {
    const struct {
        const char* name;
        double firedAt;
        bool afresh;
        double nextDue;
    } cases[] = {
        {"on time", 100, false, 200},
        {"a little late: the next stays on the grid", 130, false, 200},
        {"late by half an interval", 150, false, 200},
        {"late by more than half: a full interval from now", 151, true, 251},
        {"after a long busy spell: one tick, then a full interval", 1000, true, 1100},
    };
    for (const auto& c : cases) {
        IntervalTimerModel timer = running(100);
        EXPECT_EQ(timer.tick(c.firedAt), c.afresh) << c.name;
        EXPECT_EQ(timer.nextDue(), c.nextDue) << c.name;
    }
}

} // namespace
} // namespace aeris
