// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/room/TrendWindow.h"

#include "window/Form1.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/TrackBar.h"
#include "window/room/TrendView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace aeris {

// The main window as the room drives it: its real sliders and its real button.
class TrendWindow::WindowDemo : public room::DemoPort {
public:
    explicit WindowDemo(TForm1& form) : m_form(form) {}

    void stepSlider(WidgetId slider, int position) override {
        TrackBar* trackBar = m_form.slider(slider);
        // A person dragging the thumb holds it: their hand wins until they let go.
        if (trackBar->isSliderDown())
            return;
        m_driving = true;
        trackBar->step(position);
        m_driving = false;
    }
    void clickStageButton() override { m_form.led(WidgetId::AbLED5)->click(); }
    int sliderPosition(WidgetId slider) const override { return m_form.slider(slider)->position(); }
    const SimulationState& demoState() const override { return m_form.simulation().state(); }

    // Whether a slider's report comes from the room's own step.
    bool driving() const { return m_driving; }

private:
    TForm1& m_form;
    bool m_driving{false};
};

namespace {

room::DayComparison heldRuns(const room::Scenario& scenario, int timeLapse) {
    room::DayComparison held;
    for (room::FanRule rule : {room::FanRule::Low, room::FanRule::High})
        held.rows[static_cast<std::size_t>(rule)] = room::runDay(scenario, timeLapse, rule);
    return held;
}

constexpr int kTimeLapses[] = {60, 120, 240, 360, 720, 1440};

} // namespace

TrendWindow::TrendWindow(TForm1& form, const room::Scenario& scenario, int timeLapse, QWidget* parent)
    : QWidget(parent), m_form(form), m_demo(std::make_unique<WindowDemo>(form)),
      m_held(heldRuns(scenario, timeLapse)), m_room(scenario, *m_demo), m_trend(scenario, m_held),
      m_timeLapse(timeLapse) {
    setWindowTitle(QStringLiteral("Ein Tag im Zeitraffer – ") + QString::fromStdString(scenario.title));
    // Closing the main window ends the program, whether or not the trend is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The main window keeps the activation and its slider the keyboard focus, as without the room.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    m_view = new TrendView(m_trend, m_room.rows(), this);
    m_view->setAccessibleName(QStringLiteral("Verlauf des Tages"));
    m_speed = new QComboBox(this);
    for (int lapse : kTimeLapses)
        m_speed->addItem(QStringLiteral("×%1").arg(lapse), lapse);
    if (m_speed->findData(timeLapse) < 0)
        m_speed->addItem(QStringLiteral("×%1").arg(timeLapse), timeLapse);
    m_speed->setCurrentIndex(m_speed->findData(timeLapse));
    m_pause = new QPushButton(QStringLiteral("Pause"), this);
    auto* restartButton = new QPushButton(QStringLiteral("Neu starten"), this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Zeitraffer:"), this));
    controls->addWidget(m_speed);
    controls->addWidget(m_pause);
    controls->addWidget(restartButton);
    controls->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(controls);
    column->addWidget(m_view);

    connect(m_speed, &QComboBox::currentIndexChanged, this,
            [this](int index) { setTimeLapse(m_speed->itemData(index).toInt()); });
    connect(m_pause, &QPushButton::clicked, this, [this] { setPaused(!m_paused); });
    connect(restartButton, &QPushButton::clicked, this, [this] { restart(); });
    for (WidgetId id : {WidgetId::TrackBar1, WidgetId::TrackBar2}) {
        connect(form.slider(id), &TrackBar::changeReported, this, [this, id] {
            if (!m_demo->driving())
                m_room.takeSliderValue(id);
        });
    }
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer.start(100);
}

TrendWindow::~TrendWindow() = default;

void TrendWindow::tick() {
    if (m_paused || m_room.dayOver())
        return;
    const std::size_t before = m_room.rows().size();
    m_room.advance(room::tick_ms(m_timeLapse));
    m_view->samplesAdded(before, m_room.rows().size());
}

void TrendWindow::restart() {
    m_room.restart();
    m_view->update();
}

void TrendWindow::setTimeLapse(int timeLapse) {
    m_timeLapse = timeLapse;
    const int index = m_speed->findData(timeLapse);
    if (index >= 0 && index != m_speed->currentIndex())
        m_speed->setCurrentIndex(index);
}

void TrendWindow::setPaused(bool paused) {
    m_paused = paused;
    m_pause->setText(paused ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
}

void TrendWindow::showBesideMain() {
    // Beside the main window where the screen has room for the trend at two thirds of its size or
    // more, else below it; failing both, in the screen's bottom right corner at two thirds.
    const QRect main = m_form.frameGeometry();
    const QRect screen = m_form.screen() ? m_form.screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QSize full = sizeHint();
    constexpr int kFrame = 32; // title bar and borders of a usual window manager
    const QRect right(main.right() + 8, main.top(), screen.right() - main.right() - 8,
                      screen.bottom() - main.top());
    const QRect below(main.left(), main.bottom() + 8, screen.right() - main.left(),
                      screen.bottom() - main.bottom() - 8);
    auto fit = [&](const QRect& room) {
        return std::min(
            {1.0, double(room.width()) / full.width(), double(room.height() - kFrame) / full.height()});
    };
    double k = fit(right);
    QPoint at = right.topLeft();
    if (fit(below) > k) {
        k = fit(below);
        at = below.topLeft();
    }
    if (k < 2.0 / 3.0) {
        k = 2.0 / 3.0;
        at =
            QPoint(screen.right() - int(full.width() * k), screen.bottom() - int(full.height() * k) - kFrame);
    }
    resize((QSizeF(full) * k).toSize());
    move(at);
    show();
}

} // namespace aeris
