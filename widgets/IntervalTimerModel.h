// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace aeris {

// When a timer runs and when its ticks fall due. It runs while it is enabled, has a non-zero
// interval and a handler. A new interval restarts the countdown from that moment; the interval
// it already has leaves the countdown alone. Ticks never pile up. The clock itself is the front
// end's: each change says whether the front end must start its clock for nextDue(), stop it, or
// stop it and raise TimerUnavailable, and the front end calls tick() when its clock fires.
//
// Times are milliseconds on any steady clock.
class IntervalTimerModel {
public:
    enum class Clock {
        Unchanged,
        Start,
        Stop,
        Refused, // the start was refused: the timer stays stopped, with its new settings
    };

    std::uint32_t interval() const { return m_interval; }
    Clock setInterval(std::uint32_t milliseconds, double nowMs);
    bool isEnabled() const { return m_enabled; }
    Clock setEnabled(bool enabled, double nowMs);
    // Connecting the handler starts the countdown.
    Clock setHasHandler(bool hasHandler, double nowMs);

    // Seam for tests: asked before every start; returning false refuses it, as a system without
    // free timers would. An empty gate lets every start through.
    using StartGate = std::function<bool()>;
    void setStartGate(StartGate gate) { m_startGate = std::move(gate); }
    // The front end could not start its clock: the timer stays stopped.
    void clockRefused() { m_running = false; }

    bool isRunning() const { return m_running; }
    // When the next tick falls due; meaningful while running.
    double nextDue() const { return m_dueMs; }

    // The front end's clock fired at nowMs. A tick that comes late by more than half an interval
    // (the loop was busy) starts a fresh countdown from now, so missed ticks are dropped rather
    // than delivered in a burst; returns true then.
    bool tick(double nowMs);

private:
    Clock restart(double nowMs);

    std::uint32_t m_interval{1000};
    bool m_enabled{true};
    bool m_hasHandler{false};
    bool m_running{false};
    double m_dueMs{0};
    StartGate m_startGate;
};

} // namespace aeris
