// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/WidgetOps.h"

namespace aeris {

// The eight widget operations, carried out by the page's widgets. Each forwards to the widget of
// the same index in creation order; the widgets compare first, so an unchanged value costs only
// the call.
class PageWidgets : public WidgetOps {
public:
    void setCaption(WidgetId label, std::string_view utf8Text) override;
    void setFontColor(WidgetId label, TColor colour) override;
    void setLedColorOn(WidgetId led, TColor colour) override;
    void setLedColorOff(WidgetId led, TColor colour) override;
    void setChecked(WidgetId led, bool checked) override;
    void setVisible(WidgetId picture, bool visible) override;
    void setInterval(WidgetId timer, std::uint32_t milliseconds) override; // throws TimerUnavailable
    int position(WidgetId slider) override;
};

} // namespace aeris
