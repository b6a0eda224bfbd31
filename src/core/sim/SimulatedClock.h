#pragma once
// The simulated real-time clock: it does not run, it shows what the four clock track bars say, and
// the RTCWA / RTCYA contacts follow it.

#include "model/Calendar.h"
#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

constexpr int kClockFirstYear = 2009;
constexpr int kClockLastYear = 2099;

// Reads the clock track bars into the simulated clock, computes the weekday and marks the clock
// changed so that the next pass recomputes the alarm contacts.
void UpdateRTCCurrentValues(SimulationImage& image);

}  // namespace kt7
