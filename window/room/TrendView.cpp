// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/room/TrendView.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace aeris {

namespace {

// Builds an opaque QColor from the three channels that redOf, greenOf and blueOf take out of c.
QColor colourOf(TColor c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

// Paints boxes, then lines, then texts, so each later kind lies over the earlier ones.
void drawTrendShapes(QPainter& painter, const room::TrendShapes& shapes) {
    painter.setPen(Qt::NoPen);
    for (const room::TrendBox& b : shapes.boxes)
        painter.fillRect(QRectF(b.x, b.y, b.w, b.h), colourOf(b.fill));
    for (const room::TrendLine& l : shapes.lines) {
        painter.setPen(QPen(colourOf(l.colour), l.width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    }
    QFont font(QStringLiteral("Liberation Sans"));
    for (const room::TrendText& t : shapes.texts) {
        font.setPixelSize(t.pixelSize);
        font.setBold(t.bold);
        painter.setFont(font);
        painter.setPen(colourOf(t.colour));
        const QString text = QString::fromStdString(t.text);
        // x is the text's anchor: with a width of 40 at x 100, right-aligned text starts at 60 and
        // centred text at 80.
        double x = t.x;
        if (t.align != room::TrendAlign::Left) {
            const double width = QFontMetricsF(font).horizontalAdvance(text);
            x -= t.align == room::TrendAlign::Right ? width : width / 2;
        }
        painter.drawText(QPointF(x, t.y), text);
    }
}

TrendView::TrendView(const room::Trend& trend, const std::vector<room::MinuteRow>& demandRows,
                     QWidget* parent)
    : QWidget(parent), m_trend(trend), m_rows(demandRows) {
    setMinimumSize(sizeHint() / 2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Each paint covers its dirty area fully with the frame pixmap, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TrendView::sizeHint() const {
    return QSize(static_cast<int>(room::Trend::kWidth), static_cast<int>(room::Trend::kHeight));
}

// The smaller ratio keeps the canvas's aspect, and the spare width or height stays blank.
double TrendView::scale() const {
    return std::min(width() / room::Trend::kWidth, height() / room::Trend::kHeight);
}

QRect TrendView::widgetRect(const room::TrendRect& r) const {
    const double k = scale();
    // toAlignedRect rounds outward, and the extra pixel on each side takes in antialiased edges
    // that spill past the rectangle.
    return QRectF(r.x * k, r.y * k, r.w * k, r.h * k).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void TrendView::renderFrame() {
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels, so the frame stays sharp on high-DPI screens.
    m_frame = QPixmap(size() * dpr);
    m_frame.setDevicePixelRatio(dpr);
    m_frame.fill(Qt::white);
    QPainter painter(&m_frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale(), scale());
    drawTrendShapes(painter, m_trend.frame());
}

void TrendView::samplesAdded(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        update(widgetRect(m_trend.strip(i)));
        // The figures also repaint when the row count reaches a point where they change.
        if (room::Trend::figuresChangeAt(i + 1))
            update(widgetRect(m_trend.figuresRect()));
    }
}

void TrendView::resizeEvent(QResizeEvent*) {
    // The next paint renders the frame again at the new size.
    m_frame = QPixmap();
}

void TrendView::paintEvent(QPaintEvent* event) {
    // A change of device pixel ratio, as on another screen, also needs a new frame.
    if (m_frame.isNull() || !qFuzzyCompare(m_frame.devicePixelRatio(), devicePixelRatioF()))
        renderFrame();
    QPainter painter(this);
    const QRect dirty = event->rect();
    // The source rectangle is the dirty area in the pixmap's device pixels.
    painter.drawPixmap(dirty, m_frame,
                       QRectF(QPointF(dirty.topLeft()) * m_frame.devicePixelRatio(),
                              QSizeF(dirty.size()) * m_frame.devicePixelRatio()));
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::Antialiasing);
    const double k = scale();
    painter.scale(k, k);
    // right() is inclusive, so one is added before converting to canvas units.
    const auto [first, last] = m_trend.rowsWithin(dirty.left() / k, (dirty.right() + 1) / k);
    // Capped at the row count, so rows not yet computed are skipped.
    for (std::size_t i = first; i < std::min(last, m_rows.size()); ++i)
        drawTrendShapes(painter, m_trend.sample(m_rows, i));
    room::TrendShapes cursor;
    cursor.lines.push_back(m_trend.cursor(m_rows.size()));
    drawTrendShapes(painter, cursor);
    // The figures are drawn only when the dirty area touches them.
    if (dirty.intersects(widgetRect(m_trend.figuresRect())))
        drawTrendShapes(painter, m_trend.figures(m_rows, m_rows.size()));
}

} // namespace aeris
