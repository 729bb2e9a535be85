// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "window/ApplySettings.h"

#include "artwork/ArtworkFiles.h"
#include "artwork/PicturePrefetch.h"
#include "window/StandInFonts.h"
#include "window/kinds/IntervalTimer.h"
#include "window/kinds/LedIndicator.h"
#include "window/kinds/PictureBox.h"
#include "window/kinds/TextLabel.h"
#include "window/kinds/TrackBar.h"

namespace aeris {

// Every function below first binds all fields of its row by name. A field added to a row type
// then fails to compile until its kind's function names it, so no stored setting is silently
// left unapplied. The name, the events and the tab order are bound too but belong to the form,
// which creates the component, connects its events and orders the focus.

void apply(const PictureRow& row, PictureBox& picture, PicturePrefetch& pictures) {
    const auto& [name, left, top, width, height, file, visible] = row;
    picture.setGeometry(left, top, width, height);
    picture.setPicture(pictures.take(picturePath(file)));
    if (visible)
        picture.setShown(*visible);
}

void apply(const LedRow& row, LedIndicator& led) {
    const auto& [name, left, top, width, height, cursor, hint, showHint, ledColorOn, ledColorOff, ledWidth,
                 ledHeight, spacing, checked, statusInt, mode, onClick, onMouseDown, onMouseUp] = row;
    led.setGeometry(left, top, width, height);
    if (cursor)
        led.setCursor(*cursor == Cursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (hint)
        led.setHint(QString::fromUtf8(*hint));
    if (showHint)
        led.setShowHint(*showHint);
    if (ledColorOn)
        led.setColorOn(*ledColorOn);
    if (ledColorOff)
        led.setColorOff(*ledColorOff);
    if (ledWidth)
        led.setLampWidth(*ledWidth);
    if (ledHeight)
        led.setLampHeight(*ledHeight);
    led.setSpacing(spacing);
    led.setChecked(checked);
    led.setStatusInt(statusInt);
    led.setMode(mode == LedMode::mButton ? LedIndicator::Mode::Button : LedIndicator::Mode::Indicator);
}

void apply(const LabelRow& row, TextLabel& label) {
    const auto& [name, left, top, width, height, autoSize, caption, color, font] = row;
    label.setGeometry(left, top, width, height);
    if (autoSize)
        label.setAutoSize(*autoSize);
    label.setCaption(QString::fromUtf8(caption));
    if (color)
        label.setColor(*color);
    if (font) {
        label.setLabelFont(standInFont(*font));
        label.setFontColor(font->color);
    }
}

void apply(const SliderRow& row, TrackBar& slider) {
    const auto& [name, left, top, width, height, max, min, position, tabOrder, onChange] = row;
    slider.setGeometry(left, top, width, height);
    slider.setMax(max);
    if (min)
        slider.setMin(*min);
    slider.setPosition(position);
}

void apply(const TimerRow& row, IntervalTimer& timer) {
    const auto& [name, interval, onTimer] = row;
    timer.setInterval(interval);
}

} // namespace aeris
