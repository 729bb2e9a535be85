// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/TrackBarModel.h"

#include <QBasicTimer>
#include <QSlider>

namespace aeris {

// The desktop's slider: Qt's events become the model's input, and it paints the model's fills.
// It reports (changeReported) whenever the model does. QSlider's own range and value follow the
// model, for anyone who asks the style or accessibility.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    int position() const { return m_model.position(); }
    void setPosition(int position); // clamped, silent
    void setMin(int min);           // silent
    void setMax(int max);           // silent
    int lineSize() const { return m_model.lineSize(); }
    void setLineSize(int positions);
    int pageSize() const { return m_model.pageSize(); }
    void setPageSize(int positions);

    // One reported step to the target position (clamped); a screen reader's setting of the
    // value takes this way.
    void step(int target);

    // Geometry in widget coordinates, for pointing at the slider.
    QRect thumbRect() const;
    QRect channelRect() const;
    int yForPosition(int position) const { return m_model.yForPosition(position); }

signals:
    // Position is already current when this is emitted.
    void changeReported();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void followModel();
    void followRepeat();

    TrackBarModel m_model;
    QBasicTimer m_repeat; // the model's page repeat, on the desktop's clock
};

} // namespace aeris
