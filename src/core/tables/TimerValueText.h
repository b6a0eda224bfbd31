#pragma once
// How a timer value is written in its time unit: the timer table, the simulation panel and the
// simulated LCD all write it by this one rule.

#include <cstdint>

#include "model/FixedText.h"

namespace kt7 {

enum class TimerValueStyle {
    Zeros,   // tables and panel: 1/100 s 00.10, 1/10 s 001.0, Min:Sec and Hr:Min 12:34, hours 0007,
             // pulse units 00007
    Blanks,  // LCD: the leading zeros before the last integer digit are blanks: _0.05, __0.5, ___7,
             // ____0; Min:Sec and Hr:Min keep them
    Dashes,  // a value the timer's mode does not use: --.--, ---.-, --:--, ----, -----
};

// Min:Sec values count seconds and Hr:Min values minutes; both are shown as two two-digit fields.
// A value wider than the unit's field keeps every digit.
FixedText FormatTimerValue(int32_t timeUnit, int64_t value, TimerValueStyle style);

}  // namespace kt7
