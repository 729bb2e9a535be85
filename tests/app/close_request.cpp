// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
//
// close_request WINDOW-ID: asks the window manager to close a window, the way a task bar's
// Close command does (a _NET_CLOSE_WINDOW message to the root window). Exits 0 once the X
// server has carried the request out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close_request WINDOW-ID\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "close_request: cannot open the display\n");
        xcb_disconnect(connection);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "_NET_CLOSE_WINDOW");
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // source: a pager or task bar, acting for the user
    // Wait for the server's answer before hanging up. An X server that sees a client hang up
    // may close it without reading what it sent last, so a request that was only flushed can
    // be lost (often so on a busy machine). Xlib's XCloseDisplay waits the same way; the check
    // also reports a request that the server refused.
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, screens.data->root,
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                               reinterpret_cast<const char*>(&message));
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    const bool failed = error != nullptr || xcb_connection_has_error(connection) != 0;
    if (failed)
        std::fprintf(stderr, "close_request: the X server did not take the request (error %d)\n",
                     error != nullptr ? error->error_code : 0);
    std::free(error);
    xcb_disconnect(connection);
    return failed ? 1 : 0;
}
