// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/Form1.h"

#include "artwork/ArtworkFiles.h"
#include "artwork/PicturePrefetch.h"
#include "widgets/TabCycle.h"
#include "window/Accessibility.h"
#include "window/ApplySettings.h"
#include "window/ErrorReport.h"
#include "window/FanStack.h"
#include "window/StandInFonts.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/PictureBox.h"
#include "window/kinds/SystemColours.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"

#include <QEvent>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

namespace aeris {

namespace {

// The area that scrolls: everything the layout places lies on it. Its minimum size is the
// extent of the widgets, so the scroll area shows scroll bars exactly when the client area is
// smaller than that.
QSize scrollRange() {
    QSize range(0, 0);
    for (const ComponentRow& row : layoutTable()) {
        if (const std::optional<Place> place = row.place())
            range = range.expandedTo(QSize(place->left + place->width, place->top + place->height));
    }
    return range;
}

QString componentName(WidgetId id) {
    const std::string_view name = nameOf(id);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QStringList picturesOfLayout() {
    QStringList paths;
    for (const ComponentRow& row : layoutTable()) {
        if (const auto* picture = row.as<PictureRow>())
            paths.append(picturePath(picture->picture));
    }
    return paths;
}

std::vector<FontSpec> fontsOfLayout() {
    std::vector<FontSpec> fonts;
    for (const ComponentRow& row : layoutTable()) {
        if (const auto* label = row.as<LabelRow>(); label && label->font)
            fonts.push_back(*label->font);
    }
    fonts.push_back(formRow().font);
    return fonts;
}

} // namespace

TForm1::TForm1(const QString& taskBarTitle, QWidget* parent) : QWidget(parent), m_taskBarTitle(taskBarTitle) {
    // Decoding the photo and setting up the fonts are the two longest steps before the window
    // can show, and they need nothing from each other: the pictures decode on a worker thread
    // while this one sets up the fonts.
    PicturePrefetch pictures(picturesOfLayout(), devicePixelRatio());
    registerStandInFonts();
    loadStandInFonts(fontsOfLayout());
    const FormRow& form = formRow();
    setWindowTitle(QString::fromUtf8(form.caption));
    setWindowIconText(m_taskBarTitle);
    setWindowIcon(QIcon(QString::fromLatin1(kIconPath)));
    setFont(standInFont(form.font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, resolveColour(form.color));
    palette.setColor(QPalette::WindowText, resolveColour(form.font.color));
    setPalette(palette);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("Form1"));
    m_client->setMinimumSize(scrollRange());
    m_client->setAutoFillBackground(true);
    m_scroll->setWidget(m_client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);

    build(pictures);
    stackFanFrames(*this);
    try {
        (m_simulation.*form.onCreate)();
    } catch (const std::exception& e) {
        showHandlerError(nullptr, m_taskBarTitle, QString::fromUtf8(e.what()));
    }
    describeForScreenReaders(*this);
}

TForm1::~TForm1() = default;

void TForm1::build(PicturePrefetch& pictures) {
    for (const ComponentRow& row : layoutTable()) {
        row.visit(Overloaded{
            [&](const PictureRow& picture) { add(picture, pictures); },
            [&](const auto& other) { add(other); },
        });
    }
    slider(nextInTabCycle(std::nullopt, false))->setFocus(Qt::ActiveWindowFocusReason);

    for (QObject* component : m_components) {
        if (auto* label = qobject_cast<TextLabel*>(component))
            label->adjustToCaption();
    }

    // The photo lies directly on the window and is a few columns narrower than its widget.
    // Painting that strip in the window colour itself makes it opaque, so Qt never fills the
    // window beneath the whole photo first.
    picture(WidgetId::Image1)->setBackdrop(resolveColour(formRow().color));
}

template <typename Widget> Widget* TForm1::place(WidgetId name) {
    auto* widget = new Widget(m_client);
    widget->setObjectName(componentName(name));
    widget->raise();
    widget->show();
    m_components[indexOf(name)] = widget;
    return widget;
}

void TForm1::add(const PictureRow& row, PicturePrefetch& pictures) {
    apply(row, *place<PictureBox>(row.name), pictures);
}

// Each event goes to exactly one handler, one at a time through the event loop. A component's
// events are connected after its settings, so that loading the layout raises none of them.
void TForm1::add(const LedRow& row) {
    auto* led = place<LedIndicator>(row.name);
    apply(row, *led);
    if (row.onClick)
        connect(led, &LedIndicator::clicked, this, [this, h = row.onClick] { deliver(h); });
    if (row.onMouseDown)
        connect(led, &LedIndicator::mouseDown, this, [this, h = row.onMouseDown] { deliver(h); });
    if (row.onMouseUp)
        connect(led, &LedIndicator::mouseUp, this, [this, h = row.onMouseUp] { deliver(h); });
}

void TForm1::add(const LabelRow& row) {
    // A label without a colour or font of its own takes the window's.
    auto* label = place<TextLabel>(row.name);
    const FormRow& form = formRow();
    label->setColor(form.color);
    label->setLabelFont(standInFont(form.font));
    label->setFontColor(form.font.color);
    apply(row, *label);
}

void TForm1::add(const SliderRow& row) {
    auto* slider = place<TrackBar>(row.name);
    apply(row, *slider);
    connect(slider, &TrackBar::changeReported, this, [this, h = row.onChange] { deliver(h); });
}

void TForm1::add(const TimerRow& row) {
    auto* timer = new IntervalTimer(this);
    timer->setObjectName(componentName(row.name));
    m_components[indexOf(row.name)] = timer;
    apply(row, *timer);
    // Connecting the handler starts the countdown.
    timer->setOnTimer([this, h = row.onTimer] { deliver(h); });
}

// An error that escapes a handler ends that handler; it is shown and the program goes on. The
// box opens once the event that ran the handler has been delivered: Qt holds a timer's next tick
// back while its previous tick is still being delivered, and both timers must go on ticking while
// the box is open.
void TForm1::deliver(Handler handler) {
    try {
        (m_simulation.*handler)();
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        QMetaObject::invokeMethod(
            this, [this, message] { showHandlerError(this, m_taskBarTitle, message); }, Qt::QueuedConnection);
    }
}

/*********************
 *  WIDGET OPERATIONS
 *********************/

void FormWidgets::setCaption(WidgetId id, std::string_view utf8Text) {
    m_form.label(id)->setCaption(QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
}

void FormWidgets::setFontColor(WidgetId id, TColor c) {
    m_form.label(id)->setFontColor(c);
}
void FormWidgets::setLedColorOn(WidgetId id, TColor c) {
    m_form.led(id)->setColorOn(c);
}
void FormWidgets::setLedColorOff(WidgetId id, TColor c) {
    m_form.led(id)->setColorOff(c);
}
void FormWidgets::setChecked(WidgetId id, bool checked) {
    m_form.led(id)->setChecked(checked);
}
void FormWidgets::setVisible(WidgetId id, bool visible) {
    m_form.picture(id)->setShown(visible);
}
void FormWidgets::setInterval(WidgetId id, std::uint32_t ms) {
    m_form.timer(id)->setInterval(ms);
}
int FormWidgets::position(WidgetId id) {
    return m_form.slider(id)->position();
}

LedIndicator* TForm1::led(WidgetId id) const {
    return qobject_cast<LedIndicator*>(component(id));
}
TextLabel* TForm1::label(WidgetId id) const {
    return qobject_cast<TextLabel*>(component(id));
}
PictureBox* TForm1::picture(WidgetId id) const {
    return qobject_cast<PictureBox*>(component(id));
}
TrackBar* TForm1::slider(WidgetId id) const {
    return qobject_cast<TrackBar*>(component(id));
}
IntervalTimer* TForm1::timer(WidgetId id) const {
    return qobject_cast<IntervalTimer*>(component(id));
}

/*********************
 *  PLACEMENT
 *********************/

void TForm1::showAtStoredPlace() {
    const FormRow& form = formRow();
    // Until the window manager has framed the window its frame is unknown: start with the whole
    // stored size as the client size and take the frame off once it is known, so the window
    // never grows after it is mapped.
    move(form.left, form.top);
    resize(form.width, form.height);
    show();
}

// Only the sliders take the focus; Tab and Shift+Tab move it round them in their tab order.
// The window's focus widget, not hasFocus(): a Tab can reach the window while it is not the
// active one, and then no widget "has" the focus.
bool TForm1::focusNextPrevChild(bool next) {
    std::optional<WidgetId> current;
    for (const WidgetId id : tabCycle()) {
        if (focusWidget() == slider(id))
            current = id;
    }
    slider(nextInTabCycle(current, !next))->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TForm1::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    if (!m_frameFitted &&
        (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
        fitFrameToStoredSize();
    return handled;
}

void TForm1::fitFrameToStoredSize() {
    if (!isVisible() || isMaximized() || isMinimized() || isFullScreen())
        return;
    const QRect frame = frameGeometry();
    if (frame == geometry())
        return; // not framed (yet)
    m_frameFitted = true;
    const FormRow& form = formRow();
    const QSize frameExtra = frame.size() - size();
    const QSize client(form.width - frameExtra.width(), form.height - frameExtra.height());
    if (client != size())
        resize(client);
    if (frame.topLeft() != QPoint(form.left, form.top))
        move(form.left, form.top);
}

} // namespace aeris
