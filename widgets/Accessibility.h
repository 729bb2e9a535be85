// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/WidgetId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace aeris {

// What a screen reader hears of the window, the same on both front ends. Names and descriptions
// are German, as the window's own texts are.
enum class AccessibleRole { Slider, Button, Reading };
inline constexpr std::array<std::string_view, 3> kAccessibleRoleNames{"Slider", "Button", "Reading"};

struct AccessibleDescription {
    WidgetId id;
    AccessibleRole role;
    const char* name;
    const char* description;
};

// The sliders, the stage button and the readings, in the order in which a screen reader meets
// them.
std::span<const AccessibleDescription> accessibleDescriptions();

// A slider's value is the quantity that it sets, not its position, so that higher is more
// whichever way the thumb goes; its value text is the reading that it drives.
std::int32_t accessibleValue(WidgetId slider, int position);
std::optional<WidgetId> valueTextLabel(WidgetId slider);

struct AccessibleRange {
    std::int32_t minimum, maximum, step;
    friend constexpr bool operator==(const AccessibleRange&, const AccessibleRange&) = default;
};
AccessibleRange accessibleRange(WidgetId slider, int minPosition, int maxPosition, int lineSize);

// The quantity whose value is nearest to `value`, as a position within the range.
int positionForValue(WidgetId slider, std::int32_t value, int minPosition, int maxPosition);

// The stage button says which stage is on: the number of lit lamps on the pictured wall switch.
inline constexpr std::size_t kStageCount = 3;
std::span<const WidgetId, kStageCount> stageLamps();
std::string stageText(int litLamps);
// A button has no value of its own for screen readers, so the stage follows its name.
std::string nameWithValue(const char* name, const std::string& value);

} // namespace aeris
