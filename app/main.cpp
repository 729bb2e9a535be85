// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/Startup.h"

#include <cstdio>

int main(int argc, char** argv) {
    const std::optional<aeris::CommandLine> command = aeris::parseCommandLine(argc, argv);
    if (!command) {
        std::fprintf(stderr, "%s\n", aeris::kUsage);
        return 2;
    }
    // The export needs no display: it returns before anything of Qt is made.
    if (command->exportFile)
        return aeris::exportDay(*command);
    return aeris::runProgram(argc, argv, command->room ? &*command : nullptr);
}
