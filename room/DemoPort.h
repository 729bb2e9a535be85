// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/Simulation.h"
#include "simulation/WidgetId.h"

namespace aeris::room {

// The demo as the room drives it: the way a person's input takes, and what the controller set.
// The desktop moves its real sliders and clicks its real button; the headless export does the
// same on a simulation of its own.
class DemoPort {
public:
    virtual ~DemoPort() = default;

    // One reported step of the slider to this position (clamped), as a person's key press makes:
    // the slider's change handler runs before this returns.
    virtual void stepSlider(WidgetId slider, int position) = 0;
    // A left click on the wall switch's button: press, click, release.
    virtual void clickStageButton() = 0;

    virtual int sliderPosition(WidgetId slider) const = 0;
    // The handlers' state: the levels, the stage and what the controller decided last.
    virtual const SimulationState& demoState() const = 0;
};

} // namespace aeris::room
