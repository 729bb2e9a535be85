// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace aeris {

// The text of the box that shows an error which ended a handler: the error's message followed by
// a full stop.
inline std::string handlerErrorText(std::string_view message) {
    std::string text(message);
    text += '.';
    return text;
}

} // namespace aeris
