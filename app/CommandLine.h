// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace aeris {

// What the program was asked to do. With no arguments it shows its window as always; with
// --room the simulated home drives it too, and with --export it writes the day and shows nothing.
struct CommandLine {
    bool room = false;
    std::optional<std::string> exportFile;
    int timeLapse = 360;
    std::string scenario = "day";
};

// Nothing when the arguments are not one of the forms of kUsage.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv);

extern const char* const kUsage;

// Runs the three days with no display and writes the CSV; the exit status.
int exportDay(const CommandLine& command);

} // namespace aeris
