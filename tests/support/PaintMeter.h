// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <map>

namespace aeris::test {

inline long long areaOf(const QRegion& region) {
    long long area = 0;
    for (const QRect& r : region)
        area += static_cast<long long>(r.width()) * r.height();
    return area;
}

// Sums the areas of every paint event that reaches a widget while the meter exists. Qt sends a
// widget a paint event only for the part of the dirty region it has to paint, so the sum over all
// widgets is the number of pixels the window painted, counting a pixel twice where two widgets
// paint it. Used by the repaint tests and the benchmarks alike.
class PaintMeter : public QObject {
public:
    PaintMeter() { qApp->installEventFilter(this); }
    ~PaintMeter() override { qApp->removeEventFilter(this); }

    void reset() {
        pixels = 0;
        events = 0;
        regions.clear();
    }

    long long pixels{0};
    long long events{0};
    std::map<QObject*, QRegion> regions; // what each widget was asked to paint

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            const QRegion& region = static_cast<QPaintEvent*>(event)->region();
            pixels += areaOf(region);
            ++events;
            regions[object] += region;
        }
        return false;
    }
};

} // namespace aeris::test
