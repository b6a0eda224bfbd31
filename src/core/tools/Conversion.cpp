/*
 * Holds the picker ranges and digit labels of the conversion calculator and turns the picker
 * positions into two analog-input readings. ConversionPickers starts from the range table's start
 * column, and Set keeps each position clamped to that table. ComputeConversion reads the shunt
 * through ShuntResistance and the two sensor values through SensorValue, then rounds the line's
 * values at 0 V and 10 V.
 */
#include "tools/Conversion.h"

#include <cmath>

namespace kt7 {

namespace {

// Each entry is {minimum, maximum, start}. S1 limited to 4 … 5 keeps the shunt within 400.0 …
// 599.9 ohms, and the sign pickers A0 and B0 have the three positions 0 … 2.
constexpr PickerRange kRanges[kConversionPickerCount] = {
    {4, 5, 5}, {0, 9, 0}, {0, 9, 0}, {0, 9, 0},  // shunt 500.0 ohms
    {0, 2, 0}, {0, 9, 1}, {0, 9, 0}, {0, 9, 0},  // 4 mA value -100
    {0, 2, 1}, {0, 9, 5}, {0, 9, 0}, {0, 9, 0},  // 20 mA value 500
};

constexpr const char* kSignDigits[] = {"-", "0", "1"};
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

constexpr long double kInputResistance = 20330.0L;

bool IsSignPicker(int picker) {
    return picker == kA0 || picker == kB0;
}

bool OutOfRange(int64_t reading) {
    return reading < kReadingMinimum || reading > kReadingMaximum;
}

}  // namespace

const PickerRange& ConversionPickerRange(int picker) {
    return kRanges[picker];
}

ConversionPickers::ConversionPickers() {
    for (int picker = 0; picker < kConversionPickerCount; ++picker) positions[picker] = kRanges[picker].start;
}

void ConversionPickers::Set(int picker, int position) {
    if (picker < 0 || picker >= kConversionPickerCount) return;
    const PickerRange& range = kRanges[picker];
    positions[picker] = position < range.minimum   ? range.minimum
                        : position > range.maximum ? range.maximum
                                                   : position;
}

const char* ConversionPickerDigit(int picker, int position) {
    // A position outside its picker's labels shows "?".
    if (IsSignPicker(picker)) return position >= 0 && position <= 2 ? kSignDigits[position] : "?";
    return position >= 0 && position <= 9 ? kDigits[position] : "?";
}

long double ShuntResistance(const ConversionPickers& pickers) {
    // Worked example: the start positions 5, 0, 0, 0 give 5000 / 10 = 500.0 ohms.
    return (1000 * pickers.Get(kS1) + 100 * pickers.Get(kS2) + 10 * pickers.Get(kS3) + pickers.Get(kS4)) /
           10.0L;
}

int SensorValue(const ConversionPickers& pickers, bool fourMilliamps) {
    const int sign = fourMilliamps ? kA0 : kB0;
    // The three digit pickers follow their sign picker directly in the enum, so sign + 1 … sign +
    // 3 are the hundreds, tens and units.
    const int digits = 100 * pickers.Get(sign + 1) + 10 * pickers.Get(sign + 2) + pickers.Get(sign + 3);
    switch (pickers.Get(sign)) {
        case 0:
            return -digits;
        case 1:
            return digits;
        default:
            // Position 2, shown as "1", gives 1000 + digits: for example, 999 becomes 1999.
            return 1000 + digits;
    }
}

// Worked examples: 2.5 gives 3, -2.5 gives -3 and -2.4 gives -2.
int64_t RoundHalfAwayFromZero(long double x) {
    const long double whole = std::trunc(x);
    const long double fraction = x - whole;
    if (x > 0) return static_cast<int64_t>(whole) + (fraction >= 0.5L ? 1 : 0);
    return static_cast<int64_t>(whole) - (-fraction >= 0.5L ? 1 : 0);
}

ConversionResult ComputeConversion(const ConversionPickers& pickers) {
    const long double r = ShuntResistance(pickers);
    // Worked example: 500 ohms parallel to 20330 ohms gives about 488.0 ohms, so u4 is about 1.952
    // V and u20 about 9.760 V.
    const long double effective = r * kInputResistance / (r + kInputResistance);
    const long double u4 = effective * 0.004L;
    const long double u20 = effective * 0.02L;
    const long double y4 = SensorValue(pickers, true);
    const long double y20 = SensorValue(pickers, false);
    const long double slope = (y4 - y20) / (u4 - u20);
    // Because u20 is always five times u4, the offset equals y4 + (y4 - y20) / 4 whatever the
    // shunt. The start values -100 and 500 give -250 at 0 V and, with a slope of about 76.845,
    // 518.45 at 10 V, which rounds to 518.
    const long double offset = y4 - u4 * slope;

    ConversionResult result;
    result.reading0V = RoundHalfAwayFromZero(offset);
    result.reading10V = RoundHalfAwayFromZero(10 * slope + offset);
    // These flags mark readings outside -999 … 1000.
    result.reading0VOutOfRange = OutOfRange(result.reading0V);
    result.reading10VOutOfRange = OutOfRange(result.reading10V);
    return result;
}

}  // namespace kt7
