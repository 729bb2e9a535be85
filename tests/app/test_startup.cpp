// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "app/Startup.h"

#include <gtest/gtest.h>

namespace {

// A path's last part after "/" up to its first dot, its first character kept and the rest
// lower-cased; a name that starts with a dot gives an empty title.
TEST(TaskBarTitle, is_the_program_file_name_cut_at_the_first_dot_with_the_rest_lower_cased) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"aeris400", "aeris400"},
        {"/usr/bin/aeris400", "aeris400"},
        {"./build/app/AERIS400", "Aeris400"},
        {"C:/Tools/DEMO.EXE", "Demo"},
        {"/opt/x.y/Prog.Name.bin", "Prog"},
        {"/opt/demo/.hidden", ""},
        {"A", "A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(aeris::taskBarTitleFor(QString::fromUtf8(c.path)).toStdString(), c.title) << c.path;
}

} // namespace
