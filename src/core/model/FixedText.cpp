/*
 * Formats numbers into FixedText with no allocation. DecimalDigits makes the signed, zero-padded
 * digits; Inserted, BlankLeadingZeros and PaddedLeft then reshape that text. Each returns a new
 * FixedText, except BlankLeadingZeros, which edits its argument in place.
 */
#include "model/FixedText.h"

namespace kt7 {

FixedText DecimalDigits(int64_t value, int width) {
    char reversed[24];
    int n = 0;
    const bool negative = value < 0;
    // The magnitude is negated in unsigned arithmetic, so INT64_MIN still works: its magnitude,
    // 9223372036854775808, does not fit in int64_t.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    // Digits come out least significant first and are read back in reverse. For value 42 and width
    // 4, the buffer holds 2,4,0,0 and the result is 0042.
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && n < 20);
    while (n < width) reversed[n++] = '0';
    FixedText digits;
    if (negative) digits.Append('-');
    while (n > 0) digits.Append(reversed[--n]);
    return digits;
}

FixedText Inserted(const FixedText& text, int position, char separator) {
    FixedText out;
    for (int i = 0; i < text.length; ++i) {
        if (i == position) out.Append(separator);
        out.Append(text.text[i]);
    }
    return out;
}

void BlankLeadingZeros(FixedText& text, int count) {
    for (int i = 0; i < count && i < text.length && text.text[i] == '0'; ++i) text.text[i] = ' ';
}

FixedText PaddedLeft(const FixedText& text, int width) {
    FixedText out;
    for (int i = text.length; i < width; ++i) out.Append(' ');
    for (int i = 0; i < text.length; ++i) out.Append(text.text[i]);
    return out;
}

}  // namespace kt7
