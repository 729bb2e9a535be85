// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "room/DayRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace aeris {
namespace {

namespace fs = std::filesystem;

// Puts the program name in front as argv[0], so each test lists only its options; the count and
// the array come from the same vector.
std::optional<CommandLine> parse(std::vector<const char*> args) {
    args.insert(args.begin(), "aeris400");
    return parseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, takes_the_room_and_its_export_in_any_order) {
    // A call with no options must still parse (it is dereferenced unchecked) and leaves room off;
    // "--room" alone gives no export, a time lapse of 360 and the scenario "day".
    EXPECT_FALSE(parse({})->room);
    const auto window = parse({"--room"});
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->room);
    EXPECT_FALSE(window->exportFile);
    EXPECT_EQ(window->timeLapse, 360);
    EXPECT_EQ(window->scenario, "day");

    // The options are taken in any order once "--room" is among them.
    const auto full = parse({"--scenario", "steady:3", "--speed", "1440", "--room", "--export", "a.csv"});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->exportFile, "a.csv");
    EXPECT_EQ(full->timeLapse, 1440);
    EXPECT_EQ(full->scenario, "steady:3");
    EXPECT_EQ(parse({"--room", "--speed", "60"})->timeLapse, 60);
}

TEST(CommandLine, refuses_anything_else) {
    // Refused: export or speed without "--room", any option given twice, a missing or empty value,
    // a speed outside 60..1440 (59 and 1441 fail, 60 and 1440 pass), a value with a letter in it,
    // an unknown or wrongly cased scenario, a stray word, Qt-style or "=" options, and an option
    // standing where a value belongs.
    const std::vector<std::vector<const char*>> refused = {
        {"--export", "a.csv"},
        {"--speed", "360"},
        {"--room", "--room"},
        {"--room", "--export"},
        {"--room", "--export", ""},
        {"--room", "--export", "a", "--export", "b"},
        {"--room", "--speed", "59"},
        {"--room", "--speed", "1441"},
        {"--room", "--speed", "36O"},
        {"--room", "--speed", ""},
        {"--room", "--speed"},
        {"--room", "--scenario", "steady:9"},
        {"--room", "--scenario", "Day"},
        {"--room", "extra"},
        {"-platform", "offscreen"},
        {"--room=1"},
        {"--room", "--export", "--speed", "360"},
    };
    for (const auto& args : refused) {
        std::string line;
        // The joined arguments name the failing case in the test's message.
        for (const char* a : args)
            line += std::string(a) + " ";
        EXPECT_FALSE(parse(args)) << line;
    }
}

struct Outcome {
    int status;
    std::string err;
};

// The real program, with no display of any kind in its environment.
Outcome runProgram(const std::vector<std::string>& args) {
    // Named by this process's id, so test processes running side by side never share the file; it
    // is removed after each run.
    const fs::path errFile = fs::temp_directory_path() / ("aeris-cli-err-" + std::to_string(::getpid()));
    const pid_t child = ::fork();
    // In the child only: with every display variable cleared, the program must get by with none,
    // and its stderr goes to the file.
    if (child == 0) {
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        // A failed redirect or exec ends the child with 127 through _exit, so the forked copy runs
        // no exit handlers of the test process.
        if (!std::freopen(errFile.c_str(), "w", stderr))
            ::_exit(127);
        // execv takes argv[0] first and needs a null pointer after the last argument.
        std::vector<char*> argv{const_cast<char*>(AERIS400_PATH)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(AERIS400_PATH, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::ifstream in(errFile);
    std::stringstream err;
    err << in.rdbuf();
    fs::remove(errFile);
    // A normal exit gives its code; a death by signal gives 128 plus the signal, so a crash never
    // passes for status 0, 1 or 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), err.str()};
}

std::string contentOf(const fs::path& file) {
    // Read in binary so the comparison is byte for byte; a missing file reads as "".
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first, so a directory left by an earlier run with the same process id cannot add
        // files.
        dir = fs::temp_directory_path() / ("aeris-export-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> filesIn(const fs::path& folder) const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(folder))
            files.push_back(e.path().filename());
        return files;
    }
    fs::path dir;
};

// With no display at all the program writes the three runs, the same as the room computes them.
TEST_F(Export, writes_the_day_with_no_display) {
    const Outcome day = runProgram({"--room", "--export", (dir / "day.csv").string()});
    EXPECT_EQ(day.status, 0) << day.err;
    EXPECT_EQ(day.err, "");
    EXPECT_EQ(contentOf(dir / "day.csv"),
              room::csvOf(room::runComparison(room::dayAtHome(), room::kDefaultTimeLapse)));

    const Outcome steady = runProgram(
        {"--room", "--export", (dir / "s.csv").string(), "--speed", "1440", "--scenario", "steady:6"});
    EXPECT_EQ(steady.status, 0) << steady.err;
    EXPECT_EQ(contentOf(dir / "s.csv"), room::csvOf(room::runComparison(room::steady(6), 1440)));
    // Exactly the two exports, so no temporary file remains.
    EXPECT_EQ(filesIn(dir).size(), 2u);
}

TEST_F(Export, answers_a_wrong_argument_with_one_line_of_usage_and_status_2) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--room", "--export", (dir / "x.csv").string(), "--speed", "2000"},
             {"--export", (dir / "x.csv").string()},
             {"--room", "--export", (dir / "x.csv").string(), "--scenario", "steady:0"},
             {"--bogus"}}) {
        const Outcome o = runProgram(args);
        EXPECT_EQ(o.status, 2) << args[0];
        EXPECT_EQ(o.err, std::string(kUsage) + "\n");
    }
    EXPECT_TRUE(filesIn(dir).empty());
}

// A file that cannot be written: one line, status 1, and nothing left behind, neither a partial
// file nor the temporary one.
TEST_F(Export, reports_a_file_it_cannot_write_and_leaves_nothing_behind) {
    std::ofstream(dir / "plain") << "x";
    fs::create_directory(dir / "taken");
    std::ofstream(dir / "taken" / "inside") << "kept";
    // Three targets that cannot be written: a path under a plain file, one in a missing folder,
    // and an existing directory.
    for (const fs::path& target : {dir / "plain" / "day.csv", dir / "missing" / "day.csv", dir / "taken"}) {
        const Outcome o = runProgram({"--room", "--export", target.string()});
        EXPECT_EQ(o.status, 1) << target;
        // rfind from position 0 finds only a match at the start, so this checks the message's
        // prefix.
        EXPECT_EQ(o.err.rfind("aeris400: cannot write " + target.string() + ": ", 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
    // Only "plain" and "taken" remain, each unchanged.
    EXPECT_EQ(filesIn(dir).size(), 2u);
    EXPECT_EQ(filesIn(dir / "taken"), std::vector<fs::path>{"inside"});
    EXPECT_EQ(contentOf(dir / "plain"), "x");
}

} // namespace
} // namespace aeris
