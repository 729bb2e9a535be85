// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/WidgetOps.h"
#include "widgets/IntervalTimerModel.h"

#include <QObject>
#include <cstdint>
#include <functional>

namespace aeris {

// The timer model's clock on Qt's event loop: ticks come only through the loop, one at a time.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent = nullptr);
    ~IntervalTimer() override;

    std::uint32_t interval() const { return m_model.interval(); }
    // Throws TimerUnavailable when the restart is refused; the timer then stays stopped with
    // the new interval.
    void setInterval(std::uint32_t milliseconds);
    bool isEnabled() const { return m_model.isEnabled(); }
    void setEnabled(bool enabled); // may throw TimerUnavailable, as setInterval
    bool isRunning() const;
    // Milliseconds until the next tick falls due, or -1 while stopped.
    int remainingTime() const;

    // Connecting the handler starts the countdown. The handler must not throw: the owner wraps
    // it so that its errors are reported where the tick is delivered. An exception that still
    // escapes is logged and dropped here, because it must not unwind through the event loop.
    void setOnTimer(std::function<void()> handler);

    // Seam for tests that step time themselves: delivers one tick to the handler now, as the
    // clock would, whether or not the timer runs.
    void tickNow() { deliverTick(); }

    // Seam for tests: asked before every start; returning false refuses it, as a system
    // without free timers would.
    using StartGate = std::function<bool()>;
    void setStartGate(StartGate gate) { m_startGate = std::move(gate); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void stop();
    void restart(); // may throw TimerUnavailable
    int arm();      // starts Qt's countdown of the interval; 0 when refused
    void deliverTick();

    IntervalTimerModel m_model;
    int m_timerId{0};
    std::function<void()> m_onTimer;
    StartGate m_startGate;
};

} // namespace aeris
