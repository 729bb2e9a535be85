// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/DayRun.h"
#include "room/Room.h"
#include "room/Trend.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class QComboBox;
class QPushButton;

namespace aeris {

class TForm1;
class TrendView;

// The simulated home beside the main window: its own 100 ms timer advances the room, which moves
// the main window's sliders and clicks its wall switch as a person would; the trend shows the day
// with speed, pause and restart. A person's own slider move sets the room's air to what it shows.
class TrendWindow : public QWidget {
public:
    TrendWindow(TForm1& form, const room::Scenario& scenario, int timeLapse, QWidget* parent = nullptr);
    ~TrendWindow() override;

    // One tick of the room's timer.
    void tick();
    void restart();
    void setTimeLapse(int timeLapse);
    void setPaused(bool paused);
    // Beside the main window where the screen has room, else below or over its right part.
    void showBesideMain();

    const room::Room& room() const { return m_room; }
    int timeLapse() const { return m_timeLapse; }
    bool isPaused() const { return m_paused; }
    QTimer& roomTimer() { return m_timer; }
    TrendView* view() const { return m_view; }

private:
    class WindowDemo;

    TForm1& m_form;
    std::unique_ptr<WindowDemo> m_demo;
    room::DayComparison m_held;
    room::Room m_room;
    room::Trend m_trend;
    int m_timeLapse;
    bool m_paused{false};
    QTimer m_timer;
    TrendView* m_view;
    QComboBox* m_speed;
    QPushButton* m_pause;
};

} // namespace aeris
