// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

// Shared by the benchmark programs: the few steps that drive a real TForm1 the way its own timers
// and the user would. The paint meter and the event log are the tests' own.

#include "simulation/WidgetId.h"
#include "support/EventLog.h"
#include "support/PaintMeter.h"
#include "support/TimerTick.h"
#include "window/Form1.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"

#include <QApplication>
#include <QElapsedTimer>

namespace aeris::bench {

// One tick of a timer with the repaint after it (see deliverTick).
inline void tick(TForm1& form, WidgetId timer) {
    test::deliverTick(form.component(timer));
}

// A left click on the wall switch's button: one step of the ventilation stage.
inline void clickStageButton(TForm1& form) {
    form.led(WidgetId::AbLED5)->click();
}

// Starting from stage 0, the n-th click gives stage levels 2, 3, 1, 2, ...; the controller's
// next tick turns the level into the animation pace: 1 "low" 150 ms, 2 "medium" 35 ms,
// 3 "high" 15 ms.
inline int clicksFor(std::uint32_t intervalMs) {
    switch (intervalMs) {
    case 150:
        return 3;
    case 35:
        return 1;
    case 15:
        return 2;
    default:
        return 0; // 200 ms: the layout's pace before any input
    }
}

// Runs the event loop until the window has been painted once and no work is waiting.
inline void settle(int ms = 300) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace aeris::bench
