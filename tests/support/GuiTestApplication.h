// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

namespace aeris::test {

// Makes the application object on Qt's offscreen platform, unless the run asks for another one
// explicitly (AERIS_TEST_PLATFORM=xcb under Xvfb), and runs every test registered. A test
// program that needs its environment set before the application exists calls this from a main()
// of its own.
int runGuiTests(int argc, char** argv);

} // namespace aeris::test
