// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "layout/LayoutTable.h"
#include "widgets/Accessibility.h"
#include "widgets/RowSettings.h"
#include "widgets/StandInFonts.h"
#include "widgets/TabCycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace aeris {
namespace {

using enum WidgetId;

// The names of the settings that a row hands on, in the order in which a front end applies them.
template <typename Row> std::vector<std::string_view> storedSettingsOf(const Row& row) {
    std::vector<std::string_view> names;
    // The visitor ignores each setting's value and keeps only its name, in the order the settings
    // are passed, so the tests check both which settings are stored and their order.
    forEachSetting(row, StoredOnly{[&](auto setting, const auto&) { names.push_back(setting.name); }});
    return names;
}

TEST(RowSettings, a_row_hands_on_the_settings_it_stores_in_its_kinds_stored_order) {
    // The stage button stores a cursor and a hint before its lamp settings; the wall switch's
    // lamps store neither, nor an on-colour or a lamp size, and keep their kind's defaults.
    EXPECT_EQ(
        storedSettingsOf(ledRow(AbLED5)),
        (std::vector<std::string_view>{"cursor", "hint", "showHint", "ledColorOn", "ledColorOff", "ledWidth",
                                       "ledHeight", "spacing", "checked", "statusInt", "mode"}));
    EXPECT_EQ(storedSettingsOf(ledRow(AbLED2)),
              (std::vector<std::string_view>{"ledColorOff", "spacing", "checked", "statusInt", "mode"}));
    // The range before the position, or the position would be clamped to the default range.
    EXPECT_EQ(storedSettingsOf(sliderRow(TrackBar2)),
              (std::vector<std::string_view>{"max", "min", "position", "tabOrder"}));
    // Label5 stores only its caption, while Label12 also stores autoSize, color and font, so
    // stored settings differ from row to row within one kind.
    EXPECT_EQ(storedSettingsOf(labelRow(Label5)), (std::vector<std::string_view>{"caption"}));
    EXPECT_EQ(storedSettingsOf(labelRow(Label12)),
              (std::vector<std::string_view>{"autoSize", "caption", "color", "font"}));
}

TEST(RowSettings, every_event_with_a_handler_is_handed_on_and_only_those) {
    std::vector<std::pair<WidgetId, ComponentEvent>> connected;
    // Every row of the layout table is visited and each event with a non-null handler is recorded,
    // so the expected list fixes both the seven connected events and their order: table order,
    // then the order within each row.
    for (const ComponentRow& row : layoutTable()) {
        row.visit([&](const auto& kind) {
            forEachEvent(kind, [&](ComponentEvent event, Handler handler) {
                if (handler != nullptr)
                    connected.emplace_back(row.name(), event);
            });
        });
    }
    using enum ComponentEvent;
    EXPECT_EQ(connected, (std::vector<std::pair<WidgetId, ComponentEvent>>{{AbLED5, OnClick},
                                                                           {AbLED5, OnMouseDown},
                                                                           {AbLED5, OnMouseUp},
                                                                           {TrackBar1, OnChange},
                                                                           {TrackBar2, OnChange},
                                                                           {Timer1, OnTimer},
                                                                           {Timer2, OnTimer}}));
}

TEST(StandInFonts, stored_fonts_get_a_built_in_face_at_the_same_character_height) {
    const struct {
        FontSpec stored;
        StandInFont standIn;
    } cases[] = {
        {{"MS Sans Serif", -11, FontStyle::Regular, clWindowText}, {StandInFace::Sans, 11, false}},
        {{"Comic Sans MS", -27, FontStyle::Bold, clWindowText}, {StandInFace::Comic, 27, true}},
        {{"Comic Sans MS", 20, FontStyle::Bold, clBlue}, {StandInFace::Comic, 16, true}}, // leading included
        {{"Arial", 1, FontStyle::Regular, clBlack}, {StandInFace::Sans, 1, false}},       // never 0 pixels
        {{"Arial", 0, FontStyle::Regular, clBlack}, {StandInFace::Sans, 1, false}},
    };
    // Negative stored heights are character heights taken as they are (−11 gives 11). A positive
    // height includes leading, so 20 gives 16. Heights of 1 and 0 both give 1 pixel. A Bold style
    // sets the bold flag, and both MS Sans Serif and Arial map to the Sans face.
    for (const auto& c : cases)
        EXPECT_EQ(standInFor(c.stored), c.standIn) << c.stored.family << ' ' << c.stored.height;
}

TEST(TabCycle, tab_and_shift_tab_go_round_the_sliders_only) {
    // Only the two sliders are in the cycle, in this order.
    EXPECT_EQ(std::vector<WidgetId>(tabCycle().begin(), tabCycle().end()),
              (std::vector<WidgetId>{TrackBar1, TrackBar2}));
    const struct {
        std::optional<WidgetId> from;
        bool backwards;
        WidgetId to;
    } cases[] = {
        {std::nullopt, false, TrackBar1}, // the window becomes active: the first in tab order
        {std::nullopt, true, TrackBar2},  {TrackBar1, false, TrackBar2},
        {TrackBar2, false, TrackBar1}, // round, never out of the window
        {TrackBar1, true, TrackBar2},     {TrackBar2, true, TrackBar1},
        {AbLED5, false, TrackBar1}, // a component outside the cycle counts as none
    };
    // With no current widget, Tab gives the first slider and Shift+Tab the last. From either
    // slider, both directions wrap to the other one, and a widget outside the cycle counts as
    // none.
    for (const auto& c : cases)
        EXPECT_EQ(nextInTabCycle(c.from, c.backwards), c.to)
            << (c.from ? nameOf(*c.from) : "none") << (c.backwards ? " Shift+Tab" : " Tab");
}

TEST(Accessibility, sliders_give_the_quantity_they_set_and_its_range) {
    const struct {
        WidgetId slider;
        int position;
        std::int32_t value;
        AccessibleRange range;
        WidgetId reading;
    } cases[] = {
        {TrackBar1, 75, 875, {500, 2000, 15}, Label1}, // the top end is the highest value
        {TrackBar1, 0, 2000, {500, 2000, 15}, Label1},
        {TrackBar2, 80, 50, {50, 80, 1}, Label6},
        {TrackBar2, 50, 80, {50, 80, 1}, Label6},
    };
    // Both sliders run inversely. TrackBar1's value is 2000 − 15 × position (75 gives 875, 0 gives
    // 2000), matching the step of 15 in its range. TrackBar2's value is 130 − position (80 gives
    // 50).
    for (const auto& c : cases) {
        const SliderRow& row = sliderRow(c.slider);
        EXPECT_EQ(accessibleValue(c.slider, c.position), c.value) << nameOf(c.slider);
        // A row that stores no min counts as 0.
        EXPECT_EQ(accessibleRange(c.slider, row.min.value_or(0), row.max, 1), c.range) << nameOf(c.slider);
        EXPECT_EQ(valueTextLabel(c.slider), c.reading) << nameOf(c.slider);
    }
    // The nearest position wins: 1007 lies between position 66 (1010) and 67 (995), and 1010 is
    // closer. Values beyond the range clamp: 9999 gives position 0, and 10, below TrackBar2's 50,
    // gives 80.
    EXPECT_EQ(positionForValue(TrackBar1, 1007, 0, 100), 66) << "1010 is nearer than 995";
    EXPECT_EQ(positionForValue(TrackBar1, 9999, 0, 100), 0);
    EXPECT_EQ(positionForValue(TrackBar2, 10, 50, 80), 80);
    EXPECT_EQ(accessibleValue(AbLED5, 7), 7) << "anything else says its position";
}

TEST(Accessibility, the_stage_button_says_which_stage_is_on) {
    // Stage 0 has its own text; stages 1 to 3 read "Stufe n von 3", and nameWithValue joins the
    // name and the value with a comma and a space.
    EXPECT_EQ(stageText(0), "noch keine Stufe gewählt");
    EXPECT_EQ(stageText(2), "Stufe 2 von 3");
    EXPECT_EQ(nameWithValue("Lüftungsstufe", stageText(3)), "Lüftungsstufe, Stufe 3 von 3");
    EXPECT_EQ(std::vector<WidgetId>(stageLamps().begin(), stageLamps().end()),
              (std::vector<WidgetId>{AbLED2, AbLED3, AbLED4}));
}

TEST(Accessibility, every_described_widget_has_a_name_of_its_own_and_a_description) {
    std::set<std::string_view> names;
    for (const AccessibleDescription& d : accessibleDescriptions()) {
        // set::insert returns false for a name already present, which flags duplicates; the count
        // of 8 then means exactly eight described widgets, and each slider among them must name a
        // label that shows its quantity.
        EXPECT_TRUE(names.insert(d.name).second) << d.name << " is given twice";
        EXPECT_NE(std::string_view(d.description), "") << d.name;
        if (d.role == AccessibleRole::Slider) {
            EXPECT_TRUE(valueTextLabel(d.id).has_value()) << d.name << " has no quantity of its own";
        }
    }
    EXPECT_EQ(names.size(), 8u);
}

} // namespace
} // namespace aeris
