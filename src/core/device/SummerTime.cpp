#include "device/SummerTime.h"

namespace kt7 {

bool IsEuropeanSummerTime(const CalendarDate& date) {
    // Day numbers m × 100 + d; (5y/4 + k) mod 7 is how many days the last Sunday lies before the
    // 31st of March (k = 4) and of October (k = 1).
    const long long fiveQuarters = 5LL * date.year / 4;
    const long long today = date.month * 100LL + date.day;
    const long long start = 300 + 31 - (fiveQuarters + 4) % 7;
    const long long end = 1000 + 31 - (fiveQuarters + 1) % 7;
    return start <= today && today < end;
}

}  // namespace kt7
