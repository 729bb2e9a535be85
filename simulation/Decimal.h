// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace aeris {

// A number in decimal: digits without leading zeros or grouping, a minus sign only when negative.
// std::to_string would do the same through the C library's printf, which the page then carries.
inline std::string decimal(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

} // namespace aeris
