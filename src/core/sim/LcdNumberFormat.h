#pragma once
// How the LCD writes live values: counts, analog readings with their display format and PTC
// temperatures (timer values: tables/TimerValueText.h). Fixed buffers, no allocation (used in
// every tick).

#include <cstdint>

#include "model/FixedText.h"

namespace kt7 {

// Counts: 5 digits, up to four leading zeros shown as blanks.
FixedText LcdCountValue(int64_t value);
// Analog readings with LCD format 0 (#), 1 (#.#) or 2 (#.##), right-aligned in 5 characters:
// (5, 1) gives "  0.5", (-5, 2) "-0.05".
FixedText LcdAnalogValue(int64_t value, int32_t lcdFormat);
// PTC temperature: sign and digits right-aligned in 3 characters, then the degree sign and "C".
FixedText LcdTemperature(int64_t value);

}  // namespace kt7
