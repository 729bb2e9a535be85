// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimerEvent>

namespace aeris::test {

// One tick of a running timer, delivered the way the event dispatcher delivers it, followed by
// the repaint that the event loop would do before the next tick; no other timer gets to run.
// False, and nothing delivered, when the timer has no countdown running.
inline bool deliverTick(QObject* timer) {
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(timer);
    if (timers.isEmpty())
        return false;
    QTimerEvent event(timers.first().timerId);
    QCoreApplication::sendEvent(timer, &event);
    QCoreApplication::sendPostedEvents();
    return true;
}

} // namespace aeris::test
