// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// The page's tool-tips keep their state and rules here, in the core, by the component id of the
// widget whose tip they are. The page's HintTip module turns DOM input into these exports, shows
// or hides its element as isShowing says and runs its clock for nextDue.
#include "web/bridge/PageEvents.h"
#include "widgets/HintTipModel.h"

#include <emscripten.h>

#include <array>

namespace aeris {

namespace {

std::array<HintTipModel, kWidgetCount> g_tips; // by component id

HintTipModel& tip(int id) {
    return g_tips[componentIndex(id)];
}

} // namespace

} // namespace aeris

using namespace aeris;

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_set_enabled(int id, bool enabled, bool pointerOver) {
    tip(id).setEnabled(enabled, pointerOver);
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_set_has_text(int id, bool hasText) {
    tip(id).setHasText(hasText);
}

// The pointer at a point of the viewport, over the widget or beyond it.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_pointer(int id, int x, int y, bool over) {
    tip(id).pointerAt({x, y}, over, pageNow());
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_pointer_left(int id) {
    tip(id).pointerLeft();
}

// A key, a button or the wheel anywhere on the page.
extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_input(int id) {
    tip(id).input();
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_deactivated(int id) {
    tip(id).deactivated();
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_advance(int id, bool active) {
    tip(id).advance(pageNow(), active);
}

extern "C" EMSCRIPTEN_KEEPALIVE void aeris_tip_shown(int id) {
    tip(id).shownAt(pageNow());
}

extern "C" EMSCRIPTEN_KEEPALIVE bool aeris_tip_showing(int id) {
    return tip(id).isShowing();
}

// When the page's clock must call aeris_tip_advance next, on the clock of performance.now(); -1
// when nothing is due.
extern "C" EMSCRIPTEN_KEEPALIVE double aeris_tip_next_due(int id) {
    return tip(id).nextDue().value_or(-1);
}

// One coordinate (axis 0 across, 1 down) of the tip's top-left corner in the viewport, for a tip
// of the given size beside the pointer where the tip model last saw it.
extern "C" EMSCRIPTEN_KEEPALIVE int aeris_tip_place(int id, int axis, int width, int height,
                                                    int viewportWidth, int viewportHeight) {
    const ScreenPoint place =
        HintTipModel::place(tip(id).pointer(), width, height, {0, 0, viewportWidth, viewportHeight});
    return axis == 0 ? place.x : place.y;
}
