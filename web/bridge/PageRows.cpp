// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/PageRows.h"

#include "web/bridge/JsonObject.h"

namespace aeris {

namespace {

std::string fontOf(const FontSpec& font) {
    JsonObject o;
    o.add("family", font.family);
    o.add("height", font.height);
    o.add("bold", font.style == FontStyle::Bold);
    o.add("color", font.color);
    return o.text();
}

template <typename Row> JsonObject placed(const char* kind, const Row& row) {
    JsonObject o;
    o.add("kind", kind);
    o.add("name", nameOf(row.name));
    o.add("left", row.left);
    o.add("top", row.top);
    o.add("width", row.width);
    o.add("height", row.height);
    return o;
}

std::string pictureRow(const PictureRow& row) {
    JsonObject o = placed("Picture", row);
    o.add("picture", row.picture);
    o.add("visible", row.visible);
    return o.text();
}

std::string ledRow(const LedRow& row) {
    JsonObject o = placed("Led", row);
    if (row.cursor)
        o.add("cursor", *row.cursor == Cursor::crHandPoint ? "crHandPoint" : "crDefault");
    o.add("hint", row.hint);
    o.add("showHint", row.showHint);
    o.add("ledColorOn", row.ledColorOn);
    o.add("ledColorOff", row.ledColorOff);
    o.add("ledWidth", row.ledWidth);
    o.add("ledHeight", row.ledHeight);
    o.add("spacing", row.spacing);
    o.add("checked", row.checked);
    o.add("statusInt", row.statusInt);
    o.add("mode", row.mode == LedMode::mButton ? "mButton" : "mIndicator");
    return o.text();
}

std::string labelRow(const LabelRow& row) {
    JsonObject o = placed("Label", row);
    o.add("autoSize", row.autoSize);
    o.add("caption", row.caption);
    o.add("color", row.color);
    if (row.font)
        o.addObject("font", fontOf(*row.font));
    return o.text();
}

std::string sliderRow(const SliderRow& row) {
    JsonObject o = placed("Slider", row);
    o.add("max", row.max);
    o.add("min", row.min);
    o.add("position", row.position);
    o.add("tabOrder", row.tabOrder);
    return o.text();
}

std::string timerRow(const TimerRow& row) {
    JsonObject o;
    o.add("kind", "Timer");
    o.add("name", nameOf(row.name));
    o.add("interval", row.interval);
    return o.text();
}

} // namespace

std::string pageRow(const FormRow& row) {
    JsonObject o;
    o.add("caption", row.caption);
    o.add("left", row.left);
    o.add("top", row.top);
    o.add("width", row.width);
    o.add("height", row.height);
    o.add("color", row.color);
    o.addObject("font", fontOf(row.font));
    return o.text();
}

std::string pageRow(const ComponentRow& row) {
    if (row.picture)
        return pictureRow(*row.picture);
    if (row.led)
        return ledRow(*row.led);
    if (row.label)
        return labelRow(*row.label);
    if (row.slider)
        return sliderRow(*row.slider);
    return timerRow(*row.timer);
}

} // namespace aeris
