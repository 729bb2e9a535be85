// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The core's side of the page: it builds the page from the layout rows, runs FormCreate, and
// delivers the widgets' events to the simulation's handlers, one at a time. The page calls the
// functions exported here; the simulation reaches the page only through PageWidgets.
#include "layout/LayoutTable.h"
#include "simulation/Simulation.h"
#include "web/bridge/IntervalTimerBridge.h"
#include "web/bridge/LedIndicatorBridge.h"
#include "web/bridge/PageEvents.h"
#include "web/bridge/PageRows.h"
#include "web/bridge/PageWidgets.h"

#include <emscripten.h>

#include <exception>
#include <string>
#include <vector>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageForm, (const char* row), { Module.page.form(UTF8ToString(row)); });
EM_JS(void, pageCreate, (int id, const char* row), { Module.page.create(id, UTF8ToString(row)); });
EM_JS(void, pageConnect, (int id, const char* event, int code), {
    Module.page.connect(id, UTF8ToString(event), code);
});
EM_JS(void, pageBuilt, (), { Module.page.built(); });
EM_JS(void, pageShow, (), { Module.page.show(); });
EM_JS(void, pageShowHandlerError, (const char* message), {
    Module.page.showHandlerError(UTF8ToString(message));
});
// clang-format on

PageWidgets g_widgets;
Simulation g_simulation{g_widgets};
std::vector<Handler> g_handlers; // by the code that the page was given at connecting

void connect(WidgetId id, const char* event, Handler handler) {
    if (handler == nullptr)
        return;
    g_handlers.push_back(handler);
    pageConnect(static_cast<int>(indexOf(id)), event, static_cast<int>(g_handlers.size() - 1));
}

// Each event goes to exactly one handler. A timer starts counting when it is connected.
void connectEvents(const ComponentRow& row) {
    if (row.led) {
        connectLed(row.led->name, row.led->onClick, row.led->onMouseDown, row.led->onMouseUp);
    } else if (row.slider) {
        connect(row.slider->name, "OnChange", row.slider->onChange);
    } else if (row.timer) {
        connectTimer(row.timer->name, row.timer->onTimer);
    }
}

} // namespace

void deliver(Handler handler) {
    try {
        (g_simulation.*handler)();
    } catch (const std::exception& error) {
        pageShowHandlerError(error.what());
    }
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
        connectEvents(row);
    }
    pageBuilt();
    if (formRow().onCreate != nullptr)
        deliver(formRow().onCreate);
    pageShow();
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_event(int /*component*/, int code) {
    if (code >= 0 && static_cast<std::size_t>(code) < g_handlers.size())
        deliver(g_handlers[static_cast<std::size_t>(code)]);
}

// The simulation's eight integers, in their declared order, for tests that check invariants.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_state(std::int32_t* out) {
    const SimulationState& s = g_simulation.state();
    const std::int32_t values[] = {s.StageIndex,      s.StageLevel,    s.Co2Ppm,      s.Co2Level,
                                   s.HumidityPercent, s.HumidityLevel, s.DemandLevel, s.FrameIndex};
    for (const std::int32_t value : values)
        *out++ = value;
}
