// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/HintTipModel.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace aeris {
namespace {

// One input to the tip at a time in milliseconds. The clock runs as a front end's would: every
// step that falls due before the input's time runs first, at its own time.
struct Step {
    // Time of the step in milliseconds on the model's clock.
    double at;
    // Move reports the pointer inside and MoveBeyond reports it outside. Wait only lets the clock
    // run up to its time.
    enum Kind { Move, MoveBeyond, Leave, Input, Deactivate, Wait } kind;
    // The pointer's x; y is always 10. Steps that leave x out repeat the same point.
    int x{10};
};

// One scenario: its steps, the expected log, whether the program is active (passed to every
// advance) and whether the tip has text.
struct TipCase {
    const char* name;
    std::vector<Step> steps;
    // "shown T" and "hidden T" for every change of what shows, at its time.
    std::string changes;
    bool active{true};
    bool hasText{true};
};

// Replays a case and returns the changes of what shows, e.g. "shown 500 hidden 3000".
std::string run(const TipCase& c) {
    HintTipModel tip;
    tip.setHasText(c.hasText);
    // Enabled while not under the pointer, so the first move starts the delay.
    tip.setEnabled(true, false);
    std::string log;
    bool shown = false;
    // Logs only when isShowing differs from the last noted state, stamped with the given time.
    const auto note = [&](double now) {
        if (tip.isShowing() != shown) {
            shown = tip.isShowing();
            log += (log.empty() ? "" : " ") + std::string(shown ? "shown " : "hidden ") +
                   std::to_string(static_cast<int>(now));
        }
    };
    for (const Step& step : c.steps) {
        // Every deadline up to and including the step's time fires first, each at its own time. A
        // due exactly equal to the step's time therefore runs before the step. An advance can set
        // the next deadline, such as the hide after a show, so nextDue is asked again after each
        // one.
        for (std::optional<double> due = tip.nextDue(); due && *due <= step.at; due = tip.nextDue()) {
            tip.advance(*due, c.active);
            note(*due);
        }
        switch (step.kind) {
        case Step::Move:
        case Step::MoveBeyond:
            tip.pointerAt({step.x, 10}, step.kind == Step::Move, step.at);
            break;
        case Step::Leave:
            tip.pointerLeft();
            break;
        case Step::Input:
            tip.input();
            break;
        case Step::Deactivate:
            tip.deactivated();
            break;
        case Step::Wait:
            break;
        }
        // The step itself, such as a leave or an input, can change what shows, and that change is
        // noted at the step's time.
        note(step.at);
    }
    return log;
}

// The tip shows 500 ms after the last move and hides 2500 ms later. With moves at 0, 300 and 600,
// it shows at 1100 and hides at 3600.
TEST(HintTipModel, shows_after_500_ms_of_rest_for_2500_ms) {
    const TipCase cases[] = {
        {"rest, show, hide on time", {{0, Step::Move}, {9000, Step::Wait}}, "shown 500 hidden 3000"},
        {"every move restarts the delay",
         {{0, Step::Move}, {300, Step::Move, 11}, {600, Step::Move, 12}, {9000, Step::Wait}},
         "shown 1100 hidden 3600"},
        {"a move to the same point is no move",
         {{0, Step::Move}, {300, Step::Move}, {9000, Step::Wait}},
         "shown 500 hidden 3000"},
        {"after hiding on time, not again while the pointer stays",
         {{0, Step::Move}, {3500, Step::Move, 20}, {9000, Step::Wait}},
         "shown 500 hidden 3000"},
        {"after hiding on time, again once the pointer has left and come back",
         {{0, Step::Move}, {3500, Step::Leave}, {4000, Step::Move}, {9000, Step::Wait}},
         "shown 500 hidden 3000 shown 4500 hidden 7000"},
        {"leaving hides it",
         {{0, Step::Move}, {1000, Step::Leave}, {9000, Step::Wait}},
         "shown 500 hidden 1000"},
        {"leaving before the delay ends cancels it",
         {{0, Step::Move}, {400, Step::Leave}, {9000, Step::Wait}},
         ""},
        {"a move beyond the widget with a button held hides it",
         {{0, Step::Move}, {800, Step::MoveBeyond, 90}, {9000, Step::Wait}},
         "shown 500 hidden 800"},
        {"an empty text never shows", {{0, Step::Move}, {9000, Step::Wait}}, "", true, false},
    };
    for (const TipCase& c : cases)
        EXPECT_EQ(run(c), c.changes) << c.name;
}

// In the first case the move at 1200 is at the same point as before and counts as no move. Only
// the move at 1300 starts the delay, so the tip shows at 1800.
TEST(HintTipModel, input_hides_it_and_the_next_move_waits_anew) {
    const TipCase cases[] = {
        {"a click hides it; the next move shows it 500 ms later",
         {{0, Step::Move},
          {1000, Step::Input},
          {1200, Step::Move},
          {1300, Step::Move, 11},
          {9000, Step::Wait}},
         "shown 500 hidden 1000 shown 1800 hidden 4300"},
        {"input during the delay cancels it", {{0, Step::Move}, {200, Step::Input}, {9000, Step::Wait}}, ""},
        {"leaving the program hides it",
         {{0, Step::Move}, {700, Step::Deactivate}, {9000, Step::Wait}},
         "shown 500 hidden 700"},
        {"not while the program is inactive, and not later without a move",
         {{0, Step::Move}, {9000, Step::Wait}},
         "",
         false},
    };
    for (const TipCase& c : cases)
        EXPECT_EQ(run(c), c.changes) << c.name;
}

// Switched on under the pointer, there is no deadline until a move. A move at 100 makes 600 due.
// Switching off clears the deadline and the pointer-over state.
TEST(HintTipModel, switched_on_under_the_pointer_it_waits_for_a_move) {
    HintTipModel tip;
    tip.setHasText(true);
    tip.setEnabled(true, true);
    EXPECT_EQ(tip.nextDue(), std::nullopt);
    tip.pointerAt({5, 5}, true, 100);
    EXPECT_EQ(tip.nextDue(), 600);
    tip.setEnabled(false, true);
    EXPECT_EQ(tip.nextDue(), std::nullopt);
    EXPECT_FALSE(tip.isPointerOver());
}

// The 2500 ms count from shownAt, not from the advance: 530 + 2500 gives 3030 instead of 3000.
TEST(HintTipModel, time_shown_counts_from_when_the_tip_reached_the_screen) {
    HintTipModel tip;
    tip.setHasText(true);
    tip.setEnabled(true, false);
    tip.pointerAt({5, 5}, true, 0);
    tip.advance(500, true);
    tip.shownAt(530); // placing the tip took a while
    EXPECT_EQ(tip.nextDue(), 3030);
}

// Below the pointer where the tip fits, to its left or above it where it does not, and never
// past the area's left or top edge.
TEST(HintTipModel, place_keeps_the_tip_in_the_area_beside_the_pointer) {
    // The tip is 80 by 20 and goes 16 below the pointer. At x 1250, 1250 + 80 passes 1280, so it
    // moves to 1168, 82 to the left. At y 1000, 1016 + 20 passes 1024, so it moves to 978, 22
    // above.
    const ScreenArea screen{0, 0, 1280, 1024};
    const struct {
        const char* name;
        ScreenPoint pointer;
        ScreenArea area;
        ScreenPoint place;
    } cases[] = {
        {"in the middle: 16 below", {640, 512}, screen, {640, 528}},
        {"at the top-left corner", {0, 0}, screen, {0, 16}},
        {"at the right edge: to the left", {1250, 512}, screen, {1168, 528}},
        {"fits exactly at the right edge", {1200, 512}, screen, {1200, 528}},
        {"at the bottom edge: above", {640, 1000}, screen, {640, 978}},
        {"fits exactly at the bottom edge", {640, 988}, screen, {640, 1004}},
        {"at the bottom-right corner: above and to the left", {1279, 1023}, screen, {1197, 1001}},
        {"an area too small: held to its left and top", {50, 10}, {0, 0, 100, 30}, {0, 0}},
        {"a second screen to the right", {1290, 5}, {1280, 0, 1920, 1080}, {1290, 21}},
        {"a viewport scrolled into the page", {700, 900}, {300, 400, 800, 500}, {700, 878}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HintTipModel::place(c.pointer, 80, 20, c.area), c.place) << c.name;
}

} // namespace
} // namespace aeris
