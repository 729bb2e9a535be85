// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/HintTipModel.h"

#include <algorithm>

namespace aeris {

namespace {

// One axis of the placement: at offset past the pointer, or before it where that runs past the
// area's end.
int placeAlong(int pointer, int offset, int extent, int areaStart, int areaExtent) {
    int place = pointer + offset;
    if (place + extent > areaStart + areaExtent)
        place = pointer - HintTipModel::kBesidePointer - extent;
    return std::max(place, areaStart);
}

} // namespace

void HintTipModel::setEnabled(bool enabled, bool pointerOver) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (!enabled)
        m_state = State::Outside;
    else if (pointerOver)
        m_state = State::Dismissed;
}

void HintTipModel::pointerAt(ScreenPoint point, bool over, double nowMs) {
    const bool moved = point != m_pointer;
    m_pointer = point;
    if (!m_enabled)
        return;
    if (!over) {
        // While a button is held the widget keeps getting moves after the pointer has left it.
        if (m_state == State::Waiting || m_state == State::Showing)
            m_state = State::Dismissed;
        return;
    }
    if (m_state == State::Outside || ((m_state == State::Dismissed || m_state == State::Waiting) && moved)) {
        m_state = State::Waiting;
        m_dueMs = nowMs + kShowDelayMs;
    }
}

void HintTipModel::pointerLeft() {
    m_state = State::Outside;
}

void HintTipModel::input() {
    if (m_state == State::Waiting || m_state == State::Showing)
        m_state = State::Dismissed;
}

void HintTipModel::deactivated() {
    input();
}

void HintTipModel::advance(double nowMs, bool active) {
    if (nowMs < m_dueMs)
        return;
    if (m_state == State::Waiting) {
        // Not now; the next move over the widget tries again.
        if (!m_hasText || !active) {
            m_state = State::Dismissed;
            return;
        }
        m_state = State::Showing;
        m_dueMs = nowMs + kShowTimeMs;
    } else if (m_state == State::Showing) {
        m_state = State::Expired;
    }
}

void HintTipModel::shownAt(double nowMs) {
    if (m_state == State::Showing)
        m_dueMs = nowMs + kShowTimeMs;
}

std::optional<double> HintTipModel::nextDue() const {
    if (m_state == State::Waiting || m_state == State::Showing)
        return m_dueMs;
    return std::nullopt;
}

ScreenPoint HintTipModel::place(ScreenPoint pointer, int tipWidth, int tipHeight, ScreenArea area) {
    return {placeAlong(pointer.x, 0, tipWidth, area.left, area.width),
            placeAlong(pointer.y, kBelowPointer, tipHeight, area.top, area.height)};
}

} // namespace aeris
