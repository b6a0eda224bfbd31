#pragma once
// Reading what the user typed into a table cell: masked numbers, texts for code page 1254 fields
// and list items. Shared by every table rule.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "lang/Messages.h"

namespace kt7 {

// A numeric entry field: digit positions before and after an optional literal separator
// ("99.99" is {2, 2, '.'}, "99999" is {5, 0, 0}), after a position for a sign or a digit where
// negative values are allowed ("#9999" is {4, 0, 0, true}).
struct EditMask {
    int integerDigits;
    int fractionDigits;
    char separator;  // 0: none
    bool sign = false;

    int Digits() const { return integerDigits + fractionDigits; }
};

// The digits of the field as one integer: blanks count as 0, an empty entry as 0, trailing blanks
// are dropped. A text holding the separator is placed on the mask around it ("12.4" in "99.99"
// reads 1240, "12. 4" 1204); without it the digits are read as they stand ("1204"). A signed field
// reads a leading minus ("-  5" is -5). Nothing when the text holds anything else or more digits
// than the field has positions.
std::optional<int64_t> ReadEnteredNumber(std::string_view text, const EditMask& mask);

// A typed text (UTF-8) for a code page 1254 field of `capacity` characters: cut to the capacity,
// then converted. A character the code page cannot hold, or a control character, refuses the
// text; `refusal` then names it.
std::optional<std::string> ReadEnteredText(std::string_view utf8, int capacity, MessageText* refusal);

// Equal texts when ASCII letters are compared without case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// Index of the item whose English or Turkish caption equals the text (blanks around both ignored,
// letters compared without case); nothing when no item matches.
std::optional<int> ReadListItem(std::string_view text, std::span<const BilingualText> items);
// The caption of item `stored`; the number itself when it names no item (a value from a file).
std::string ListItemText(std::span<const BilingualText> items, int32_t stored, Language language);

}  // namespace kt7
