// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

namespace aeris {

// Where a component lies in the window's client area.
struct Place {
    int left, top, width, height;
};

// One component of the layout table: the row of exactly one kind. Code that treats the kinds
// apart visits the row once, with one overload per kind, so a kind left out does not compile.
struct ComponentRow {
    using Kinds = std::variant<PictureRow, LedRow, LabelRow, SliderRow, TimerRow>;

    template <typename Row>
    requires std::is_constructible_v<Kinds, const Row&>
    constexpr ComponentRow(const Row& row) : kind(row) {}

    template <typename Visitor> constexpr decltype(auto) visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), kind);
    }

    constexpr WidgetId name() const {
        return visit([](const auto& row) { return row.name; });
    }

    // A timer has no place on screen.
    constexpr std::optional<Place> place() const {
        return visit([](const auto& row) -> std::optional<Place> {
            if constexpr (requires { row.left; })
                return Place{row.left, row.top, row.width, row.height};
            else
                return std::nullopt;
        });
    }

    // The row, when the component is of that kind.
    template <typename Row> constexpr const Row* as() const { return std::get_if<Row>(&kind); }

    Kinds kind;
};

// One overload per kind, for visiting a row: row.visit(Overloaded{[](const LedRow&) {...}, ...}).
template <typename... Fs> struct Overloaded : Fs... { using Fs::operator()...; };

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
