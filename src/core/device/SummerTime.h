#pragma once
// European summer time, as the device expects it at download: from the last Sunday of March up to
// the day before the last Sunday of October (the hour of the switch is not considered).

#include "model/Calendar.h"

namespace kt7 {

bool IsEuropeanSummerTime(const CalendarDate& date);

}  // namespace kt7
