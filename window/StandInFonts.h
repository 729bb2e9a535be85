// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include "layout/LayoutRows.h"

#include <QFont>
#include <span>

namespace aeris {

// Registers the fonts built into the program with the application object, once for its
// lifetime; later calls do nothing. Call after the application object exists.
void registerStandInFonts();

// The built-in font that stands in for the layout's family, at the same pixel height.
QFont standInFont(const FontSpec& stored);

// Sets up the glyph engines of these fonts on the calling thread now, so that the first text
// measured or drawn in them does not wait for that.
void loadStandInFonts(std::span<const FontSpec> fonts);

} // namespace aeris
