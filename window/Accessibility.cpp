// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/Accessibility.h"

#include "simulation/Simulation.h"
#include "window/Form1.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <cstdlib>
#include <functional>

namespace aeris {

namespace {

// Names are English; the values are what the window shows, so the readings stay in German.
struct Description {
    WidgetId id;
    const char* name;
    const char* description;
};

constexpr Description kDescriptions[] = {
    {WidgetId::TrackBar1, "CO2 concentration",
     "Sets the simulated CO2 concentration in ppm, from 500 at the bottom to 2000 at the top, in steps "
     "of 15."},
    {WidgetId::TrackBar2, "Relative humidity",
     "Sets the simulated relative humidity in percent, from 50 at the bottom to 80 at the top, in steps "
     "of 1."},
    {WidgetId::AbLED5, "Ventilation stage",
     "Button of the wall switch: each press steps to the next of three ventilation stages."},
    {WidgetId::Label1, "CO2 at the sensor", "Small reading on the sensor: the simulated CO2 concentration."},
    {WidgetId::Label3, "CO2 in ppm",
     "Large reading of the simulated CO2 concentration; its colour shows the demand: green low, orange "
     "medium, red high."},
    {WidgetId::Label5, "Humidity at the probe",
     "Small reading at the probe: the simulated relative humidity."},
    {WidgetId::Label6, "Humidity reading",
     "Large reading of the simulated relative humidity; its colour shows the demand: green low, orange "
     "medium, red high."},
    {WidgetId::Label12, "Fan speed",
     "The pace at which the controller turns the fans, set by the highest demand: low, medium or high."},
};

// What a slider's position stands for. A screen reader says the value, not the position, so that
// higher is more whichever way the thumb goes.
struct SliderMeaning {
    WidgetId id;
    std::int32_t (*valueAt)(int position);
};

constexpr SliderMeaning kSliderMeanings[] = {
    {WidgetId::TrackBar1, &co2FromPosition},
    {WidgetId::TrackBar2, &humidityFromPosition},
};

// A slider whose value is the quantity it sets; setting the value moves it to the nearest position
// as a key press would, so the handlers hear of it.
class SliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SliderInterface(TrackBar* slider, std::int32_t (*valueAt)(int))
        : QAccessibleWidget(slider, QAccessible::Slider), m_valueAt(valueAt) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(m_valueAt(slider()->position()));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return m_valueAt(slider()->position()); }
    QVariant minimumValue() const override {
        return std::min(m_valueAt(slider()->minimum()), m_valueAt(slider()->maximum()));
    }
    QVariant maximumValue() const override {
        return std::max(m_valueAt(slider()->minimum()), m_valueAt(slider()->maximum()));
    }
    QVariant minimumStepSize() const override {
        return std::abs(m_valueAt(slider()->lineSize()) - m_valueAt(0));
    }

    void setCurrentValue(const QVariant& value) override {
        const int wanted = value.toInt();
        int nearest = slider()->minimum();
        for (int position = slider()->minimum(); position <= slider()->maximum(); ++position) {
            if (std::abs(m_valueAt(position) - wanted) < std::abs(m_valueAt(nearest) - wanted))
                nearest = position;
        }
        slider()->step(nearest);
    }

private:
    TrackBar* slider() const { return static_cast<TrackBar*>(object()); }

    std::int32_t (*m_valueAt)(int);
};

// A label: static text whose text is its caption, read anew at every question, and its name
// unless it has one of its own. It has no caret and no selection.
class LabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelInterface(TextLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return caption();
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name && text.isEmpty() ? caption() : text;
    }

    QString text(int startOffset, int endOffset) const override {
        return caption().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }

    QRect characterRect(int offset) const override {
        const QString text = caption();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(label()->labelFont());
        const QPoint topLeft(metrics.horizontalAdvance(text.left(offset)), 0);
        return {label()->mapToGlobal(topLeft),
                QSize(metrics.horizontalAdvance(text.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TextLabel* label() const { return static_cast<TextLabel*>(object()); }
    QString caption() const { return label()->caption(); }
};

// An LED is a push button in button mode, otherwise a lamp. A button may say what it stands at
// (the stage for the wall switch's button), after its name and as its value. Pressing it from a
// screen reader is a click, so the same handlers run as for the mouse.
class LedInterface : public QAccessibleWidget {
public:
    explicit LedInterface(LedIndicator* led, std::function<QString()> valueText = {})
        : QAccessibleWidget(led), m_valueText(std::move(valueText)) {}

    QAccessible::Role role() const override {
        return isButton() ? QAccessible::Button : QAccessible::Indicator;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = isButton() && led()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return m_valueText ? m_valueText() : QString();
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && m_valueText)
            return QStringLiteral("%1, %2").arg(text, m_valueText());
        return text;
    }

    QStringList actionNames() const override {
        return isButton() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!isButton() || action != pressAction())
            return QAccessibleWidget::doAction(action);
        led()->click();
    }

private:
    LedIndicator* led() const { return static_cast<LedIndicator*>(object()); }
    bool isButton() const { return led()->mode() == LedIndicator::Mode::Button; }

    std::function<QString()> m_valueText;
};

// Qt's cache owns a registered interface from here on and deletes it with its widget; screen
// readers get it for that widget from then on. One that Qt's plain widget factory made while the
// window was being built (a slider reports its value when it is set up) goes first.
void registerInterface(QAccessibleInterface* iface) {
    if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(iface->object()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
    QAccessible::registerAccessibleInterface(iface);
}

// The stage is the number of lit lamps on the pictured wall switch.
QString stageText(const QList<QPointer<LedIndicator>>& lamps) {
    qsizetype lit = 0;
    for (const QPointer<LedIndicator>& lamp : lamps)
        lit += lamp && lamp->isChecked() ? 1 : 0;
    return lit == 0 ? QStringLiteral("no stage chosen yet") : QStringLiteral("stage %1 of 3").arg(lit);
}

} // namespace

void describeForScreenReaders(TForm1& form) {
    for (const Description& d : kDescriptions) {
        auto* widget = qobject_cast<QWidget*>(form.component(d.id));
        widget->setAccessibleName(QString::fromUtf8(d.name));
        widget->setAccessibleDescription(QString::fromUtf8(d.description));
    }

    QWidget* client = form.clientArea();
    for (TextLabel* label : client->findChildren<TextLabel*>())
        registerInterface(new LabelInterface(label));
    for (const SliderMeaning& s : kSliderMeanings)
        registerInterface(new SliderInterface(form.slider(s.id), s.valueAt));

    LedIndicator* stageButton = form.led(WidgetId::AbLED5);
    const QList<QPointer<LedIndicator>> lamps{form.led(WidgetId::AbLED2), form.led(WidgetId::AbLED3),
                                              form.led(WidgetId::AbLED4)};
    for (LedIndicator* led : client->findChildren<LedIndicator*>()) {
        if (led != stageButton)
            registerInterface(new LedInterface(led));
    }
    registerInterface(new LedInterface(stageButton, [lamps] { return stageText(lamps); }));
    // The click handler steps the stage; this runs after it, being connected after it.
    QObject::connect(stageButton, &LedIndicator::clicked, stageButton, [stageButton] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent renamed(stageButton, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

} // namespace aeris
