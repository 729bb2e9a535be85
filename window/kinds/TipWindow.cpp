// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/kinds/TipWindow.h"

#include "widgets/HintTipModel.h"
#include "window/kinds/SystemColours.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

namespace aeris {

// Qt::ToolTip makes this a top-level tip window even though it has a parent.
// BypassGraphicsProxyWidget keeps it a real window when the owner sits inside a graphics proxy.
TipWindow::TipWindow(QWidget* owner) : QLabel(owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFont(QToolTip::font());
    // The tip colours of the window's own scheme, not those of the platform theme.
    QPalette tipColours = palette();
    // Both roles get the same colour, so the style's tip panel and the label's own painting agree
    // whichever role each one reads.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::ToolTipBase})
        tipColours.setColor(role, resolveColour(clInfoBk));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ToolTipText})
        tipColours.setColor(role, resolveColour(clWindowText));
    setPalette(tipColours);
    // Leaves room for the frame width the style draws, plus one pixel.
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setIndent(1);
}

void TipWindow::showText(const QString& text, const QPoint& pointer) {
    setText(text);
    resize(sizeHint());
    // The fallback place, used when no screen contains the pointer and QGuiApplication::screenAt
    // returns null.
    QPoint place = pointer + QPoint(0, HintTipModel::kBelowPointer);
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect room = screen->geometry();
        // The model fits the window's current size, so the resize to sizeHint above must come
        // first.
        const ScreenPoint fit = HintTipModel::place({pointer.x(), pointer.y()}, width(), height(),
                                                    {room.x(), room.y(), room.width(), room.height()});
        place = QPoint(fit.x, fit.y);
    }
    move(place);
    show();
    raise();
}

// The style draws the tip's background and frame, the label its text.
void TipWindow::paintEvent(QPaintEvent* event) {
    {
        // The painter is scoped so it ends before QLabel::paintEvent opens its own painter on the
        // same widget.
        QStylePainter painter(this);
        QStyleOptionFrame panel;
        panel.initFrom(this);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, panel);
    }
    QLabel::paintEvent(event);
}

} // namespace aeris
