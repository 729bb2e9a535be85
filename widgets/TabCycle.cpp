// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/TabCycle.h"

#include "layout/LayoutTable.h"

#include <array>

namespace aeris {

namespace {

struct Cycle {
    std::array<WidgetId, kWidgetCount> ids{};
    std::array<int, kWidgetCount> orders{};
    std::size_t count = 0;
};

// The sliders sorted by their tab order as they are met, so that two of the same order keep
// their creation order. A handful of rows: no sorting library is worth its code in the page.
Cycle makeCycle() {
    Cycle cycle;
    for (const ComponentRow& row : layoutTable()) {
        const auto* slider = row.as<SliderRow>();
        if (slider == nullptr)
            continue;
        std::size_t at = cycle.count++;
        for (; at > 0 && cycle.orders[at - 1] > slider->tabOrder; --at) {
            cycle.ids[at] = cycle.ids[at - 1];
            cycle.orders[at] = cycle.orders[at - 1];
        }
        cycle.ids[at] = slider->name;
        cycle.orders[at] = slider->tabOrder;
    }
    return cycle;
}

} // namespace

std::span<const WidgetId> tabCycle() {
    static const Cycle cycle = makeCycle();
    return {cycle.ids.data(), cycle.count};
}

WidgetId nextInTabCycle(std::optional<WidgetId> current, bool backwards) {
    const std::span<const WidgetId> cycle = tabCycle();
    const std::size_t count = cycle.size();
    std::size_t at = 0;
    while (at < count && (!current || cycle[at] != *current))
        ++at;
    if (at == count)
        return backwards ? cycle.back() : cycle.front();
    return cycle[(at + (backwards ? count - 1 : 1)) % count];
}

} // namespace aeris
