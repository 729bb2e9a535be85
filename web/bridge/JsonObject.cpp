// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT
#include "web/bridge/JsonObject.h"

#include "simulation/Decimal.h"

namespace aeris {

void JsonObject::add(std::string_view name, std::string_view text) {
    key(name);
    quoted(text);
}

void JsonObject::add(std::string_view name, std::int64_t number) {
    key(name);
    m_text += decimal(number);
}

void JsonObject::add(std::string_view name, bool flag) {
    key(name);
    m_text += flag ? "true" : "false";
}

// The nested text is appended as it stands, with no escaping, so it must already be a whole JSON
// value.
void JsonObject::addObject(std::string_view name, const std::string& json) {
    key(name);
    m_text += json;
}

void JsonObject::addArray(std::string_view name, std::span<const std::string> texts) {
    key(name);
    // Each text is quoted with the same escaping as the keys; an empty span writes [].
    m_text += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            m_text += ',';
        quoted(texts[i]);
    }
    m_text += ']';
}

void JsonObject::addArray(std::string_view name, std::span<const int> numbers) {
    key(name);
    m_text += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            m_text += ',';
        m_text += decimal(numbers[i]);
    }
    m_text += ']';
}

void JsonObject::key(std::string_view name) {
    // m_text starts as "{", so a size above one means a field is already written and needs a comma
    // before this key; the first field gets none.
    if (m_text.size() > 1)
        m_text += ',';
    quoted(name);
    m_text += ':';
}

// UTF-8 passes through unchanged; quotes, backslashes and control characters are escaped.
void JsonObject::quoted(std::string_view text) {
    m_text += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            m_text += "\\u00";
            m_text += kHex[(c >> 4) & 0xF];
            m_text += kHex[c & 0xF];
        } else {
            m_text += c;
        }
    }
    m_text += '"';
}

} // namespace aeris
