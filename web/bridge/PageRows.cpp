// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/PageRows.h"

#include "web/bridge/JsonObject.h"

namespace aeris {

namespace {

std::string fontOf(const FontSpec& font) {
    const auto& [family, height, style, color] = font;
    JsonObject o;
    o.add("family", family);
    o.add("height", height);
    o.add("bold", style == FontStyle::Bold);
    o.add("color", color);
    return o.text();
}

JsonObject placed(const char* kind, WidgetId name, int left, int top, int width, int height) {
    JsonObject o;
    o.add("kind", kind);
    o.add("name", nameOf(name));
    o.add("left", left);
    o.add("top", top);
    o.add("width", width);
    o.add("height", height);
    return o;
}

// Every function below binds all fields of its row by name, as the desktop's apply functions do:
// a field added to a row type does not compile here until the page is handed it too. Events are
// bound but connected by the form, not handed over as settings.

std::string pictureRow(const PictureRow& row) {
    const auto& [name, left, top, width, height, picture, visible] = row;
    JsonObject o = placed("Picture", name, left, top, width, height);
    o.add("picture", picture);
    o.add("visible", visible);
    return o.text();
}

std::string ledRow(const LedRow& row) {
    const auto& [name, left, top, width, height, cursor, hint, showHint, ledColorOn, ledColorOff, ledWidth,
                 ledHeight, spacing, checked, statusInt, mode, onClick, onMouseDown, onMouseUp] = row;
    JsonObject o = placed("Led", name, left, top, width, height);
    if (cursor)
        o.add("cursor", *cursor == Cursor::crHandPoint ? "crHandPoint" : "crDefault");
    o.add("hint", hint);
    o.add("showHint", showHint);
    o.add("ledColorOn", ledColorOn);
    o.add("ledColorOff", ledColorOff);
    o.add("ledWidth", ledWidth);
    o.add("ledHeight", ledHeight);
    o.add("spacing", spacing);
    o.add("checked", checked);
    o.add("statusInt", statusInt);
    o.add("mode", mode == LedMode::mButton ? "mButton" : "mIndicator");
    return o.text();
}

std::string labelRow(const LabelRow& row) {
    const auto& [name, left, top, width, height, autoSize, caption, color, font] = row;
    JsonObject o = placed("Label", name, left, top, width, height);
    o.add("autoSize", autoSize);
    o.add("caption", caption);
    o.add("color", color);
    if (font)
        o.addObject("font", fontOf(*font));
    return o.text();
}

std::string sliderRow(const SliderRow& row) {
    const auto& [name, left, top, width, height, max, min, position, tabOrder, onChange] = row;
    JsonObject o = placed("Slider", name, left, top, width, height);
    o.add("max", max);
    o.add("min", min);
    o.add("position", position);
    o.add("tabOrder", tabOrder);
    return o.text();
}

std::string timerRow(const TimerRow& row) {
    const auto& [name, interval, onTimer] = row;
    JsonObject o;
    o.add("kind", "Timer");
    o.add("name", nameOf(name));
    o.add("interval", interval);
    return o.text();
}

} // namespace

std::string pageRow(const FormRow& row) {
    const auto& [caption, left, top, width, height, color, font, onCreate] = row;
    JsonObject o;
    o.add("caption", caption);
    o.add("left", left);
    o.add("top", top);
    o.add("width", width);
    o.add("height", height);
    o.add("color", color);
    o.addObject("font", fontOf(font));
    return o.text();
}

std::string pageRow(const ComponentRow& row) {
    return row.visit(Overloaded{
        [](const PictureRow& picture) { return pictureRow(picture); },
        [](const LedRow& led) { return ledRow(led); },
        [](const LabelRow& label) { return labelRow(label); },
        [](const SliderRow& slider) { return sliderRow(slider); },
        [](const TimerRow& timer) { return timerRow(timer); },
    });
}

} // namespace aeris
