// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace aeris {

// When a timer runs and when its ticks fall due. It runs while it is enabled, has a non-zero
// interval and a handler. A new interval restarts the countdown from that moment; the interval
// it already has leaves the countdown alone. Ticks never pile up. The clock itself is the front
// end's: a setter says whether the countdown must restart, restart() whether the front end's
// clock must then run (for nextDue()), and the front end calls tick() when its clock fires.
// Where the system refuses to start the clock, the front end says so and raises
// TimerUnavailable.
//
// Times are milliseconds on any steady clock; a setter that changes nothing reads no clock.
class IntervalTimerModel {
public:
    std::uint32_t interval() const { return m_interval; }
    bool setInterval(std::uint32_t milliseconds); // true: restart
    bool isEnabled() const { return m_enabled; }
    bool setEnabled(bool enabled); // true: restart
    // Connecting the handler starts the countdown, so it always restarts.
    void setHasHandler(bool hasHandler) { m_hasHandler = hasHandler; }

    // Stops the countdown and, where the timer may run, starts it anew from nowMs; returns
    // whether it runs.
    bool restart(double nowMs);

    // The system refused the start that the last change asked for: the timer stays stopped
    // with its new settings, and only another change starts it again.
    void clockRefused() { m_running = false; }

    bool isRunning() const { return m_running; }
    // When the next tick falls due; meaningful while running.
    double nextDue() const { return m_dueMs; }

    // The front end's clock fired at nowMs. A tick that comes late by more than half an interval
    // (the loop was busy) starts a fresh countdown from now, so missed ticks are dropped rather
    // than delivered in a burst; returns true then.
    bool tick(double nowMs);

private:
    std::uint32_t m_interval{1000};
    bool m_enabled{true};
    bool m_hasHandler{false};
    bool m_running{false};
    double m_dueMs{0};
};

} // namespace aeris
