// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
// Random input with the room on: seeded sequences of a person's slider keys, drags and clicks on
// the wall switch, mixed with the room's and the controller's ticks in any order and with speed,
// pause and restart of the room, with the demo's and the room's invariants checked after each.
// AERIS_ROOM_STRESS_SEED=<n> runs that one seed; AERIS_ROOM_STRESS_ACTIONS=<n> sets the actions.
#include "room/Room.h"
#include "support/TimerTick.h"
#include "window/Form1.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"
#include "window/room/TrendWindow.h"

#include <QTest>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <random>

using namespace aeris;
using enum WidgetId;

namespace {

// Returns the variable's value through atoi when it is set and not empty, else the fallback; a
// value that is not a number gives 0, so AERIS_ROOM_STRESS_ACTIONS=abc runs no actions and
// AERIS_ROOM_STRESS_SEED=abc runs seed 0.
int envInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return (text && *text) ? std::atoi(text) : fallback;
}

// The test's own copy of the CO2 level rule, used to check the form's Co2Level: 999 ppm gives 1,
// 1000 gives 2, 1500 and more give 3.
int co2Level(int ppm) {
    return ppm < 1000 ? 1 : ppm < 1500 ? 2 : 3;
}
// The humidity level rule in the same manner: 59 % gives 1, 60 gives 2, 70 and more give 3.
int humidityLevel(int percent) {
    return percent < 60 ? 1 : percent < 70 ? 2 : 3;
}

// One seeded run: act() makes a random move and records in m_roomStepped, m_personMoved and
// m_controllerTicked what the last moves were; check() then tests only the invariants those flags
// make due.
class RoomStress {
public:
    // The generator is seeded with the seed alone, so one seed always replays the same scenario
    // and the same actions.
    RoomStress(std::uint32_t seed, int actions) : m_seed(seed), m_actions(actions), m_random(seed) {}

    // Returns an empty string when all actions pass, else the seed, the failing action's number,
    // the problem and the last twenty actions.
    std::string run() {
        m_form.show();
        if (!QTest::qWaitForWindowExposed(&m_form))
            return "the window never showed";
        // Half the seeds run the day at home, the others a steady scenario with an argument from 1
        // to 8.
        m_trend = std::make_unique<TrendWindow>(
            m_form, pick(0, 1) ? room::dayAtHome() : room::steady(pick(1, 8)), room::kDefaultTimeLapse);
        // With the room's own timer stopped, only act() steps the room, so room and controller
        // ticks come in whatever order the draws give.
        m_trend->roomTimer().stop();
        m_trend->show();
        for (int i = 1; i <= m_actions; ++i) {
            act();
            if (std::string problem = check(); !problem.empty()) {
                std::string out = "seed " + std::to_string(m_seed) + ", action " + std::to_string(i) + ": " +
                                  problem + "\nlast actions:";
                for (const std::string& a : m_log)
                    out += "\n  " + a;
                return out;
            }
        }
        return {};
    }

private:
    // Both bounds are included; every draw comes from the one generator, so the order of pick
    // calls is part of what a seed replays.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Keeps only the twenty latest entries, enough to show what led up to a failure.
    void note(std::string what) {
        m_log.push_back(std::move(what));
        if (m_log.size() > 20)
            m_log.pop_front();
    }

    // The draw from 0 to 99 weights the moves: room tick 40, controller tick 30, slider key 10,
    // drag 5, wall switch 7, time-lapse 4, pause 2, restart 2.
    void act() {
        const int n = pick(0, 99);
        if (n < 40) {
            note("room tick");
            m_trend->tick();
            m_roomStepped = true;
            // A room step sets the sliders to its air, so no person's move is the last word any
            // more.
            m_personMoved = nullptr;
        } else if (n < 70) {
            note("controller tick");
            test::deliverTick(m_form.component(Timer2));
            m_controllerTicked = true;
        } else if (n < 80) {
            constexpr Qt::Key kKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                         Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            TrackBar* slider = m_form.slider(pick(0, 1) ? TrackBar1 : TrackBar2);
            slider->setFocus();
            note(slider == m_form.slider(TrackBar1) ? "key on the CO2 slider" : "key on the humidity slider");
            QTest::keyClick(slider, kKeys[pick(0, 5)]);
            // After a person's move the sliders show what the person set, not a room step, until
            // the next room tick.
            m_roomStepped = false;
            m_personMoved = slider;
        } else if (n < 85) {
            TrackBar* slider = m_form.slider(pick(0, 1) ? TrackBar1 : TrackBar2);
            const QPoint from = slider->thumbRect().center();
            // The drag keeps the thumb's x and ends at a random y anywhere on the slider.
            const QPoint to(from.x(), pick(0, slider->height() - 1));
            note("drag");
            QTest::mousePress(slider, Qt::LeftButton, {}, from);
            QTest::mouseMove(slider, to);
            QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
            m_roomStepped = false;
            m_personMoved = slider;
        } else if (n < 92) {
            // The click changes none of the flags; its effect is checked through StageLevel and
            // StageIndex.
            note("click on the wall switch");
            LedIndicator* button = m_form.led(AbLED5);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->lampRect().center());
        } else if (n < 96) {
            constexpr int kLapses[] = {60, 97, 360, 1440};
            const int lapse = kLapses[pick(0, 3)];
            note("time-lapse " + std::to_string(lapse));
            m_trend->setTimeLapse(lapse);
        } else if (n < 98) {
            note("pause or go on");
            m_trend->setPaused(!m_trend->isPaused());
        } else {
            note("restart");
            // A restart counts as a room step: the sliders must then show the restarted room's
            // air.
            m_trend->restart();
            m_roomStepped = true;
            m_personMoved = nullptr;
        }
    }

    std::string check() const {
        const SimulationState& s = m_form.simulation().state();
        const room::Room& r = m_trend->room();
        const int p1 = m_form.slider(TrackBar1)->position();
        const int p2 = m_form.slider(TrackBar2)->position();
        // The readings and levels show the sliders, by the demo's own rules.
        if (m_form.label(Label3)->caption() != QString::number(co2FromPosition(p1)))
            return "Label3 shows " + m_form.label(Label3)->caption().toStdString() + " at position " +
                   std::to_string(p1);
        // The levels are compared through the rules above, applied to the values the slider
        // positions convert to.
        if (s.Co2Level != co2Level(co2FromPosition(p1)) ||
            s.HumidityLevel != humidityLevel(humidityFromPosition(p2)))
            return "the levels do not follow the sliders";
        // Right after a room step the sliders show its air.
        if (m_roomStepped && (p1 != room::co2SliderPosition(r.air().co2_ppm) ||
                              p2 != room::humiditySliderPosition(room::bathroomRh(r.air()))))
            return "the sliders do not show the room's air";
        const double rh = room::bathroomRh(r.air());
        // A person's move sets the room's air to what the slider shows.
        if (m_personMoved == m_form.slider(TrackBar1) && r.air().co2_ppm != co2FromPosition(p1))
            return "the room did not take the CO2 slider's " + std::to_string(co2FromPosition(p1)) + " ppm";
        // The room's humidity is a double and the slider works in whole percent, so it is rounded
        // before the comparison.
        if (m_personMoved == m_form.slider(TrackBar2) && std::lround(rh) != humidityFromPosition(p2))
            return "the room did not take the humidity slider's " + std::to_string(humidityFromPosition(p2)) +
                   " %";
        // The air stays physical: between outdoor air and what people or a slider can make of it.
        if (!(r.air().co2_ppm >= 420.0 - 1e-9 && r.air().co2_ppm <= 2100.0) || !(rh >= 0.0 && rh <= 100.0) ||
            !std::isfinite(r.air().moisture_g_m3))
            return "the air left its bounds: " + std::to_string(r.air().co2_ppm) + " ppm, " +
                   std::to_string(rh) + " %";
        // One row per minute that has passed, in order.
        if (r.rows().size() != static_cast<std::size_t>(r.now_ms() / room::Room::kMinute_ms))
            return "rows do not match the time";
        // Every 97th row is checked, from row 0, which must hold minute 0, so a run of thousands
        // of actions stays quick.
        for (std::size_t i = 0; i < r.rows().size(); i += 97)
            if (r.rows()[i].minute != static_cast<int>(i))
                return "row " + std::to_string(i) + " has minute " + std::to_string(r.rows()[i].minute);
        // The controller: pace, caption and the room's air flow follow the demand of its last tick.
        if (m_controllerTicked) {
            // Indexed by DemandLevel 0 to 3; levels 0 and 1 share the caption "low" but differ in
            // interval, 200 against 150.
            constexpr std::uint32_t kIntervals[] = {200, 150, 35, 15};
            constexpr const char* kCaptions[] = {"low", "low", "medium", "high"};
            const auto d = static_cast<std::size_t>(s.DemandLevel);
            if (m_form.timer(Timer1)->interval() != kIntervals[d] ||
                m_form.label(Label12)->caption() != kCaptions[d])
                return "the fans do not show demand level " + std::to_string(s.DemandLevel);
            // Checked only once a controller tick has come, since the room's speed follows the
            // controller's demand.
            if (r.speed() != room::speedOfLevel(s.DemandLevel))
                return "the room does not run at the controller's speed";
        }
        // A stage level of 0 means the stage was never stepped; otherwise it is always one more
        // than the stage index.
        if (s.StageLevel != 0 && s.StageLevel != s.StageIndex + 1)
            return "stage level " + std::to_string(s.StageLevel) + " at stage " +
                   std::to_string(s.StageIndex + 1);
        return {};
    }

    std::uint32_t m_seed;
    int m_actions;
    std::mt19937 m_random;
    TForm1 m_form{QStringLiteral("aeris400")};
    std::unique_ptr<TrendWindow> m_trend;
    // Starts true, so even before the first room tick the sliders must show the room's starting
    // air.
    bool m_roomStepped{true};
    // Stays true from the first controller tick to the end of the run.
    bool m_controllerTicked{false};
    const TrackBar* m_personMoved{nullptr}; // by the last action
    std::deque<std::string> m_log;
};

TEST(RoomStress, random_input_with_the_room_on_keeps_the_demo_and_the_room_consistent) {
    // 3000 actions per seed unless the variable says otherwise.
    const int actions = envInt("AERIS_ROOM_STRESS_ACTIONS", 3000);
    std::vector<std::uint32_t> seeds{1, 2, 3};
    // The fallback -1, like any negative value, keeps the three default seeds.
    if (const int seed = envInt("AERIS_ROOM_STRESS_SEED", -1); seed >= 0)
        seeds = {static_cast<std::uint32_t>(seed)};
    for (std::uint32_t seed : seeds) {
        // Each seed gets a fresh form and trend window, so no state carries over from the seed
        // before.
        RoomStress run(seed, actions);
        const std::string failure = run.run();
        // EXPECT rather than ASSERT, so the later seeds still run after one fails.
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

} // namespace
