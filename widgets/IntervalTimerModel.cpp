// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/IntervalTimerModel.h"

namespace aeris {

IntervalTimerModel::Clock IntervalTimerModel::setInterval(std::uint32_t milliseconds, double nowMs) {
    // A running countdown must survive being given its own interval again: a caller that sets
    // the same value more often than the interval lasts would otherwise never see a tick.
    if (m_interval == milliseconds)
        return Clock::Unchanged;
    m_interval = milliseconds;
    return restart(nowMs);
}

IntervalTimerModel::Clock IntervalTimerModel::setEnabled(bool enabled, double nowMs) {
    if (m_enabled == enabled)
        return Clock::Unchanged;
    m_enabled = enabled;
    return restart(nowMs);
}

IntervalTimerModel::Clock IntervalTimerModel::setHasHandler(bool hasHandler, double nowMs) {
    m_hasHandler = hasHandler;
    return restart(nowMs);
}

IntervalTimerModel::Clock IntervalTimerModel::restart(double nowMs) {
    m_running = false;
    if (!m_enabled || m_interval == 0 || !m_hasHandler)
        return Clock::Stop;
    if (m_startGate && !m_startGate())
        return Clock::Refused;
    m_running = true;
    m_dueMs = nowMs + m_interval;
    return Clock::Start;
}

bool IntervalTimerModel::tick(double nowMs) {
    if (nowMs - m_dueMs > m_interval / 2.0) {
        m_dueMs = nowMs + m_interval;
        return true;
    }
    m_dueMs += m_interval;
    return false;
}

} // namespace aeris
