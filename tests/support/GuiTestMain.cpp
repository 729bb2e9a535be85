// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "support/GuiTestApplication.h"

// GUI tests always run on the offscreen platform unless a test run asks for another one.
int main(int argc, char** argv) {
    return aeris::test::runGuiTests(argc, argv);
}
