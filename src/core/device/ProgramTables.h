#pragma once
// The program image after the diagram: parameter tables, run-time screens, menu designer lists,
// state machines, alarm summaries, time zone, end marker and MODBUS slave settings
// (bytes 3 695 … 15 039).

#include <cstddef>

#include "device/DeviceImage.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

constexpr size_t kProgramTablesOffset = 3695;
constexpr size_t kTimeZoneOffset = 14994;
constexpr size_t kEndMarkerOffset = 14995;
constexpr size_t kModbusSettingsOffset = 14999;
constexpr size_t kProgramTablesEnd = 15006;  // zero up to the end of the image

// Writes the regions into `image` (which must be zero there beforehand).
void EncodeProgramTables(const ProjectBlocks& blocks, ProgramImage& image);

// Number of menu lines of a level that the device shows: those before the first end mark.
int MenuItemCount(const ProjectBlocks& blocks, int level);

}  // namespace kt7
