#pragma once
// The element steps of a pass and of a tick, one family per file. Internal to the simulator.

#include <cstdint>

#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7::sim {

struct ContactSource {
    uint16_t value;
    uint16_t rising;
    uint16_t falling;
};

// Where a contact of (kind, number) reads its value and edges; the constant zero byte for unknown
// kinds and numbers. Link reads the constant one byte.
ContactSource ResolveContactSource(const SimulationImage& image, int32_t kind, int32_t number);
CompiledContact CompileContact(const SimulationImage& image, const ContactCell& cell);
void CompileDiagram(SimulationImage& image, const LadderDiagram& diagram);

// The output of a compiled cell for input power `in` (PowerONRst given); stores what it read.
inline uint8_t EvaluateContact(const uint8_t* bytes, const CompiledContact& cell, uint8_t in,
                               uint8_t powerOnReset, uint8_t& reading) {
    reading = bytes[cell.read];
    if (cell.form == kFormInverter) return !in;
    if (cell.form == kFormEdge && powerOnReset) return 0;
    return static_cast<uint8_t>((bytes[cell.conduct] ^ cell.invert) & in);
}

inline const uint8_t* ImageBytes(const SimulationImage& image) {
    return reinterpret_cast<const uint8_t*>(&image);
}
// Contact and coil targets all lie in the first 64 KiB of the image.
inline uint16_t OffsetOf(const SimulationImage& image, const uint8_t* field) {
    return static_cast<uint16_t>(field - ImageBytes(image));
}

// Sets value, edges and previous of a bit; returns true when it changed (an edge is now set).
// Consumers see an edge in the pass after it was set; that pass runs because of the change.
inline bool UpdateBit(uint8_t value, uint8_t& current, uint8_t& previous, uint8_t& rising, uint8_t& falling) {
    // Bits are 0/1 bytes, so plain bit operations keep this free of branches.
    const uint8_t changed = previous ^ value;
    current = value;
    rising = changed & value;
    falling = changed & previous;
    previous = value;
    return changed != 0;
}
inline bool UpdateBit(BitState& bit, uint8_t value) {
    return UpdateBit(value, bit.value, bit.previous, bit.rising, bit.falling);
}

// Reload and step of a time unit (ticks per decrement, counts per decrement).
struct TimeBase {
    int32_t reload;
    int32_t step;
};
TimeBase TimeBaseOf(int32_t timeUnit);
// Pending-pulse source of a pulse unit (0 … 3), -1 for a time unit.
int PulseSourceOf(int32_t timeUnit);

// Pass steps, in pass order.
void ClockPassStep(SimulationImage& image, const ProjectBlocks& project);
void InputPassStep(SimulationImage& image, const ProjectBlocks& project);
void CoilElementPassStep(SimulationImage& image);
void TimerPassStep(SimulationImage& image, const ProjectBlocks& project);
void CounterPassStep(SimulationImage& image, const ProjectBlocks& project);
void CounterComparatorPassStep(SimulationImage& image, const ProjectBlocks& project);
void AnalogComparatorPassStep(SimulationImage& image, const ProjectBlocks& project);
void ScreenPassStep(SimulationImage& image, const ProjectBlocks& project);
void StateMachinePassStep(SimulationImage& image, const ProjectBlocks& project);
void TimerTickPassStep(SimulationImage& image);
void PowerOnResetPassStep(SimulationImage& image);
void FastCounterPassStep(SimulationImage& image);

// Tick steps; each returns true when the tick must run a Scan.
bool StateMachineTickStep(SimulationImage& image, const ProjectBlocks& project);
bool TimerTickStep(SimulationImage& image, const ProjectBlocks& project);
void PendingPulseTickStep(SimulationImage& image);
bool InputFilterTickStep(SimulationImage& image);
bool AnalogDelayTickStep(SimulationImage& image);
void ScreenTimingTickStep(SimulationImage& image, const ProjectBlocks& project);
bool PowerOnResetTickStep(SimulationImage& image);
bool PasswordTickStep(SimulationImage& image);

// Initialization of each family.
void InitializeTimers(SimulationImage& image, const ProjectBlocks& project);
void InitializeCounters(SimulationImage& image, const ProjectBlocks& project);
void InitializeStateMachines(SimulationImage& image, const ProjectBlocks& project);
void InitializeScreens(SimulationImage& image, const ProjectBlocks& project);
void EnterState(SimulationImage& image, const ProjectBlocks& project, int machine, int32_t state);

}  // namespace kt7::sim
