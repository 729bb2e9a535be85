// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Writes what the scripts and shell tests need of the layout as a file that a shell can source:
// the window's caption, its stored place and size, and the place of every component in client
// coordinates. The build runs it, so the scripts never spell these values themselves.

#include "layout/LayoutTable.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// In single quotes a shell takes every character as it is, except the quote itself.
std::string shellQuoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# Made by the build from the layout rows (layout/LayoutTable.cpp); do not edit.\n"
           "# The window's caption and outer frame, then each component's place in the client area.\n";
    const aeris::FormRow& form = aeris::formRow();
    out << "CAPTION=" << shellQuoted(form.caption) << '\n'
        << "FORM_LEFT=" << form.left << " FORM_TOP=" << form.top << " FORM_WIDTH=" << form.width
        << " FORM_HEIGHT=" << form.height << '\n';
    for (const aeris::ComponentRow& row : aeris::layoutTable()) {
        if (const auto place = row.place()) {
            const std::string_view name = aeris::nameOf(row.name());
            out << name << "_LEFT=" << place->left << ' ' << name << "_TOP=" << place->top << ' ' << name
                << "_WIDTH=" << place->width << ' ' << name << "_HEIGHT=" << place->height << '\n';
        }
    }
    out.close();
    if (!out) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
