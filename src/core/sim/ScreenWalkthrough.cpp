/*
 * Plays one run-time screen through the simulator's own screen timing and LCD composition, with a
 * private SimulationImage and no diagram passes. The constructor initializes the image and, for a
 * screen other than welcome, clears the welcome cycle and sets the chosen screen up as a timed
 * coil's rising edge would. Each Next snapshots the LCD, backlight, sub-screen and loop, then
 * advances 100 ms ticks until the LCD changes, a second ends, or the display leaves the screen,
 * which ends the walk.
 */
#include "sim/ScreenWalkthrough.h"

#include <cstring>

#include "sim/LcdComposer.h"
#include "sim/SimulationEngine.h"
#include "sim/SimulationSteps.h"

namespace kt7 {

namespace {

constexpr int kTicksPerSecond = 10;

}  // namespace

ScreenWalkthrough::ScreenWalkthrough(const ProjectBlocks& blocks, int screen, WallClockFunction clock)
    : blocks_(blocks), screen_(screen), image_(std::make_unique<SimulationImage>()) {
    SimulationImage& image = *image_;
    image.wallClock = clock;
    // The start-up state of every element; the welcome screen starts its single cycle.
    InitializeSimulation(image, blocks);
    // An out-of-range screen yields no frames at all.
    if (screen_ < 0 || screen_ >= kScreenStateCount) {
        finished_ = true;
        return;
    }
    if (screen_ != kWelcomeScreen) {
        // As a timed screen coil switches it on: sub-screen 1, its loops, the flashing from its start.
        image.screens[kWelcomeScreen] = ScreenState{};
        image.screens[kWelcomeScreen].subScreen = 1;
        ScreenState& shown = image.screens[screen_];
        const RunTimeSubScreen& first = blocks.runTimeScreens[screen_][0];
        shown.shown = 1;
        shown.subScreen = 1;
        shown.secondsLeft = first.duration > 0 ? first.duration : 0;
        shown.loopsLeft = first.loops > 0 ? first.loops : 0;
        image.display.displayedScreen = screen_;
    }
    UpdateLCD(image, blocks);
}

ScreenWalkthrough::~ScreenWalkthrough() = default;

std::optional<LcdWalkFrame> ScreenWalkthrough::Next() {
    if (finished_) return std::nullopt;
    SimulationImage& image = *image_;
    const DisplayState& display = image.display;
    const ScreenState& state = image.screens[screen_];
    // The welcome screen runs its cycle once, whatever its stored loops.
    const int32_t loops = screen_ == kWelcomeScreen ? 1 : blocks_.runTimeScreens[screen_][0].loops;

    LcdWalkFrame frame;
    std::memcpy(frame.lcd.cells, display.text, sizeof frame.lcd.cells);
    frame.backlightOn = display.backlightOn != 0;
    frame.subScreen = state.subScreen;
    // Counts loops from the start. Example: with 3 loops and loopsLeft 2, this is loop 2.
    frame.loop = state.loopsLeft > 0 && loops >= state.loopsLeft ? loops - state.loopsLeft + 1 : 1;
    do {
        sim::ScreenTimingTickStep(image, blocks_);
        UpdateLCD(image, blocks_);
        ++frame.tenths;
        if (display.displayedScreen != screen_) {
            finished_ = true;
            break;
        }
    } while (display.changedCells == 0 && display.secondDivider != kTicksPerSecond);
    return frame;
}

}  // namespace kt7
