// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/Trend.h"

#include <QPixmap>
#include <QWidget>

namespace aeris {

// Draws the trend that the room computes, and nothing of its own: the frame once into a pixmap,
// then each sample's shapes, all scaled to fit the widget. A new sample repaints only its strip
// (and, at full hours, the figures).
class TrendView : public QWidget {
public:
    TrendView(const room::Trend& trend, const std::vector<room::MinuteRow>& demandRows,
              QWidget* parent = nullptr);

    QSize sizeHint() const override;
    const room::Trend& trend() const { return m_trend; }
    // The rows from..to−1 are new.
    void samplesAdded(std::size_t from, std::size_t to);
    // Canvas pixels per widget pixel, and a canvas rectangle in the widget.
    double scale() const;
    QRect widgetRect(const room::TrendRect& canvasRect) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void renderFrame();

    const room::Trend& m_trend;
    const std::vector<room::MinuteRow>& m_rows;
    QPixmap m_frame;
};

// Draws a trend's shapes with a painter, in canvas pixels.
void drawTrendShapes(class QPainter& painter, const room::TrendShapes& shapes);

} // namespace aeris
