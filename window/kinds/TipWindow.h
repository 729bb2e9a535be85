// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace aeris {

// The small window in which a tool-tip shows its text: one line in the desktop's tip font,
// dark text on the tip's pale background with a thin frame. It never takes the focus and never
// makes itself the active window.
class TipWindow : public QLabel {
    Q_OBJECT
public:
    // Owned by owner and deleted with it, but a window of its own.
    explicit TipWindow(QWidget* owner);

    // Shows text with the window's top-left corner at the pointer's x, just below the pointer's
    // image. Where the window does not fit on the screen there, it goes to the pointer's left
    // or above it instead.
    void showText(const QString& text, const QPoint& pointer);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace aeris
