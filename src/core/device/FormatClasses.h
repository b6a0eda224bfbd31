#pragma once
// The display format numbers the device firmware uses for values on run-time screens and in the
// menu designer lists. The two lists number the analog formats differently.

#include <cstdint>

#include "model/ProjectBlocks.h"

namespace kt7 {

// Format of a time unit: 1/100 s → 1, 1/10 s → 2, Min:Sec → 3, Hr:Min → 4, hours → 5, the pulse
// and tick units → 6, anything else → 0.
int UnitClass(int32_t timeUnit);

// Format of a run-time screen parameter (`ScreenParameterKind`, element `number`). An element
// number or a stored format outside its range gives 0.
int ScreenFormatClass(const ProjectBlocks& blocks, int32_t kind, int32_t number);

// Format of a menu designer item (`MenuParameterKind`, element `number`); as above.
int MenuFormatClass(const ProjectBlocks& blocks, int32_t kind, int32_t number);

}  // namespace kt7
