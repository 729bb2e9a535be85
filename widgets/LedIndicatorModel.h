// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/Colour.h"

#include <cstdint>

namespace aeris {

// Every button but the left one acts alike: no capture and no click.
enum class MouseButton { Left, Right, Middle, Other };

// How far apart in time and place two left presses may be to make a double click, for a platform
// that does not count clicks itself.
struct DoubleClickSetting {
    double timeMs;
    int distance; // in layout pixels, along either axis
};

// The lamp's bounding square in the control's coordinates, and its glint: an arc over the quarter
// from the top of the lamp to its left side, glintWidth wide, on a circle inset by glintInset from
// the square.
struct LampSquare {
    int left;
    int top;
    int size;
    int glintWidth;
    int glintInset;
    friend constexpr bool operator==(LampSquare, LampSquare) = default;
};

// The state and rules of one LED indicator: its lamp settings, Checked and its mirror bit in the
// status word, and what presses and releases do. The front end turns its input into the calls
// below and paints from the state; the listener hears, in the order they happen, the lamp
// switching and the reports for the handlers.
class LedIndicatorModel {
public:
    enum class Mode { Indicator, Button };
    enum class Report { MouseDown, Click, MouseUp };

    class Listener {
    public:
        // The lamp must show its new state at once: a press lights it before its report, a
        // release puts it out after its reports.
        virtual void checkedChanged(bool checked) = 0;
        virtual void report(Report report) = 0;

    protected:
        ~Listener() = default;
    };

    static constexpr int kMinLampSize = 4;
    static constexpr int kMaxLampSize = 80;

    explicit LedIndicatorModel(Listener& listener) : m_listener(listener) {}

    // Each setter compares first and returns whether the look changed, so that the view marks
    // itself for the next repaint. Checked and the status word report through the listener.
    TColor colorOn() const { return m_colorOn; }
    bool setColorOn(TColor colour);
    TColor colorOff() const { return m_colorOff; }
    bool setColorOff(TColor colour);
    int lampWidth() const { return m_lampWidth; }
    bool setLampWidth(int pixels); // held to 4..80
    int lampHeight() const { return m_lampHeight; }
    bool setLampHeight(int pixels); // held to 4..80
    int spacing() const { return m_spacing; }
    void setSpacing(int pixels);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    // Checked mirrors bit statusBit() of statusInt(), both ways.
    std::int32_t statusInt() const { return m_statusInt; }
    void setStatusInt(std::int32_t status);
    int statusBit() const { return m_statusBit; }
    void setStatusBit(int bit); // held to 0..31

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    TColor lampColour() const { return m_checked ? m_colorOn : m_colorOff; }
    LampSquare lampSquare(int controlHeight) const;

    // A press on the LED, with the platform's own count of quick presses in a row (2 for the
    // second press of a double click; an even count is always the second half of one).
    void pressCounted(MouseButton button, int clickCount);
    // A press on the LED at a point and a time, for a platform that gives no count.
    void pressAt(MouseButton button, int x, int y, double timeMs, DoubleClickSetting setting);
    // A release that reaches the LED: the left one always (the LED holds the pointer from the
    // left press on), the others only where over is true.
    void release(MouseButton button, bool over);
    // The pointer was taken away with the left button held (a touch the platform cancelled).
    void cancel();
    // A press with no pointer behind it (keyboard, screen reader, a test's or benchmark's
    // click()): a left click of its own, with the lamp lit from the press to the release.
    // Nothing while the left button is held on the LED.
    void pressWithoutPointer();

    bool isLeftHeld() const { return m_leftDown; }

private:
    void press(MouseButton button, bool doubleClick);
    void setCheckedBy(std::int32_t status);

    Listener& m_listener;
    TColor m_colorOn{clLime};
    TColor m_colorOff{clBtnFace};
    int m_lampWidth{13};
    int m_lampHeight{13};
    int m_spacing{5};
    bool m_checked{false};
    std::int32_t m_statusInt{0};
    int m_statusBit{0};
    Mode m_mode{Mode::Indicator};
    bool m_leftDown{false};        // the left button went down on this LED and is still held
    bool m_leftDoubleClick{false}; // ... and its last press was the second of a double click
    // The last single left press, for platforms without a click count.
    bool m_hasLastPress{false};
    int m_lastX{0};
    int m_lastY{0};
    double m_lastTimeMs{0};
};

} // namespace aeris
