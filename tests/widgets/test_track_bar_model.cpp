// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/TrackBarModel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace aeris {
namespace {

using Key = TrackBarModel::Key;
using Button = TrackBarModel::Button;
using Millis = TrackBarModel::Millis;

// A slider of the window's size (45 × 150) that records every report with the position read at
// that moment, and, for the page repeat, the front end's clock that calls it when it is due.
class TrackBarModelTest : public ::testing::Test {
protected:
    TrackBarModelTest() {
        bar.setSize(45, 150);
        use(0, 100, 75);
        bar.onReport = [this] { reports.push_back(bar.position()); };
    }

    void use(int min, int max, int position) {
        bar.setMax(max);
        bar.setMin(min);
        bar.setPosition(position);
    }

    int thumbX() const { return bar.thumbRect().left + 5; }
    int rowOf(int position) const { return bar.yForPosition(position); }

    // Runs the front end's clock up to `until`, calling the model whenever it says a repeat is
    // due, and gives each report with its time.
    std::vector<std::pair<Millis, int>> runClock(Millis until) {
        std::vector<std::pair<Millis, int>> timed;
        for (std::optional<Millis> due = bar.nextRepeatDue(); due && *due <= until;
             due = bar.nextRepeatDue()) {
            const std::size_t before = reports.size();
            bar.repeat(*due);
            for (std::size_t i = before; i < reports.size(); ++i)
                timed.emplace_back(*due, reports[i]);
        }
        return timed;
    }

    TrackBarModel bar;
    std::vector<int> reports;
};

// ---- Keys ----

TEST_F(TrackBarModelTest, keys_step_with_any_modifiers_and_report_at_press_and_release) {
    using M = TrackBarModel::Modifier;
    const struct {
        int start;
        Key key;
        unsigned modifiers;
        int expected;
    } cases[] = {
        {75, Key::Down, 0, 76},
        {75, Key::Right, 0, 76},
        {75, Key::Up, 0, 74},
        {75, Key::Left, 0, 74},
        {75, Key::PageDown, 0, 77},
        {75, Key::PageUp, 0, 73},
        {75, Key::Home, 0, 0},
        {75, Key::End, 0, 100},
        {100, Key::Down, 0, 100}, // at an end it stays, and still reports
        {0, Key::Up, 0, 0},
        {99, Key::PageDown, 0, 100},
        {1, Key::PageUp, 0, 0},
        // Modifiers change nothing, as on the desktop.
        {75, Key::Down, M::kControl, 76},
        {75, Key::Left, M::kAlt, 74},
        {75, Key::PageUp, M::kMeta, 73},
        {75, Key::End, M::kShift | M::kControl, 100},
        {75, Key::Home, M::kControl | M::kAlt | M::kMeta, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.start << ", key " << int(c.key) << ", modifiers " << c.modifiers);
        bar.setPosition(c.start);
        reports.clear();
        bar.keyPress(c.key, c.modifiers);
        EXPECT_EQ(bar.position(), c.expected);
        EXPECT_TRUE(bar.keyRelease(c.key, false));
        EXPECT_EQ(reports, (std::vector<int>{c.expected, c.expected}));
    }
}

TEST_F(TrackBarModelTest, held_key_steps_at_every_repeat_and_reports_once_at_the_real_release) {
    bar.keyPress(Key::Down, 0);
    // Repeats come as presses alone, or as release/press pairs marked as repeats.
    bar.keyPress(Key::Down, 0);
    EXPECT_TRUE(bar.keyRelease(Key::Down, true));
    bar.keyPress(Key::Down, 0);
    EXPECT_EQ(reports, (std::vector<int>{76, 77, 78}));
    EXPECT_TRUE(bar.keyRelease(Key::Down, false));
    EXPECT_EQ(reports, (std::vector<int>{76, 77, 78, 78}));
    // That key drives nothing any more.
    EXPECT_FALSE(bar.keyRelease(Key::Down, false));
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(TrackBarModelTest, each_held_key_ends_with_its_own_release) {
    // Up and Left do the same, but are two keys.
    bar.keyPress(Key::Up, 0);
    bar.keyPress(Key::Left, 0);
    EXPECT_TRUE(bar.keyRelease(Key::Left, false));
    EXPECT_TRUE(bar.keyRelease(Key::Up, false));
    EXPECT_EQ(reports, (std::vector<int>{74, 73, 73, 73}));
    // A release whose press went elsewhere ends nothing here.
    EXPECT_FALSE(bar.keyRelease(Key::End, false));
    EXPECT_EQ(reports.size(), 4u);
}

// ---- Dragging ----

TEST_F(TrackBarModelTest, drag_passes_every_position_keeps_the_grab_offset_and_reports_the_release) {
    const int grab = 2; // grabbed off-centre: the thumb keeps that offset to the pointer
    ASSERT_TRUE(bar.press(Button::Left, thumbX(), rowOf(75) + grab, 0));
    EXPECT_TRUE(bar.dragging());
    EXPECT_TRUE(bar.move(rowOf(80) + grab));
    EXPECT_TRUE(bar.move(rowOf(78) + grab));
    EXPECT_TRUE(bar.release(Button::Left));
    EXPECT_EQ(reports, (std::vector<int>{75, 76, 77, 78, 79, 80, 79, 78, 78}));
    EXPECT_FALSE(bar.dragging());
    EXPECT_FALSE(bar.move(rowOf(10))); // after the release the pointer moves nothing
}

TEST_F(TrackBarModelTest, drag_past_either_end_stops_there) {
    const struct {
        const char* name;
        int start;
        int pointerY;
        int end;
    } cases[] = {{"above the top", 3, -400, 0}, {"below the bottom", 97, 900, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar.setPosition(c.start);
        reports.clear();
        ASSERT_TRUE(bar.press(Button::Left, thumbX(), rowOf(c.start), 0));
        bar.move(c.pointerY);
        bar.move(c.pointerY * 3); // further out: no more steps
        bar.release(Button::Left);
        std::vector<int> expected{c.start};
        for (int p = c.start; p != c.end;)
            expected.push_back(p += c.end > c.start ? 1 : -1);
        expected.push_back(c.end);
        EXPECT_EQ(reports, expected);
    }
}

TEST_F(TrackBarModelTest, thumb_press_without_moving_reports_the_unchanged_position) {
    bar.press(Button::Left, thumbX(), rowOf(75), 0);
    bar.move(rowOf(75)); // a move that stays on the same row
    bar.release(Button::Left);
    EXPECT_EQ(reports, (std::vector<int>{75, 75}));
}

TEST_F(TrackBarModelTest, a_thumb_tolerance_lets_a_press_just_beside_the_thumb_take_it) {
    const int below = bar.thumbRect().bottom() + 3;
    const struct {
        int tolerance;
        bool drags;
        int position;
    } cases[] = {{0, false, 77}, {2, false, 77}, {3, true, 75}, {12, true, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tolerance);
        bar.setPosition(75);
        ASSERT_TRUE(bar.press(Button::Left, thumbX(), below, 0, c.tolerance));
        EXPECT_EQ(bar.dragging(), c.drags);
        EXPECT_EQ(bar.position(), c.position);
        bar.release(Button::Left);
    }
}

// The least tolerance whose area, thumbRect() grown by it on every side, is at least side x
// side: one less would leave the thumb's shorter extent short of it.
TEST_F(TrackBarModelTest, the_tolerance_for_a_target_is_the_least_that_covers_it) {
    const struct {
        int side;
        int tolerance;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {13, 1}, {44, 17}, {45, 17}, {121, 55}};
    const TrackBarModel::Rect thumb = bar.thumbRect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const int tolerance = bar.thumbToleranceFor(c.side);
        EXPECT_EQ(tolerance, c.tolerance);
        EXPECT_GE(std::min(thumb.width, thumb.height) + 2 * tolerance, c.side);
        // Its edge rows take the thumb; the row beyond pages.
        for (const auto& [y, drags] : {std::pair{thumb.top - tolerance, true},
                                       {thumb.bottom() + tolerance, true},
                                       {thumb.bottom() + tolerance + 1, false}}) {
            bar.setPosition(75);
            ASSERT_TRUE(bar.press(Button::Left, thumbX(), y, 0, tolerance));
            EXPECT_EQ(bar.dragging(), drags) << y;
            bar.release(Button::Left);
        }
    }
}

TEST_F(TrackBarModelTest, only_the_left_button_moves_the_slider) {
    for (Button button : {Button::Right, Button::Middle, Button::Other}) {
        EXPECT_FALSE(bar.press(button, thumbX(), rowOf(90), 0));
        EXPECT_FALSE(bar.release(button));
    }
    // A second button pressed during a drag changes nothing either.
    bar.press(Button::Left, thumbX(), rowOf(75), 0);
    EXPECT_FALSE(bar.press(Button::Right, thumbX(), rowOf(90), 0));
    EXPECT_FALSE(bar.release(Button::Right));
    EXPECT_TRUE(bar.dragging());
    EXPECT_EQ(reports, std::vector<int>{75});
}

// ---- Paging beside the thumb ----

TEST_F(TrackBarModelTest, held_channel_press_pages_now_then_at_400_then_every_80_ms_until_the_pointer) {
    const struct {
        const char* name;
        int start;
        int pointerAt; // the position beside which the channel is pressed
        std::vector<std::pair<Millis, int>> steps;
    } cases[] = {
        {"below the thumb", 50, 57, {{1000, 52}, {1400, 54}, {1480, 56}}},
        {"above the thumb", 80, 73, {{1000, 78}, {1400, 76}, {1480, 74}}},
        // Beyond the last position the thumb never reaches the pointer: it stays at the end and
        // each repeat reports it.
        {"beyond the end", 79, 200, {{1000, 80}, {1400, 80}, {1480, 80}, {1560, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        use(50, 80, c.start);
        reports.clear();
        const int y = c.pointerAt == 200 ? 148 : rowOf(c.pointerAt);
        ASSERT_TRUE(bar.press(Button::Left, thumbX(), y, 1000));
        std::vector<std::pair<Millis, int>> timed{{1000, reports.at(0)}};
        for (const auto& step : runClock(1600))
            timed.push_back(step);
        EXPECT_EQ(timed, c.steps);
        EXPECT_TRUE(bar.nextRepeatDue().has_value()); // held: still waiting on the pointer
        EXPECT_TRUE(bar.release(Button::Left));
        EXPECT_EQ(reports.back(), c.steps.back().second);
        EXPECT_FALSE(bar.nextRepeatDue().has_value());
    }
}

TEST_F(TrackBarModelTest, paging_waits_at_the_pointer_and_follows_it_further) {
    use(50, 80, 50);
    bar.press(Button::Left, thumbX(), rowOf(55), 0);
    EXPECT_EQ(runClock(1000), (std::vector<std::pair<Millis, int>>{{400, 54}}));
    bar.move(rowOf(62)); // the pointer moves on, the button still down
    EXPECT_EQ(runClock(1200), (std::vector<std::pair<Millis, int>>{{1040, 56}, {1120, 58}, {1200, 60}}));
    bar.move(rowOf(40)); // back above the thumb: paging goes only the way it started
    EXPECT_EQ(runClock(1600), (std::vector<std::pair<Millis, int>>{}));
}

TEST_F(TrackBarModelTest, the_front_ends_clock_early_or_late_gives_one_step_at_most) {
    use(50, 80, 50);
    bar.press(Button::Left, thumbX(), rowOf(70), 0);
    bar.repeat(399); // early: nothing yet
    EXPECT_EQ(reports, std::vector<int>{52});
    EXPECT_EQ(bar.nextRepeatDue(), 400);
    bar.repeat(1000); // late after a busy spell: one page, not seven
    EXPECT_EQ(reports, (std::vector<int>{52, 54}));
    EXPECT_EQ(bar.nextRepeatDue(), 1080);
}

// ---- Ending an action without a report ----

TEST_F(TrackBarModelTest, cancel_focus_loss_or_a_report_that_cancels_ends_the_action_without_a_report) {
    const struct {
        const char* name;
        void (*end)(TrackBarModel&);
    } ends[] = {
        {"cancel", [](TrackBarModel& m) { m.cancel(); }},
        {"focus lost", [](TrackBarModel& m) { m.setFocused(false); }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        // While paging:
        use(50, 80, 50);
        bar.setFocused(true);
        reports.clear();
        bar.press(Button::Left, thumbX(), rowOf(80), 0);
        e.end(bar);
        EXPECT_FALSE(bar.nextRepeatDue().has_value());
        bar.repeat(400);
        EXPECT_FALSE(bar.release(Button::Left)); // a release that still arrives ends nothing
        EXPECT_EQ(reports, std::vector<int>{52});
        // While dragging:
        reports.clear();
        bar.press(Button::Left, thumbX(), rowOf(52), 0);
        e.end(bar);
        EXPECT_FALSE(bar.move(rowOf(70)));
        EXPECT_FALSE(bar.release(Button::Left));
        EXPECT_EQ(reports, std::vector<int>{52});
    }
}

TEST_F(TrackBarModelTest, a_drag_ends_at_the_step_whose_report_took_the_focus) {
    // As when an error box opens from a handler: the steps after it are not taken.
    bar.setFocused(true);
    bar.onReport = [this] {
        reports.push_back(bar.position());
        if (bar.position() == 78)
            bar.setFocused(false);
    };
    bar.press(Button::Left, thumbX(), rowOf(75), 0);
    bar.move(rowOf(90));
    EXPECT_EQ(reports, (std::vector<int>{75, 76, 77, 78}));
    EXPECT_FALSE(bar.dragging());
}

// ---- Wheel ----

TEST_F(TrackBarModelTest, wheel_moves_the_focused_slider_a_line_per_notch_and_adds_up_fractions) {
    const struct {
        const char* name;
        std::vector<int> deltas;
        std::vector<int> reports;
    } cases[] = {
        {"one notch away: towards Min", {120}, {74}},
        {"two notches back at once", {-240}, {76, 77}},
        {"half notches add up", {-60, -60}, {76}},
        {"fine steps add up", {-40, -40, -30, -20}, {76}},
        {"fractions that cancel out", {60, -60, 60, -60}, {}},
        {"a notch and a half, then a half", {180, 60}, {74, 73}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrackBarModel fresh; // no remainder from the case before
        fresh.setMax(100);
        fresh.setPosition(75);
        fresh.setFocused(true);
        std::vector<int> seen;
        fresh.onReport = [&] { seen.push_back(fresh.position()); };
        for (int delta : c.deltas)
            EXPECT_TRUE(fresh.wheel(delta));
        EXPECT_EQ(seen, c.reports);
    }
}

TEST_F(TrackBarModelTest, wheel_works_only_while_focused) {
    EXPECT_FALSE(bar.wheel(-120));
    bar.setFocused(true);
    EXPECT_TRUE(bar.wheel(-120));
    bar.setFocused(false);
    EXPECT_FALSE(bar.wheel(-120));
    EXPECT_EQ(reports, std::vector<int>{76});
}

// ---- Range, position and geometry ----

TEST_F(TrackBarModelTest, changes_from_code_clamp_and_report_nothing) {
    const struct {
        int min, max, position;
        int shownMin, shownMax, shownPosition;
    } cases[] = {
        {0, 100, 150, 0, 100, 100},
        {0, 100, -3, 0, 100, 0},
        {50, 80, 10, 50, 80, 50},
        {20, 10, 15, 20, 20, 20}, // a max below min pulls min down, then the new min pulls max up
    };
    for (const auto& c : cases) {
        TrackBarModel m;
        m.onReport = [this] { reports.push_back(-1); };
        m.setMax(c.max);
        m.setMin(c.min);
        m.setPosition(c.position);
        m.setSize(45, 200);
        m.setFocused(true);
        EXPECT_EQ((std::vector<int>{m.min(), m.max(), m.position()}),
                  (std::vector<int>{c.shownMin, c.shownMax, c.shownPosition}));
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(TrackBarModelTest, min_is_at_the_top_and_every_position_has_its_own_row) {
    EXPECT_EQ(rowOf(0), 13);
    EXPECT_EQ(rowOf(100), 136);
    EXPECT_EQ(bar.thumbRect(), (TrackBarModel::Rect{8, rowOf(75) - 5, 20, 11}));
    EXPECT_EQ(bar.channelRect(), (TrackBarModel::Rect{13, 8, 4, 134}));
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(bar.positionAtY(rowOf(p)), p);
    EXPECT_EQ(bar.positionAtY(-50), 0);
    EXPECT_EQ(bar.positionAtY(500), 100);
    // A range of one position, and a box too small for a track, put everything at one row.
    use(5, 5, 5);
    EXPECT_EQ(bar.yForPosition(5), 13);
    bar.setSize(45, 10);
    EXPECT_EQ(bar.positionAtY(100), 5);
}

TEST_F(TrackBarModelTest, the_picture_is_the_face_the_channel_a_tick_per_position_and_the_thumb) {
    use(50, 80, 60);
    const std::vector<TrackBarModel::Fill> fills = bar.fills(false);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front(), (TrackBarModel::Fill{{0, 0, 45, 150}, clBtnFace}));
    std::vector<int> tickRows;
    std::vector<int> tickLengths;
    for (const TrackBarModel::Fill& f : fills) {
        EXPECT_GE(f.rect.left, 0);
        EXPECT_GE(f.rect.top, 0);
        EXPECT_LE(f.rect.right(), 44);
        EXPECT_LE(f.rect.bottom(), 149);
        if (f.colour == clWindowText) {
            tickRows.push_back(f.rect.top);
            tickLengths.push_back(f.rect.width);
        }
    }
    ASSERT_EQ(tickRows.size(), 31u);
    for (int p = 50; p <= 80; ++p)
        EXPECT_EQ(tickRows[std::size_t(p - 50)], rowOf(p));
    EXPECT_EQ(tickLengths.front(), 5); // the ends are longer
    EXPECT_EQ(tickLengths[1], 3);
    EXPECT_EQ(tickLengths.back(), 5);
    // The thumb is drawn last, raised: light top-left corner, dark point at its centre row.
    const TrackBarModel::Rect thumb = bar.thumbRect();
    const auto colourAt = [&fills](int x, int y) {
        TColor colour = 0;
        for (const TrackBarModel::Fill& f : fills) {
            if (x >= f.rect.left && x <= f.rect.right() && y >= f.rect.top && y <= f.rect.bottom())
                colour = f.colour;
        }
        return colour;
    };
    EXPECT_EQ(colourAt(thumb.left, thumb.top), clBtnHighlight);
    EXPECT_EQ(colourAt(thumb.right(), rowOf(60)), cl3DDkShadow);
    EXPECT_EQ(colourAt(thumb.left + 5, rowOf(60)), clBtnFace); // over the channel
}

TEST_F(TrackBarModelTest, the_focus_frame_dots_every_other_border_pixel_and_nothing_else) {
    const std::vector<TrackBarModel::Fill> plain = bar.fills(false);
    const std::vector<TrackBarModel::Fill> focused = bar.fills(true);
    ASSERT_GT(focused.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), focused.begin())); // drawn over the rest
    std::vector<std::vector<bool>> dotted(150, std::vector<bool>(45, false));
    for (auto f = focused.begin() + std::ptrdiff_t(plain.size()); f != focused.end(); ++f) {
        ASSERT_EQ(f->colour, clWindowText);
        ASSERT_EQ(f->rect.width * f->rect.height, 1);
        dotted[std::size_t(f->rect.top)][std::size_t(f->rect.left)] = true;
    }
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 45; ++x) {
            const bool border = x == 0 || y == 0 || x == 44 || y == 149;
            EXPECT_EQ(dotted[std::size_t(y)][std::size_t(x)], border && (x + y) % 2 == 1) << x << "," << y;
        }
    }
}

} // namespace
} // namespace aeris
