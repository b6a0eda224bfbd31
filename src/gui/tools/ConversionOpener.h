#pragma once
// Opens the conversion calculator of this build's edition. Its pickers keep their positions
// between openings for as long as the program runs.

#include "gui/editor/TableWindows.h"
#include "tools/Conversion.h"

namespace kt7 {

TableWindowOpener ConversionCalculatorOpener(DialogRunner run);

// The pickers every opening of the calculator shares.
ConversionPickers& ProgramConversionPickers();

}  // namespace kt7
