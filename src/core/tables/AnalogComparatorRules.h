#pragma once
// Rules of the analog comparator table that other subsystems rely on: the display format of a
// comparator parameter and the format consistency that simulation and download require.

#include <array>
#include <cstdint>

#include "model/ProjectBlocks.h"

namespace kt7 {

// Display format (AnalogLcdFormat) of a comparator parameter: always the integer format for a PTC,
// the input's format for an analog input, the preset's format for a preset. -1 when the type or
// number names no parameter, or the stored format is not one of the three formats.
int32_t AnalogParameterLcdFormat(const ProjectBlocks& blocks, int32_t type, int32_t number);

// Display format of hysteresis value `number` (1 … 16); -1 when out of range.
int32_t AnalogHysteresisLcdFormat(const ProjectBlocks& blocks, int32_t number);

struct AnCmpFormatCheck {
    bool anyInconsistent = false;
    // Comparator n is at index n - 1; the comparator table draws these rows red.
    std::array<bool, kAnalogComparatorCount> inconsistent{};
};

// Parameters A and B must share one display format; the hysteresis functions also need the
// hysteresis value in that format. A parameter or hysteresis number that names nothing counts as
// inconsistent, so a damaged record is shown red and refused like a format mismatch.
AnCmpFormatCheck CheckAnCmpLCDFormats(const ProjectBlocks& blocks);

}  // namespace kt7
