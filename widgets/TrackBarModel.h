// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/Colour.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace aeris {

// A vertical slider with its minimum at the top and a tick for every position on the right, as
// plain state: the front ends turn their native input into the calls below and paint its fills.
//
// It reports (onReport) at every step of a user action, whether the position moved or not, and
// once more when the key or mouse button that drove the action is released. Nothing else
// reports: not setting the range or position from code, not focus, resize or painting.
//
// Time is the front end's clock in milliseconds. A held press beside the thumb pages again when
// nextRepeatDue() says; the front end's timer calls repeat() then.
class TrackBarModel {
public:
    using Millis = std::int64_t;

    // Eight keys, each its own, so that releasing Left does not end a held Up.
    enum class Key { Up, Left, Down, Right, PageUp, PageDown, Home, End };
    enum class Button { Left, Middle, Right, Other };
    enum Modifier : unsigned { kShift = 1, kControl = 2, kAlt = 4, kMeta = 8 };

    // The wheel counts in 120ths of a notch, as the platforms report it.
    static constexpr int kWheelNotch = 120;

    struct Rect {
        int left, top, width, height;
        int right() const { return left + width - 1; }
        int bottom() const { return top + height - 1; }
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    // One filled rectangle of the picture of the slider, in a colour as the layout stores it.
    struct Fill {
        Rect rect;
        TColor colour;
        friend bool operator==(const Fill&, const Fill&) = default;
    };

    // Called at every report, with position() already current.
    std::function<void()> onReport;

    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    // From code: clamped, and silent. A new end pulls the other end and the position along.
    void setMin(int min);
    void setMax(int max);
    void setPosition(int position);
    int lineSize() const { return m_lineSize; }
    void setLineSize(int positions) { m_lineSize = positions; }
    int pageSize() const { return m_pageSize; }
    void setPageSize(int positions) { m_pageSize = positions; }

    // One reported step of a user action to the target (clamped), as an arrow key's press makes;
    // a screen reader's setting of the value takes this way too.
    void step(int target);

    // Geometry, in the widget's pixels from its top-left corner.
    void setSize(int width, int height);
    Rect thumbRect() const;
    Rect channelRect() const;
    int yForPosition(int position) const; // the centre row of the thumb at that position
    int positionAtY(int y) const;         // the position whose centre row is nearest
    // The whole box, back to front, with the dotted focus frame where the front end shows the
    // focus (it knows when its window is active).
    std::vector<Fill> fills(bool focusFrame) const;

    // Keys, while the slider has the focus. Modifiers change nothing: Ctrl+Down is Down.
    // A held key's repeated presses step each time; only its real release reports.
    void keyPress(Key key, unsigned modifiers);
    bool keyRelease(Key key, bool autoRepeat); // false: that key drove nothing here

    // Pointer. A press within thumbTolerance pixels of the thumb takes the thumb, so a front end
    // may give a finger a larger target than the mouse. Each returns false where it did nothing.
    bool press(Button button, int x, int y, Millis now, int thumbTolerance = 0);
    // The least tolerance that makes the area taking the thumb at least side x side pixels.
    int thumbToleranceFor(int side) const;
    bool move(int y);
    bool release(Button button);
    // The action ends without a report: a lost focus, hiding, a touch's cancel, a lost capture.
    void cancel();

    std::optional<Millis> nextRepeatDue() const { return m_repeatDue; }
    void repeat(Millis now);

    bool focused() const { return m_focused; }
    void setFocused(bool focused);
    // In 1/kWheelNotch of a notch, positive away from the user (towards Min). Only while focused.
    bool wheel(int delta);

    bool dragging() const { return m_action == Action::Drag; }

private:
    enum class Action { None, Drag, Page };

    int trackTop() const;
    int trackBottom() const;
    bool pointerBeyondThumb() const;
    void report();
    static unsigned bitOf(Key key) { return 1u << static_cast<unsigned>(key); }

    int m_min{0};
    int m_max{10};
    int m_position{0};
    int m_lineSize{1};
    int m_pageSize{2};
    int m_width{0};
    int m_height{0};
    bool m_focused{false};

    Action m_action{Action::None};
    int m_dragOffset{0};    // pointer row minus thumb centre row at the press
    int m_pageDirection{0}; // -1 towards Min, +1 towards Max, 0 level with the thumb
    int m_pointerY{0};
    std::optional<Millis> m_repeatDue;
    unsigned m_heldKeys{0}; // one bit per Key that moved the slider and is not yet released
    int m_wheelRemainder{0};
};

} // namespace aeris
