// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

#include <optional>
#include <span>

namespace aeris {

// Where a component lies in the window's client area.
struct Place {
    int left, top, width, height;
};

// One component of the layout table: the row of its kind, and nothing for the other kinds.
struct ComponentRow {
    constexpr ComponentRow(const PictureRow& row) : picture(row) {}
    constexpr ComponentRow(const LedRow& row) : led(row) {}
    constexpr ComponentRow(const LabelRow& row) : label(row) {}
    constexpr ComponentRow(const SliderRow& row) : slider(row) {}
    constexpr ComponentRow(const TimerRow& row) : timer(row) {}

    constexpr WidgetId name() const {
        return picture  ? picture->name
               : led    ? led->name
               : label  ? label->name
               : slider ? slider->name
                        : timer->name;
    }

    // A timer has no place on screen.
    constexpr std::optional<Place> place() const {
        if (picture)
            return Place{picture->left, picture->top, picture->width, picture->height};
        if (led)
            return Place{led->left, led->top, led->width, led->height};
        if (label)
            return Place{label->left, label->top, label->width, label->height};
        if (slider)
            return Place{slider->left, slider->top, slider->width, slider->height};
        return std::nullopt;
    }

    std::optional<PictureRow> picture;
    std::optional<LedRow> led;
    std::optional<LabelRow> label;
    std::optional<SliderRow> slider;
    std::optional<TimerRow> timer;
};

const FormRow& formRow();

// The 38 components in creation order, which is also the stacking order of the widgets: the
// row of each component stands at the index of its WidgetId.
std::span<const ComponentRow> layoutTable();

// Where a component lies in the client area; nothing for a timer.
std::optional<Place> placeOf(WidgetId id);

// The row of one component; the component must be of that kind.
const PictureRow& pictureRow(WidgetId id);
const LedRow& ledRow(WidgetId id);
const LabelRow& labelRow(WidgetId id);
const SliderRow& sliderRow(WidgetId id);
const TimerRow& timerRow(WidgetId id);

} // namespace aeris
