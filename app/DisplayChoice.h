// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace aeris {

// The window system that the program shows its window on, chosen before Qt starts:
// - the platform that QT_QPA_PLATFORM names, where the user set one;
// - else a reachable X display, also on a Wayland session (through Xwayland), because only an X
//   window opens at its stored place;
// - else a reachable Wayland compositor, as a native Wayland client;
// - else nothing, with one line that says why for both kinds of display.
struct DisplayChoice {
    // What QT_QPA_PLATFORM must say for Qt to take the chosen window system; empty where the
    // user's own setting stands.
    std::string platform;
    // The X probe's connection, open until the application has its own: closing the only client
    // of an X server makes the server reset itself, and a connection opened just after that waits
    // for the reset (tens of milliseconds).
    xcb_connection_t* xProbe{nullptr};
    // Why no window can be shown, or nothing when one can.
    std::optional<std::string> problem;
};

DisplayChoice chooseDisplay();

} // namespace aeris
