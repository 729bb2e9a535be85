// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace aeris {

// Writes one flat JSON object, field by field in the order given, for handing a layout row over
// to the page. Unset optional fields are left out, so the page sees only what the row stores.
class JsonObject {
public:
    void add(std::string_view key, std::string_view text);
    void add(std::string_view key, const char* text) { add(key, std::string_view(text)); }
    void add(std::string_view key, std::int64_t number);
    void add(std::string_view key, int number) { add(key, std::int64_t{number}); }
    void add(std::string_view key, std::uint32_t number) { add(key, std::int64_t{number}); }
    void add(std::string_view key, bool flag);
    // A nested object, already written.
    void addObject(std::string_view key, const std::string& json);
    // An array of texts or of numbers.
    void addArray(std::string_view key, std::span<const std::string> texts);
    void addArray(std::string_view key, std::span<const int> numbers);

    template <typename T> void add(std::string_view key, const std::optional<T>& value) {
        if (value)
            add(key, *value);
    }

    std::string text() const { return m_text + "}"; }

private:
    void key(std::string_view name);
    void quoted(std::string_view text);

    std::string m_text{"{"};
};

} // namespace aeris
