// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "room/DemoPort.h"
#include "simulation/Simulation.h"
#include "simulation/WidgetOps.h"

#include <array>

namespace aeris::room {

// The demo with no window: the unchanged handlers over widgets that only hold their values.
// The sliders start where the layout puts them, and FormCreate has run.
class HeadlessDemo : public DemoPort, private WidgetOps {
public:
    HeadlessDemo();

    void stepSlider(WidgetId slider, int position) override;
    void clickStageButton() override;
    int sliderPosition(WidgetId slider) const override;
    const SimulationState& demoState() const override { return m_simulation.state(); }

    // One tick of the controller timer.
    void controllerTick() { m_simulation.Timer2Timer(); }

private:
    // Nothing to show: only slider positions are ever read back.
    void setCaption(WidgetId, std::string_view) override {}
    void setFontColor(WidgetId, TColor) override {}
    void setLedColorOn(WidgetId, TColor) override {}
    void setLedColorOff(WidgetId, TColor) override {}
    void setChecked(WidgetId, bool) override {}
    void setVisible(WidgetId, bool) override {}
    void setInterval(WidgetId, std::uint32_t) override {}
    int position(WidgetId slider) override { return sliderPosition(slider); }

    int m_co2Position = 75;
    int m_humidityPosition = 80;
    Simulation m_simulation{*this};
};

} // namespace aeris::room
