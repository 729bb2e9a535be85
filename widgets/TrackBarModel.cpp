// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/TrackBarModel.h"

#include <algorithm>

namespace aeris {

namespace {

constexpr int kMargin = 8;       // space between the edges and the channel's ends or the thumb
constexpr int kThumbAcross = 20; // the thumb's extent across the channel, point included
constexpr int kThumbAlong = 11;  // odd, so that one row is the thumb's centre
constexpr int kThumbHalf = kThumbAlong / 2;
constexpr int kPointDepth = kThumbHalf; // a 45° point
constexpr int kChannelWidth = 4;
constexpr int kTickGap = 3;
constexpr int kTickLength = 3;
constexpr int kEndTickLength = 5; // the ends get longer ticks, so the range reads at a glance

constexpr TrackBarModel::Millis kFirstRepeatMs = 400;
constexpr TrackBarModel::Millis kRepeatMs = 80;

} // namespace

void TrackBarModel::setMin(int min) {
    m_min = min;
    m_max = std::max(m_max, min);
    m_position = std::clamp(m_position, m_min, m_max);
}

void TrackBarModel::setMax(int max) {
    m_max = max;
    m_min = std::min(m_min, max);
    m_position = std::clamp(m_position, m_min, m_max);
}

void TrackBarModel::setPosition(int position) {
    m_position = std::clamp(position, m_min, m_max);
}

void TrackBarModel::report() {
    if (onReport)
        onReport();
}

// Moving and reporting are one step: the listener reads the position it is told about.
void TrackBarModel::step(int target) {
    setPosition(target);
    report();
}

void TrackBarModel::setSize(int width, int height) {
    m_width = width;
    m_height = height;
}

int TrackBarModel::trackTop() const {
    return kMargin + kThumbHalf;
}

int TrackBarModel::trackBottom() const {
    return std::max(trackTop(), m_height - 1 - kMargin - kThumbHalf);
}

int TrackBarModel::yForPosition(int position) const {
    const std::int64_t range = std::int64_t(m_max) - m_min;
    if (range <= 0)
        return trackTop();
    const std::int64_t span = trackBottom() - trackTop();
    const std::int64_t offset = std::int64_t(std::clamp(position, m_min, m_max)) - m_min;
    return trackTop() + int((offset * span + range / 2) / range);
}

int TrackBarModel::positionAtY(int y) const {
    const std::int64_t range = std::int64_t(m_max) - m_min;
    const std::int64_t span = trackBottom() - trackTop();
    if (range <= 0 || span <= 0)
        return m_min;
    const std::int64_t offset = std::clamp<std::int64_t>(std::int64_t(y) - trackTop(), 0, span);
    return int(m_min + (offset * range + span / 2) / span);
}

TrackBarModel::Rect TrackBarModel::thumbRect() const {
    return {kMargin, yForPosition(m_position) - kThumbHalf, kThumbAcross, kThumbAlong};
}

TrackBarModel::Rect TrackBarModel::channelRect() const {
    const int bodyCentre = kMargin + (kThumbAcross - kPointDepth) / 2;
    return {bodyCentre - kChannelWidth / 2, kMargin, kChannelWidth, std::max(1, m_height - 2 * kMargin)};
}

std::vector<TrackBarModel::Fill> TrackBarModel::fills(bool focusFrame) const {
    std::vector<Fill> out;
    out.reserve(std::size_t(std::min<std::int64_t>(std::int64_t(m_max) - m_min, 1000)) + 40 +
                (focusFrame ? std::size_t(std::max(0, m_width + m_height)) : 0));
    const auto fill = [&out](int left, int top, int width, int height, TColor colour) {
        if (width > 0 && height > 0)
            out.push_back({{left, top, width, height}, colour});
    };
    fill(0, 0, m_width, m_height, clBtnFace);

    // Sunken channel: shadow over dark shadow on the top and left, highlight on the bottom and
    // right.
    const Rect c = channelRect();
    fill(c.left, c.top, c.width, c.height, clBtnFace);
    fill(c.left, c.top, 1, c.height, clBtnShadow);
    fill(c.left, c.top, c.width, 1, clBtnShadow);
    fill(c.left + 1, c.top + 1, 1, c.height - 2, cl3DDkShadow);
    fill(c.left + 1, c.top + 1, c.width - 2, 1, cl3DDkShadow);
    fill(c.right(), c.top, 1, c.height, clBtnHighlight);
    fill(c.left, c.bottom(), c.width, 1, clBtnHighlight);

    const Rect thumb = thumbRect();
    const int tickLeft = thumb.right() + 1 + kTickGap;
    for (int position = m_min; position <= m_max; ++position) {
        const bool end = position == m_min || position == m_max;
        fill(tickLeft, yForPosition(position), end ? kEndTickLength : kTickLength, 1, clWindowText);
        if (position == m_max)
            break; // a range that ends at the largest int must not wrap
    }

    // The thumb: a raised box whose right side points at the ticks.
    const int left = thumb.left;
    const int top = thumb.top;
    const int bodyRight = thumb.right() - kPointDepth;
    const int bottom = thumb.bottom();
    fill(left, top, bodyRight - left + 1, kThumbAlong, clBtnFace);
    for (int k = 1; k < kPointDepth; ++k)
        fill(bodyRight + k, top + k, 1, kThumbAlong - 2 * k, clBtnFace);
    fill(left, top, bodyRight - left + 1, 1, clBtnHighlight);
    fill(left, top, 1, kThumbAlong, clBtnHighlight);
    fill(left + 1, bottom - 1, bodyRight - left, 1, clBtnShadow);
    fill(left, bottom, bodyRight - left + 1, 1, cl3DDkShadow);
    for (int k = 1; k <= kPointDepth; ++k) {
        fill(bodyRight + k, top + k, 1, 1, clBtnHighlight);
        fill(bodyRight + k - 1, bottom - k, 1, 1, clBtnShadow);
        fill(bodyRight + k, bottom - k, 1, 1, cl3DDkShadow);
    }

    // Every other pixel of the border, those where x + y is odd.
    if (focusFrame) {
        const int right = m_width - 1;
        const int bottomRow = m_height - 1;
        for (int x = 0; x <= right; ++x) {
            if (x % 2 == 1)
                fill(x, 0, 1, 1, clWindowText);
            if ((x + bottomRow) % 2 == 1)
                fill(x, bottomRow, 1, 1, clWindowText);
        }
        for (int y = 1; y < bottomRow; ++y) {
            if (y % 2 == 1)
                fill(0, y, 1, 1, clWindowText);
            if ((right + y) % 2 == 1)
                fill(right, y, 1, 1, clWindowText);
        }
    }
    return out;
}

void TrackBarModel::keyPress(Key key, unsigned /*modifiers*/) {
    int target = m_position;
    switch (key) {
    case Key::Up:
    case Key::Left:
        target = m_position - m_lineSize;
        break;
    case Key::Down:
    case Key::Right:
        target = m_position + m_lineSize;
        break;
    case Key::PageUp:
        target = m_position - m_pageSize;
        break;
    case Key::PageDown:
        target = m_position + m_pageSize;
        break;
    case Key::Home:
        target = m_min;
        break;
    case Key::End:
        target = m_max;
        break;
    }
    m_heldKeys |= bitOf(key);
    step(target);
}

bool TrackBarModel::keyRelease(Key key, bool autoRepeat) {
    if ((m_heldKeys & bitOf(key)) == 0)
        return false;
    // Some platforms repeat a held key as release/press pairs; only the real release ends it.
    if (autoRepeat)
        return true;
    m_heldKeys &= ~bitOf(key);
    report();
    return true;
}

bool TrackBarModel::press(Button button, int x, int y, Millis now, int thumbTolerance) {
    if (button != Button::Left || m_action != Action::None)
        return false;
    m_pointerY = y;
    const Rect thumb = thumbRect();
    const bool onThumb = x >= thumb.left - thumbTolerance && x <= thumb.right() + thumbTolerance &&
                         y >= thumb.top - thumbTolerance && y <= thumb.bottom() + thumbTolerance;
    if (onThumb) {
        m_action = Action::Drag;
        m_dragOffset = y - yForPosition(m_position);
        step(m_position);
        return true;
    }
    // Beside the thumb: page towards the pointer now, and on while the button stays down.
    m_action = Action::Page;
    m_pageDirection = y > thumb.bottom() ? 1 : y < thumb.top ? -1 : 0;
    m_repeatDue = now + kFirstRepeatMs;
    step(m_position + m_pageDirection * m_pageSize);
    return true;
}

int TrackBarModel::thumbToleranceFor(int side) const {
    const int shorter = std::min(kThumbAcross, kThumbAlong);
    return side > shorter ? (side - shorter + 1) / 2 : 0;
}

bool TrackBarModel::move(int y) {
    if (m_action == Action::None)
        return false;
    m_pointerY = y;
    if (m_action != Action::Drag)
        return true;
    // The thumb passes every position on its way, each one a step of its own.
    const int target = positionAtY(y - m_dragOffset);
    const int direction = target > m_position ? 1 : -1;
    while (m_action == Action::Drag && m_position != target)
        step(m_position + direction);
    return true;
}

bool TrackBarModel::release(Button button) {
    if (button != Button::Left || m_action == Action::None)
        return false;
    cancel();
    report();
    return true;
}

// A message box that pops up while the button is held takes the focus and may swallow the
// release. Without this the channel would go on paging behind the box. Every position was
// reported at its step already, so the action ends without a report of its own.
void TrackBarModel::cancel() {
    m_action = Action::None;
    m_pageDirection = 0;
    m_repeatDue.reset();
}

bool TrackBarModel::pointerBeyondThumb() const {
    const Rect thumb = thumbRect();
    if (m_pageDirection > 0)
        return m_pointerY > thumb.bottom();
    if (m_pageDirection < 0)
        return m_pointerY < thumb.top;
    return false;
}

// A late call pages once, not once for every interval missed.
void TrackBarModel::repeat(Millis now) {
    if (m_action != Action::Page || !m_repeatDue || now < *m_repeatDue)
        return;
    m_repeatDue = now + kRepeatMs;
    // Once the thumb has reached the pointer it waits there; it follows again if the pointer
    // moves on in the same direction while the button is still down.
    if (pointerBeyondThumb())
        step(m_position + m_pageDirection * m_pageSize);
}

void TrackBarModel::setFocused(bool focused) {
    m_focused = focused;
    if (!focused)
        cancel();
}

// Fine-grained wheels send fractions of a notch; they add up to whole lines.
bool TrackBarModel::wheel(int delta) {
    if (!m_focused)
        return false;
    m_wheelRemainder += delta;
    while (m_wheelRemainder >= kWheelNotch) {
        m_wheelRemainder -= kWheelNotch;
        step(m_position - m_lineSize);
    }
    while (m_wheelRemainder <= -kWheelNotch) {
        m_wheelRemainder += kWheelNotch;
        step(m_position + m_lineSize);
    }
    return true;
}

} // namespace aeris
