// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "app/Startup.h"

#include "app/CommandLine.h"
#include "app/DisplayChoice.h"
#include "app/FontSetupInBackground.h"
#include "window/Form1.h"
#include "window/room/TrendWindow.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace aeris {

QString taskBarTitleFor(const QString& programPath) {
    QString name = programPath.mid(programPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

namespace {

// SIGINT and SIGTERM end the event loop like closing the window does: the handler only writes
// a byte, and the loop reads it and quits.
int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
}

void quitOnTerminationSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(g_signalPipe[1], &byte, 1);
        app.quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int runProgram(int argc, char** argv, const CommandLine* room) {
    const DisplayChoice display = chooseDisplay();
    if (display.problem) {
        std::fprintf(stderr, "aeris400: %s.\n", display.problem->c_str());
        return 1;
    }
    if (!display.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(display.platform));
    // Only once there is a display to show text on; it runs while the application connects.
    FontSetupInBackground fontSetup;
    QApplication app(argc, argv);
    // The application holds its own connection now, so closing the probe's resets nothing.
    if (display.xProbe != nullptr)
        xcb_disconnect(display.xProbe);
    // The desktop entry's id: the task bar's key to the entry and its icon, and on Wayland the
    // window's application id.
    QGuiApplication::setDesktopFileName(QStringLiteral(AERIS_DESKTOP_ID));
    quitOnTerminationSignals(app);
    const QString title = taskBarTitleFor(QString::fromLocal8Bit(argc > 0 ? argv[0] : "aeris400"));

    fontSetup.wait();
    TForm1 form(title);
    form.showAtStoredPlace();
    std::unique_ptr<TrendWindow> trend;
    if (room) {
        trend = std::make_unique<TrendWindow>(form, *room::scenarioNamed(room->scenario), room->timeLapse);
        trend->showBesideMain();
    }
    return app.exec();
}

} // namespace aeris
