#pragma once
// The simulated 2 × 16 LCD: which text and backlight it shows, composed into the image after every
// Scan and every tick. The GUI paints display.text (cells 1 … 32) and display.backlightOn.

#include <string>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"
#include "sim/LcdNumberFormat.h"
#include "sim/SimulationImage.h"

namespace kt7 {

// Composes text and backlight; display.changedCells tells which cells differ from the last
// composition (every cell when the backlight changed or nothing was written yet).
void UpdateLCD(SimulationImage& image, const ProjectBlocks& project);

// The live value of a sub-screen parameter as the LCD writes it; empty for an unknown kind or number.
FixedText ScreenParameterText(const SimulationImage& image, const ProjectBlocks& project, int32_t kind,
                              int32_t number);

// Caption of the LCD group: "I/O States Screen", "Welcome Screen" or "Active Screen No: " + n.
std::string LcdCaption(const SimulationImage& image, Language language);

// The two LCD lines as UTF-8, joined by "|" (trailing blanks kept).
std::string LcdTextUtf8(const SimulationImage& image);

}  // namespace kt7
