#pragma once
// The text colour of a table cell, chosen by the table's rules.

namespace kt7 {

// Values that differ from the usual one are red; some tables tell kinds of values apart by colour,
// and show a value that is not in use in silver.
enum class CellColour { Black, Red, Blue, Fuchsia, Silver };

constexpr CellColour RedWhen(bool red) {
    return red ? CellColour::Red : CellColour::Black;
}

}  // namespace kt7
