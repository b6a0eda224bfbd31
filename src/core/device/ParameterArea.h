#pragma once
// The parameter memory image: fixed words, the summer-time byte, the analog calibration offsets
// (kept by the device unless the user asks to overwrite them), presets and clock alarm settings.

#include <cstddef>

#include "device/DeviceImage.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

constexpr size_t kSummerTimeOffset = 8;
constexpr size_t kCalibrationOffset = 10;  // words 5 … 9: PTC1/PTC2 offsets + 100, AnIn1 … 4 + 2000
constexpr size_t kParameterAreaEnd = 725;  // zero from here on

// Builds the whole parameter image; `today` decides the summer-time byte.
void BuildParameterImage(const ProjectBlocks& blocks, const CalendarDate& today, ParameterImage& image);

}  // namespace kt7
