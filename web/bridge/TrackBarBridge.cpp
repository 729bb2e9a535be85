// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The functions that the page's sliders call, each by component id. The page turns DOM events
// into these calls as they come (key names, buttons and wheel deltas as the DOM gives them) and
// paints what aeris_slider_fills gives.
#include "web/bridge/TrackBarBridge.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageSliderReported, (int id), { Module.page.sliderReported(id); });
// clang-format on

struct Slider {
    TrackBarModel model;
    void (*deliver)(Handler) = nullptr;
    Handler handler = nullptr;
    bool observed = false; // the page watches the reports too (tests do)
    std::vector<TrackBarModel::Fill> fills;
};

// The page reads the fills straight from memory as five 32-bit numbers each.
static_assert(sizeof(TrackBarModel::Fill) == 5 * sizeof(std::int32_t));
static_assert(offsetof(TrackBarModel::Fill, colour) == 4 * sizeof(std::int32_t));

std::array<std::unique_ptr<Slider>, kWidgetCount> g_sliders;
void (*g_watch)(WidgetId) = nullptr;

Slider g_nowhere; // takes the calls for an id that is no component, and tells nobody

Slider& sliderAt(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kWidgetCount)
        return g_nowhere;
    std::unique_ptr<Slider>& slot = g_sliders[static_cast<std::size_t>(id)];
    if (!slot) {
        slot = std::make_unique<Slider>();
        slot->model.onReport = [id, s = slot.get()] {
            if (s->deliver != nullptr)
                s->deliver(s->handler);
            if (g_watch != nullptr)
                g_watch(static_cast<WidgetId>(id));
            if (sliderAt(id).observed)
                pageSliderReported(id);
        };
    }
    return *slot;
}

// The DOM's names of the keys that move a slider (KeyboardEvent.key).
struct NamedKey {
    const char* name;
    TrackBarModel::Key key;
};
constexpr NamedKey kKeys[] = {
    {"ArrowUp", TrackBarModel::Key::Up},     {"ArrowLeft", TrackBarModel::Key::Left},
    {"ArrowDown", TrackBarModel::Key::Down}, {"ArrowRight", TrackBarModel::Key::Right},
    {"PageUp", TrackBarModel::Key::PageUp},  {"PageDown", TrackBarModel::Key::PageDown},
    {"Home", TrackBarModel::Key::Home},      {"End", TrackBarModel::Key::End},
};

char g_keyName[16]; // written by the page before each key call, NUL-terminated

std::optional<TrackBarModel::Key> namedKey() {
    g_keyName[sizeof g_keyName - 1] = '\0';
    for (const NamedKey& k : kKeys) {
        if (std::strcmp(k.name, g_keyName) == 0)
            return k.key;
    }
    return std::nullopt;
}

// PointerEvent.button: 0 the main button, 1 the middle one, 2 the secondary one.
TrackBarModel::Button buttonOf(int domButton) {
    switch (domButton) {
    case 0:
        return TrackBarModel::Button::Left;
    case 1:
        return TrackBarModel::Button::Middle;
    case 2:
        return TrackBarModel::Button::Right;
    default:
        return TrackBarModel::Button::Other;
    }
}

// One wheel notch in WheelEvent's delta modes: pixels, lines, pages.
constexpr double kNotchPerDeltaMode[] = {100, 3, 1};

// Far beyond any screen, and small enough that the thumb's reach stays well inside an int.
constexpr int kMostThumbTarget = 1 << 16;

TrackBarModel& model(int id) {
    return sliderAt(id).model;
}

TrackBarModel::Millis millis(double domTime) {
    return std::isfinite(domTime) ? static_cast<TrackBarModel::Millis>(std::floor(domTime)) : 0;
}

} // namespace

TrackBarModel& pageTrackBar(WidgetId slider) {
    return sliderAt(static_cast<int>(indexOf(slider))).model;
}

void connectPageTrackBar(WidgetId slider, void (*deliver)(Handler), Handler handler) {
    Slider& s = sliderAt(static_cast<int>(indexOf(slider)));
    s.deliver = deliver;
    s.handler = handler;
}

void watchPageTrackBars(void (*watch)(WidgetId slider)) {
    g_watch = watch;
}

} // namespace aeris

using namespace aeris;

extern "C" {

EMSCRIPTEN_KEEPALIVE void aeris_slider_set_size(int id, int width, int height) {
    model(id).setSize(width, height);
}
EMSCRIPTEN_KEEPALIVE void aeris_slider_set_min(int id, int min) {
    model(id).setMin(min);
}
EMSCRIPTEN_KEEPALIVE void aeris_slider_set_max(int id, int max) {
    model(id).setMax(max);
}
EMSCRIPTEN_KEEPALIVE void aeris_slider_set_position(int id, int position) {
    model(id).setPosition(position);
}
// One reported step to the target, as an arrow key or a screen reader's setting of the value makes.
EMSCRIPTEN_KEEPALIVE void aeris_slider_step(int id, int target) {
    model(id).step(target);
}
EMSCRIPTEN_KEEPALIVE int aeris_slider_min(int id) {
    return model(id).min();
}
EMSCRIPTEN_KEEPALIVE int aeris_slider_max(int id) {
    return model(id).max();
}
EMSCRIPTEN_KEEPALIVE int aeris_slider_position(int id) {
    return model(id).position();
}

// Where the page writes KeyboardEvent.key before aeris_slider_key_down or _up.
EMSCRIPTEN_KEEPALIVE char* aeris_slider_key_name() {
    return g_keyName;
}
// Each input call answers 1 where the slider took the event (the page then keeps it from the
// browser) and 0 where it did not.
EMSCRIPTEN_KEEPALIVE int aeris_slider_key_down(int id, bool shift, bool ctrl, bool alt, bool meta) {
    const std::optional<TrackBarModel::Key> key = namedKey();
    if (!key)
        return 0;
    model(id).keyPress(*key, (shift ? TrackBarModel::kShift : 0u) | (ctrl ? TrackBarModel::kControl : 0u) |
                                 (alt ? TrackBarModel::kAlt : 0u) | (meta ? TrackBarModel::kMeta : 0u));
    return 1;
}
// A browser repeats a held key as key-downs alone, so every key-up is a real release.
EMSCRIPTEN_KEEPALIVE int aeris_slider_key_up(int id) {
    const std::optional<TrackBarModel::Key> key = namedKey();
    return key && model(id).keyRelease(*key, false) ? 1 : 0;
}

// thumbTarget: the least side, in the slider's pixels, of the square around the thumb that takes
// a press (0: the drawn thumb only, the mouse's rule).
EMSCRIPTEN_KEEPALIVE int aeris_slider_press(int id, int button, int x, int y, double now, int thumbTarget) {
    TrackBarModel& slider = model(id);
    const int tolerance = slider.thumbToleranceFor(std::clamp(thumbTarget, 0, kMostThumbTarget));
    return slider.press(buttonOf(button), x, y, millis(now), tolerance) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int aeris_slider_move(int id, int y) {
    return model(id).move(y) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int aeris_slider_release(int id, int button) {
    return model(id).release(buttonOf(button)) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void aeris_slider_cancel(int id) {
    model(id).cancel();
}
EMSCRIPTEN_KEEPALIVE void aeris_slider_set_focused(int id, bool focused) {
    model(id).setFocused(focused);
}
EMSCRIPTEN_KEEPALIVE int aeris_slider_wheel(int id, double deltaY, int deltaMode) {
    const double notch =
        deltaMode >= 1 && deltaMode <= 2 ? kNotchPerDeltaMode[deltaMode] : kNotchPerDeltaMode[0];
    // The DOM counts towards the user as positive, the model away from the user.
    const double delta = -deltaY / notch * TrackBarModel::kWheelNotch;
    if (!(std::fabs(delta) <= 1000.0 * TrackBarModel::kWheelNotch)) // NaN too
        return 0;
    return model(id).wheel(static_cast<int>(std::nearbyint(delta))) ? 1 : 0;
}

// The page's clock: when the next page repeat falls due (in the page's milliseconds), or -1.
EMSCRIPTEN_KEEPALIVE double aeris_slider_repeat_due(int id) {
    const std::optional<TrackBarModel::Millis> due = model(id).nextRepeatDue();
    return due ? static_cast<double>(*due) : -1;
}
EMSCRIPTEN_KEEPALIVE void aeris_slider_repeat(int id, double now) {
    model(id).repeat(millis(now));
}

// The slider's picture: aeris_slider_fills gives the number of fills, and aeris_slider_fill_data
// where they are, each as left, top, width, height and colour. Valid until the next call.
EMSCRIPTEN_KEEPALIVE int aeris_slider_fills(int id, bool focusFrame) {
    Slider& slider = sliderAt(id);
    slider.fills = slider.model.fills(focusFrame);
    return static_cast<int>(slider.fills.size());
}
EMSCRIPTEN_KEEPALIVE const TrackBarModel::Fill* aeris_slider_fill_data(int id) {
    return sliderAt(id).fills.data();
}

// From now on the page hears of every report after the simulation has.
EMSCRIPTEN_KEEPALIVE void aeris_slider_observe(int id) {
    sliderAt(id).observed = true;
}

} // extern "C"
