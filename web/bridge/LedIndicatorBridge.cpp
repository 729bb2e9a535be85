// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/LedIndicatorBridge.h"

#include "web/bridge/LedSettings.h"

#include "web/bridge/PageEvents.h"
#include "widgets/LedIndicatorModel.h"

#include <emscripten.h>

#include <array>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageLedChanged, (int id, bool now), { Module.views.get(id).changed(!!now); });
// clang-format on

// A press of a pen or a finger carries no click count; the page counts its double taps so.
constexpr DoubleClickSetting kTapDoubleClick{500, 4};

struct Led final : LedIndicatorModel::Listener {

    // A new Checked reaches the page at once; anything else waits for its next repaint.
    void checkedChanged(bool /*checked*/) override { pageLedChanged(id, true); }
    void report(LedIndicatorModel::Report report) override {
        if (const Handler handler = handlers[static_cast<int>(report)])
            deliver(handler);
    }
    void markDirtyIf(bool changed) const {
        if (changed)
            pageLedChanged(id, false);
    }

    int id{0};
    LedIndicatorModel model{*this};
    int height{0};
    Handler handlers[3]{}; // by report
};

std::array<Led, kWidgetCount> g_leds; // by component id

Led& led(int id) {
    Led& l = g_leds[componentIndex(id)];
    l.id = id;
    return l;
}

Led& led(WidgetId id) {
    return led(static_cast<int>(indexOf(id)));
}

// Buttons as the DOM numbers them.
MouseButton buttonOf(int button) {
    switch (button) {
    case 0:
        return MouseButton::Left;
    case 1:
        return MouseButton::Middle;
    case 2:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

} // namespace

void connectLed(WidgetId id, Handler onClick, Handler onMouseDown, Handler onMouseUp) {
    using Report = LedIndicatorModel::Report;
    Led& l = led(id);
    l.handlers[static_cast<int>(Report::Click)] = onClick;
    l.handlers[static_cast<int>(Report::MouseDown)] = onMouseDown;
    l.handlers[static_cast<int>(Report::MouseUp)] = onMouseUp;
}

void setLedColorOn(WidgetId id, TColor colour) {
    Led& l = led(id);
    l.markDirtyIf(l.model.setColorOn(colour));
}

void setLedColorOff(WidgetId id, TColor colour) {
    Led& l = led(id);
    l.markDirtyIf(l.model.setColorOff(colour));
}

void setLedChecked(WidgetId id, bool checked) {
    led(id).model.setChecked(checked);
}

void clickLed(WidgetId id) {
    led(id).model.pressWithoutPointer();
}

} // namespace aeris

using namespace aeris;

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_led_set(int id, int setting, std::int32_t value) {
    Led& l = led(id);
    LedIndicatorModel& m = l.model;
    switch (static_cast<LedSetting>(setting)) {
    case LedSetting::ColorOn:
        l.markDirtyIf(m.setColorOn(static_cast<TColor>(value)));
        break;
    case LedSetting::ColorOff:
        l.markDirtyIf(m.setColorOff(static_cast<TColor>(value)));
        break;
    case LedSetting::LampWidth:
        l.markDirtyIf(m.setLampWidth(value));
        break;
    case LedSetting::LampHeight:
        l.markDirtyIf(m.setLampHeight(value));
        break;
    case LedSetting::Spacing:
        m.setSpacing(value);
        break;
    case LedSetting::Checked:
        m.setChecked(value != 0);
        break;
    case LedSetting::StatusInt:
        m.setStatusInt(value);
        break;
    case LedSetting::StatusBit:
        m.setStatusBit(value);
        break;
    case LedSetting::Mode:
        m.setMode(value != 0 ? LedIndicatorModel::Mode::Button : LedIndicatorModel::Mode::Indicator);
        break;
    case LedSetting::Height: {
        const bool changed = l.height != value;
        l.height = value;
        l.markDirtyIf(changed);
        break;
    }
    default:
        break;
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t aeris_led_get(int id, int setting) {
    const Led& l = led(id);
    const LedIndicatorModel& m = l.model;
    switch (static_cast<LedSetting>(setting)) {
    case LedSetting::ColorOn:
        return static_cast<std::int32_t>(m.colorOn());
    case LedSetting::ColorOff:
        return static_cast<std::int32_t>(m.colorOff());
    case LedSetting::LampWidth:
        return m.lampWidth();
    case LedSetting::LampHeight:
        return m.lampHeight();
    case LedSetting::Spacing:
        return m.spacing();
    case LedSetting::Checked:
        return m.isChecked() ? 1 : 0;
    case LedSetting::StatusInt:
        return m.statusInt();
    case LedSetting::StatusBit:
        return m.statusBit();
    case LedSetting::Mode:
        return m.mode() == LedIndicatorModel::Mode::Button ? 1 : 0;
    case LedSetting::Height:
        return l.height;
    case LedSetting::LampTop:
        return m.lampSquare(l.height).top;
    case LedSetting::LampSize:
        return m.lampSquare(l.height).size;
    case LedSetting::LampColour:
        return static_cast<std::int32_t>(m.lampColour());
    case LedSetting::GlintWidth:
        return m.lampSquare(l.height).glintWidth;
    case LedSetting::GlintInset:
        return m.lampSquare(l.height).glintInset;
    }
    return 0;
}

// A mouse press, with the browser's click count, which follows the system's double-click setting.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_led_press(int id, int button, int clickCount) {
    led(id).model.pressCounted(buttonOf(button), clickCount);
}

// A press of a pen or a finger at a point of the page and its event's time.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_led_press_at(int id, int button, int x, int y, double timeMs) {
    led(id).model.pressAt(buttonOf(button), x, y, timeMs, kTapDoubleClick);
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_led_release(int id, int button, bool over) {
    led(id).model.release(buttonOf(button), over);
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_led_cancel(int id) {
    led(id).model.cancel();
}

// A click with no pointer behind it: the keyboard, a screen reader, a test's click().
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_led_click(int id) {
    led(id).model.pressWithoutPointer();
}
