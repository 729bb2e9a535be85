// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/IntervalTimerModel.h"

namespace aeris {

bool IntervalTimerModel::setInterval(std::uint32_t milliseconds) {
    // A running countdown must survive being given its own interval again: a caller that sets
    // the same value more often than the interval lasts would otherwise never see a tick.
    if (m_interval == milliseconds)
        return false;
    m_interval = milliseconds;
    return true;
}

bool IntervalTimerModel::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return false;
    m_enabled = enabled;
    return true;
}

bool IntervalTimerModel::restart(double nowMs) {
    m_running = m_enabled && m_interval != 0 && m_hasHandler;
    m_dueMs = nowMs + m_interval;
    return m_running;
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
