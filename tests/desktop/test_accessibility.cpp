// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/Form1.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"

#include <QAccessible>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using aeris::WidgetId;

// Builds one form per test. of() looks up the accessibility interface of a form component and
// records a failure naming the widget when there is none, still returning the null pointer.
class Accessibility : public ::testing::Test {
protected:
    QAccessibleInterface* of(WidgetId id) const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form.component(id));
        EXPECT_NE(iface, nullptr) << aeris::nameOf(id);
        return iface;
    }
    QString value(WidgetId id) const { return of(id)->text(QAccessible::Value); }
    // What a screen reader reads as the widget's text.
    QString text(WidgetId id) const {
        QAccessibleTextInterface* t = of(id)->textInterface();
        // A widget without a text interface reads as "(no text)", so a comparison with a caption
        // fails visibly rather than matching an empty string.
        return t ? t->text(0, t->characterCount()) : QStringLiteral("(no text)");
    }

    aeris::TForm1 form{QStringLiteral("aeris400")};
};

// For the two sliders, the stage button and five readings: the role, keyboard focus for the
// sliders only, a name that is not empty and unique among all eight, and a description.
TEST_F(Accessibility, controls_and_readings_have_distinct_names_descriptions_and_fitting_roles) {
    struct Case {
        WidgetId id;
        QAccessible::Role role;
        bool focusable;
    };
    const Case cases[] = {
        {WidgetId::TrackBar1, QAccessible::Slider, true},
        {WidgetId::TrackBar2, QAccessible::Slider, true},
        {WidgetId::AbLED5, QAccessible::Button, false},
        {WidgetId::Label1, QAccessible::StaticText, false},
        {WidgetId::Label3, QAccessible::StaticText, false},
        {WidgetId::Label5, QAccessible::StaticText, false},
        {WidgetId::Label6, QAccessible::StaticText, false},
        {WidgetId::Label12, QAccessible::StaticText, false},
    };
    QSet<QString> names;
    for (const Case& c : cases) {
        QAccessibleInterface* iface = of(c.id);
        ASSERT_NE(iface, nullptr);
        const std::string what(aeris::nameOf(c.id));
        EXPECT_EQ(iface->role(), c.role) << what;
        EXPECT_EQ(iface->state().focusable, c.focusable) << what;
        const QString name = iface->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << what;
        EXPECT_FALSE(names.contains(name)) << what << " repeats the name " << name.toStdString();
        names.insert(name);
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << what;
    }
}

// After checking start, range and step, one Up key press must raise each slider by its step:
// TrackBar1 from 875 to 890 by 15, TrackBar2 from 50 to 51 by 1.
TEST_F(Accessibility, sliders_say_the_quantity_they_set_higher_towards_the_top) {
    struct Case {
        WidgetId id;
        int start, minimum, maximum, step, afterUp;
    };
    const Case cases[] = {
        {WidgetId::TrackBar1, 875, 500, 2000, 15, 890},
        {WidgetId::TrackBar2, 50, 50, 80, 1, 51},
    };
    for (const Case& c : cases) {
        QAccessibleValueInterface* v = of(c.id)->valueInterface();
        ASSERT_NE(v, nullptr) << aeris::nameOf(c.id);
        EXPECT_EQ(v->currentValue().toInt(), c.start) << aeris::nameOf(c.id);
        EXPECT_EQ(v->minimumValue().toInt(), c.minimum) << aeris::nameOf(c.id);
        EXPECT_EQ(v->maximumValue().toInt(), c.maximum) << aeris::nameOf(c.id);
        EXPECT_EQ(v->minimumStepSize().toInt(), c.step) << aeris::nameOf(c.id);
        QTest::keyClick(form.slider(c.id), Qt::Key_Up); // the thumb up one step
        EXPECT_EQ(v->currentValue().toInt(), c.afterUp) << aeris::nameOf(c.id);
        EXPECT_EQ(value(c.id), QString::number(c.afterUp)) << aeris::nameOf(c.id);
    }
}

// Setting a value through the accessibility interface runs the same handler as a move. The slider
// value is 2000 - 15 * position, so 1007 lies 3 from 1010 and 12 from 995, giving position 66 and
// the caption 1010; 9999 beyond the range ends at position 0, the top.
TEST_F(Accessibility, setting_a_slider_value_moves_it_to_the_nearest_position_and_reports_it) {
    QAccessibleValueInterface* co2 = of(WidgetId::TrackBar1)->valueInterface();
    co2->setCurrentValue(1007); // between 1010 (position 66) and 995 (67)
    EXPECT_EQ(form.slider(WidgetId::TrackBar1)->position(), 66);
    EXPECT_EQ(form.label(WidgetId::Label3)->caption(), QStringLiteral("1010")) << "the handler did not run";
    co2->setCurrentValue(9999);
    EXPECT_EQ(form.slider(WidgetId::TrackBar1)->position(), 0);
}

// The accessible value and text of each reading must equal its caption, before and after the
// sliders move; Label1 and Label3 show the same 860 with and without its unit.
TEST_F(Accessibility, readings_say_their_captions_as_they_change) {
    const WidgetId readings[] = {WidgetId::Label1, WidgetId::Label3, WidgetId::Label5, WidgetId::Label6,
                                 WidgetId::Label12};
    for (WidgetId id : readings) {
        EXPECT_EQ(value(id), form.label(id)->caption()) << aeris::nameOf(id);
        EXPECT_EQ(text(id), form.label(id)->caption()) << aeris::nameOf(id);
    }

    QTest::keyClick(form.slider(WidgetId::TrackBar1), Qt::Key_Down); // 2000 - 15 * 76
    QTest::keyClick(form.slider(WidgetId::TrackBar2), Qt::Key_Up);   // 130 - 79
    EXPECT_EQ(value(WidgetId::Label1), QStringLiteral("860 ppm CO2"));
    EXPECT_EQ(value(WidgetId::Label3), QStringLiteral("860"));
    EXPECT_EQ(value(WidgetId::Label5), QStringLiteral("51% r.LF."));
    EXPECT_EQ(value(WidgetId::Label6), QStringLiteral("51% Rel."));
    EXPECT_EQ(text(WidgetId::Label1), QStringLiteral("860 ppm CO2"));
}

// The press action must step StageIndex by one modulo 3, like a click, and leave the button
// neither checked nor pressed. The value then counts the lit lamps among AbLED2 to AbLED4, and the
// name adds it to the button's label.
TEST_F(Accessibility, pressing_the_stage_button_steps_the_stage_like_a_click) {
    QAccessibleInterface* button = of(WidgetId::AbLED5);
    ASSERT_NE(button->actionInterface(), nullptr);
    ASSERT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    const QString before = button->text(QAccessible::Value);

    const int stage = form.simulation().state().StageIndex;
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form.simulation().state().StageIndex, (stage + 1) % 3);
    EXPECT_FALSE(form.led(WidgetId::AbLED5)->isChecked()) << "the button stays down";
    EXPECT_FALSE(button->state().pressed);

    int lit = 0;
    for (WidgetId lamp : {WidgetId::AbLED2, WidgetId::AbLED3, WidgetId::AbLED4})
        lit += form.led(lamp)->isChecked() ? 1 : 0;
    EXPECT_EQ(button->text(QAccessible::Value), QStringLiteral("Stufe %1 von 3").arg(lit));
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Lüftungsstufe, Stufe %1 von 3").arg(lit));
    EXPECT_NE(button->text(QAccessible::Value), before);
}

} // namespace
