// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/Accessibility.h"

#include "widgets/Accessibility.h"
#include "window/Form1.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPointer>
#include <functional>

namespace aeris {

namespace {

// A slider whose value is the quantity it sets; setting the value moves it to the nearest position
// as a key press would, so the handlers hear of it.
class SliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    SliderInterface(TrackBar* slider, WidgetId id)
        : QAccessibleWidget(slider, QAccessible::Slider), m_id(id) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(accessibleValue(m_id, slider()->position()));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return accessibleValue(m_id, slider()->position()); }
    QVariant minimumValue() const override { return range().minimum; }
    QVariant maximumValue() const override { return range().maximum; }
    QVariant minimumStepSize() const override { return range().step; }

    void setCurrentValue(const QVariant& value) override {
        slider()->step(positionForValue(m_id, value.toInt(), slider()->minimum(), slider()->maximum()));
    }

private:
    TrackBar* slider() const { return static_cast<TrackBar*>(object()); }
    AccessibleRange range() const {
        return accessibleRange(m_id, slider()->minimum(), slider()->maximum(), slider()->lineSize());
    }

    WidgetId m_id;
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
            return QString::fromStdString(
                nameWithValue(text.toUtf8().constData(), m_valueText().toStdString()));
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
QString stageTextOf(const QList<QPointer<LedIndicator>>& lamps) {
    int lit = 0;
    for (const QPointer<LedIndicator>& lamp : lamps)
        lit += lamp && lamp->isChecked() ? 1 : 0;
    return QString::fromStdString(stageText(lit));
}

} // namespace

void describeForScreenReaders(TForm1& form) {
    for (const AccessibleDescription& d : accessibleDescriptions()) {
        auto* widget = qobject_cast<QWidget*>(form.component(d.id));
        widget->setAccessibleName(QString::fromUtf8(d.name));
        widget->setAccessibleDescription(QString::fromUtf8(d.description));
    }

    QWidget* client = form.clientArea();
    for (TextLabel* label : client->findChildren<TextLabel*>())
        registerInterface(new LabelInterface(label));
    for (const AccessibleDescription& d : accessibleDescriptions()) {
        if (d.role == AccessibleRole::Slider)
            registerInterface(new SliderInterface(form.slider(d.id), d.id));
    }

    LedIndicator* stageButton = form.led(WidgetId::AbLED5);
    QList<QPointer<LedIndicator>> lamps;
    for (const WidgetId lamp : stageLamps())
        lamps.append(form.led(lamp));
    for (LedIndicator* led : client->findChildren<LedIndicator*>()) {
        if (led != stageButton)
            registerInterface(new LedInterface(led));
    }
    registerInterface(new LedInterface(stageButton, [lamps] { return stageTextOf(lamps); }));
    // The click handler steps the stage; this runs after it, being connected after it.
    QObject::connect(stageButton, &LedIndicator::clicked, stageButton, [stageButton] {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent renamed(stageButton, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

} // namespace aeris
