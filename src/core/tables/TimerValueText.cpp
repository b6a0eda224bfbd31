/*
 * Writes a timer value as fixed-width digits in its unit's layout, then inserts the unit's
 * separator and, in the Blanks style, blanks the leading zeros of the integer part.
 */
#include "tables/TimerValueText.h"

#include "model/TimerRecords.h"

namespace kt7 {

FixedText FormatTimerValue(int32_t timeUnit, int64_t value, TimerValueStyle style) {
    // Any code outside hundredths … hours counts as a pulse unit and gets five digits.
    const bool pulseUnit = timeUnit < kUnitHundredths || timeUnit > kUnitHours;
    const int width = pulseUnit ? 5 : 4;
    FixedText text;
    if (style == TimerValueStyle::Dashes) {
        for (int i = 0; i < width; ++i) text.Append('-');
    } else {
        if (timeUnit == kUnitMinSec || timeUnit == kUnitHrMin) {
            const int64_t sign = value < 0 ? -1 : 1;
            const int64_t magnitude = value * sign;
            // Worked example: 750 seconds in Min:Sec gives 12 * 100 + 30 = 1230, written as 12:30.
            // A negative value keeps its sign outside the conversion.
            value = sign * ((magnitude / 60) * 100 + magnitude % 60);
        }
        text = DecimalDigits(value, width);
    }
    // Leading zeros the LCD blanks: all but the last digit before the separator.
    int blankable = 0;
    switch (timeUnit) {
        case kUnitHundredths:
            text = Inserted(text, 2, '.');
            blankable = 1;
            break;
        case kUnitTenths:
            text = Inserted(text, 3, '.');
            blankable = 2;
            break;
        case kUnitMinSec:
        case kUnitHrMin:
            text = Inserted(text, 2, ':');
            break;
        default:
            // Hours and pulse units have no separator, so every digit but the last may be blanked.
            blankable = width - 1;
            break;
    }
    if (style == TimerValueStyle::Blanks) BlankLeadingZeros(text, blankable);
    return text;
}

}  // namespace kt7
