// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace aeris::room {

// Writes the file whole or not at all: into a temporary file beside it, then renamed over it.
// On failure nothing is left behind and the reason comes back; on success the text is empty.
std::string writeFileAtomically(const std::string& path, std::string_view content);

} // namespace aeris::room
