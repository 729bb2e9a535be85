// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/PageRows.h"

#include "web/bridge/JsonObject.h"
#include "widgets/RowSettings.h"
#include "widgets/StandInFonts.h"

namespace aeris {

namespace {

// A stored font goes to the page as the built-in font that stands in for it, with its colour.
std::string fontOf(const FontSpec& font) {
    const StandInFont standIn = standInFor(font);
    JsonObject o;
    o.add("face", kStandInFaceNames[static_cast<std::size_t>(standIn.face)]);
    o.add("pixelSize", standIn.pixelSize);
    o.add("bold", standIn.bold);
    o.add("color", font.color);
    return o.text();
}

// Writes each setting under its name, in the order in which forEachSetting hands them over: the
// page applies them in the order of the object's keys.
struct ToJson {
    JsonObject& o;
    template <SettingName N> void operator()(Setting<N> s, Cursor cursor) { o.add(s.name, nameOf(cursor)); }
    template <SettingName N> void operator()(Setting<N> s, LedMode mode) { o.add(s.name, nameOf(mode)); }
    template <SettingName N> void operator()(Setting<N> s, const FontSpec& font) {
        o.addObject(s.name, fontOf(font));
    }
    template <SettingName N, typename T> void operator()(Setting<N> s, const T& value) {
        o.add(s.name, value);
    }
};

template <typename Row> std::string placed(const Row& row) {
    JsonObject o;
    o.add("kind", kKindName<Row>);
    o.add("name", nameOf(row.name));
    if constexpr (requires { row.left; }) {
        o.add("left", row.left);
        o.add("top", row.top);
        o.add("width", row.width);
        o.add("height", row.height);
    }
    forEachSetting(row, StoredOnly{ToJson{o}});
    return o.text();
}

} // namespace

std::string pageRow(const FormRow& row) {
    JsonObject o;
    forEachSetting(row, StoredOnly{ToJson{o}});
    return o.text();
}

std::string pageRow(const ComponentRow& row) {
    return row.visit([](const auto& kind) { return placed(kind); });
}

} // namespace aeris
