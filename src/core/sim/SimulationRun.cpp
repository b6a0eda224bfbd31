// Starting and stopping a simulation, InitializeSimulation and the 100 ms Tick.

#include <cstring>

#include "sim/LcdComposer.h"
#include "sim/PanelActions.h"
#include "sim/SimulatedClock.h"
#include "sim/SimulationEngine.h"
#include "sim/SimulationSteps.h"

namespace kt7 {

using namespace sim;

void InitializeSimulation(SimulationImage& image, const ProjectBlocks& project) {
    // Track bars and the wall clock are saved around the memset so that they survive a restart.
    const TrackBarPositions trackBars = image.trackBars;
    const WallClockFunction wallClock = image.wallClock;
    std::memset(static_cast<void*>(&image), 0, sizeof(image));
    image.trackBars = trackBars;
    image.wallClock = wallClock;
    image.constantOne = 1;

    // PowerONRst starts ON with previous ON, so it shows no rising edge, and stays on for
    // kPowerOnResetTicks (5) ticks.
    image.powerOnReset.value = 1;
    image.powerOnReset.previous = 1;
    image.powerOnResetCountdown = kPowerOnResetTicks;
    for (int i = 0; i < kConfigurationFlagCount; ++i)
        image.configurationFlags[i] = project.configurationFlags[i].value == 1;
    InitializeTimers(image, project);
    InitializeCounters(image, project);
    InitializeStateMachines(image, project);
    InitializeScreens(image, project);
    CompileDiagram(image, project.diagram);
    UpdateAnalogInputTrackBars(image, project);
    // Raises clockChanged, so the first pass computes the alarm contacts.
    UpdateRTCCurrentValues(image);
    UpdateLCD(image, project);
}

void StartSimulation(SimulationImage& image, const ProjectBlocks& project) {
    InitializeSimulation(image, project);
    image.simulating = 1;
    image.firstPass = 1;
    Scan(image, project);
}

void StopSimulation(SimulationImage& image) {
    image.simulating = 0;
}

// Each tick step reports whether it changed anything, and a Scan runs only then. Screen timing and
// pending pulses do not ask for one, but UpdateLCD runs on every tick, so backlight flashing and
// sub-screen cycling still reach the LCD.
bool Tick(SimulationImage& image, const ProjectBlocks& project) {
    ++image.ticksSinceStart;
    bool changed = StateMachineTickStep(image, project);
    changed |= TimerTickStep(image, project);
    PendingPulseTickStep(image);
    changed |= InputFilterTickStep(image);
    changed |= AnalogDelayTickStep(image);
    ScreenTimingTickStep(image, project);
    changed |= PowerOnResetTickStep(image);
    UpdateLCD(image, project);
    changed |= PasswordTickStep(image);
    if (changed) Scan(image, project);
    return changed;
}

}  // namespace kt7
