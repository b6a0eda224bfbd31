#pragma once
// How the LCD writes live values: timer counts by time unit, counts, analog readings with their
// display format and PTC temperatures. Fixed buffers, no allocation (used in every tick).

#include <cstdint>
#include <string>

namespace kt7 {

struct LcdField {
    char text[24];  // code page 1254 characters, not terminated
    int length = 0;

    std::string Str() const { return std::string(text, static_cast<size_t>(length)); }
};

// Timer format of a time unit (0 … 8): 754 s in unit 2 gives "12:34", 5 in unit 0 " 0.05",
// 5 in unit 1 "  0.5", 7 in unit 4 "   7", 0 in units 5 … 8 "    0".
LcdField LcdTimerValue(int32_t timeUnit, int64_t value);
// Counts: 5 digits, up to four leading zeros shown as blanks.
LcdField LcdCountValue(int64_t value);
// Analog readings with LCD format 0 (#), 1 (#.#) or 2 (#.##), right-aligned in 5 characters:
// (5, 1) gives "  0.5", (-5, 2) "-0.05".
LcdField LcdAnalogValue(int64_t value, int32_t lcdFormat);
// PTC temperature: sign and digits right-aligned in 3 characters, then the degree sign and "C".
LcdField LcdTemperature(int64_t value);

}  // namespace kt7
