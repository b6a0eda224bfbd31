/*
 * Turns live values into the fixed-width texts the LCD cells show, built in FixedText buffers
 * without allocation.
 */
#include "sim/LcdNumberFormat.h"

namespace kt7 {

namespace {

constexpr char kDegreeSign = static_cast<char>(0xB0);  // code page 1254

}  // namespace

FixedText LcdCountValue(int64_t value) {
    FixedText field = DecimalDigits(value, 5);
    // Only four of the five digits may be blanked, so zero keeps one digit: 42 gives "   42" and 0
    // gives "    0".
    BlankLeadingZeros(field, 4);
    return field;
}

FixedText LcdAnalogValue(int64_t value, int32_t lcdFormat) {
    const bool negative = value < 0;
    const int64_t magnitude = negative ? -value : value;
    FixedText digits;
    // The sign is taken off first and put back after the point is placed: (-123, 2) makes "123",
    // then "1.23", then "-1.23".
    if (lcdFormat == 1)
        digits = Inserted(DecimalDigits(magnitude, 2), DecimalDigits(magnitude, 2).length - 1, '.');
    else if (lcdFormat == 2)
        digits = Inserted(DecimalDigits(magnitude, 3), DecimalDigits(magnitude, 3).length - 2, '.');
    else
        digits = DecimalDigits(magnitude, 1);
    FixedText signedText;
    if (negative) signedText.Append('-');
    for (int i = 0; i < digits.length; ++i) signedText.Append(digits.text[i]);
    return PaddedLeft(signedText, 5);
}

FixedText LcdTemperature(int64_t value) {
    FixedText field = PaddedLeft(DecimalDigits(value, 1), 3);
    field.Append(kDegreeSign);
    field.Append('C');
    return field;
}

}  // namespace kt7
