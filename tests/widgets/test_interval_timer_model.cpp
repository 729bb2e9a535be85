// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/IntervalTimerModel.h"

#include <gtest/gtest.h>

namespace aeris {
namespace {

// A timer as the layout makes one: its interval, then its handler, at time 0.
IntervalTimerModel running(std::uint32_t interval) {
    // The timer is configured and started at time 0, so its first due time equals the interval and
    // the tests below can measure later times from 0.
    IntervalTimerModel timer;
    timer.setInterval(interval);
    timer.setHasHandler(true);
    // restart must succeed here, or every test built on this helper would begin with a stopped
    // timer.
    EXPECT_TRUE(timer.restart(0));
    return timer;
}

TEST(IntervalTimerModel, runs_only_while_enabled_with_an_interval_and_a_handler) {
    IntervalTimerModel timer;
    EXPECT_TRUE(timer.setInterval(200));
    // restart starts the timer only when it is enabled, has a nonzero interval and has a handler;
    // the handler is still missing here, so it refuses.
    EXPECT_FALSE(timer.restart(0)) << "no handler yet";
    timer.setHasHandler(true);
    EXPECT_TRUE(timer.restart(10));
    // The due time is the restart time plus the interval: 10 + 200 = 210.
    EXPECT_EQ(timer.nextDue(), 210);
    EXPECT_TRUE(timer.setEnabled(false));
    EXPECT_FALSE(timer.restart(20));
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(timer.setEnabled(true));
    EXPECT_TRUE(timer.restart(30));
    // Setting the interval to 0 counts as a change, but a zero interval cannot run, so the next
    // restart refuses.
    EXPECT_TRUE(timer.setInterval(0));
    EXPECT_FALSE(timer.restart(40));
    EXPECT_FALSE(timer.isRunning());
}

TEST(IntervalTimerModel, same_interval_leaves_the_countdown_and_another_restarts_it_from_now) {
    IntervalTimerModel timer = running(150);
    // Setting the interval the timer already has, or enabling it while it is enabled, returns
    // false and asks for no restart, so the countdown from 0 is still due at 150.
    EXPECT_FALSE(timer.setInterval(150));
    EXPECT_FALSE(timer.setEnabled(true));
    EXPECT_EQ(timer.nextDue(), 150);
    // A different interval returns true, and the caller's restart counts from its own time: 120 +
    // 35 = 155.
    EXPECT_TRUE(timer.setInterval(35));
    EXPECT_TRUE(timer.restart(120));
    EXPECT_EQ(timer.nextDue(), 155);
}

TEST(IntervalTimerModel, refused_start_leaves_it_stopped_with_the_new_interval_until_another_one) {
    IntervalTimerModel timer = running(200);
    ASSERT_TRUE(timer.setInterval(15));
    ASSERT_TRUE(timer.restart(50));
    timer.clockRefused(); // the system had no timer left
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.interval(), 15u);
    // 15 equals the stored interval, so nothing is restarted; only a different interval (35,
    // restarted at 70, due at 105) gets the timer running again.
    EXPECT_FALSE(timer.setInterval(15)) << "the same interval again starts nothing";
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(timer.setInterval(35));
    EXPECT_TRUE(timer.restart(70));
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
    // Each case uses a fresh timer with interval 100, due at 100. Up to half an interval late
    // (150), the next tick stays on the grid at 200. Later than that, the next tick is a full
    // interval after the firing: 151 gives 251 and 1000 gives 1100, so a long delay yields one
    // tick, not nine.
    for (const auto& c : cases) {
        IntervalTimerModel timer = running(100);
        EXPECT_EQ(timer.tick(c.firedAt), c.afresh) << c.name;
        EXPECT_EQ(timer.nextDue(), c.nextDue) << c.name;
    }
}

} // namespace
} // namespace aeris
