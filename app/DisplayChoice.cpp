// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "app/DisplayChoice.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace aeris {

namespace {

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Connects to the X display and keeps the connection open in keepOpen; the reason when it cannot.
std::optional<std::string> probeX(xcb_connection_t*& keepOpen) {
    const char* display = variable("DISPLAY");
    if (display == nullptr)
        return std::string("no X display is set (DISPLAY is unset or empty)");
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return "cannot open the X display \"" + std::string(display) + "\"";
    }
    keepOpen = connection;
    return std::nullopt;
}

// A compositor listens on a socket named by WAYLAND_DISPLAY, in XDG_RUNTIME_DIR unless the name
// is a path. Connecting to it is all the check needs; Qt makes its own connection.
bool socketAnswers(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answered;
}

// Qt's Wayland support comes in a package of its own that may be missing; without it Qt would
// abort on a Wayland-only session.
bool qtWaylandInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

std::optional<std::string> probeWayland() {
    const char* name = variable("WAYLAND_DISPLAY");
    if (name == nullptr)
        return std::string("no Wayland display is set (WAYLAND_DISPLAY is unset or empty)");
    std::string path = name;
    if (path.front() != '/') {
        const char* runtime = variable("XDG_RUNTIME_DIR");
        if (runtime == nullptr)
            return "cannot find the Wayland display \"" + path + "\" (XDG_RUNTIME_DIR is unset or empty)";
        path = std::string(runtime) + "/" + path;
    }
    if (!socketAnswers(path))
        return "cannot reach the Wayland display \"" + std::string(name) + "\"";
    if (!qtWaylandInstalled())
        return "Qt's Wayland platform plugin (package qt6-wayland) is not installed for the Wayland display "
               "\"" +
               std::string(name) + "\"";
    return std::nullopt;
}

bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace

DisplayChoice chooseDisplay() {
    DisplayChoice choice;
    // The user's choice stands; a window system that it names is still checked, so that a
    // missing display gives one line instead of Qt's abort.
    if (const char* asked = variable("QT_QPA_PLATFORM")) {
        if (startsWith(asked, "xcb"))
            choice.problem = probeX(choice.xProbe);
        else if (startsWith(asked, "wayland"))
            choice.problem = probeWayland();
        return choice;
    }
    const std::optional<std::string> noX = probeX(choice.xProbe);
    if (!noX) {
        choice.platform = "xcb";
        return choice;
    }
    const std::optional<std::string> noWayland = probeWayland();
    if (!noWayland) {
        choice.platform = "wayland";
        return choice;
    }
    choice.problem = *noX + ", and " + *noWayland + "; start the program inside an X or a Wayland session";
    return choice;
}

} // namespace aeris
