// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "support/GuiTestApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace aeris::test {

int runGuiTests(int argc, char** argv) {
    // An unset or empty variable falls back to offscreen. QT_QPA_PLATFORM must be set before
    // QApplication exists, because the platform is chosen then.
    const QByteArray platform = qgetenv("AERIS_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    // QApplication may take its own arguments out of argc/argv before googletest parses them.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace aeris::test
