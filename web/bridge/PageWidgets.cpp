// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/PageWidgets.h"

#include "web/bridge/IntervalTimerBridge.h"
#include "web/bridge/LedIndicatorBridge.h"
#include "web/bridge/TrackBarBridge.h"

#include <emscripten.h>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageSetCaption, (int id, const char* text, int length), {
    Module.page.setCaption(id, UTF8ToString(text, length));
});
EM_JS(void, pageSetFontColor, (int id, unsigned colour), { Module.page.setFontColor(id, colour >>> 0); });
EM_JS(void, pageSetVisible, (int id, bool visible), { Module.page.setVisible(id, !!visible); });
// clang-format on

int idOf(WidgetId id) {
    return static_cast<int>(indexOf(id));
}

} // namespace

void PageWidgets::setCaption(WidgetId label, std::string_view utf8Text) {
    pageSetCaption(idOf(label), utf8Text.data(), static_cast<int>(utf8Text.size()));
}
void PageWidgets::setFontColor(WidgetId label, TColor colour) {
    pageSetFontColor(idOf(label), colour);
}
// LEDs and timers keep their state in the core: these four reach the script only for a change
// that shows.
void PageWidgets::setLedColorOn(WidgetId led, TColor colour) {
    aeris::setLedColorOn(led, colour);
}
void PageWidgets::setLedColorOff(WidgetId led, TColor colour) {
    aeris::setLedColorOff(led, colour);
}
void PageWidgets::setChecked(WidgetId led, bool checked) {
    setLedChecked(led, checked);
}
void PageWidgets::setVisible(WidgetId picture, bool visible) {
    pageSetVisible(idOf(picture), visible);
}

void PageWidgets::setInterval(WidgetId timer, std::uint32_t milliseconds) {
    setTimerInterval(timer, milliseconds);
}

int PageWidgets::position(WidgetId slider) {
    return pageTrackBar(slider).position();
}

} // namespace aeris
