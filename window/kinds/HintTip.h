// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "widgets/HintTipModel.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace aeris {

class TipWindow;

// The delayed tool-tip of one widget: Qt's events turned into the tip model's input, and the
// model's state shown in a tip window.
class HintTip : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowDelayMs = static_cast<int>(HintTipModel::kShowDelayMs);
    static constexpr int kShowTimeMs = static_cast<int>(HintTipModel::kShowTimeMs);

    explicit HintTip(QWidget* target);
    ~HintTip() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isEnabled() const { return m_model.isEnabled(); }
    void setEnabled(bool enabled);

    // Hides the tip, or stops its delay, as a click would.
    void dismiss();

    // True while this tip is on screen.
    bool isShowing() const { return m_model.isShowing(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the whole application for the input that hides the tip. A filter of its own keeps
    // the widget's events, which the application filter sees too, from being handled twice.
    class InputWatch : public QObject {
    public:
        explicit InputWatch(HintTip* tip) : m_tip(tip) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        HintTip* m_tip;
    };

    void applicationEvent(QEvent::Type type);
    void follow();
    void watchApplication(bool watch);

    QWidget* m_target;
    QPointer<TipWindow> m_window;
    QString m_text;
    HintTipModel m_model;
    bool m_watchingApplication{false};
    QTimer m_clock; // fires when the model's next step falls due
    InputWatch m_inputWatch{this};
};

} // namespace aeris
