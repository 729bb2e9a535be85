// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/TabCycle.h"

#include "layout/LayoutTable.h"

#include <algorithm>
#include <vector>

namespace aeris {

std::span<const WidgetId> tabCycle() {
    static const std::vector<WidgetId> cycle = [] {
        std::vector<const SliderRow*> sliders;
        for (const ComponentRow& row : layoutTable()) {
            if (const auto* slider = row.as<SliderRow>())
                sliders.push_back(slider);
        }
        std::stable_sort(sliders.begin(), sliders.end(),
                         [](const SliderRow* a, const SliderRow* b) { return a->tabOrder < b->tabOrder; });
        std::vector<WidgetId> ids;
        for (const SliderRow* slider : sliders)
            ids.push_back(slider->name);
        return ids;
    }();
    return cycle;
}

WidgetId nextInTabCycle(std::optional<WidgetId> current, bool backwards) {
    const std::span<const WidgetId> cycle = tabCycle();
    const auto count = static_cast<std::ptrdiff_t>(cycle.size());
    const auto at = current ? std::find(cycle.begin(), cycle.end(), *current) - cycle.begin() : count;
    if (at == count)
        return backwards ? cycle.back() : cycle.front();
    return cycle[static_cast<std::size_t>((at + (backwards ? count - 1 : 1)) % count)];
}

} // namespace aeris
