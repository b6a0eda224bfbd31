#pragma once
// What the simulation panel's controls do to the simulator. Every action changes the input image
// the way the control does and then runs a Scan, so the effect is seen without waiting for a tick.

#include <cstdint>

#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

enum class InputGroup { DiscreteInput, Key, NetIn };
enum class MouseButton { Left, Right, Middle };

// A press on the button of an input (number 1 … count of the group). On DIn1 / DIn2 every button
// counts one fast-counter edge first. Only the left button switches the input: on with the
// permanent check box clear, inverted with it ticked. Returns false (and does nothing) for a
// number outside the group.
bool InputButtonDown(SimulationImage& image, const ProjectBlocks& project, InputGroup group, int number,
                     MouseButton button, bool permanent);
// Releasing the button: an input without the permanent check box goes off.
bool InputButtonUp(SimulationImage& image, const ProjectBlocks& project, InputGroup group, int number,
                   bool permanent);

// One edge into fast counter 1 or 2 (what any press on the DIn1 / DIn2 button does first); no Scan.
void CountFastCounterEdge(SimulationImage& image, const ProjectBlocks& project, int fastCounter);

// The Pswd button: the contact reads ON for the next two ticks.
bool PasswordButtonDown(SimulationImage& image, const ProjectBlocks& project, int number);

enum class AnalogBar { Ptc1, Ptc2, AnIn1, AnIn2, AnIn3, AnIn4 };
constexpr int kPtcMinimum = -50, kPtcMaximum = 150;
constexpr int kAnInMinimum = 0, kAnInMaximum = 100;  // tenths of a volt

// Moves an analog track bar (the position is held within the bar's range) and runs a Scan.
void SetAnalogTrackBar(SimulationImage& image, const ProjectBlocks& project, AnalogBar bar, int position);
// Reads all six analog bars into the simulated values (at start and after every Scan).
void UpdateAnalogInputTrackBars(SimulationImage& image, const ProjectBlocks& project);
// Scaled reading of a 0-10 V input at bar position p: r0 + (r10 − r0) × p ÷ 100, truncated.
int32_t ScaledAnalogReading(const AnalogInputParams& params, int position);

// Moves the four clock track bars: each is held within its range (the day within the month's
// length), the clock is re-read and a Scan runs.
void SetClockTrackBars(SimulationImage& image, const ProjectBlocks& project, int day, int month, int year,
                       int minuteOfDay);

}  // namespace kt7
