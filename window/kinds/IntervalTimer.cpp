// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/kinds/IntervalTimer.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>

namespace aeris {

IntervalTimer::IntervalTimer(QObject* parent) : QObject(parent) {}

IntervalTimer::~IntervalTimer() {
    stop();
}

namespace {

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Qt takes an int; longer intervals run at the longest one it can count, as they would on a
// system whose timers have a ceiling.
std::chrono::milliseconds qtInterval(std::uint32_t interval) {
    return std::chrono::milliseconds(std::min<std::uint32_t>(interval, INT_MAX));
}

} // namespace

void IntervalTimer::setInterval(std::uint32_t milliseconds) {
    if (m_model.setInterval(milliseconds))
        restart();
}

void IntervalTimer::setEnabled(bool enabled) {
    if (m_model.setEnabled(enabled))
        restart();
}

bool IntervalTimer::isRunning() const {
    return m_timerId != 0;
}

int IntervalTimer::remainingTime() const {
    if (m_timerId == 0)
        return -1;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    return dispatcher ? dispatcher->remainingTime(m_timerId) : -1;
}

void IntervalTimer::setOnTimer(std::function<void()> handler) {
    m_onTimer = std::move(handler);
    m_model.setHasHandler(static_cast<bool>(m_onTimer));
    restart();
}

void IntervalTimer::stop() {
    if (m_timerId == 0)
        return;
    killTimer(m_timerId);
    m_timerId = 0;
}

void IntervalTimer::restart() {
    stop();
    if (!m_model.restart(nowMs()))
        return;
    // The start gate stands in for a system that has no timer left.
    const bool refused = m_startGate && !m_startGate();
    if (refused || (m_timerId = arm()) == 0) {
        m_model.clockRefused();
        throw TimerUnavailable();
    }
}

// Precise, so that short intervals such as 15 ms are kept rather than rounded to a coarse grid.
int IntervalTimer::arm() {
    return startTimer(qtInterval(m_model.interval()), Qt::PreciseTimer);
}

// Qt schedules a precise timer's next tick one interval after the time it last looked at the
// clock. When another handler kept the loop busy in the same round, that time is from before
// the busy spell, and the next tick falls due at once: a burst. So where the model counts a late
// tick afresh, Qt's countdown starts afresh too. The new one is started before the old one is
// killed: if the system refuses, the old countdown goes on.
void IntervalTimer::timerEvent(QTimerEvent* event) {
    if (m_timerId == 0 || event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    if (!m_onTimer)
        return;
    if (m_model.tick(nowMs())) {
        if (const int id = arm()) {
            killTimer(m_timerId);
            m_timerId = id;
        }
    }
    deliverTick();
}

void IntervalTimer::deliverTick() {
    // The handler may replace itself (or the owner may), so call a copy that outlives it.
    const std::function<void()> handler = m_onTimer;
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        qCritical("IntervalTimer: a tick handler threw: %s", error.what());
    } catch (...) {
        qCritical("IntervalTimer: a tick handler threw an unknown exception");
    }
}

} // namespace aeris
