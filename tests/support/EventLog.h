// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <functional>
#include <utility>

namespace aeris::test {

// Counts the events that reach one object: a widget's paints, with the area they covered, and its
// presses; a timer's ticks. The hook, where one is given, sees each of those events as it arrives,
// for a probe that notes more than how many came (when, or in what state).
class EventLog : public QObject {
public:
    using Hook = std::function<void(QEvent*)>;

    explicit EventLog(QObject* watched, Hook hook = {}) : m_hook(std::move(hook)) {
        watched->installEventFilter(this);
    }

    int paints{0};
    QRegion painted;
    int presses{0};
    int ticks{0};

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
            break;
        case QEvent::MouseButtonPress:
            ++presses;
            break;
        case QEvent::Timer:
            ++ticks;
            break;
        default:
            return false;
        }
        if (m_hook)
            m_hook(event);
        return false;
    }

private:
    Hook m_hook;
};

} // namespace aeris::test
