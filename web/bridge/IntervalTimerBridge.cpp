// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/IntervalTimerBridge.h"

#include "web/bridge/PageEvents.h"
#include "widgets/IntervalTimerModel.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace aeris {

namespace {

// clang-format off
EM_JS(void, pageTimerSchedule, (int id, double waitMs), { Module.views.get(id).schedule(waitMs); });
EM_JS(void, pageTimerStop, (int id), { Module.views.get(id).stop(); });
EM_JS(bool, pageTimerMayStart, (int id), { return Module.views.get(id).mayStart(); });
// clang-format on

struct Timer {
    IntervalTimerModel model;
    Handler onTimer{nullptr};
    bool gated{false}; // the page has a start gate for it, which stands in for a system without timers
};

std::array<Timer, kWidgetCount> g_timers; // by component id

Timer& timer(int id) {
    return g_timers[componentIndex(id)];
}

int idOf(WidgetId id) {
    return static_cast<int>(indexOf(id));
}

// Rounded up: a clock that fires before the tick is due would only have to wait again.
double waitUntilDue(const IntervalTimerModel& model, double nowMs) {
    return std::max(0.0, std::ceil(model.nextDue() - nowMs));
}

// Returns false when the start was refused; the page's clock is stopped then.
bool restart(int id) {
    pageTimerStop(id);
    Timer& t = timer(id);
    const double now = pageNow();
    if (!t.model.restart(now))
        return true;
    if (t.gated && !pageTimerMayStart(id)) {
        t.model.clockRefused();
        return false;
    }
    pageTimerSchedule(id, waitUntilDue(t.model, now));
    return true;
}

} // namespace

void connectTimer(WidgetId id, Handler onTimer) {
    Timer& t = timer(idOf(id));
    t.onTimer = onTimer;
    t.model.setHasHandler(onTimer != nullptr);
    if (!restart(idOf(id)))
        throw TimerUnavailable();
}

// Only a new interval reads the clock or reaches the page.
void setTimerInterval(WidgetId id, std::uint32_t milliseconds) {
    if (timer(idOf(id)).model.setInterval(milliseconds) && !restart(idOf(id)))
        throw TimerUnavailable();
}

} // namespace aeris

using namespace aeris;

// The stored interval, applied before the handler is connected; false when a start was refused.
extern "C" EMSCRIPTEN_KEEPALIVE bool aeris_timer_set_interval(int id, std::uint32_t milliseconds) {
    return !timer(id).model.setInterval(milliseconds) || restart(id);
}

extern "C" EMSCRIPTEN_KEEPALIVE std::uint32_t aeris_timer_interval(int id) {
    return timer(id).model.interval();
}

extern "C" EMSCRIPTEN_KEEPALIVE bool aeris_timer_set_enabled(int id, bool enabled) {
    return !timer(id).model.setEnabled(enabled) || restart(id);
}

extern "C" EMSCRIPTEN_KEEPALIVE bool aeris_timer_enabled(int id) {
    return timer(id).model.isEnabled();
}

extern "C" EMSCRIPTEN_KEEPALIVE bool aeris_timer_running(int id) {
    return timer(id).model.isRunning();
}

// Milliseconds until the next tick falls due, or -1 while stopped.
extern "C" EMSCRIPTEN_KEEPALIVE double aeris_timer_remaining(int id) {
    const IntervalTimerModel& model = timer(id).model;
    return model.isRunning() ? std::max(0.0, model.nextDue() - pageNow()) : -1;
}

// While the page has a start gate for the timer, every start asks it.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_timer_gate(int id, bool gated) {
    timer(id).gated = gated;
}

// The page's clock fired: the next tick falls due, as the model counts it. Returns the wait
// until then, which the page's clock takes before the handler runs (the handler may give the
// timer a new interval and so a new schedule), or -1 while the timer is stopped.
extern "C" EMSCRIPTEN_KEEPALIVE double aeris_timer_tick(int id) {
    IntervalTimerModel& model = timer(id).model;
    if (!model.isRunning())
        return -1;
    const double now = pageNow();
    model.tick(now);
    return waitUntilDue(model, now);
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_timer_deliver(int id) {
    if (const Handler handler = timer(id).onTimer)
        deliver(handler);
}
