// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/kinds/HintTip.h"

#include "window/kinds/TipWindow.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace aeris {

namespace {

bool isInputThatHidesTips(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool applicationActive() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

} // namespace

HintTip::HintTip(QWidget* target) : QObject(target), m_target(target) {
    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        m_model.advance(nowMs(), applicationActive());
        follow();
    });
}

HintTip::~HintTip() {
    if (m_window)
        m_window->hide();
    watchApplication(false);
}

void HintTip::setText(const QString& text) {
    if (m_text == text)
        return;
    m_text = text;
    m_model.setHasText(!text.isEmpty());
    if (m_window && m_window->isVisible())
        m_window->showText(m_text, QPoint(m_model.pointer().x, m_model.pointer().y));
}

void HintTip::setEnabled(bool enabled) {
    if (m_model.isEnabled() == enabled)
        return;
    m_model.setEnabled(enabled, m_target->underMouse());
    // Moves without a button held reach the widget only while it tracks the mouse.
    m_target->setMouseTracking(enabled);
    if (enabled)
        m_target->installEventFilter(this);
    else
        m_target->removeEventFilter(this);
    follow();
}

// Qt sends the widget another Enter, and a move to where the pointer already is, whenever a
// window over it (the tip's own, for one) comes or goes. Neither is the pointer moving.
bool HintTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_target)
        return false;
    const auto pointerAt = [this](QPointF local, QPointF global) {
        const QPoint screen = global.toPoint();
        m_model.pointerAt({screen.x(), screen.y()}, m_target->rect().contains(local.toPoint()), nowMs());
    };
    switch (event->type()) {
    case QEvent::Enter:
        if (!m_model.isPointerOver()) {
            const auto* enter = static_cast<QEnterEvent*>(event);
            pointerAt(enter->position(), enter->globalPosition());
        }
        break;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint global = move->globalPosition().toPoint();
        if (!m_model.isPointerOver() || ScreenPoint{global.x(), global.y()} != m_model.pointer())
            pointerAt(move->position(), move->globalPosition());
        break;
    }
    case QEvent::Leave:
    case QEvent::Hide:
        m_model.pointerLeft();
        break;
    case QEvent::EnabledChange:
        if (!m_target->isEnabled())
            m_model.pointerLeft();
        break;
    default:
        return false;
    }
    follow();
    return false;
}

bool HintTip::InputWatch::eventFilter(QObject* /*watched*/, QEvent* event) {
    m_tip->applicationEvent(event->type());
    return false;
}

void HintTip::applicationEvent(QEvent::Type type) {
    if (type == QEvent::ApplicationStateChange && !applicationActive())
        m_model.deactivated();
    else if (isInputThatHidesTips(type))
        m_model.input();
    else
        return;
    follow();
}

void HintTip::dismiss() {
    m_model.input();
    follow();
}

// Brings the tip window, the clock and the watch on the application in line with the model.
void HintTip::follow() {
    const bool shown = m_window && m_window->isVisible();
    if (m_model.isShowing() && !shown) {
        if (!m_window)
            m_window = new TipWindow(m_target);
        m_window->showText(m_text, QPoint(m_model.pointer().x, m_model.pointer().y));
        m_model.shownAt(nowMs());
    } else if (!m_model.isShowing() && shown) {
        m_window->hide();
    }
    if (const auto due = m_model.nextDue())
        m_clock.start(std::max(0, static_cast<int>(std::ceil(*due - nowMs()))));
    else
        m_clock.stop();
    watchApplication(m_model.isPointerOver());
}

// Keys and buttons anywhere in the program hide the tip, so the whole application is watched,
// but only while the pointer is on the widget.
void HintTip::watchApplication(bool watch) {
    if (m_watchingApplication == watch || QCoreApplication::instance() == nullptr)
        return;
    m_watchingApplication = watch;
    if (watch)
        QCoreApplication::instance()->installEventFilter(&m_inputWatch);
    else
        QCoreApplication::instance()->removeEventFilter(&m_inputWatch);
}

} // namespace aeris
