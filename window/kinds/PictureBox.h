// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace aeris {

// Draws its picture at the picture's own size from its top-left corner, clipped and opaque.
// Where the picture is smaller than the widget, what lies beneath shows. A picture that is not
// shown paints nothing and lets the mouse through; it stays a Qt-visible child, because
// toggling Qt visibility costs X round trips on every animation tick.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    // The colour of what lies beneath, for a picture that lies directly on a plain background.
    // Where the picture does not reach, the widget then paints that colour itself, so Qt need
    // not paint the background under it first. Invalid (the default): it leaves that part alone.
    QColor backdrop() const { return m_backdrop; }
    void setBackdrop(const QColor& colour);

    // Called at once when the picture is shown or hidden, after it has asked for its repaint:
    // one observer, such as the stack of pictures it belongs to. A plain call rather than a
    // signal, because an animation step makes four of them.
    using ShownObserver = std::function<void(bool shown)>;
    void setShownObserver(ShownObserver observer) { m_shownObserver = std::move(observer); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateOpacity();

    QPixmap m_picture;
    QColor m_backdrop;
    ShownObserver m_shownObserver;
    bool m_shown{true};
};

} // namespace aeris
