// Copyright 2026 The Aeris400 demo authors
// SPDX-License-Identifier: MIT

// Writes the page's types of the layout rows (web/page/Rows.ts) from the C++ rows, with the same
// fields in the same order, required where the C++ row requires them. The page's build runs it
// with --check and fails while Rows.ts differs, so that a field added to a row reaches the page's
// types, and the page's setter tables, which must name every field, fail until they take it up.
//
//   aeris_row_types --check web/page/Rows.ts    fails with a note when the file differs
//   aeris_row_types --write web/page/Rows.ts    renews it

#include "layout/LayoutTable.h"
#include "web/bridge/LedSettings.h"
#include "web/bridge/PageRows.h"
#include "widgets/RowSettings.h"
#include "widgets/StandInFonts.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace aeris {
namespace {

template <std::size_t N> std::string unionOf(const std::array<std::string_view, N>& names) {
    std::string type;
    for (const std::string_view name : names)
        type += (type.empty() ? "\"" : " | \"") + std::string(name) + "\"";
    return type;
}

// TColor is a plain integer in C++; the settings that hold one are the ones named for a colour.
template <typename T> std::string typeOf(std::string_view setting) {
    if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, TColor>)
        return setting.find("olor") != std::string_view::npos ? "TColor" : "number";
    else if constexpr (std::is_arithmetic_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, const char*>)
        return "string";
    else if constexpr (std::is_same_v<T, Cursor>)
        return unionOf(kCursorNames);
    else if constexpr (std::is_same_v<T, LedMode>)
        return unionOf(kLedModeNames);
    else if constexpr (std::is_same_v<T, FontSpec>)
        return "StandInFont";
    else
        static_assert(sizeof(T) == 0, "a setting of a type that the page does not know yet");
}

// One line per setting, "name: type;" or "name?: type;" for one that only some rows store.
struct ToFields {
    std::ostream& out;
    template <SettingName N, typename T> void operator()(Setting<N> s, const std::optional<T>&) {
        out << "  " << s.name << "?: " << typeOf<T>(s.name) << ";\n";
    }
    template <SettingName N, typename T> void operator()(Setting<N> s, const T&) {
        out << "  " << s.name << ": " << typeOf<T>(s.name) << ";\n";
    }
};

// The first row of a kind: every kind has its settings and their types, whichever row shows them.
template <typename Row> const Row& anyRow() {
    for (const ComponentRow& row : layoutTable()) {
        if (const Row* found = row.as<Row>())
            return *found;
    }
    std::cerr << "the layout has no row of kind " << kKindName<Row> << '\n';
    std::exit(1);
}

template <typename Row> void writeKind(std::ostream& out) {
    const std::string kind = kKindName<Row>;
    const bool placed = requires(const Row& row) {
        row.left;
    };
    out << "\nexport interface " << kind << "Settings {\n";
    forEachSetting(anyRow<Row>(), ToFields{out});
    out << "}\n\nexport interface " << kind << "Row extends " << (placed ? "Place, " : "") << kind
        << "Settings {\n  kind: \"" << kind << "\";\n  name: string;\n}\n";
}

std::string rowTypes() {
    std::ostringstream out;
    out << "// Copyright 2026 The Aeris400 demo authors\n"
           "// SPDX-License-Identifier: MIT\n"
           "//\n"
           "// Made from the C++ layout rows by web/tools/RowTypes.cpp; do not edit. The page's build\n"
           "// fails while this file differs from what the rows make (the build says how to renew it).\n"
           "// A component's object has its kind, name and place, then its settings in their stored\n"
           "// order, which is the order in which the page applies them; a setting that a row does\n"
           "// not store is absent.\n"
           "\n"
           "// A colour as the layout stores it: RGB as 0x00BBGGRR, or a system colour (top byte 0x80).\n"
           "export type TColor = number;\n"
           "\n"
           "// A built-in font standing in for a stored one at the same pixel height.\n"
           "export interface StandInFont {\n"
           "  face: "
        << unionOf(kStandInFaceNames)
        << ";\n"
           "  pixelSize: number;\n"
           "  bold: boolean;\n"
           "  color: TColor;\n"
           "}\n"
           "\n"
           "export interface FormRow {\n";
    forEachSetting(formRow(), ToFields{out});
    out << "}\n"
           "\n"
           "// Where a widget lies in the client area.\n"
           "export interface Place {\n"
           "  left: number;\n"
           "  top: number;\n"
           "  width: number;\n"
           "  height: number;\n"
           "}\n";
    writeKind<PictureRow>(out);
    writeKind<LedRow>(out);
    writeKind<LabelRow>(out);
    writeKind<SliderRow>(out);
    writeKind<TimerRow>(out);
    out << "\nexport type ComponentRow = PictureRow | LedRow | LabelRow | SliderRow | TimerRow;\n"
           "\n"
           "// The LED indicator's settings by the numbers with which the page reads and writes them in the "
           "core.\n"
           "export enum LedSetting {\n";
    for (std::size_t i = 0; i < kLedSettingNames.size(); ++i)
        out << "  " << kLedSettingNames[i] << " = " << i << ",\n";
    out << "}\n";
    return out.str();
}

} // namespace
} // namespace aeris

int main(int argc, char** argv) {
    const std::string_view mode = argc == 3 ? argv[1] : "";
    if (mode != "--check" && mode != "--write") {
        std::cerr << "usage: " << argv[0] << " --check|--write ROWS_TS\n";
        return 2;
    }
    const std::string made = aeris::rowTypes();
    if (mode == "--write") {
        std::ofstream out(argv[2], std::ios::binary);
        out << made;
        return out ? 0 : 1;
    }
    std::ifstream in(argv[2], std::ios::binary);
    const std::string present((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (present == made)
        return 0;
    std::cerr << argv[2] << " no longer matches the layout rows; renew it with\n  " << argv[0] << " --write "
              << argv[2] << "\nand let the page take up what changed.\n";
    return 1;
}
