// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

// The window's stored layout as plain data: one row type per kind of component. Both front ends
// build the window from these rows, so nothing here may depend on a window toolkit.
//
// A field holds one stored setting. Where some components of a kind store a setting and others
// do not, the field is optional and stays unset in the rows that do not store it; such a
// component keeps the default of its kind. Fields without a default are stored by every row, and
// the compiler warns about a row that leaves one out.
//
// A new setting is one field here and one line in its kind's apply function, which a front end
// has per kind (window/ApplySettings.cpp on the desktop); those functions bind every field of
// their row by name, so that a new field does not compile until that function takes it up.

#include "simulation/Colour.h"
#include "simulation/Simulation.h"
#include "simulation/WidgetId.h"

#include <cstdint>
#include <optional>

namespace aeris {

// A handler of the simulation that an event of a component runs.
using Handler = void (Simulation::*)();

enum class FontStyle { Regular, Bold };

// A font as the layout stores it: the family it was designed with, a height in pixels (negative
// for the character height without internal leading), its style and its colour. A front end
// picks the built-in font that stands in for the family.
struct FontSpec {
    const char* family;
    int height;
    FontStyle style;
    TColor color;
};

// The pointer shape over a component.
enum class Cursor { crDefault, crHandPoint };

// The window itself. Its place and size are those of the outer frame, in screen coordinates.
struct FormRow {
    const char* caption;
    int left, top, width, height;
    TColor color;
    FontSpec font; // used by every label without a font of its own
    Handler onCreate;
};

// A picture, by the name of the built-in file it shows.
struct PictureRow {
    WidgetId name;
    int left, top, width, height;
    const char* picture;
    std::optional<bool> visible{};
};

enum class LedMode { mIndicator, mButton };

// An LED indicator. Every LED also has its lamp left of an empty caption, no flashing and no
// group; the rows store those the same way for all, so they have no field here.
struct LedRow {
    WidgetId name;
    int left, top, width, height;
    std::optional<Cursor> cursor{};
    std::optional<const char*> hint{};
    std::optional<bool> showHint{};
    std::optional<TColor> ledColorOn{};
    std::optional<TColor> ledColorOff{};
    std::optional<int> ledWidth{};
    std::optional<int> ledHeight{};
    int spacing;
    bool checked;
    int statusInt;
    LedMode mode;
    Handler onClick = nullptr;
    Handler onMouseDown = nullptr;
    Handler onMouseUp = nullptr;
};

// A label. Without a colour it shows the window's colour, without a font the window's font.
struct LabelRow {
    WidgetId name;
    int left, top, width, height;
    std::optional<bool> autoSize{};
    const char* caption;
    std::optional<TColor> color{};
    std::optional<FontSpec> font{};
};

// A slider. Both sliders are vertical, with a tick for every position on the right of the
// channel and no selection; the slider kind is made so, and the rows store nothing of it.
struct SliderRow {
    WidgetId name;
    int left, top, width, height;
    int max;
    std::optional<int> min{};
    int position;
    int tabOrder;
    Handler onChange;
};

// A timer. It has no place on screen and counts from the moment its handler is connected.
struct TimerRow {
    WidgetId name;
    std::uint32_t interval; // milliseconds
    Handler onTimer;
};

} // namespace aeris
