// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace aeris {

struct ScreenPoint {
    int x;
    int y;
    friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

// The part of the screen (or of the page's viewport) that a tip must stay in.
struct ScreenArea {
    int left;
    int top;
    int width;
    int height;
};

// When the delayed tool-tip of one widget shows and hides. It shows once the pointer has rested
// on the widget for a moment and hides again after a while, when the pointer leaves, or at any
// key, mouse button or wheel turn. Having hidden itself on time, it waits for the pointer to
// leave and come back; hidden by input, it waits only for the pointer's next move over the
// widget. It shows only while the program is active.
//
// Times are milliseconds on any steady clock. The model keeps no timer: nextDue() says when its
// next step falls due, and the front end's clock then calls advance().
class HintTipModel {
public:
    static constexpr double kShowDelayMs = 500;
    static constexpr double kShowTimeMs = 2500;
    // The tip's top-left corner lies this far below the pointer, just below a standard pointer's
    // image; where it has to go beside the pointer it keeps this gap.
    static constexpr int kBelowPointer = 16;
    static constexpr int kBesidePointer = 2;

    bool isEnabled() const { return m_enabled; }
    // pointerOver: whether the pointer is on the widget now; it must move before a tip shows.
    void setEnabled(bool enabled, bool pointerOver);
    // An empty text never shows.
    void setHasText(bool hasText) { m_hasText = hasText; }

    // The pointer is at a point of the screen, over the widget or (while a button holds it
    // there) beyond it.
    void pointerAt(ScreenPoint point, bool over, double nowMs);
    void pointerLeft();
    // A key, a mouse button or the wheel, anywhere in the program; also a click from code.
    void input();
    // The program stopped being the active one.
    void deactivated();
    // The front end's clock: runs the step that has fallen due by now. active: whether the
    // program is the active one now.
    void advance(double nowMs, bool active);

    // The front end has put the tip on screen: the time shown counts from now, not from the
    // step that asked for it, however long placing it took.
    void shownAt(double nowMs);

    std::optional<double> nextDue() const;
    bool isShowing() const { return m_state == State::Showing; }
    // Where the pointer was last seen, the point beside which the tip shows.
    ScreenPoint pointer() const { return m_pointer; }
    // Whether the pointer is on the widget, as far as the model knows. Only then does input
    // elsewhere in the program concern the tip.
    bool isPointerOver() const { return m_state != State::Outside; }

    // The tip's top-left corner: below the pointer, moved to its left or above it along each
    // axis where the tip does not fit in the area, and never beyond the area's left or top.
    static ScreenPoint place(ScreenPoint pointer, int tipWidth, int tipHeight, ScreenArea area);

private:
    enum class State {
        Outside,   // the pointer is not on the widget
        Waiting,   // the pointer is on it, the show delay runs and restarts at every move
        Showing,   // the tip is on screen
        Expired,   // the tip hid itself on time; it waits for the pointer to leave
        Dismissed, // input hid or cancelled the tip; the next move over the widget waits anew
    };

    bool m_enabled{false};
    bool m_hasText{false};
    State m_state{State::Outside};
    ScreenPoint m_pointer{0, 0};
    double m_dueMs{0}; // when the running delay (Waiting) or time shown (Showing) ends
};

} // namespace aeris
