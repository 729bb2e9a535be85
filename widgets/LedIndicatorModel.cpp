// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/LedIndicatorModel.h"

#include <algorithm>
#include <cstdlib>

namespace aeris {

namespace {

constexpr int kStatusBits = 32;

std::int32_t withBit(std::int32_t status, int bit, bool set) {
    const auto mask = std::uint32_t{1} << bit;
    const auto word = static_cast<std::uint32_t>(status);
    return static_cast<std::int32_t>(set ? (word | mask) : (word & ~mask));
}

bool bitOf(std::int32_t status, int bit) {
    return (static_cast<std::uint32_t>(status) >> bit) & 1U;
}

template <typename T> bool store(T& field, T value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

bool LedIndicatorModel::setColorOn(TColor colour) {
    return store(m_colorOn, colour);
}

bool LedIndicatorModel::setColorOff(TColor colour) {
    return store(m_colorOff, colour);
}

bool LedIndicatorModel::setLampWidth(int pixels) {
    return store(m_lampWidth, std::clamp(pixels, kMinLampSize, kMaxLampSize));
}

bool LedIndicatorModel::setLampHeight(int pixels) {
    return store(m_lampHeight, std::clamp(pixels, kMinLampSize, kMaxLampSize));
}

// The caption beside the lamp is always empty, so the spacing only needs to be kept.
void LedIndicatorModel::setSpacing(int pixels) {
    m_spacing = pixels;
}

void LedIndicatorModel::setChecked(bool checked) {
    if (m_checked == checked)
        return;
    setCheckedBy(withBit(m_statusInt, m_statusBit, checked));
}

void LedIndicatorModel::setStatusInt(std::int32_t status) {
    if (m_statusInt == status)
        return;
    setCheckedBy(status);
}

void LedIndicatorModel::setStatusBit(int bit) {
    if (!store(m_statusBit, std::clamp(bit, 0, kStatusBits - 1)))
        return;
    setCheckedBy(m_statusInt);
}

void LedIndicatorModel::setCheckedBy(std::int32_t status) {
    m_statusInt = status;
    if (store(m_checked, bitOf(status, m_statusBit)))
        m_listener.checkedChanged(m_checked);
}

// A push button starts released.
void LedIndicatorModel::setMode(Mode mode) {
    if (!store(m_mode, mode))
        return;
    if (mode == Mode::Button)
        setStatusInt(0);
}

// The diameter is the larger side; the square is flush left and centred by integer division.
LampSquare LedIndicatorModel::lampSquare(int controlHeight) const {
    const int diameter = std::max(m_lampWidth, m_lampHeight);
    return {0, controlHeight / 2 - diameter / 2, diameter, diameter / 8, diameter / 5};
}

void LedIndicatorModel::pressCounted(MouseButton button, int clickCount) {
    if (button == MouseButton::Left)
        m_hasLastPress = false; // a double click is two presses of one kind of pointer
    press(button, button == MouseButton::Left && clickCount >= 2 && clickCount % 2 == 0);
}

void LedIndicatorModel::pressAt(MouseButton button, int x, int y, double timeMs, DoubleClickSetting setting) {
    if (button != MouseButton::Left) {
        press(button, false);
        return;
    }
    // A clock that went backwards gives no double click.
    const double gap = timeMs - m_lastTimeMs;
    const bool doubleClick = m_hasLastPress && gap >= 0 && gap <= setting.timeMs &&
                             std::abs(x - m_lastX) <= setting.distance &&
                             std::abs(y - m_lastY) <= setting.distance;
    // The press after a double click starts a new one.
    m_hasLastPress = !doubleClick;
    m_lastX = x;
    m_lastY = y;
    m_lastTimeMs = timeMs;
    press(button, doubleClick);
}

void LedIndicatorModel::pressWithoutPointer() {
    if (m_leftDown)
        return;
    // Neither half of a double click: the next press of a pointer starts a new one.
    m_hasLastPress = false;
    press(MouseButton::Left, false);
    release(MouseButton::Left, true);
}

void LedIndicatorModel::press(MouseButton button, bool doubleClick) {
    if (button == MouseButton::Left) {
        // The LED keeps the pointer from here until the left button is released.
        m_leftDown = true;
        m_leftDoubleClick = doubleClick;
        if (m_mode == Mode::Button)
            setChecked(true);
    }
    m_listener.report(Report::MouseDown);
}

void LedIndicatorModel::release(MouseButton button, bool over) {
    if (button != MouseButton::Left) {
        // Other buttons are not captured: a release away from the LED does not belong to it.
        if (over)
            m_listener.report(Report::MouseUp);
        return;
    }
    if (!m_leftDown)
        return;
    m_leftDown = false;
    if (!m_leftDoubleClick && over)
        m_listener.report(Report::Click);
    m_listener.report(Report::MouseUp);
    if (m_mode == Mode::Button)
        setChecked(false);
}

void LedIndicatorModel::cancel() {
    if (m_leftDown)
        release(MouseButton::Left, false);
}

} // namespace aeris
