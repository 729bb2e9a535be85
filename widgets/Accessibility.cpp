// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/Accessibility.h"

#include "simulation/Decimal.h"

#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdlib>

namespace aeris {

namespace {

// accessibleDescriptions() returns this array unchanged, so its order is the order the front ends
// present. Every entry's id must be unique, or a lookup by id would find only the first match.
constexpr AccessibleDescription kDescriptions[] = {
    {WidgetId::TrackBar1, AccessibleRole::Slider, "CO2-Konzentration",
     "Stellt die simulierte CO2-Konzentration in ppm ein, von 500 unten bis 2000 oben, in Schritten von 15."},
    {WidgetId::TrackBar2, AccessibleRole::Slider, "Relative Luftfeuchte",
     "Stellt die simulierte relative Luftfeuchte in Prozent ein, von 50 unten bis 80 oben, in Schritten von "
     "1."},
    {WidgetId::AbLED5, AccessibleRole::Button, "Lüftungsstufe",
     "Taster des Wandschalters: jeder Druck schaltet zur nächsten von drei Lüftungsstufen."},
    {WidgetId::Label1, AccessibleRole::Reading, "CO2 am Sensor",
     "Kleine Anzeige am Sensor: die simulierte CO2-Konzentration."},
    {WidgetId::Label3, AccessibleRole::Reading, "CO2 in ppm",
     "Große Anzeige der simulierten CO2-Konzentration; ihre Farbe zeigt den Bedarf: grün niedrig, orange "
     "mittel, rot hoch."},
    {WidgetId::Label5, AccessibleRole::Reading, "Luftfeuchte am Fühler",
     "Kleine Anzeige am Fühler: die simulierte relative Luftfeuchte."},
    {WidgetId::Label6, AccessibleRole::Reading, "Luftfeuchte-Anzeige",
     "Große Anzeige der simulierten relativen Luftfeuchte; ihre Farbe zeigt den Bedarf: grün niedrig, orange "
     "mittel, rot hoch."},
    {WidgetId::Label12, AccessibleRole::Reading, "Lüfterdrehzahl",
     "Das Tempo, mit dem die Steuerung die Lüfter dreht, nach dem höchsten Bedarf: low, medium oder high."},
};

// Ties a slider to a function that turns its position into the quantity it sets, and to the label
// whose text serves as the slider's value text.
struct SliderMeaning {
    WidgetId slider;
    std::int32_t (*valueAt)(int position);
    WidgetId reading;
};

// Only these two sliders have a meaning. Any other slider reports its raw position as its value
// and has no value text label.
constexpr SliderMeaning kSliderMeanings[] = {
    {WidgetId::TrackBar1, &co2FromPosition, WidgetId::Label1},
    {WidgetId::TrackBar2, &humidityFromPosition, WidgetId::Label6},
};

// Linear search over a two-entry table. It returns null for any slider not listed, and callers
// must check for that.
const SliderMeaning* meaningOf(WidgetId slider) {
    for (const SliderMeaning& meaning : kSliderMeanings) {
        if (meaning.slider == slider)
            return &meaning;
    }
    return nullptr;
}

// A slider without a meaning of its own says its position.
std::int32_t valueAt(WidgetId slider, int position) {
    const SliderMeaning* meaning = meaningOf(slider);
    return meaning ? meaning->valueAt(position) : position;
}

// stageText takes its "von N" count from this array's size, so adding a lamp here also changes the
// spoken total.
constexpr WidgetId kStageLamps[kStageCount] = {WidgetId::AbLED2, WidgetId::AbLED3, WidgetId::AbLED4};

} // namespace

std::span<const AccessibleDescription> accessibleDescriptions() {
    return kDescriptions;
}

std::int32_t accessibleValue(WidgetId slider, int position) {
    return valueAt(slider, position);
}

std::optional<WidgetId> valueTextLabel(WidgetId slider) {
    const SliderMeaning* meaning = meaningOf(slider);
    return meaning ? std::optional(meaning->reading) : std::nullopt;
}

// Minimum and maximum are swapped where needed, so the range holds even when the value falls as
// the position rises. The step is the value change over one lineSize, measured from position 0.
// For an unmapped slider with positions 0..100 and lineSize 5, the result is {0, 100, 5}.
AccessibleRange accessibleRange(WidgetId slider, int minPosition, int maxPosition, int lineSize) {
    const std::int32_t atMin = valueAt(slider, minPosition);
    const std::int32_t atMax = valueAt(slider, maxPosition);
    return {std::min(atMin, atMax), std::max(atMin, atMax),
            std::abs(valueAt(slider, lineSize) - valueAt(slider, 0))};
}

// Tries every position in order. The strict < keeps the lowest position among equally near ones.
// For an unmapped slider with positions 0..100, a value of 150 gives 100 and -3 gives 0.
int positionForValue(WidgetId slider, std::int32_t value, int minPosition, int maxPosition) {
    int nearest = minPosition;
    for (int position = minPosition; position <= maxPosition; ++position) {
        if (std::abs(valueAt(slider, position) - value) < std::abs(valueAt(slider, nearest) - value))
            nearest = position;
    }
    return nearest;
}

std::span<const WidgetId, kStageCount> stageLamps() {
    return kStageLamps;
}

// Zero or a negative count gives the "no stage chosen" text. Two lit lamps gives "Stufe 2 von 3".
std::string stageText(int litLamps) {
    if (litLamps <= 0)
        return "noch keine Stufe gewählt";
    return "Stufe " + decimal(litLamps) + " von " +
           decimal(static_cast<std::int64_t>(std::size(kStageLamps)));
}

// For example, "Lüftungsstufe" and "Stufe 2 von 3" give "Lüftungsstufe, Stufe 2 von 3".
std::string nameWithValue(const char* name, const std::string& value) {
    return std::string(name) + ", " + value;
}

} // namespace aeris
