// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/kinds/TrackBar.h"

#include "window/kinds/SystemColours.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace aeris {

namespace {

using Key = TrackBarModel::Key;
using Button = TrackBarModel::Button;

// Keys missing from this table are ignored in keyPressEvent and keyReleaseEvent, so those events
// go on to the parent.
constexpr std::pair<int, Key> kQtKeys[] = {
    {Qt::Key_Up, Key::Up},       {Qt::Key_Left, Key::Left},     {Qt::Key_Down, Key::Down},
    {Qt::Key_Right, Key::Right}, {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Home, Key::Home},   {Qt::Key_End, Key::End},
};

std::optional<Key> keyOf(int qtKey) {
    for (const auto& [code, key] : kQtKeys) {
        if (code == qtKey)
            return key;
    }
    return std::nullopt;
}

// Each Qt modifier maps to one model flag; for example, Shift+Control gives kShift | kControl.
unsigned modifiersOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? TrackBarModel::kShift : 0u) |
           (modifiers & Qt::ControlModifier ? TrackBarModel::kControl : 0u) |
           (modifiers & Qt::AltModifier ? TrackBarModel::kAlt : 0u) |
           (modifiers & Qt::MetaModifier ? TrackBarModel::kMeta : 0u);
}

Button buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return Button::Left;
    case Qt::MiddleButton:
        return Button::Middle;
    case Qt::RightButton:
        return Button::Right;
    default:
        return Button::Other;
    }
}

// The steady clock gives the model a time base that wall-clock changes cannot move, for press
// times and repeat deadlines.
TrackBarModel::Millis now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QRect toQRect(const TrackBarModel::Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

} // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    setTickPosition(QSlider::TicksRight);
    setTickInterval(1);
    // Minimum at the top, for anyone who asks the style or accessibility about the look.
    setInvertedAppearance(true);
    // Tab and a click both focus it; the wheel only works on it once it has the focus.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent only paints the model's fills, so they must cover every pixel; nothing beneath is
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // When the model reports a change, the slider is synced before the signal, so receivers
    // already read the new state.
    m_model.onReport = [this] {
        followModel();
        emit changeReported();
    };
    // The initial sync makes QSlider match the model's defaults before the first paint.
    followModel();
}

// QSlider's range, value, steps and pressed state mirror the model; each of its setters
// compares first and repaints what changed.
void TrackBar::followModel() {
    // The range goes before the value, or QSlider would clamp the position to the old range. With
    // old range 0..10 and a model at 0..100 with position 50, setting the value first would give
    // 10.
    if (minimum() != m_model.min() || maximum() != m_model.max())
        setRange(m_model.min(), m_model.max());
    setValue(m_model.position());
    setSingleStep(m_model.lineSize());
    setPageStep(m_model.pageSize());
    setSliderDown(m_model.dragging());
}

void TrackBar::followRepeat() {
    const std::optional<TrackBarModel::Millis> due = m_model.nextRepeatDue();
    // No repeat is pending, so the countdown stops.
    if (!due) {
        m_repeat.stop();
        return;
    }
    // Precise, so that it never comes before the model is due; early, it would only wait again.
    const auto wait = std::clamp<TrackBarModel::Millis>(*due - now(), 0, 60'000);
    m_repeat.start(int(wait), Qt::PreciseTimer, this);
}

void TrackBar::setPosition(int position) {
    m_model.setPosition(position);
    followModel();
}

void TrackBar::setMin(int min) {
    m_model.setMin(min);
    followModel();
}

void TrackBar::setMax(int max) {
    m_model.setMax(max);
    followModel();
}

void TrackBar::setLineSize(int positions) {
    m_model.setLineSize(positions);
    followModel();
}

void TrackBar::setPageSize(int positions) {
    m_model.setPageSize(positions);
    followModel();
}

// Only the model is told here; the slider is not synced in this method.
void TrackBar::step(int target) {
    m_model.step(target);
}

QRect TrackBar::thumbRect() const {
    return toQRect(m_model.thumbRect());
}

QRect TrackBar::channelRect() const {
    return toQRect(m_model.channelRect());
}

void TrackBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<Key> key = keyOf(event->key());
    if (!key) {
        event->ignore();
        return;
    }
    event->accept();
    m_model.keyPress(*key, modifiersOf(event->modifiers()));
}

void TrackBar::keyReleaseEvent(QKeyEvent* event) {
    const std::optional<Key> key = keyOf(event->key());
    // The release is accepted only when the model takes it. The auto-repeat flag lets the model
    // tell held-key repeats from the real release.
    if (!key || !m_model.keyRelease(*key, event->isAutoRepeat())) {
        event->ignore();
        return;
    }
    event->accept();
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A press the model declines is ignored so it reaches the parent. A press it takes may
    // schedule a repeat, which followRepeat then arms.
    if (!m_model.press(buttonOf(event->button()), at.x(), at.y(), now())) {
        event->ignore();
        return;
    }
    event->accept();
    followModel();
    followRepeat();
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
    if (!m_model.move(event->position().toPoint().y())) {
        event->ignore();
        return;
    }
    event->accept();
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_model.release(buttonOf(event->button()))) {
        event->ignore();
        return;
    }
    event->accept();
    followModel();
    followRepeat();
}

void TrackBar::timerEvent(QTimerEvent* event) {
    // Other timers, such as QSlider's own, go to the base class.
    if (event->timerId() != m_repeat.timerId()) {
        QSlider::timerEvent(event);
        return;
    }
    // Each repeat step is followed by arming the countdown for the model's next deadline, or
    // stopping it.
    m_model.repeat(now());
    followRepeat();
}

void TrackBar::wheelEvent(QWheelEvent* event) {
    if (!m_model.wheel(event->angleDelta().y())) {
        event->ignore();
        return;
    }
    event->accept();
}

void TrackBar::focusInEvent(QFocusEvent* event) {
    m_model.setFocused(true);
    QSlider::focusInEvent(event);
}

void TrackBar::focusOutEvent(QFocusEvent* event) {
    // Losing focus changes the model's state, so the slider and the repeat timer are resynced.
    m_model.setFocused(false);
    followModel();
    followRepeat();
    QSlider::focusOutEvent(event);
}

void TrackBar::hideEvent(QHideEvent* event) {
    // Hiding cancels what is in progress in the model, so no repeat goes on ticking while the
    // widget is hidden.
    m_model.cancel();
    followModel();
    followRepeat();
    QSlider::hideEvent(event);
}

void TrackBar::resizeEvent(QResizeEvent* event) {
    // The model needs the size for the thumb and channel geometry that its hit tests and fills
    // use.
    m_model.setSize(width(), height());
    QSlider::resizeEvent(event);
}

void TrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // hasFocus is passed so the model can pick colours that depend on focus.
    for (const TrackBarModel::Fill& fill : m_model.fills(hasFocus()))
        painter.fillRect(toQRect(fill.rect), resolveColour(fill.colour));
}

} // namespace aeris
