/*
 * Shared helpers that turn what the user typed into stored values. Numbers are read against an
 * EditMask. Text is converted from UTF-8 to one byte per character in code page 1254. List
 * captions are matched in either language without regard to case. Each reader returns an empty
 * optional on bad input, and each caller turns that into its own refusal.
 */
#include "tables/EnteredText.h"

#include <cstdio>

#include "lang/CodePage1254.h"

namespace kt7 {

namespace {

// Blanks are allowed because ReadEnteredNumber reads each blank position as a zero digit.
bool DigitsAndBlanks(std::string_view text) {
    for (char c : text)
        if (c != ' ' && (c < '0' || c > '9')) return false;
    return true;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Strips only space characters; tabs and other whitespace are kept.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "U+000A": control characters have no visible form.
std::string CodePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// A signed mask gives its first position to a minus sign or one more digit. With {4, 0, 0, true},
// "-  5" reads "  5" against four positions and gives -5, while "12345" reads against five
// positions and gives 12345.
std::optional<int64_t> ReadEnteredNumber(std::string_view text, const EditMask& mask) {
    if (mask.sign) {
        // The first position holds a minus sign or one more digit.
        const bool negative = !text.empty() && text.front() == '-';
        const auto magnitude =
            ReadEnteredNumber(text.substr(negative ? 1 : 0),
                              {mask.integerDigits + (negative ? 0 : 1), mask.fractionDigits, mask.separator});
        return magnitude && negative ? std::optional<int64_t>(-*magnitude) : magnitude;
    }
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string digits;
    const size_t at = mask.separator != 0 ? text.find(mask.separator) : std::string_view::npos;
    if (at != std::string_view::npos) {
        const std::string_view before = text.substr(0, at), after = text.substr(at + 1);
        if (before.size() > static_cast<size_t>(mask.integerDigits) ||
            after.size() > static_cast<size_t>(mask.fractionDigits))
            return std::nullopt;
        digits.assign(before);
        digits.append(after);
        // Unfilled fraction positions become blanks and read as zeros. "12.4" in {2, 2, '.'} gives
        // the digits "124 ", which read as 1240.
        digits.append(static_cast<size_t>(mask.fractionDigits) - after.size(), ' ');
    } else {
        // Without the separator the digits fill the field from the left as they stand, so in a {2,
        // 2, '.'} field "12" reads 12, which is 0.12. An empty text reads 0.
        if (text.size() > static_cast<size_t>(mask.Digits())) return std::nullopt;
        digits.assign(text);
    }
    if (!DigitsAndBlanks(digits)) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) value = value * 10 + (c == ' ' ? 0 : c - '0');
    return value;
}

std::optional<std::string> ReadEnteredText(std::string_view utf8, int capacity, MessageText* refusal) {
    std::string out;
    size_t pos = 0;
    // Each converted character is one byte, so the output size counts characters. Input beyond the
    // capacity is never decoded, so a bad character there is not refused.
    while (pos < utf8.size() && static_cast<int>(out.size()) < capacity) {
        char32_t c = 0;
        size_t length = 1;
        unsigned char byte = 0;
        const bool decoded = DecodeUtf8(utf8, pos, c, length);
        // Counts C0 controls, DEL and the C1 range as control characters.
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (!decoded || control || !CodePointToCp1254(c, byte)) {
            if (refusal != nullptr) {
                // The refusal shows the character itself when it is visible but not in the code
                // page, its U+ name when it is a control, and "?" when the bytes were not valid
                // UTF-8.
                const std::string shown = decoded && !control ? std::string(utf8.substr(pos, length))
                                          : decoded           ? CodePointName(c)
                                                              : "?";
                *refusal = MessageText::Of(MessageId::CharacterNotStorable).Add("\"" + shown + "\"");
            }
            return std::nullopt;
        }
        out += static_cast<char>(byte);
        pos += length;
    }
    return out;
}

// Items are tried in order, and the first one whose caption matches wins.
std::optional<int> ReadListItem(std::string_view text, std::span<const BilingualText> items) {
    text = Trimmed(text);
    for (size_t i = 0; i < items.size(); ++i)
        if (SameIgnoringCase(text, Trimmed(items[i].english)) ||
            SameIgnoringCase(text, Trimmed(items[i].turkish)))
            return static_cast<int>(i);
    return std::nullopt;
}

std::string ListItemText(std::span<const BilingualText> items, int32_t stored, Language language) {
    if (stored < 0 || stored >= static_cast<int32_t>(items.size())) return std::to_string(stored);
    return items[static_cast<size_t>(stored)].In(language);
}

}  // namespace kt7
