// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/DayRun.h"
#include "support/PaintMeter.h"
#include "support/TimerTick.h"
#include "window/Form1.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"
#include "window/room/TrendView.h"
#include "window/room/TrendWindow.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace aeris;
using enum WidgetId;

namespace {

// The real window with the room beside it, its timer stopped: the test hands out the ticks of the
// room and of the controller in turn, as the two 100 ms timers take them.
class RoomWindow : public ::testing::Test {
protected:
    void start(const room::Scenario& scenario, int timeLapse) {
        trend.reset();
        window = std::make_unique<TForm1>(QStringLiteral("aeris400"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        trend = std::make_unique<TrendWindow>(form(), scenario, timeLapse);
        trend->roomTimer().stop();
        trend->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(trend.get()));
    }
    TForm1& form() { return *window; }
    void tickBoth() {
        ASSERT_TRUE(test::deliverTick(form().component(Timer2)));
        trend->tick();
    }
    std::string caption(WidgetId id) { return form().label(id)->caption().toStdString(); }

    std::unique_ptr<TForm1> window;
    std::unique_ptr<TrendWindow> trend; // destroyed first: it holds on to the window
};

// The window's day, tick by tick, is the exported day at the same time-lapse, row for row; on the
// way the readings and the speed caption show what the room and the controller decided.
TEST_F(RoomWindow, runs_the_day_that_the_export_writes) {
    for (int timeLapse : {room::kDefaultTimeLapse, room::kFastestTimeLapse}) {
        start(room::dayAtHome(), timeLapse);
        int clicks = 0;
        QObject::connect(form().led(AbLED5), &LedIndicator::clicked, [&clicks] { ++clicks; });
        while (!trend->room().dayOver()) {
            tickBoth();
            const int position = form().slider(TrackBar1)->position();
            ASSERT_EQ(position, room::co2SliderPosition(trend->room().air().co2_ppm));
            ASSERT_EQ(caption(Label3), std::to_string(co2FromPosition(position)));
            ASSERT_EQ(form().slider(TrackBar2)->position(),
                      room::humiditySliderPosition(room::bathroomRh(trend->room().air())));
        }
        EXPECT_EQ(clicks, 3);
        const std::vector<room::MinuteRow> exported =
            room::runDay(room::dayAtHome(), timeLapse, room::FanRule::Demand);
        const std::vector<room::MinuteRow>& shown = trend->room().rows();
        ASSERT_EQ(shown.size(), exported.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            ASSERT_EQ(room::csvLine(room::FanRule::Demand, shown[i]),
                      room::csvLine(room::FanRule::Demand, exported[i]))
                << timeLapse;
    }
}

// The levels reach the fans within one controller tick: a shower turns the humidity red, and the
// next controller tick sets "high" and the fastest pace.
TEST_F(RoomWindow, the_speed_follows_the_highest_level_within_one_controller_tick) {
    start(room::dayAtHome(), room::kDefaultTimeLapse);
    while (form().simulation().state().HumidityLevel < 3) {
        tickBoth();
        ASSERT_FALSE(trend->room().dayOver());
    }
    EXPECT_EQ(form().label(Label6)->caption(),
              QString::number(130 - form().slider(TrackBar2)->position()) + "% Rel.");
    EXPECT_EQ(form().led(AbLED8)->colorOn(), clRed);
    ASSERT_TRUE(test::deliverTick(form().component(Timer2)));
    EXPECT_EQ(caption(Label12), "high");
    EXPECT_EQ(form().timer(Timer1)->interval(), 15u);
    EXPECT_EQ(trend->room().speed(), room::FanSpeed::High);
}

// A person's key on a slider sets the room's air to what the slider then shows; a click on the
// wall switch steps the stage, and the controller takes it into its maximum.
TEST_F(RoomWindow, a_persons_slider_move_and_click_take_effect) {
    start(room::steady(1), room::kDefaultTimeLapse);
    for (int i = 0; i < 10; ++i)
        tickBoth();
    form().slider(TrackBar1)->setFocus();
    QTest::keyClick(form().slider(TrackBar1), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(trend->room().air().co2_ppm, 2000.0);
    tickBoth();
    EXPECT_EQ(caption(Label12), "high");
    EXPECT_EQ(trend->room().speed(), room::FanSpeed::High);
    EXPECT_LT(trend->room().air().co2_ppm, 2000.0);

    // A thumb held by a person stays where they hold it while the room goes on.
    TrackBar* co2 = form().slider(TrackBar1);
    const QPoint thumb = co2->thumbRect().center();
    QTest::mousePress(co2, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(co2, thumb + QPoint(0, 20));
    const int held = co2->position();
    EXPECT_DOUBLE_EQ(trend->room().air().co2_ppm, co2FromPosition(held));
    for (int i = 0; i < 5; ++i)
        tickBoth();
    EXPECT_EQ(co2->position(), held);
    EXPECT_NE(trend->room().air().co2_ppm, co2FromPosition(held));
    QTest::mouseRelease(co2, Qt::LeftButton, {}, thumb + QPoint(0, 20));
    EXPECT_DOUBLE_EQ(trend->room().air().co2_ppm, co2FromPosition(held));
    tickBoth();
    EXPECT_EQ(co2->position(), room::co2SliderPosition(trend->room().air().co2_ppm));

    QTest::keyClick(form().slider(TrackBar1), Qt::Key_End); // 500 ppm: fresh air from a window
    EXPECT_DOUBLE_EQ(trend->room().air().co2_ppm, 500.0);
    QTest::mouseClick(form().led(AbLED5), Qt::LeftButton, {}, form().led(AbLED5)->lampRect().center());
    tickBoth();
    EXPECT_EQ(form().simulation().state().StageLevel, 2);
    EXPECT_EQ(caption(Label12), "medium");
}

// After the first paint, a tick repaints the new samples' strips and nothing else of the trend;
// the figures only at a full hour. At full size and scaled down to fit a smaller screen.
TEST_F(RoomWindow, a_new_sample_repaints_only_its_strip) {
    for (double size : {1.0, 0.6}) {
        start(room::dayAtHome(), room::kSlowestTimeLapse);
        trend->resize((QSizeF(trend->sizeHint()) * size).toSize());
        QTest::qWait(50);
        const double k = trend->view()->scale();
        ASSERT_NEAR(k, size, 0.05);
        auto inWidget = [k](const room::TrendRect& r) {
            return QRectF(r.x * k, r.y * k, r.w * k, r.h * k).toAlignedRect().adjusted(-1, -1, 1, 1);
        };
        test::PaintMeter meter;
        for (int tick = 1; tick <= 1200; ++tick) {
            meter.reset();
            const std::size_t before = trend->room().rows().size();
            tickBoth();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const std::size_t after = trend->room().rows().size();
            const QRegion painted = meter.regions[trend->view()];
            QRegion allowed;
            bool figures = false;
            for (std::size_t i = before; i < after; ++i) {
                allowed += inWidget(trend->view()->trend().strip(i));
                if (room::Trend::figuresChangeAt(i + 1)) {
                    allowed += inWidget(trend->view()->trend().figuresRect());
                    figures = true;
                }
            }
            ASSERT_EQ(painted.subtracted(allowed), QRegion()) << "tick " << tick << " at " << size;
            ASSERT_EQ(painted.isEmpty(), after == before) << "tick " << tick << " at " << size;
            if (!figures) {
                ASSERT_LT(painted.boundingRect().width(), 10) << "tick " << tick << " at " << size;
            }
        }
    }
}

} // namespace
