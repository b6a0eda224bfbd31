/*
 * Text and place rules shared by the screen and menu tables. Typed text has its quotes converted,
 * is checked by ReadEnteredText and is then stored. Row and column choices arrive as list indexes
 * and are stored as 1-based positions.
 */
#include "lcd/LcdFieldRules.h"

#include <algorithm>
#include <array>
#include <string>

#include "tables/EnteredText.h"

namespace kt7 {

std::string LcdTypedText(std::string_view typed) {
    std::string text;
    text.reserve(typed.size());
    for (char c : typed) {
        if (c == '"')
            text += "\xC2\xB0";  // the degree sign, UTF-8
        else
            text += c;
    }
    return text;
}

TableEdit SetLcdLine(PackedText<16>& line, std::string_view typed) {
    MessageText refusal;
    // The quote replacement runs first, so the capacity check sees a degree sign in place of each
    // quote.
    const auto text = ReadEnteredText(LcdTypedText(typed), PackedText<16>::kCapacity, &refusal);
    if (!text) return TableEdit::Refused(std::move(refusal));
    line.Set(*text);
    return TableEdit::Stored();
}

bool FitOnRow2(int32_t row, int32_t& column, size_t length) {
    constexpr int32_t kLastColumn = 16;
    // The sum is done in 64 bits so a huge column or length cannot overflow. Example: column 15
    // with 4 cells ends at 18, so the column moves to 13.
    if (row != 2 || int64_t{column} + static_cast<int64_t>(length) - 1 <= kLastColumn) return false;
    column = kLastColumn + 1 - static_cast<int32_t>(length);
    return true;
}

std::span<const BilingualText> NumberItems(int count) {
    static const auto items = [] {
        // Static so that the c_str pointers held by the items stay valid; both languages share the
        // same digits.
        static std::array<std::string, 48> texts;
        std::array<BilingualText, 48> all;
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i] = std::to_string(i + 1);
            all[i] = {texts[i].c_str(), texts[i].c_str()};
        }
        return all;
    }();
    return std::span<const BilingualText>(items).first(static_cast<size_t>(std::clamp(count, 0, 48)));
}

TableEdit SetParameterRow(int32_t& row, int item) {
    if (item < 0 || item >= kParameterRowCount) return TableEdit::Ignored();
    // Item 0 stores row 1.
    row = item + 1;
    return TableEdit::Stored();
}

TableEdit SetParameterColumn(int32_t& column, int item) {
    if (item < 0 || item >= kParameterColumnCount) return TableEdit::Ignored();
    column = item + 1;
    return TableEdit::Stored();
}

}  // namespace kt7
