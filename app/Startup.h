// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace aeris {

struct CommandLine;

// The title that stands for the program where the window caption does not (error boxes, the
// icon title): the program file's name after the last path separator, cut before its first
// '.', first character as it is and the rest in lower case.
QString taskBarTitleFor(const QString& programPath);

// The whole program: chooses the display, builds the window, runs the event loop until the
// window closes or SIGINT/SIGTERM arrives, and returns the exit status. With `room` the simulated
// home drives the window and its trend opens beside it.
int runProgram(int argc, char** argv, const CommandLine* room = nullptr);

} // namespace aeris
