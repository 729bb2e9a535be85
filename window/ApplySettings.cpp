// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/ApplySettings.h"

#include "artwork/ArtworkFiles.h"
#include "artwork/PicturePrefetch.h"
#include "widgets/RowSettings.h"
#include "window/StandInFonts.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/PictureBox.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"

namespace aeris {

// forEachSetting hands the settings over in their stored order; each kind below takes every one
// of them in an overload of its own, with its run-time setter. A setting without an overload here
// does not compile. The tab order is handed over too but is the form's, which orders the focus.

namespace {

struct ToPicture {
    PictureBox& picture;
    PicturePrefetch& pictures;
    void operator()(Setting<"picture">, const char* file) const {
        // Holds references only, so it must not outlive the apply call that builds it; the picture
        // setting takes the decoded image from the prefetch by the same picturePath form under
        // which the form's prefetch list is built.
        picture.setPicture(pictures.take(picturePath(file)));
    }
    void operator()(Setting<"visible">, bool visible) const { picture.setShown(visible); }
};

struct ToLed {
    LedIndicator& led;
    // Only crHandPoint gives the pointing hand; every other stored cursor falls back to the plain
    // arrow.
    void operator()(Setting<"cursor">, Cursor cursor) const {
        led.setCursor(cursor == Cursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    void operator()(Setting<"hint">, const char* hint) const { led.setHint(QString::fromUtf8(hint)); }
    void operator()(Setting<"showHint">, bool show) const { led.setShowHint(show); }
    void operator()(Setting<"ledColorOn">, TColor colour) const { led.setColorOn(colour); }
    void operator()(Setting<"ledColorOff">, TColor colour) const { led.setColorOff(colour); }
    void operator()(Setting<"ledWidth">, int pixels) const { led.setLampWidth(pixels); }
    void operator()(Setting<"ledHeight">, int pixels) const { led.setLampHeight(pixels); }
    void operator()(Setting<"spacing">, int pixels) const { led.setSpacing(pixels); }
    void operator()(Setting<"checked">, bool checked) const { led.setChecked(checked); }
    void operator()(Setting<"statusInt">, int status) const { led.setStatusInt(status); }
    // mButton maps to a clickable button mode, and any other stored mode becomes an indicator.
    void operator()(Setting<"mode">, LedMode mode) const {
        led.setMode(mode == LedMode::mButton ? LedIndicator::Mode::Button : LedIndicator::Mode::Indicator);
    }
};

struct ToLabel {
    TextLabel& label;
    void operator()(Setting<"autoSize">, bool autoSize) const { label.setAutoSize(autoSize); }
    void operator()(Setting<"caption">, const char* caption) const {
        label.setCaption(QString::fromUtf8(caption));
    }
    void operator()(Setting<"color">, TColor colour) const { label.setColor(colour); }
    void operator()(Setting<"font">, const FontSpec& font) const {
        label.setLabelFont(standInFont(font));
        label.setFontColor(font.color);
    }
};

struct ToSlider {
    TrackBar& slider;
    void operator()(Setting<"max">, int max) const { slider.setMax(max); }
    void operator()(Setting<"min">, int min) const { slider.setMin(min); }
    void operator()(Setting<"position">, int position) const { slider.setPosition(position); }
    // Accepted and dropped, so a slider row with a tab order still compiles.
    void operator()(Setting<"tabOrder">, int) const {}
};

struct ToTimer {
    IntervalTimer& timer;
    // The interval passes through unchanged, in milliseconds.
    void operator()(Setting<"interval">, std::uint32_t milliseconds) const {
        timer.setInterval(milliseconds);
    }
};

} // namespace

// Geometry goes on before the settings, so a setting that depends on the widget's size already
// sees the stored one; each of the widget kinds below follows the same order.
void apply(const PictureRow& row, PictureBox& picture, PicturePrefetch& pictures) {
    picture.setGeometry(row.left, row.top, row.width, row.height);
    forEachSetting(row, StoredOnly{ToPicture{picture, pictures}});
}

void apply(const LedRow& row, LedIndicator& led) {
    led.setGeometry(row.left, row.top, row.width, row.height);
    forEachSetting(row, StoredOnly{ToLed{led}});
}

void apply(const LabelRow& row, TextLabel& label) {
    label.setGeometry(row.left, row.top, row.width, row.height);
    forEachSetting(row, StoredOnly{ToLabel{label}});
}

void apply(const SliderRow& row, TrackBar& slider) {
    slider.setGeometry(row.left, row.top, row.width, row.height);
    forEachSetting(row, StoredOnly{ToSlider{slider}});
}

// A timer has no place on the window, so it takes no geometry, only its settings.
void apply(const TimerRow& row, IntervalTimer& timer) {
    forEachSetting(row, StoredOnly{ToTimer{timer}});
}

} // namespace aeris
