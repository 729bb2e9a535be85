// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/ErrorReport.h"

#include "widgets/ErrorText.h"

#include <QMessageBox>

namespace aeris {

// Blocks in its own event loop until the box is closed; the message first goes through
// handlerErrorText, and the box is titled with the task-bar title, not the window caption.
void showHandlerError(QWidget* parent, const QString& taskBarTitle, const QString& message) {
    const QString text = QString::fromStdString(handlerErrorText(message.toStdString()));
    QMessageBox box(QMessageBox::Critical, taskBarTitle, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("HandlerErrorBox"));
    // Application-modal, so no window of the program takes input while the box is open.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace aeris
