// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "room/AtomicFile.h"
#include "room/DayRun.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace aeris {

const char* const kUsage =
    "usage: aeris400 [--room [--export FILE] [--speed 60..1440] [--scenario day|steady:1..8]]";

namespace {

// Accepts only a whole decimal number in the time-lapse range: from_chars rejects empty text, a
// sign or leading space, and the end check rejects trailing text such as "360x".
std::optional<int> timeLapseNamed(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < room::kSlowestTimeLapse ||
        value > room::kFastestTimeLapse)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv) {
    CommandLine command;
    bool speedGiven = false;
    bool scenarioGiven = false;
    // Each option may appear only once: a repeat fails its guard, falls to the final else and
    // rejects the whole line. Any unknown word is rejected the same way.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last fails here, so a bare "--speed" at the end
        // is rejected.
        const bool hasValue = i + 1 < argc;
        if (arg == "--room" && !command.room) {
            command.room = true;
        } else if (arg == "--export" && hasValue && !command.exportFile && *argv[i + 1] != '\0' &&
                   !std::string_view(argv[i + 1]).starts_with("--")) {
            command.exportFile = argv[++i];
        } else if (arg == "--speed" && hasValue && !speedGiven) {
            const std::optional<int> value = timeLapseNamed(argv[++i]);
            if (!value)
                return std::nullopt;
            command.timeLapse = *value;
            speedGiven = true;
        } else if (arg == "--scenario" && hasValue && !scenarioGiven) {
            command.scenario = argv[++i];
            // The name is checked here, so exportDay and runProgram can dereference scenarioNamed
            // without a check.
            if (!room::scenarioNamed(command.scenario))
                return std::nullopt;
            scenarioGiven = true;
        } else {
            return std::nullopt;
        }
    }
    // The other options only say how the room runs.
    if (!command.room && argc > 1)
        return std::nullopt;
    return command;
}

int exportDay(const CommandLine& command) {
    // Relies on parseCommandLine having accepted the scenario, and on the caller calling this only
    // when exportFile is set.
    const room::Scenario scenario = *room::scenarioNamed(command.scenario);
    const std::string csv = room::csvOf(room::runComparison(scenario, command.timeLapse));
    const std::string error = room::writeFileAtomically(*command.exportFile, csv);
    // An empty message from writeFileAtomically means the file was written.
    if (!error.empty()) {
        std::fprintf(stderr, "aeris400: cannot write %s: %s\n", command.exportFile->c_str(), error.c_str());
        return 1;
    }
    return 0;
}

} // namespace aeris
