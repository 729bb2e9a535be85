// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/Accessibility.h"

#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace aeris {

namespace {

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

struct SliderMeaning {
    WidgetId slider;
    std::int32_t (*valueAt)(int position);
    WidgetId reading;
};

constexpr SliderMeaning kSliderMeanings[] = {
    {WidgetId::TrackBar1, &co2FromPosition, WidgetId::Label1},
    {WidgetId::TrackBar2, &humidityFromPosition, WidgetId::Label6},
};

const SliderMeaning& meaningOf(WidgetId slider) {
    const auto* found = std::find_if(std::begin(kSliderMeanings), std::end(kSliderMeanings),
                                     [slider](const SliderMeaning& m) { return m.slider == slider; });
    if (found == std::end(kSliderMeanings))
        throw std::invalid_argument("not a slider with a meaning");
    return *found;
}

constexpr WidgetId kStageLamps[] = {WidgetId::AbLED2, WidgetId::AbLED3, WidgetId::AbLED4};

} // namespace

std::span<const AccessibleDescription> accessibleDescriptions() {
    return kDescriptions;
}

std::int32_t accessibleValue(WidgetId slider, int position) {
    return meaningOf(slider).valueAt(position);
}

WidgetId valueTextLabel(WidgetId slider) {
    return meaningOf(slider).reading;
}

AccessibleRange accessibleRange(WidgetId slider, int minPosition, int maxPosition, int lineSize) {
    const auto valueAt = meaningOf(slider).valueAt;
    const std::int32_t atMin = valueAt(minPosition);
    const std::int32_t atMax = valueAt(maxPosition);
    return {std::min(atMin, atMax), std::max(atMin, atMax), std::abs(valueAt(lineSize) - valueAt(0))};
}

int positionForValue(WidgetId slider, std::int32_t value, int minPosition, int maxPosition) {
    const auto valueAt = meaningOf(slider).valueAt;
    int nearest = minPosition;
    for (int position = minPosition; position <= maxPosition; ++position) {
        if (std::abs(valueAt(position) - value) < std::abs(valueAt(nearest) - value))
            nearest = position;
    }
    return nearest;
}

std::span<const WidgetId> stageLamps() {
    return kStageLamps;
}

std::string stageText(int litLamps) {
    if (litLamps <= 0)
        return "noch keine Stufe gewählt";
    return "Stufe " + std::to_string(litLamps) + " von " + std::to_string(std::size(kStageLamps));
}

std::string nameWithValue(const char* name, const std::string& value) {
    return std::string(name) + ", " + value;
}

} // namespace aeris
