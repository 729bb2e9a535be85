// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "room/HeadlessDemo.h"

#include <algorithm>

namespace aeris::room {

// FormCreate runs once, here, before any slider step or tick reaches the handlers; the two slider
// members already hold their layout positions (75 and 80) because they are declared, and so
// initialised, before the simulation.
HeadlessDemo::HeadlessDemo() {
    m_simulation.FormCreate();
}

void HeadlessDemo::stepSlider(WidgetId slider, int position) {
    if (slider == WidgetId::TrackBar1) {
        // The position is stored before the change handler runs, so a handler that reads the
        // slider back through position() sees the new value.
        m_co2Position = std::clamp(position, 0, 100);
        m_simulation.TrackBar1Change();
    } else if (slider == WidgetId::TrackBar2) {
        // Clamped to 50..80, the range humiditySliderPosition produces; a slider id other than
        // these two is ignored.
        m_humidityPosition = std::clamp(position, 50, 80);
        m_simulation.TrackBar2Change();
    }
}

void HeadlessDemo::clickStageButton() {
    m_simulation.AbLED5MouseDown();
    m_simulation.AbLED5Click();
    m_simulation.AbLED5MouseUp();
}

int HeadlessDemo::sliderPosition(WidgetId slider) const {
    // Any id other than TrackBar1 reads the humidity slider.
    return slider == WidgetId::TrackBar1 ? m_co2Position : m_humidityPosition;
}

} // namespace aeris::room
