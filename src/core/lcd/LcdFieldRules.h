#pragma once
// Rules shared by the screen and menu designers: typing a line of LCD text and keeping a
// parameter on line 2 within the line.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/PackedText.h"
#include "tables/TableEdit.h"

namespace kt7 {

// The LCD shows no double quote: typing one gives the degree sign at once.
std::string LcdTypedText(std::string_view typed);

// Stores a typed line (UTF-8) of at most 16 characters, double quotes as degree signs.
TableEdit SetLcdLine(PackedText<16>& line, std::string_view typed);

// A parameter on row 2 must end within the line: a column that lets `length` cells run past 16
// moves back to 17 − length. True when the column moved.
bool FitOnRow2(int32_t row, int32_t& column, size_t length);

// Items "1" … "48": parameter numbers, rows and columns are chosen from the first n of them.
std::span<const BilingualText> NumberItems(int count);
inline constexpr int kParameterRowCount = 2;
inline constexpr int kParameterColumnCount = 16;

// Stores the chosen row or column (item index, 0-based) of a parameter; refuses an index out of range.
TableEdit SetParameterRow(int32_t& row, int item);
TableEdit SetParameterColumn(int32_t& column, int item);

}  // namespace kt7
