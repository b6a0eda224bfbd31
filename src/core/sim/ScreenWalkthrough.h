#pragma once
// The LCD walk-through of a designed screen: what the device's LCD shows, frame by frame, when the
// screen comes on as a timed screen (the welcome screen: at start-up), until the device leaves it.
// It runs the simulator's own screen timing and LCD composition, so durations, loops, the flashing
// backlight and the live values come out as the device shows them; the ladder diagram does not run.

#include <memory>
#include <optional>

#include "lcd/LcdPreview.h"
#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

struct LcdWalkFrame {
    LcdPreview lcd;  // nothing marked: the values stand where the placeholders were
    bool backlightOn = true;
    int tenths = 0;     // how long the frame stays, in tenths of a second
    int subScreen = 1;  // 1 … 4
    int loop = 1;       // 1 … the screen's loops
};

class ScreenWalkthrough {
  public:
    // `screen` 0 … 32 of `blocks`, which must outlive the walk-through and stay unchanged while it
    // plays. `clock` gives the time and date parameters.
    ScreenWalkthrough(const ProjectBlocks& blocks, int screen, WallClockFunction clock = &LocalDateTimeNow);
    ~ScreenWalkthrough();

    // The next frame: it lasts until the LCD changes, at most one second, so that live values
    // such as the time are read again every second. Nothing once the device has left the screen.
    std::optional<LcdWalkFrame> Next();

  private:
    const ProjectBlocks& blocks_;
    int screen_;
    std::unique_ptr<SimulationImage> image_;
    bool finished_ = false;
};

}  // namespace kt7
