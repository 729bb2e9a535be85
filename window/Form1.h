// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutTable.h"
#include "simulation/Simulation.h"
#include "simulation/WidgetOps.h"

#include <QString>
#include <QWidget>
#include <array>

class QScrollArea;

namespace aeris {

class IntervalTimer;
class LedIndicator;
class PictureBox;
class PicturePrefetch;
class TextLabel;
class TrackBar;

class TForm1;

// Carries out the simulation's eight widget operations on the window's widgets.
class FormWidgets : public WidgetOps {
public:
    explicit FormWidgets(const TForm1& form) : m_form(form) {}

    void setCaption(WidgetId label, std::string_view utf8Text) override;
    void setFontColor(WidgetId label, TColor colour) override;
    void setLedColorOn(WidgetId led, TColor colour) override;
    void setLedColorOff(WidgetId led, TColor colour) override;
    void setChecked(WidgetId led, bool checked) override;
    void setVisible(WidgetId picture, bool visible) override;
    void setInterval(WidgetId timer, std::uint32_t milliseconds) override;
    int position(WidgetId slider) override;

private:
    const TForm1& m_form;
};

// The one window. It builds itself from the layout table, runs FormCreate, has the simulation's
// widget operations carried out on its widgets and delivers their events to the handlers.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // taskBarTitle names the program where the window caption does not: in error boxes and
    // as the icon title of the window.
    explicit TForm1(const QString& taskBarTitle, QWidget* parent = nullptr);
    ~TForm1() override;

    // Shows the window with its outer frame at the stored place and size.
    void showAtStoredPlace();

    const QString& taskBarTitle() const { return m_taskBarTitle; }
    const Simulation& simulation() const { return m_simulation; }
    QWidget* clientArea() const { return m_client; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QObject* component(WidgetId id) const { return m_components[indexOf(id)]; }
    LedIndicator* led(WidgetId id) const;
    TextLabel* label(WidgetId id) const;
    PictureBox* picture(WidgetId id) const;
    TrackBar* slider(WidgetId id) const;
    IntervalTimer* timer(WidgetId id) const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build(PicturePrefetch& pictures);
    // Each makes one component with the defaults of its kind on top of those made before, applies
    // its row's settings and then connects its events.
    void add(const PictureRow& row, PicturePrefetch& pictures);
    void add(const LedRow& row);
    void add(const LabelRow& row);
    void add(const SliderRow& row);
    void add(const TimerRow& row);
    template <typename Widget> Widget* place(WidgetId name);
    void deliver(Handler handler);
    void fitFrameToStoredSize();

    QString m_taskBarTitle;
    FormWidgets m_widgets{*this};
    Simulation m_simulation{m_widgets};
    QScrollArea* m_scroll{nullptr};
    QWidget* m_client{nullptr};
    std::array<QObject*, kWidgetCount> m_components{};
    bool m_frameFitted{false};
};

} // namespace aeris
