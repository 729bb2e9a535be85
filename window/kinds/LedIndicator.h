// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "simulation/Colour.h"
#include "widgets/LedIndicatorModel.h"

#include <QWidget>
#include <cstdint>

namespace aeris {

class HintTip;

// A round lamp, flush with the left edge and centred vertically, that is lit in its on-colour
// while checked. It paints no background. In button mode a left press lights it and the
// release puts it out again. It never takes the keyboard focus.
class LedIndicator : public QWidget, private LedIndicatorModel::Listener {
    Q_OBJECT
public:
    using Mode = LedIndicatorModel::Mode;

    explicit LedIndicator(QWidget* parent = nullptr);

    TColor colorOn() const { return m_model.colorOn(); }
    void setColorOn(TColor colour);
    TColor colorOff() const { return m_model.colorOff(); }
    void setColorOff(TColor colour);
    int lampWidth() const { return m_model.lampWidth(); }
    void setLampWidth(int pixels); // 4..80
    int lampHeight() const { return m_model.lampHeight(); }
    void setLampHeight(int pixels); // 4..80
    int spacing() const { return m_model.spacing(); }
    void setSpacing(int pixels) { m_model.setSpacing(pixels); }

    bool isChecked() const { return m_model.isChecked(); }
    void setChecked(bool checked) { m_model.setChecked(checked); }
    // Checked mirrors bit statusBit() of statusInt(), both ways.
    std::int32_t statusInt() const { return m_model.statusInt(); }
    void setStatusInt(std::int32_t status) { m_model.setStatusInt(status); }
    int statusBit() const { return m_model.statusBit(); }
    void setStatusBit(int bit) { m_model.setStatusBit(bit); }

    Mode mode() const { return m_model.mode(); }
    void setMode(Mode mode) { m_model.setMode(mode); }

    // The tool-tip text, shown only while showHint() is true.
    QString hint() const;
    void setHint(const QString& text);
    bool showHint() const;
    void setShowHint(bool show);

    // The lamp's bounding square in widget coordinates.
    QRect lampRect() const;

    // A left click from code (a screen reader's press, a benchmark, a test): the same steps as
    // a real one, with the lamp lit from the press to the release. Nothing while the left
    // button is held on the LED.
    void click();

signals:
    void mouseDown(); // any button pressed on it
    void clicked();   // a single left press released over it
    void mouseUp();   // a button release that reaches it

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void checkedChanged(bool checked) override;
    void report(LedIndicatorModel::Report report) override;
    void updateIf(bool changed);

    LedIndicatorModel m_model{*this};
    HintTip* m_hintTip;
};

} // namespace aeris
