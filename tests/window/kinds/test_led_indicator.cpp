// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Mouse input goes through the window, as a real pointer's would: Qt then routes it with its
// implicit grab and turns a quick second press into a double click.
#define QTEST_QPA_MOUSE_HANDLING

#include "support/WidgetProbes.h"
#include "window/kinds/HintTip.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/SystemColours.h"
#include "window/kinds/TipWindow.h"

#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace aeris;
using aeris::test::EventLog;
using aeris::test::kGround;

namespace {

// Notes when a pointer move to a given place has reached the application.
class MoveWatch : public QObject {
public:
    // Installed on the whole application, so the watch sees a move whichever widget it is bound
    // for, including the tip window.
    explicit MoveWatch(QPoint global) : m_global(global) { qApp->installEventFilter(this); }
    // Read by the wait in pointTo and set only by eventFilter.
    bool arrived{false};

protected:
    // Only the global position is compared, so a move reported to any receiver at that spot
    // counts. Returning false passes every event on to its receiver unchanged.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->globalPosition().toPoint() == m_global)
            arrived = true;
        return false;
    }

private:
    QPoint m_global;
};

// Records the LED's signals with the lamp's state at the moment each one is raised.
class SignalLog {
public:
    // The lamp's state is read when each signal is raised, not when the test looks. So "click lit"
    // means the lamp was lit at the moment clicked was emitted.
    explicit SignalLog(LedIndicator* led) : m_led(led) {
        QObject::connect(led, &LedIndicator::mouseDown, [this] { add("down"); });
        QObject::connect(led, &LedIndicator::clicked, [this] { add("click"); });
        QObject::connect(led, &LedIndicator::mouseUp, [this] { add("up"); });
    }
    // Public so tests can compare the whole sequence against a Log and clear it between steps.
    std::vector<std::string> entries;

private:
    void add(const char* what) {
        // For example, a press on a lit lamp adds "down lit".
        entries.push_back(std::string(what) + (m_led->isChecked() ? " lit" : " dark"));
    }
    LedIndicator* m_led;
};

using Log = std::vector<std::string>;

class LedIndicatorTest : public ::testing::Test {
protected:
    // Every fixture test needs the ground window shown and exposed before it adds widgets or grabs
    // the screen. ASSERT stops the test if it is not.
    void SetUp() override { ASSERT_TRUE(m_parent.showExposed()); }

    // A push button like the wall switch's: 50 x 25 with a lamp of 25.
    LedIndicator* addButton() {
        // At 40,30 and 50 wide, the 25 px lamp fills the left half. That leaves x 25 to 49 of the
        // control as bare area, which tests probe at (40,12).
        LedIndicator* led = addLed(QRect(40, 30, 50, 25));
        led->setColorOn(clBlack);
        led->setColorOff(cl3DDkShadow);
        led->setLampWidth(25);
        led->setLampHeight(25);
        // Button mode clears the status word, as LedStatus shows, so the button starts dark.
        led->setMode(LedIndicator::Mode::Button);
        flush();
        return led;
    }

    LedIndicator* addLed(const QRect& geometry) {
        // Owned by m_parent and deleted with it. The loops delete each one themselves so the next
        // turn finds only its own LED at that place.
        auto* led = new LedIndicator(&m_parent);
        led->setGeometry(geometry);
        led->show();
        flush();
        return led;
    }

    static void flush() { test::flushRepaints(); }

    // Moves the pointer itself, so that Qt's idea of what lies under it stays true when the
    // tool-tip window comes and goes, and waits until the move has been delivered.
    static void pointTo(const QWidget* widget, QPoint pos) {
        const QPoint global = widget->mapToGlobal(pos);
        // If the cursor is already there no move event will come, and waiting for one would only
        // time out.
        if (QCursor::pos() == global)
            return;
        // The watch is installed before setPos so that a move delivered at once cannot be missed.
        MoveWatch watch(global);
        QCursor::setPos(global);
        // Spins the event loop for up to 2000 ms. A timeout is recorded as a failure, but the
        // caller goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.arrived; }, 2000));
    }

    // What the window shows now, not a fresh rendering: only what was repainted has changed.
    QColor onScreen(const QWidget* widget, QPoint pos) const {
        // grabWindow captures the native window, so the widget point is first mapped into window
        // coordinates. For example, (12,12) on the addButton LED becomes (52,42).
        const QPoint inWindow = widget->mapTo(&m_parent, pos);
        const QImage shot = m_parent.screen()->grabWindow(m_parent.winId()).toImage();
        return shot.pixelColor(inWindow);
    }

    QPoint outsideOf(const QWidget* widget) const {
        // The result is in parent coordinates; callers subtract led->pos() to get LED coordinates.
        // For the button at (40,30,50,25), bottomRight is (89,54), so the point is (109,74) in the
        // parent and (69,44) in the LED, beyond its 50 x 25.
        return widget->geometry().bottomRight() + QPoint(20, 20);
    }

    // 240 x 120 leaves room right of and below the LEDs for outsideOf and for the parking point
    // (200,100).
    test::GroundWindow m_parent{QSize(240, 120)};
};

// Compares each colour channel within a tolerance and ignores alpha. Used for anti-aliased outline
// and glint pixels, whose exact values depend on the rasteriser.
bool near(const QColor& a, const QColor& b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// ---- Lamp geometry -------------------------------------------------------------------------

struct LampCase {
    const char* name;
    QSize control;
    int lampWidth;
    int lampHeight;
    QRect lamp;
};

// The lamp is a square whose side is the larger of width and height, at x 0. The spare height is
// halved with the odd pixel going above. For example, 30 - 17 = 13 gives y 7, 40 - 21 = 19 gives y
// 10, and 10 - 25 = -15 gives y -7.
TEST(LedLampGeometry, lamp_is_flush_left_and_centred_by_integer_division) {
    const LampCase cases[] = {
        {"AbLED1", {25, 30}, 17, 17, {0, 7, 17, 17}},
        {"AbLED2 to AbLED4, AbLED6", {17, 33}, 13, 13, {0, 10, 13, 13}},
        {"AbLED5", {50, 25}, 25, 25, {0, 0, 25, 25}},
        {"AbLED7 to AbLED9", {17, 33}, 17, 17, {0, 8, 17, 17}},
        {"diameter is the larger side", {40, 40}, 10, 21, {0, 10, 21, 21}},
        {"lamp taller than the control", {30, 10}, 25, 25, {0, -7, 25, 25}},
    };
    for (const LampCase& c : cases) {
        // A fresh LED that is never shown: lampRect needs only its size, not a window.
        LedIndicator led;
        led.resize(c.control);
        led.setLampWidth(c.lampWidth);
        led.setLampHeight(c.lampHeight);
        EXPECT_EQ(led.lampRect(), c.lamp) << c.name;
    }
}

// 17 x 33 with the default 13 gives y (33 - 13) / 2 = 10. Sizes out of range are clamped rather
// than refused: 2 becomes 4 and 500 becomes 80.
TEST(LedLampGeometry, default_lamp_is_13_and_sizes_are_held_to_4_to_80) {
    LedIndicator led;
    led.resize(17, 33);
    EXPECT_EQ(led.lampRect(), QRect(0, 10, 13, 13));
    led.setLampWidth(2);
    EXPECT_EQ(led.lampWidth(), 4);
    led.setLampHeight(500);
    EXPECT_EQ(led.lampHeight(), 80);
}

// ---- Drawing -------------------------------------------------------------------------------

TEST_F(LedIndicatorTest, lamp_is_filled_by_state_outlined_and_glinted_and_nothing_else_is_painted) {
    LedIndicator* led = addButton();
    // Inside the 25 px lamp in both quarters, so it always shows the fill.
    const QPoint centre(12, 12);
    EXPECT_EQ(onScreen(led, centre), resolveColour(cl3DDkShadow));
    // Right of the lamp and in the corners of its square the window shows through.
    EXPECT_EQ(onScreen(led, QPoint(40, 12)), kGround);
    // (0,0) and (24,24) are corners of the lamp's square that lie outside its circle, so the lamp
    // is round and leaves them unpainted.
    EXPECT_EQ(onScreen(led, QPoint(0, 0)), kGround);
    EXPECT_EQ(onScreen(led, QPoint(24, 24)), kGround);
    // The circle's left edge at x 0 carries the outline, which is anti-aliased, hence near.
    EXPECT_TRUE(near(onScreen(led, QPoint(0, 12)), resolveColour(clBtnShadow)));

    // No flush is needed here: a change of checked is painted at once, as the redrawing tests
    // show.
    led->setChecked(true);
    EXPECT_EQ(onScreen(led, centre), resolveColour(clBlack));
    // The glint lies on the upper-left quarter only.
    EXPECT_TRUE(near(onScreen(led, QPoint(8, 8)), resolveColour(clBtnHighlight)));
    EXPECT_EQ(onScreen(led, QPoint(16, 16)), resolveColour(clBlack));
}

TEST_F(LedIndicatorTest, new_on_colour_shows_on_a_dark_lamp_only_when_it_is_next_lit) {
    // A default LED: dark in clBtnFace, lit in clLime, with a 13 px lamp at (0,10).
    LedIndicator* led = addLed(QRect(10, 10, 17, 33));
    const QPoint centre = led->lampRect().center();
    // While dark, the new on colour is only stored, and the lamp keeps the off colour.
    led->setColorOn(clRed);
    flush();
    EXPECT_EQ(onScreen(led, centre), resolveColour(clBtnFace));
    led->setChecked(true);
    EXPECT_EQ(onScreen(led, centre), resolveColour(clRed));
    // While lit, the new colour appears only after flush, because colour changes wait for a
    // repaint.
    led->setColorOn(clBlue);
    flush();
    EXPECT_EQ(onScreen(led, centre), resolveColour(clBlue));
}

// ---- Redrawing -----------------------------------------------------------------------------

TEST_F(LedIndicatorTest, setting_present_values_repaints_nothing) {
    // Each setter is given the value the LED already holds, so none may schedule a repaint. The
    // flush lets any queued repaint run before the count is read.
    LedIndicator* led = addLed(QRect(10, 10, 17, 33));
    EventLog paints(led);
    led->setChecked(false);
    led->setStatusInt(0);
    led->setStatusBit(0);
    led->setColorOn(clLime);
    led->setColorOff(clBtnFace);
    led->setLampWidth(13);
    led->setLampHeight(13);
    led->setMode(LedIndicator::Mode::Indicator);
    flush();
    EXPECT_EQ(paints.paints, 0);
}

TEST_F(LedIndicatorTest, new_checked_redraws_at_once_and_only_that_led) {
    // A second LED elsewhere would catch a repaint that spread to the whole parent.
    LedIndicator* led = addLed(QRect(10, 10, 17, 33));
    LedIndicator* other = addLed(QRect(100, 10, 17, 33));
    EventLog paints(led);
    EventLog otherPaints(other);
    led->setChecked(true);
    // Checked before any flush, so setChecked must paint synchronously.
    EXPECT_EQ(paints.paints, 1) << "drawn before control returns";
    EXPECT_EQ(onScreen(led, led->lampRect().center()), resolveColour(clLime));
    flush();
    EXPECT_EQ(otherPaints.paints, 0);
}

TEST_F(LedIndicatorTest, new_colour_waits_for_the_next_repaint) {
    LedIndicator* led = addLed(QRect(10, 10, 17, 33));
    EventLog paints(led);
    led->setColorOff(clGray);
    // A colour change queues a repaint: none before the flush and exactly one after it.
    EXPECT_EQ(paints.paints, 0);
    flush();
    EXPECT_EQ(paints.paints, 1);
    EXPECT_EQ(onScreen(led, led->lampRect().center()), resolveColour(clGray));
}

// ---- Checked and the status word -----------------------------------------------------------

TEST(LedStatus, checked_and_its_status_bit_always_agree) {
    // isChecked mirrors one bit of statusInt, chosen by setStatusBit, with bit 0 chosen at first.
    LedIndicator led;
    led.setChecked(true);
    EXPECT_EQ(led.statusInt(), 1);

    // Choosing another bit changes neither the word nor the bit's value. Checked is simply re-read
    // from the new bit.
    led.setStatusBit(3); // bit 3 of 1 is clear
    EXPECT_FALSE(led.isChecked());
    led.setChecked(true);
    // Lighting sets bit 3 and keeps bit 0 from before: 0b1001.
    EXPECT_EQ(led.statusInt(), 0b1001);

    // Replacing the whole word re-reads checked from the chosen bit.
    led.setStatusInt(0xF7); // every low bit but bit 3
    EXPECT_FALSE(led.isChecked());
    led.setStatusInt(0x08);
    EXPECT_TRUE(led.isChecked());
    // Putting the lamp out clears only bit 3, so 0x08 becomes 0.
    led.setChecked(false);
    EXPECT_EQ(led.statusInt(), 0);

    // Bit 31 is the sign bit of a 32-bit int, so a word with only that bit set is INT32_MIN.
    led.setStatusBit(31);
    led.setChecked(true);
    EXPECT_EQ(led.statusInt(), INT32_MIN);
}

TEST(LedStatus, becoming_a_push_button_puts_the_lamp_out) {
    LedIndicator led;
    // With bit 0 chosen by default, a word of 1 lights the lamp.
    led.setStatusInt(1);
    ASSERT_TRUE(led.isChecked());
    // Button mode clears the whole word, not only the chosen bit.
    led.setMode(LedIndicator::Mode::Button);
    EXPECT_EQ(led.statusInt(), 0);
    EXPECT_FALSE(led.isChecked());
}

// ---- Mouse ---------------------------------------------------------------------------------

TEST_F(LedIndicatorTest, left_click_on_a_button_lights_it_through_down_click_up_then_puts_it_out) {
    LedIndicator* led = addButton();
    SignalLog log(led);
    // Anywhere in the control counts, not only on the lamp.
    QTest::mouseClick(led, Qt::LeftButton, {}, QPoint(40, 12));
    // Every entry reads lit: the press lights the lamp before down, and the lamp is put out only
    // after up.
    EXPECT_EQ(log.entries, (Log{"down lit", "click lit", "up lit"}));
    EXPECT_FALSE(led->isChecked());
    EXPECT_EQ(onScreen(led, QPoint(12, 12)), resolveColour(cl3DDkShadow));
    EXPECT_FALSE(led->hasFocus());
    EXPECT_EQ(led->focusPolicy(), Qt::NoFocus);
}

TEST_F(LedIndicatorTest, press_lights_the_lamp_before_the_down_handler_runs) {
    LedIndicator* led = addButton();
    QColor seenAtDown;
    // The grab inside the handler shows what had already been painted when mouseDown was raised.
    QObject::connect(led, &LedIndicator::mouseDown, [&] { seenAtDown = onScreen(led, QPoint(12, 12)); });
    QTest::mousePress(led, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(seenAtDown, resolveColour(clBlack));
    QTest::mouseRelease(led, Qt::LeftButton, {}, QPoint(12, 12));
}

TEST_F(LedIndicatorTest, release_away_from_the_button_gives_no_click) {
    LedIndicator* led = addButton();
    SignalLog log(led);
    QTest::mousePress(led, Qt::LeftButton, {}, QPoint(5, 5));
    // The move comes before the release so the release lands outside. The implicit grab still
    // delivers it to the LED, which then raises up but not clicked.
    QTest::mouseMove(led, outsideOf(led) - led->pos());
    QTest::mouseRelease(led, Qt::LeftButton, {}, outsideOf(led) - led->pos());
    EXPECT_EQ(log.entries, (Log{"down lit", "up lit"}));
    EXPECT_FALSE(led->isChecked());
}

TEST_F(LedIndicatorTest, double_click_presses_twice_and_clicks_once) {
    LedIndicator* led = addButton();
    SignalLog log(led);
    // The second press arrives as a double click: it gives down and up but no second clicked.
    QTest::mouseDClick(led, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(log.entries, (Log{"down lit", "click lit", "up lit", "down lit", "up lit"}));
    EXPECT_FALSE(led->isChecked());
}

TEST_F(LedIndicatorTest, click_handler_may_put_the_lamp_out_itself) {
    LedIndicator* led = addButton();
    SignalLog log(led);
    // Connected after the SignalLog, and slots run in connection order. So the log records "click
    // lit" before this handler puts the lamp out, and up reads dark.
    QObject::connect(led, &LedIndicator::clicked, [led] { led->setChecked(false); });
    QTest::mouseClick(led, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(log.entries, (Log{"down lit", "click lit", "up dark"}));
    EXPECT_FALSE(led->isChecked());
}

TEST_F(LedIndicatorTest, right_and_middle_buttons_only_report_down_and_an_up_over_the_led) {
    // Only the left button lights the lamp, so every entry reads dark.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        LedIndicator* led = addButton();
        SignalLog log(led);
        QTest::mouseClick(led, button, {}, QPoint(12, 12));
        EXPECT_EQ(log.entries, (Log{"down dark", "up dark"})) << button;

        log.entries.clear();
        QTest::mousePress(led, button, {}, QPoint(12, 12));
        // Released away from the LED, a right or middle button gives no up.
        QTest::mouseRelease(led, button, {}, outsideOf(led) - led->pos());
        EXPECT_EQ(log.entries, (Log{"down dark"})) << button;
        delete led;
    }
}

TEST_F(LedIndicatorTest, indicator_reports_the_mouse_but_never_changes_its_lamp) {
    // An indicator's lamp follows only code. A left click raises all three signals but neither
    // toggles the lamp nor repaints it.
    for (const bool checked : {false, true}) {
        LedIndicator* led = addLed(QRect(10, 10, 17, 33));
        led->setChecked(checked);
        // Made after setChecked, so the paint caused by setting the state is not counted.
        EventLog paints(led);
        SignalLog log(led);
        const std::string lamp = checked ? " lit" : " dark";
        QTest::mouseClick(led, Qt::LeftButton, {}, QPoint(8, 16));
        EXPECT_EQ(log.entries, (Log{"down" + lamp, "click" + lamp, "up" + lamp}));
        EXPECT_EQ(led->isChecked(), checked);
        flush();
        EXPECT_EQ(paints.paints, 0);
        delete led;
    }
}

// What screen readers, benchmarks and tests use: the steps of a real left click, in its order.
TEST_F(LedIndicatorTest, click_from_code_runs_the_steps_of_a_real_left_click) {
    LedIndicator* button = addButton();
    SignalLog log(button);
    QColor seenAtDown;
    QObject::connect(button, &LedIndicator::mouseDown,
                     [&] { seenAtDown = onScreen(button, QPoint(12, 12)); });
    // From code, the same order holds as for the mouse: lit and painted before down, then out and
    // painted dark after up.
    button->click();
    EXPECT_EQ(log.entries, (Log{"down lit", "click lit", "up lit"}));
    EXPECT_EQ(seenAtDown, resolveColour(clBlack)) << "lit on screen while held";
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(onScreen(button, QPoint(12, 12)), resolveColour(cl3DDkShadow));

    // Not in the middle of a real click: the release still belongs to the mouse.
    log.entries.clear();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(12, 12));
    button->click();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(12, 12));
    // Only one down, click and up appear, so the click() made while the button is held adds
    // nothing of its own.
    EXPECT_EQ(log.entries, (Log{"down lit", "click lit", "up lit"}));

    LedIndicator* indicator = addLed(QRect(150, 10, 17, 33));
    SignalLog indicatorLog(indicator);
    // On an indicator, click() raises the signals but leaves the lamp dark.
    indicator->click();
    EXPECT_EQ(indicatorLog.entries, (Log{"down dark", "click dark", "up dark"}));
}

// ---- Tool-tip ------------------------------------------------------------------------------

class LedHintTest : public LedIndicatorTest {
protected:
    // Parks the pointer at (200,100), away from the LED at (40,30,50,25), so no tip is pending
    // when a test begins.
    void SetUp() override {
        LedIndicatorTest::SetUp();
        // Tool-tips show only in the active application.
        m_parent.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_parent));
        m_led = addButton();
        m_led->setHint(QStringLiteral("Lüfungsstufen"));
        m_led->setShowHint(true);
        pointTo(&m_parent, QPoint(200, 100));
    }
    void TearDown() override {
        // Moving away and waiting for the tip to hide keeps a tip from one test out of the next.
        pointTo(&m_parent, QPoint(200, 100));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !tipShown(); }));
    }

    void moveOnto(QPoint pos = QPoint(12, 12)) { pointTo(m_led, pos); }
    // The tip's own window, once it has been made.
    TipWindow* tip() const { return m_led->findChild<TipWindow*>(); }
    bool tipShown() const { return tip() != nullptr && tip()->isVisible(); }
    bool waitForTip() const {
        // Allows four times the show delay for the tip to come.
        return QTest::qWaitFor([this] { return tipShown(); }, HintTip::kShowDelayMs * 4);
    }
    // Long enough for a tip that would come to have come.
    static void waitLongerThanTheDelay() { QTest::qWait(HintTip::kShowDelayMs * 2); }

    LedIndicator* m_led{nullptr};
};

TEST_F(LedHintTest, shows_after_the_pointer_rests_and_hides_when_it_leaves) {
    moveOnto();
    // Read at once after the move, before the delay could pass.
    EXPECT_FALSE(tipShown()) << "not before the delay";
    ASSERT_TRUE(waitForTip());
    EXPECT_EQ(tip()->text(), QStringLiteral("Lüfungsstufen"));
    pointTo(&m_parent, QPoint(200, 100));
    // Leaving hides the tip at once, with no wait.
    EXPECT_FALSE(tipShown());
}

TEST_F(LedHintTest, after_hiding_on_time_shows_again_only_once_the_pointer_left_and_came_back) {
    moveOnto();
    ASSERT_TRUE(waitForTip());
    // The tip hides itself once its show time is up. This waits up to twice that time.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !tipShown(); }, HintTip::kShowTimeMs * 2));
    // A further move within the LED does not bring the tip back.
    moveOnto(QPoint(20, 10));
    waitLongerThanTheDelay();
    EXPECT_FALSE(tipShown());

    // Leaving and returning re-arms the tip.
    pointTo(&m_parent, QPoint(200, 100));
    moveOnto();
    EXPECT_TRUE(waitForTip());
}

TEST_F(LedHintTest, click_or_key_hides_it_at_once_and_the_next_move_brings_it_back) {
    moveOnto();
    ASSERT_TRUE(waitForTip());
    QTest::mouseClick(m_led, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_FALSE(tipShown());
    waitLongerThanTheDelay();
    EXPECT_FALSE(tipShown()) << "not without a move";
    moveOnto(QPoint(14, 12));
    ASSERT_TRUE(waitForTip());

    // A key press in the parent window hides the tip too.
    QTest::keyClick(&m_parent, Qt::Key_Down);
    EXPECT_FALSE(tipShown());
    moveOnto(QPoint(12, 12));
    ASSERT_TRUE(waitForTip());

    m_led->click();
    EXPECT_FALSE(tipShown()) << "a click from code too";
}

// A window of the program's own: one line in the tip font and colours, at the pointer's x just
// below the pointer, and never the active window.
TEST_F(LedHintTest, tip_window_is_one_line_in_the_tip_colours_below_the_pointer_and_never_active) {
    moveOnto(QPoint(12, 12));
    ASSERT_TRUE(waitForTip());
    TipWindow* window = tip();
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowType(), Qt::ToolTip);
    EXPECT_EQ(window->font(), QToolTip::font());
    // Less than two line heights means a single line. The width must hold the whole text in the
    // tip's font.
    EXPECT_LT(window->height(), 2 * window->fontMetrics().height());
    EXPECT_GE(window->width(), window->fontMetrics().horizontalAdvance(window->text()));
    const QPoint pointer = m_led->mapToGlobal(QPoint(12, 12));
    // Same x as the pointer, and below it by at most 32 px.
    EXPECT_EQ(window->pos().x(), pointer.x());
    EXPECT_GT(window->pos().y(), pointer.y());
    EXPECT_LE(window->pos().y(), pointer.y() + 32);
    // Showing the tip leaves the ground window active.
    EXPECT_EQ(QApplication::activeWindow(), &m_parent);

    const QImage shown = window->grab().toImage();
    // Row 1 at mid-width lies inside the frame, on the background. Column 0 is the frame itself.
    EXPECT_EQ(shown.pixelColor(window->width() / 2, 1), resolveColour(clInfoBk)) << "background";
    EXPECT_EQ(shown.pixelColor(0, window->height() / 2), resolveColour(clWindowText)) << "frame";
    bool textInTextColour = false;
    // Scans the rows between the top and bottom bands for any pixel exactly in the text colour,
    // which only the text can supply there.
    for (int x = 0; x < shown.width() && !textInTextColour; ++x) {
        for (int y = 2; y < shown.height() - 2 && !textInTextColour; ++y)
            textInTextColour = shown.pixelColor(x, y) == resolveColour(clWindowText);
    }
    EXPECT_TRUE(textInTextColour);
}

TEST(TipWindowPlace, goes_left_of_or_above_the_pointer_where_it_does_not_fit_below_it) {
    QWidget owner;
    // A standalone tip placed by showText at a global point. Its owner is never shown.
    TipWindow tip(&owner);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    tip.showText(QStringLiteral("Lüfungsstufen"), screen.center());
    // Where it fits, the tip sits 16 px straight below the pointer.
    EXPECT_EQ(tip.pos(), screen.center() + QPoint(0, 16));

    // 3 px from the screen's bottom-right corner the tip fits neither right of nor below the
    // pointer. So it must move left and above while staying on the screen.
    const QPoint corner = screen.bottomRight() - QPoint(3, 3);
    tip.showText(QStringLiteral("Lüfungsstufen"), corner);
    EXPECT_LT(tip.geometry().right(), corner.x());
    EXPECT_LT(tip.geometry().bottom(), corner.y());
    EXPECT_TRUE(screen.contains(tip.geometry()));
}

TEST_F(LedHintTest, nothing_shows_while_hints_are_off) {
    // Turned off before the pointer arrives, so no tip is ever armed.
    m_led->setShowHint(false);
    moveOnto();
    waitLongerThanTheDelay();
    EXPECT_FALSE(tipShown());
}

} // namespace
