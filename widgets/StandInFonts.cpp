// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "widgets/StandInFonts.h"

#include <algorithm>

namespace aeris {

StandInFont standInFor(const FontSpec& stored) {
    const bool comic = std::string_view(stored.family) == "Comic Sans MS";
    // A negative height asks for the character height without the internal leading, which is
    // what a pixel size means to both front ends; a positive one includes the leading, so a
    // little is taken off.
    const int pixels = stored.height < 0 ? -stored.height : stored.height * 4 / 5;
    return {comic ? StandInFace::Comic : StandInFace::Sans, std::max(pixels, 1),
            stored.style == FontStyle::Bold};
}

} // namespace aeris
