// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The core's side of the page: it builds the page from the layout rows, runs FormCreate, and
// delivers the widgets' events to the simulation's handlers, one at a time. The page calls the
// functions exported here; the simulation reaches the page only through PageWidgets.
#include "layout/LayoutTable.h"

#include "simulation/Decimal.h"
#include "simulation/Simulation.h"
#include "web/bridge/IntervalTimerBridge.h"
#include "web/bridge/JsonObject.h"
#include "web/bridge/LedIndicatorBridge.h"
#include "web/bridge/PageEvents.h"
#include "web/bridge/PageRows.h"
#include "web/bridge/PageWidgets.h"
#include "web/bridge/TrackBarBridge.h"
#include "widgets/Accessibility.h"
#include "widgets/ErrorText.h"
#include "widgets/RowSettings.h"
#include "widgets/SystemColours.h"
#include "widgets/TabCycle.h"

#include <emscripten.h>

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageForm, (const char* row), { Module.page.form(UTF8ToString(row)); });
EM_JS(void, pageCreate, (int id, const char* row), { Module.page.create(id, UTF8ToString(row)); });
EM_JS(void, pageBuilt, (), { Module.page.built(); });
EM_JS(void, pageShow, (), { Module.page.show(); });
EM_JS(void, pageShowHandlerError, (const char* text), { Module.page.showHandlerError(UTF8ToString(text)); });
EM_JS(void, pageDescribe, (const char* descriptions), { Module.page.describe(UTF8ToString(descriptions)); });
EM_JS(void, pageDelivered, (const char* event), { Module.page.delivered(UTF8ToString(event)); });
// clang-format on

PageWidgets g_widgets;
Simulation g_simulation{g_widgets};

// Each event goes to exactly one handler, in the core: the widgets' rules run here, so their
// reports reach the simulation without a round trip through the page. A timer starts counting
// when it is connected.
void connectEvents(const PictureRow&) {}
void connectEvents(const LabelRow&) {}
void connectEvents(const LedRow& row) {
    connectLed(row.name, row.onClick, row.onMouseDown, row.onMouseUp);
}
void connectEvents(const SliderRow& row) {
    if (row.onChange != nullptr)
        connectPageTrackBar(row.name, &deliver, row.onChange);
}
void connectEvents(const TimerRow& row) {
    connectTimer(row.name, row.onTimer);
}

// What screen readers hear of the page, as the page applies it: each described widget with its
// role, name and description; a slider with its value range and the reading that is its value
// text; the stage button with its lamps and what it says for each number of lit lamps.
std::string accessibilityJson() {
    std::string described;
    for (const AccessibleDescription& d : accessibleDescriptions()) {
        JsonObject o;
        o.add("id", static_cast<int>(indexOf(d.id)));
        o.add("role", kAccessibleRoleNames[static_cast<std::size_t>(d.role)]);
        o.add("name", d.name);
        o.add("description", d.description);
        if (d.role == AccessibleRole::Slider) {
            // The layout stores no line size: the slider's is its kind's, one position.
            const SliderRow& row = sliderRow(d.id);
            const AccessibleRange range = accessibleRange(d.id, row.min.value_or(0), row.max, 1);
            o.add("valueText", static_cast<int>(indexOf(valueTextLabel(d.id).value_or(d.id))));
            o.add("minimum", range.minimum);
            o.add("maximum", range.maximum);
            o.add("step", range.step);
        }
        if (d.role == AccessibleRole::Button) {
            std::array<int, kStageCount> lamps{};
            std::array<std::string, kStageCount + 1> names, values;
            for (std::size_t i = 0; i < kStageCount; ++i)
                lamps[i] = static_cast<int>(indexOf(stageLamps()[i]));
            for (std::size_t lit = 0; lit <= kStageCount; ++lit) {
                values[lit] = stageText(static_cast<int>(lit));
                names[lit] = nameWithValue(d.name, values[lit]);
            }
            o.addArray("lamps", lamps);
            o.addArray("names", names);
            o.addArray("values", values);
        }
        described += (described.empty() ? "" : ",") + o.text();
    }
    return "[" + described + "]";
}

// Which component's event a handler answers, as "AbLED5.OnClick": the name under which the
// parity test compares the page's handler calls with the desktop's.
std::string eventName(Handler handler) {
    std::string found = "?";
    for (const ComponentRow& row : layoutTable()) {
        const auto named = [&](Handler h, const char* event) {
            if (h == handler && found == "?")
                found = std::string(nameOf(row.name())) + "." + event;
        };
        row.visit([&](const auto& r) {
            using Row = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<Row, LedRow>) {
                named(r.onMouseDown, "OnMouseDown");
                named(r.onClick, "OnClick");
                named(r.onMouseUp, "OnMouseUp");
            } else if constexpr (std::is_same_v<Row, SliderRow>) {
                named(r.onChange, "OnChange");
            } else if constexpr (std::is_same_v<Row, TimerRow>) {
                named(r.onTimer, "OnTimer");
            }
        });
    }
    return found;
}

bool g_traceDeliveries = false;

} // namespace

void deliver(Handler handler) {
    if (g_traceDeliveries)
        pageDelivered(eventName(handler).c_str());
    try {
        (g_simulation.*handler)();
    } catch (const std::exception& error) {
        pageShowHandlerError(handlerErrorText(error.what()).c_str());
    }
}

const SimulationState& pageSimulationState() {
    return g_simulation.state();
}

double pageNow() {
    return emscripten_get_now();
}

} // namespace aeris

using namespace aeris;

// Each component is made with its stored settings and then connected, in creation order; when all
// exist, the form's OnCreate runs and the page is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_build() {
    pageForm(pageRow(formRow()).c_str());
    for (const ComponentRow& row : layoutTable()) {
        pageCreate(static_cast<int>(indexOf(row.name())), pageRow(row).c_str());
        row.visit([](const auto& kind) { connectEvents(kind); });
    }
    pageBuilt();
    if (formRow().onCreate != nullptr)
        deliver(formRow().onCreate);
    pageShow();
}

// A stored colour as the page draws it, 0xRRGGBB: system colours resolved from the shared table.
extern "C" EMSCRIPTEN_KEEPALIVE std::uint32_t aeris_rgb(std::uint32_t colour) {
    const Rgb rgb = resolveRgb(colour);
    return (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
}

// The component that Tab (or Shift+Tab) gives the focus to from `component`; -1 for none.
extern "C" EMSCRIPTEN_KEEPALIVE int aeris_next_focus(int component, int backwards) {
    std::optional<WidgetId> current;
    if (component >= 0 && static_cast<std::size_t>(component) < kWidgetCount)
        current = static_cast<WidgetId>(component);
    return static_cast<int>(indexOf(nextInTabCycle(current, backwards != 0)));
}

// The quantity that a slider sets at a position, which is its value for screen readers.
extern "C" EMSCRIPTEN_KEEPALIVE int aeris_slider_value(int component, int position) {
    return accessibleValue(static_cast<WidgetId>(component), position);
}

// Hands the page what screen readers are to hear of it (Form1.describe).
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_describe() {
    pageDescribe(accessibilityJson().c_str());
}

// From now on the page hears the name of every handler that runs (Form1.delivered), for tests.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_trace_deliveries() {
    g_traceDeliveries = true;
}

// The simulation's eight integers, in their declared order, for tests that check invariants.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_state(std::int32_t* out) {
    const SimulationState& s = g_simulation.state();
    const std::int32_t values[] = {s.StageIndex,      s.StageLevel,    s.Co2Ppm,      s.Co2Level,
                                   s.HumidityPercent, s.HumidityLevel, s.DemandLevel, s.FrameIndex};
    for (const std::int32_t value : values)
        *out++ = value;
}
