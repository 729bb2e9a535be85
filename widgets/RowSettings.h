// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

// The order in which a component takes its row's settings, once for both front ends. Each
// forEachSetting binds every field of its row by name, so that a field added to a row type does
// not compile here until it is handed on; each front end then takes every setting in an overload
// of its own (the desktop's apply functions, the page's setter tables), and a setting that one of
// them does not take fails its build.

#include "layout/LayoutRows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace aeris {

// A setting's name as a type of its own: Setting<"ledColorOn">.
template <std::size_t N> struct SettingName {
    constexpr SettingName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};

template <SettingName Name> struct Setting { static constexpr std::string_view name = Name.view(); };

// The events that a component may raise, by the number that crosses to the page.
enum class ComponentEvent { OnClick, OnMouseDown, OnMouseUp, OnChange, OnTimer };
inline constexpr std::array<std::string_view, 5> kComponentEventNames{"OnClick", "OnMouseDown", "OnMouseUp",
                                                                      "OnChange", "OnTimer"};
inline constexpr std::size_t kComponentEventCount = kComponentEventNames.size();

// The names of the stored values of the layout's enumerations, by their numbers.
inline constexpr std::array<std::string_view, 2> kCursorNames{"crDefault", "crHandPoint"};
inline constexpr std::array<std::string_view, 2> kLedModeNames{"mIndicator", "mButton"};

constexpr std::string_view nameOf(Cursor cursor) {
    return kCursorNames[static_cast<std::size_t>(cursor)];
}
constexpr std::string_view nameOf(LedMode mode) {
    return kLedModeNames[static_cast<std::size_t>(mode)];
}

// Each hands the settings of a row to take(Setting<"name">{}, value) in the order in which the
// kind stores them. The name and the place and size come before all of them and are the form's
// to apply; so are the events, which come after them (forEachEvent). A setting that only some
// rows store comes as a std::optional.

template <typename Take> constexpr void forEachSetting(const FormRow& row, Take&& take) {
    const auto& [caption, left, top, width, height, color, font, onCreate] = row;
    take(Setting<"caption">{}, caption);
    take(Setting<"left">{}, left);
    take(Setting<"top">{}, top);
    take(Setting<"width">{}, width);
    take(Setting<"height">{}, height);
    take(Setting<"color">{}, color);
    take(Setting<"font">{}, font);
}

template <typename Take> constexpr void forEachSetting(const PictureRow& row, Take&& take) {
    const auto& [name, left, top, width, height, picture, visible] = row;
    take(Setting<"picture">{}, picture);
    take(Setting<"visible">{}, visible);
}

template <typename Take> constexpr void forEachSetting(const LedRow& row, Take&& take) {
    const auto& [name, left, top, width, height, cursor, hint, showHint, ledColorOn, ledColorOff, ledWidth,
                 ledHeight, spacing, checked, statusInt, mode, onClick, onMouseDown, onMouseUp] = row;
    take(Setting<"cursor">{}, cursor);
    take(Setting<"hint">{}, hint);
    take(Setting<"showHint">{}, showHint);
    take(Setting<"ledColorOn">{}, ledColorOn);
    take(Setting<"ledColorOff">{}, ledColorOff);
    take(Setting<"ledWidth">{}, ledWidth);
    take(Setting<"ledHeight">{}, ledHeight);
    take(Setting<"spacing">{}, spacing);
    take(Setting<"checked">{}, checked);
    take(Setting<"statusInt">{}, statusInt);
    take(Setting<"mode">{}, mode);
}

template <typename Take> constexpr void forEachSetting(const LabelRow& row, Take&& take) {
    const auto& [name, left, top, width, height, autoSize, caption, color, font] = row;
    take(Setting<"autoSize">{}, autoSize);
    take(Setting<"caption">{}, caption);
    take(Setting<"color">{}, color);
    take(Setting<"font">{}, font);
}

template <typename Take> constexpr void forEachSetting(const SliderRow& row, Take&& take) {
    const auto& [name, left, top, width, height, max, min, position, tabOrder, onChange] = row;
    take(Setting<"max">{}, max);
    take(Setting<"min">{}, min);
    take(Setting<"position">{}, position);
    take(Setting<"tabOrder">{}, tabOrder);
}

template <typename Take> constexpr void forEachSetting(const TimerRow& row, Take&& take) {
    const auto& [name, interval, onTimer] = row;
    take(Setting<"interval">{}, interval);
}

// The events of a row with their handlers (none where the row connects none), in the order in
// which they are connected: take(ComponentEvent, Handler).
template <typename Take> constexpr void forEachEvent(const PictureRow&, Take&&) {}
template <typename Take> constexpr void forEachEvent(const LabelRow&, Take&&) {}
template <typename Take> constexpr void forEachEvent(const LedRow& row, Take&& take) {
    take(ComponentEvent::OnClick, row.onClick);
    take(ComponentEvent::OnMouseDown, row.onMouseDown);
    take(ComponentEvent::OnMouseUp, row.onMouseUp);
}
template <typename Take> constexpr void forEachEvent(const SliderRow& row, Take&& take) {
    take(ComponentEvent::OnChange, row.onChange);
}
template <typename Take> constexpr void forEachEvent(const TimerRow& row, Take&& take) {
    take(ComponentEvent::OnTimer, row.onTimer);
}

// Hands on only the settings that a row stores: one that it leaves unset keeps its kind's default.
template <typename Take> struct StoredOnly {
    Take take;

    template <SettingName N, typename T>
    constexpr void operator()(Setting<N> setting, const std::optional<T>& value) {
        if (value)
            take(setting, *value);
    }
    template <SettingName N, typename T> constexpr void operator()(Setting<N> setting, const T& value) {
        take(setting, value);
    }
};
template <typename Take> StoredOnly(Take) -> StoredOnly<Take>;

} // namespace aeris
