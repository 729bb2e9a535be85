// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/LedIndicatorModel.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace aeris {
namespace {

using Report = LedIndicatorModel::Report;

// Writes what the LED tells its view as one line: "lit" and "dark" for the lamp, "down",
// "click" and "up" for the reports.
class Recorder : public LedIndicatorModel::Listener {
public:
    // Every callback is appended in arrival order, so comparing against one expected string checks
    // both which callbacks came and their order.
    std::string log;

    // The lamp's state changes appear as "lit" and "dark" among the reports, which shows where the
    // lamp flips relative to down, click and up.
    void checkedChanged(bool checked) override { add(checked ? "lit" : "dark"); }
    void report(Report report) override {
        // Any report that is neither MouseDown nor Click is written as "up".
        add(report == Report::MouseDown ? "down" : report == Report::Click ? "click" : "up");
    }

private:
    // A space is added only before the second and later entries, so an input that triggers no
    // callbacks leaves the log exactly empty.
    void add(const char* what) {
        if (!log.empty())
            log += ' ';
        log += what;
    }
};

constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;
constexpr MouseButton kMiddle = MouseButton::Middle;
// The desktop's usual setting; the rules hold for any.
constexpr DoubleClickSetting kSetting{500, 4};

// Each case holds the name shown on failure, the input applied to a fresh LED, and the expected
// log.
struct InputCase {
    const char* name;
    std::function<void(LedIndicatorModel&)> input;
    const char* reports;
};

// Each case gets its own recorder and LED, so no click history carries over between cases;
// whatever ends the input, the left button must not be left held afterwards.
void expectReports(LedIndicatorModel::Mode mode, const InputCase& c) {
    Recorder recorder;
    LedIndicatorModel led(recorder);
    led.setMode(mode);
    c.input(led);
    EXPECT_EQ(recorder.log, c.reports) << c.name;
    EXPECT_FALSE(led.isLeftHeld()) << c.name;
}

TEST(LedIndicatorModel, presses_and_releases_of_a_push_button) {
    // In Button mode a left press lights the lamp and reports down, a release over the widget adds
    // click, then up is reported and the lamp goes dark after it.
    const InputCase cases[] = {
        {"left click", [](auto& l) { l.pressCounted(kLeft, 1), l.release(kLeft, true); },
         "lit down click up dark"},
        {"left released away: no click, the lamp still goes out",
         [](auto& l) { l.pressCounted(kLeft, 1), l.release(kLeft, false); }, "lit down up dark"},
        {"right and middle: reports only, and a release away does not reach it",
         [](auto& l) {
             // Right and middle presses report only down and up and never touch the lamp; the
             // middle release away from the widget reports nothing, so the log ends on "down".
             l.pressCounted(kRight, 1), l.release(kRight, true);
             l.pressCounted(kMiddle, 1), l.release(kMiddle, false);
         },
         "down up down"},
        {"a right press while the left is held neither clicks nor ends the hold",
         [](auto& l) {
             // The right press and release while the left button is held add only "down up";
             // click, up and dark come with the later left release.
             l.pressCounted(kLeft, 1), l.pressCounted(kRight, 1), l.release(kRight, true);
             l.release(kLeft, true);
         },
         "lit down down up click up dark"},
        {"a left release with no left press", [](auto& l) { l.release(kLeft, true); }, ""},
        {"a touch taken away", [](auto& l) { l.pressCounted(kLeft, 1), l.cancel(); }, "lit down up dark"},
        {"a press with no pointer", [](auto& l) { l.pressWithoutPointer(); }, "lit down click up dark"},
        {"a press with no pointer while the left button is held does nothing",
         [](auto& l) { l.pressCounted(kLeft, 1), l.pressWithoutPointer(), l.release(kLeft, true); },
         "lit down click up dark"},
    };
    for (const InputCase& c : cases)
        expectReports(LedIndicatorModel::Mode::Button, c);
}

TEST(LedIndicatorModel, an_indicator_reports_the_mouse_but_never_switches_its_lamp) {
    // In Indicator mode the same left click gives only the three reports, with no "lit" or "dark".
    expectReports(
        LedIndicatorModel::Mode::Indicator,
        {"left click", [](auto& l) { l.pressCounted(kLeft, 1), l.release(kLeft, true); }, "down click up"});
}

// Two left clicks with a gap and an offset between their presses, for platforms without a count.
std::function<void(LedIndicatorModel&)> twoClicksAt(double gapMs, int dx, int dy) {
    // The first press is at (10, 10) at time 1000; the second is offset by dx and dy and comes
    // gapMs later, both judged with the 500 ms, 4 pixel setting.
    return [=](LedIndicatorModel& l) {
        l.pressAt(kLeft, 10, 10, 1000, kSetting), l.release(kLeft, true);
        l.pressAt(kLeft, 10 + dx, 10 + dy, 1000 + gapMs, kSetting), l.release(kLeft, true);
    };
}

// In a double click the second press gives no click report; kTwoClicks is two complete single
// clicks.
constexpr const char* kOneClick = "lit down click up dark lit down up dark";
constexpr const char* kTwoClicks = "lit down click up dark lit down click up dark";

TEST(LedIndicatorModel, a_double_click_by_time_and_distance_gives_one_click) {
    // Both limits are inclusive: a gap of 500 still pairs and 501 does not, and an offset of 4 on
    // each axis pairs while 5 on either axis does not. A negative gap never pairs.
    const InputCase cases[] = {
        {"at the double-click time", twoClicksAt(500, 0, 0), kOneClick},
        {"just past it", twoClicksAt(501, 0, 0), kTwoClicks},
        {"at the distance, across and down", twoClicksAt(100, 4, -4), kOneClick},
        {"just past it across", twoClicksAt(100, 5, 0), kTwoClicks},
        {"just past it down", twoClicksAt(100, 0, -5), kTwoClicks},
        {"a clock that went backwards", twoClicksAt(-300, 0, 0), kTwoClicks},
        {"a third quick press starts a new double click",
         [](auto& l) {
             // The third press comes 100 ms after the second, but the second already completed a
             // pair, so the third starts a new one and clicks.
             twoClicksAt(100, 0, 0)(l);
             l.pressAt(kLeft, 10, 10, 1200, kSetting), l.release(kLeft, true);
         },
         "lit down click up dark lit down up dark lit down click up dark"},
        {"a counted press between two taps at one point: three single clicks",
         [](auto& l) {
             l.pressAt(kLeft, 10, 10, 0, kSetting), l.release(kLeft, true);
             // The counted press in between breaks the timed pairing, so the press at 200 ms, at
             // the same point as the first, still clicks on its own.
             l.pressCounted(kLeft, 1), l.release(kLeft, true);
             l.pressAt(kLeft, 10, 10, 200, kSetting), l.release(kLeft, true);
         },
         "lit down click up dark lit down click up dark lit down click up dark"},
        {"a right double click: no clicks at all",
         [](auto& l) {
             // The right button never clicks, so a right double click gives nothing but down and
             // up reports.
             l.pressAt(kRight, 10, 10, 0, kSetting), l.release(kRight, true);
             l.pressAt(kRight, 10, 10, 100, kSetting), l.release(kRight, true);
         },
         "down up down up"},
    };
    for (const InputCase& c : cases)
        expectReports(LedIndicatorModel::Mode::Button, c);
}

TEST(LedIndicatorModel, a_double_click_by_the_platforms_count_gives_one_click) {
    const auto counted = [](std::vector<int> counts) {
        return [counts](LedIndicatorModel& l) {
            for (const int count : counts)
                l.pressCounted(kLeft, count), l.release(kLeft, true);
        };
    };
    // A count of 2 marks the second half of a double click and suppresses its click; a count of 3
    // clicks again like a single press; two counts of 1 give two clicks.
    const InputCase cases[] = {
        {"1, 2", counted({1, 2}), kOneClick},
        {"1, 2, 3: the third press is a single one", counted({1, 2, 3}),
         "lit down click up dark lit down up dark lit down click up dark"},
        {"1, 1: the platform says the second was too slow or too far", counted({1, 1}), kTwoClicks},
    };
    for (const InputCase& c : cases)
        expectReports(LedIndicatorModel::Mode::Button, c);
}

// A screen reader's press comes right after a mouse click at the same point, and its time may lie
// before the mouse press's own: it is a click of its own, and the next mouse press starts anew.
TEST(LedIndicatorModel, a_press_with_no_pointer_is_never_half_of_a_double_click) {
    const InputCase cases[] = {
        {"right after a mouse click",
         [](auto& l) {
             l.pressAt(kLeft, 25, 12, 1000, kSetting), l.release(kLeft, true);
             // The pointerless press clicks on its own even right after a timed mouse click.
             l.pressWithoutPointer();
         },
         kTwoClicks},
        {"right after a counted mouse click",
         [](auto& l) { l.pressCounted(kLeft, 1), l.release(kLeft, true), l.pressWithoutPointer(); },
         kTwoClicks},
        {"a mouse press right after it is a single one too",
         [](auto& l) {
             l.pressAt(kLeft, 25, 12, 1000, kSetting), l.release(kLeft, true);
             l.pressWithoutPointer();
             // This press comes only 100 ms after the first mouse press, at the same point, yet it
             // clicks, because the pointerless press in between broke the pair.
             l.pressAt(kLeft, 25, 12, 1100, kSetting), l.release(kLeft, true);
         },
         "lit down click up dark lit down click up dark lit down click up dark"},
    };
    for (const InputCase& c : cases)
        expectReports(LedIndicatorModel::Mode::Button, c);
}

// The wall switch's click handler may put the lamp out itself; the release then finds it dark.
TEST(LedIndicatorModel, lamp_changes_by_handlers_during_a_click_are_not_undone) {
    // This handler puts the lamp out while the Click report is being delivered, so "dark" comes
    // before "up", and the release does not switch the lamp a second time.
    class Handlers : public Recorder {
    public:
        LedIndicatorModel* led{nullptr};
        void report(Report report) override {
            Recorder::report(report);
            if (report == Report::Click)
                led->setChecked(false);
        }
    } handlers;
    LedIndicatorModel led(handlers);
    // The pointer must be set before any input, since report() dereferences it on a Click.
    handlers.led = &led;
    led.setMode(LedIndicatorModel::Mode::Button);
    led.pressCounted(kLeft, 1);
    led.release(kLeft, true);
    EXPECT_EQ(handlers.log, "lit down click dark up");
}

TEST(LedIndicatorModel, checked_follows_its_bit_of_the_status_word_both_ways) {
    Recorder recorder;
    LedIndicatorModel led(recorder);
    // Only bit 2 is set, and the lamp stays dark, so the bit the LED watches is not bit 2 by
    // default; moving the watched bit to 2 lights it.
    led.setStatusInt(0b0100);
    EXPECT_FALSE(led.isChecked());
    led.setStatusBit(2);
    EXPECT_TRUE(led.isChecked());
    // Unchecking clears the watched bit, which leaves the status word at 0.
    led.setChecked(false);
    EXPECT_EQ(led.statusInt(), 0);
    // Bit 99 is clamped to 31; checking then sets the top bit, which is negative as a signed int,
    // hence the unsigned cast.
    led.setStatusBit(99); // held to 31
    led.setChecked(true);
    EXPECT_EQ(static_cast<std::uint32_t>(led.statusInt()), 0x80000000U);
    // Switching to Button mode unchecks the lamp, clearing the bit and logging the final "dark".
    led.setMode(LedIndicatorModel::Mode::Button); // a push button starts released
    EXPECT_EQ(led.statusInt(), 0);
    EXPECT_EQ(recorder.log, "lit dark lit dark");
}

TEST(LedIndicatorModel, setters_compare_first_and_say_whether_the_look_changed) {
    Recorder recorder;
    LedIndicatorModel led(recorder);
    // Each setter returns true only when the stored value changes: clLime and a width of 13 are
    // already the stored values.
    EXPECT_FALSE(led.setColorOn(clLime));
    EXPECT_TRUE(led.setColorOn(clRed));
    EXPECT_FALSE(led.setLampWidth(13));
    EXPECT_TRUE(led.setLampWidth(200));
    // The width was clamped to 80 on the previous call, so 80 is no change.
    EXPECT_FALSE(led.setLampWidth(80)); // 200 was held to 80
    EXPECT_TRUE(led.setLampHeight(1));
    // A height of 1 is raised to the minimum of 4.
    EXPECT_EQ(led.lampHeight(), 4);
    EXPECT_EQ(led.lampSquare(33), (LampSquare{0, 16 - 40, 80, 10, 16}));
    // Unchecking an already dark lamp and writing a status of 0 change nothing, and none of the
    // setters above called the listener, so the log is empty.
    led.setChecked(false);
    led.setStatusInt(0);
    EXPECT_EQ(recorder.log, "");
}

} // namespace
} // namespace aeris
