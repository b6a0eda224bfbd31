#include "sim/LcdNumberFormat.h"

#include "model/TimerRecords.h"

namespace kt7 {

namespace {

constexpr char kDegreeSign = static_cast<char>(0xB0);  // code page 1254

void Append(LcdField& field, char c) {
    if (field.length < static_cast<int>(sizeof(field.text))) field.text[field.length++] = c;
}

// Decimal digits of |value|, left-padded with zeros to `width`; a minus sign in front when negative.
LcdField Digits(int64_t value, int width) {
    char reversed[24];
    int n = 0;
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        reversed[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && n < 20);
    while (n < width) reversed[n++] = '0';
    LcdField field;
    if (negative) Append(field, '-');
    while (n > 0) Append(field, reversed[--n]);
    return field;
}

LcdField Insert(const LcdField& field, int position, char separator) {
    LcdField out;
    for (int i = 0; i < field.length; ++i) {
        if (i == position) Append(out, separator);
        Append(out, field.text[i]);
    }
    return out;
}

// Up to `count` leading zeros become blanks.
void BlankLeadingZeros(LcdField& field, int count) {
    for (int i = 0; i < count && i < field.length && field.text[i] == '0'; ++i) field.text[i] = ' ';
}

LcdField PadLeft(const LcdField& field, int width) {
    LcdField out;
    for (int i = field.length; i < width; ++i) Append(out, ' ');
    for (int i = 0; i < field.length; ++i) Append(out, field.text[i]);
    return out;
}

}  // namespace

LcdField LcdTimerValue(int32_t timeUnit, int64_t value) {
    switch (timeUnit) {
        case kUnitHundredths: {
            LcdField field = Insert(Digits(value, 4), 2, '.');
            BlankLeadingZeros(field, 1);
            return field;
        }
        case kUnitTenths: {
            LcdField field = Insert(Digits(value, 4), 3, '.');
            if (field.length > 0 && field.text[0] == '0') {
                field.text[0] = ' ';
                if (field.length > 1 && field.text[1] == '0') field.text[1] = ' ';
            }
            return field;
        }
        case kUnitMinSec:
        case kUnitHrMin: {
            const int64_t sign = value < 0 ? -1 : 1;
            const int64_t magnitude = value * sign;
            return Insert(Digits(sign * ((magnitude / 60) * 100 + magnitude % 60), 4), 2, ':');
        }
        case kUnitHours: {
            LcdField field = Digits(value, 4);
            BlankLeadingZeros(field, 3);
            return field;
        }
        default:
            return LcdCountValue(value);
    }
}

LcdField LcdCountValue(int64_t value) {
    LcdField field = Digits(value, 5);
    BlankLeadingZeros(field, 4);
    return field;
}

LcdField LcdAnalogValue(int64_t value, int32_t lcdFormat) {
    const bool negative = value < 0;
    const int64_t magnitude = negative ? -value : value;
    LcdField digits;
    if (lcdFormat == 1)
        digits = Insert(Digits(magnitude, 2), Digits(magnitude, 2).length - 1, '.');
    else if (lcdFormat == 2)
        digits = Insert(Digits(magnitude, 3), Digits(magnitude, 3).length - 2, '.');
    else
        digits = Digits(magnitude, 1);
    LcdField signedText;
    if (negative) Append(signedText, '-');
    for (int i = 0; i < digits.length; ++i) Append(signedText, digits.text[i]);
    return PadLeft(signedText, 5);
}

LcdField LcdTemperature(int64_t value) {
    LcdField field = PadLeft(Digits(value, 1), 3);
    Append(field, kDegreeSign);
    Append(field, 'C');
    return field;
}

}  // namespace kt7
