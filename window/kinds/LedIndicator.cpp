// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/kinds/LedIndicator.h"

#include "window/kinds/HintTip.h"
#include "window/kinds/SystemColours.h"

#include <QMouseEvent>
#include <QPainter>

namespace aeris {

LedIndicator::LedIndicator(QWidget* parent) : QWidget(parent), m_hintTip(new HintTip(this)) {
    setFocusPolicy(Qt::NoFocus);
}

void LedIndicator::setColorOn(TColor colour) {
    updateIf(m_model.setColorOn(colour));
}

void LedIndicator::setColorOff(TColor colour) {
    updateIf(m_model.setColorOff(colour));
}

void LedIndicator::setLampWidth(int pixels) {
    updateIf(m_model.setLampWidth(pixels));
}

void LedIndicator::setLampHeight(int pixels) {
    updateIf(m_model.setLampHeight(pixels));
}

void LedIndicator::updateIf(bool changed) {
    if (changed)
        update();
}

// The lamp is redrawn at once rather than with the next repaint: a button press must light it
// before the press handlers run, and a release must put it out after the release handlers have
// run.
void LedIndicator::checkedChanged(bool /*checked*/) {
    if (isVisible())
        repaint(lampRect());
}

void LedIndicator::report(LedIndicatorModel::Report report) {
    switch (report) {
    case LedIndicatorModel::Report::MouseDown:
        emit mouseDown();
        break;
    case LedIndicatorModel::Report::Click:
        emit clicked();
        break;
    case LedIndicatorModel::Report::MouseUp:
        emit mouseUp();
        break;
    }
}

QString LedIndicator::hint() const {
    return m_hintTip->text();
}

void LedIndicator::setHint(const QString& text) {
    m_hintTip->setText(text);
}

bool LedIndicator::showHint() const {
    return m_hintTip->isEnabled();
}

void LedIndicator::setShowHint(bool show) {
    m_hintTip->setEnabled(show);
}

QRect LedIndicator::lampRect() const {
    const LampSquare lamp = m_model.lampSquare(height());
    return QRect(lamp.left, lamp.top, lamp.size, lamp.size);
}

// Only the lamp is drawn; around it whatever lies beneath shows through.
void LedIndicator::paintEvent(QPaintEvent* /*event*/) {
    const LampSquare square = m_model.lampSquare(height());
    const QRectF lamp(square.left, square.top, square.size, square.size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half a pixel in, so that the smoothed outline stays inside the lamp's square.
    painter.setPen(QPen(resolveColour(clBtnShadow), 1));
    painter.setBrush(resolveColour(m_model.lampColour()));
    painter.drawEllipse(lamp.adjusted(0.5, 0.5, -0.5, -0.5));

    // The glint's pen runs along the middle of its width.
    if (square.glintWidth > 0) {
        const qreal inset = square.glintInset + square.glintWidth / 2.0;
        QPen glint(resolveColour(clBtnHighlight), square.glintWidth);
        glint.setCapStyle(Qt::FlatCap);
        painter.setPen(glint);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(lamp.adjusted(inset, inset, -inset, -inset), 90 * 16, 90 * 16);
    }
}

void LedIndicator::click() {
    if (m_model.isLeftHeld())
        return;
    m_hintTip->dismiss();
    m_model.pressWithoutPointer();
}

namespace {

MouseButton buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

} // namespace

void LedIndicator::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_model.pressCounted(buttonOf(event->button()), 1);
}

// Qt counts with the system's double-click time and distance.
void LedIndicator::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    m_model.pressCounted(buttonOf(event->button()), 2);
}

// Qt's implicit grab brings the left button's release here wherever the pointer is.
void LedIndicator::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    m_model.release(buttonOf(event->button()), rect().contains(event->position().toPoint()));
}

} // namespace aeris
