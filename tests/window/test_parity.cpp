// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The desktop's half of the parity test: replays tests/parity/script.txt on the real window
// through the window system's entry point, mouse events stamped with the script's times so that
// Qt counts double clicks by them, and writes one log line per input: the handlers that ran, in
// order, the simulation's eight integers and which slider has the focus. The page test
// (tests/web/test-parity.mjs) runs this and compares its log with the page's, line by line.
//
// Both timers are stopped and tick only where the script says, so the fans' frame and the demand
// level follow the script rather than the wall clock. AERIS_PARITY_LOG names the log file,
// AERIS_PARITY_SCRIPT another script.
#include "window/Form1.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TipWindow.h"
#include "window/kinds/TrackBar.h"

#include <QApplication>
#include <QFile>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace aeris;
using enum WidgetId;

namespace {

constexpr const char* kScript = AERIS_PARITY_SCRIPT;

Qt::MouseButton buttonNamed(const std::string& name) {
    return name == "left" ? Qt::LeftButton : name == "right" ? Qt::RightButton : Qt::MiddleButton;
}

Qt::Key keyNamed(const std::string& name) {
    static const std::map<std::string, Qt::Key> keys{
        {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},     {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},   {"End", Qt::Key_End},       {"a", Qt::Key_A},
        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"Enter", Qt::Key_Return},
        {"5", Qt::Key_5}};
    const auto found = keys.find(name);
    EXPECT_NE(found, keys.end()) << "no key named " << name;
    return found == keys.end() ? Qt::Key_unknown : found->second;
}

Qt::KeyboardModifiers modifiersNamed(const std::string& names) {
    Qt::KeyboardModifiers mods;
    std::istringstream in(names);
    for (std::string name; std::getline(in, name, '+');) {
        if (name == "shift")
            mods |= Qt::ShiftModifier;
        else if (name == "ctrl")
            mods |= Qt::ControlModifier;
        else if (name == "alt")
            mods |= Qt::AltModifier;
        else if (name == "meta")
            mods |= Qt::MetaModifier;
    }
    return mods;
}

class Replay {
public:
    Replay() {
        for (WidgetId id : {TrackBar1, TrackBar2}) {
            QObject::connect(m_form.slider(id), &TrackBar::changeReported,
                             [this, id] { m_reports.push_back(std::string(nameOf(id)) + ".OnChange"); });
        }
        LedIndicator* button = m_form.led(AbLED5);
        QObject::connect(button, &LedIndicator::mouseDown,
                         [this] { m_reports.push_back("AbLED5.OnMouseDown"); });
        QObject::connect(button, &LedIndicator::clicked, [this] { m_reports.push_back("AbLED5.OnClick"); });
        QObject::connect(button, &LedIndicator::mouseUp, [this] { m_reports.push_back("AbLED5.OnMouseUp"); });
        // The timers tick only when the script says.
        m_form.timer(Timer1)->setEnabled(false);
        m_form.timer(Timer2)->setEnabled(false);
    }

    // Empty when the window came up whole and in view; otherwise why not.
    std::string start() {
        m_form.showAtStoredPlace();
        m_form.activateWindow();
        if (!QTest::qWaitForWindowActive(&m_form))
            return "the window never became active";
        m_window = m_form.windowHandle();
        const QRect client(m_form.clientArea()->mapTo(&m_form, QPoint(0, 0)), m_form.clientArea()->size());
        if (!m_form.rect().contains(client))
            return "the window does not show its whole area";
        return {};
    }

    std::string run(const std::string& line) {
        std::istringstream in(line);
        int time = 0;
        std::string kind;
        in >> time >> kind;
        m_time = time;
        if (kind == "key") {
            std::string key, mods;
            in >> key >> mods;
            QTest::keyClick(m_window, keyNamed(key), modifiersNamed(mods));
        } else if (kind == "tab") {
            const bool back = focusName() == "TrackBar2";
            QTest::keyClick(m_window, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind == "press" || kind == "release") {
            std::string button;
            int x = 0, y = 0;
            in >> button >> x >> y;
            mouse(kind == "press" ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                  buttonNamed(button), {x, y});
        } else if (kind == "drag") {
            const std::string slider = word(in);
            const QPoint thumb = thumbOf(slider);
            mouse(QEvent::MouseButtonPress, Qt::LeftButton, thumb);
            QPoint at = thumb;
            for (int dy; in >> dy;) {
                at = thumb + QPoint(0, dy);
                mouse(QEvent::MouseMove, Qt::NoButton, at);
            }
            mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
        } else if (kind == "channel") {
            const std::string slider = word(in);
            int dy = 0, hold = 0;
            in >> dy >> hold;
            const QPoint at = thumbOf(slider) + QPoint(0, dy);
            mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
            if (hold > 0)
                QTest::qWait(hold);
            mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
        } else if (kind == "wheel") {
            const std::string slider = word(in);
            int notches = 0;
            in >> notches;
            const QPoint at = inWindow(thumbOf(slider));
            mouse(QEvent::MouseMove, Qt::NoButton, thumbOf(slider));
            QWheelEvent event(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&event);
            QCoreApplication::sendEvent(m_window, &event);
        } else if (kind == "screenreader") {
            m_form.led(AbLED5)->click();
        } else if (kind == "tick") {
            const std::string timer = word(in);
            m_reports.push_back(timer + ".OnTimer");
            m_form.timer(timer == "Timer1" ? Timer1 : Timer2)->tickNow();
        } else if (kind == "hover") {
            int x = 0, y = 0, rest = 0;
            in >> x >> y >> rest;
            mouse(QEvent::MouseMove, Qt::NoButton, {x, y});
            QTest::qWait(rest);
            QCoreApplication::processEvents();
            return logLine(" tip=" + std::string(tipShowing() ? "1" : "0"));
        } else {
            ADD_FAILURE() << "unknown input: " << line;
        }
        QCoreApplication::processEvents();
        return logLine("");
    }

private:
    static std::string word(std::istringstream& in) {
        std::string w;
        in >> w;
        return w;
    }

    QPoint inWindow(QPoint layoutPoint) const { return m_form.clientArea()->mapTo(&m_form, layoutPoint); }

    // The thumb's centre, in layout pixels, where it stands now.
    QPoint thumbOf(const std::string& name) const {
        const TrackBar* slider = m_form.slider(name == "TrackBar1" ? TrackBar1 : TrackBar2);
        return slider->geometry().topLeft() + QPoint(14, slider->yForPosition(slider->position()));
    }

    // Through the window system's entry point, stamped with the script's time.
    // A press or release elsewhere than the pointer is comes after a move there, as on the page.
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint layoutPoint) {
        if (type != QEvent::MouseMove && layoutPoint != m_pointer)
            mouse(QEvent::MouseMove, Qt::NoButton, layoutPoint);
        m_pointer = layoutPoint;
        if (type == QEvent::MouseButtonPress)
            m_buttons |= button;
        else if (type == QEvent::MouseButtonRelease)
            m_buttons &= ~button;
        const QPoint at = inWindow(layoutPoint);
        qt_handleMouseEvent(m_window, at, m_window->mapToGlobal(at), m_buttons, button, type, Qt::NoModifier,
                            m_time);
        QCoreApplication::processEvents();
    }

    std::string focusName() const {
        const QWidget* focus = QApplication::focusWidget();
        for (WidgetId id : {TrackBar1, TrackBar2}) {
            if (focus == m_form.slider(id))
                return std::string(nameOf(id));
        }
        return "-";
    }

    static bool tipShowing() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<TipWindow*>(widget) && widget->isVisible())
                return true;
        }
        return false;
    }

public:
    std::string logLine(const std::string& extra) {
        std::ostringstream out;
        // A run of the same report is written once with its count, as "TrackBar1.OnChange*12".
        out << "|";
        for (std::size_t i = 0; i < m_reports.size();) {
            std::size_t n = 1;
            while (i + n < m_reports.size() && m_reports[i + n] == m_reports[i])
                ++n;
            out << " " << m_reports[i] << (n > 1 ? "*" + std::to_string(n) : "");
            i += n;
        }
        m_reports.clear();
        const SimulationState& s = m_form.simulation().state();
        out << " | " << s.StageIndex << " " << s.StageLevel << " " << s.Co2Ppm << " " << s.Co2Level << " "
            << s.HumidityPercent << " " << s.HumidityLevel << " " << s.DemandLevel << " " << s.FrameIndex
            << " | focus=" << focusName() << extra;
        return out.str();
    }

private:
    TForm1 m_form{QStringLiteral("aeris400")};
    QWindow* m_window{nullptr};
    Qt::MouseButtons m_buttons;
    QPoint m_pointer{-1, -1};
    int m_time{0};
    std::vector<std::string> m_reports;
};

TEST(Parity, ReplaysTheScriptAndLogsEveryInput) {
    const char* scriptName = std::getenv("AERIS_PARITY_SCRIPT");
    const std::string path = scriptName && *scriptName ? scriptName : kScript;
    std::ifstream script(path);
    ASSERT_TRUE(script) << "cannot read " << path;
    const char* logName = std::getenv("AERIS_PARITY_LOG");
    std::ofstream log(logName && *logName ? logName : AERIS_PARITY_LOG);
    ASSERT_TRUE(log) << "cannot write the log";

    Replay replay;
    const std::string problem = replay.start();
    ASSERT_EQ(problem, "");
    // The page counts clicks with the same time and distance.
    log << "double-click " << QGuiApplication::styleHints()->mouseDoubleClickInterval() << " ms "
        << QGuiApplication::styleHints()->mouseDoubleClickDistance() << " px\n";
    log << "start " << replay.logLine("") << "\n";
    int inputs = 0;
    for (std::string line; std::getline(script, line);) {
        if (line.empty())
            continue;
        log << line << " " << replay.run(line) << "\n";
        ++inputs;
    }
    EXPECT_GE(inputs, 100);
}

} // namespace
