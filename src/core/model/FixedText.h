#pragma once
// Short value texts built in a fixed buffer, so the simulator can write values every tick
// without allocating.

#include <cstdint>
#include <string>

namespace kt7 {

struct FixedText {
    char text[24];  // code page 1254 characters, not terminated
    int length = 0;

    void Append(char c) {
        if (length < static_cast<int>(sizeof(text))) text[length++] = c;
    }
    std::string Str() const { return std::string(text, static_cast<size_t>(length)); }
};

// Decimal digits of |value|, left-padded with zeros to `width`; a minus sign in front when negative.
FixedText DecimalDigits(int64_t value, int width);
// `separator` inserted before character `position`.
FixedText Inserted(const FixedText& text, int position, char separator);
// Up to `count` leading zeros become blanks.
void BlankLeadingZeros(FixedText& text, int count);
// Left-padded with blanks to `width` characters (a longer text stays whole).
FixedText PaddedLeft(const FixedText& text, int width);

}  // namespace kt7
