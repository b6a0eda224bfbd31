#pragma once
// The simulated real-time clock: it does not run, it shows what the four clock track bars say, and
// the RTCWA / RTCYA contacts follow it.

#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

constexpr int kClockFirstYear = 2009;
constexpr int kClockLastYear = 2099;

// Days of `month` (1 … 12) in `year`; February has 29 days in every year divisible by 4.
int MonthLength(int month, int year);
// 1 = Monday … 7 = Sunday (the device's table formula, valid for 2001 … 2099).
int Weekday(int day, int month, int year);

// Reads the clock track bars into the simulated clock, computes the weekday and marks the clock
// changed so that the next pass recomputes the alarm contacts.
void UpdateRTCCurrentValues(SimulationImage& image);

}  // namespace kt7
