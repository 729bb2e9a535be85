// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/PageWidgets.h"

#include "web/bridge/TrackBarBridge.h"

#include <emscripten.h>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageSetCaption, (int id, const char* text, int length), {
    Module.page.setCaption(id, UTF8ToString(text, length));
});
EM_JS(void, pageSetFontColor, (int id, unsigned colour), { Module.page.setFontColor(id, colour >>> 0); });
EM_JS(void, pageSetLedColorOn, (int id, unsigned colour), { Module.page.setLedColorOn(id, colour >>> 0); });
EM_JS(void, pageSetLedColorOff, (int id, unsigned colour), { Module.page.setLedColorOff(id, colour >>> 0); });
EM_JS(void, pageSetChecked, (int id, bool checked), { Module.page.setChecked(id, !!checked); });
EM_JS(void, pageSetVisible, (int id, bool visible), { Module.page.setVisible(id, !!visible); });
EM_JS(bool, pageSetInterval, (int id, unsigned milliseconds), {
    return Module.page.setInterval(id, milliseconds >>> 0);
});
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
void PageWidgets::setLedColorOn(WidgetId led, TColor colour) {
    pageSetLedColorOn(idOf(led), colour);
}
void PageWidgets::setLedColorOff(WidgetId led, TColor colour) {
    pageSetLedColorOff(idOf(led), colour);
}
void PageWidgets::setChecked(WidgetId led, bool checked) {
    pageSetChecked(idOf(led), checked);
}
void PageWidgets::setVisible(WidgetId picture, bool visible) {
    pageSetVisible(idOf(picture), visible);
}

// The page's timer takes the new interval and stops even when it may not start again.
void PageWidgets::setInterval(WidgetId timer, std::uint32_t milliseconds) {
    if (!pageSetInterval(idOf(timer), milliseconds))
        throw TimerUnavailable();
}

int PageWidgets::position(WidgetId slider) {
    return pageTrackBar(slider).position();
}

} // namespace aeris
