#pragma once
// Everything the simulation panel shows, computed from the simulator as plain data: the GUI only
// paints it. Build it after every Scan and every Tick.

#include <cstdint>
#include <string>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

enum class LampColor : uint8_t {
    Black,
    Green,  // red 124, green 252, blue 0
    Gold,   // 255, 215, 0: an input filter or comparator delay is holding the value back
    Red,
};

enum class CaptionColor : uint8_t { Black, Blue, Yellow, Red };

struct Rgb {
    uint8_t red, green, blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours to paint: lamps, and LCD cells with the backlight on (bright green) or off (pale
// grey-green).
Rgb LampRgb(LampColor color);
Rgb LcdCellRgb(bool backlightOn);

struct TimerPanelItem {
    LampColor lamp = LampColor::Black;
    std::string type;                                // "12:A"
    std::string running;                             // remaining count as a tA value
    CaptionColor runningColor = CaptionColor::Blue;  // yellow while GATE holds it, red while it runs
    std::string tA;
    std::string tB;  // "  ---.-" style when the mode has no tB
};

struct CounterPanelItem {
    LampColor lamp = LampColor::Black;
    std::string number;
    std::string type;                              // "Up" / "Down"
    std::string preset;                            // 5 digits
    std::string count;                             // 5 digits
    CaptionColor countColor = CaptionColor::Blue;  // red once it counted since its last reset
};

struct FastCounterPanelItem {
    std::string preset;     // at least 3 digits
    std::string remaining;  // at least 3 digits, drawn red
};

struct MachinePanelItem {
    std::string caption;  // "  State No: 3 / Enabled  "
    LampColor outputs[kSmOutputCount]{};
    LampColor inputs[kSmInputRowCount]{};
    std::string timerSet;  // "t.Set: 001.0"
    std::string timer;     // "Timer: 000.4"
};

struct ClockPanelItem {
    std::string day, month, year, time, weekday;
    int dayMaximum = 31;  // the day track bar's maximum
};

struct PanelView {
    LampColor inputsFiltered[kDiscreteInputCount]{};  // upper lamps ("DInFlt:")
    LampColor inputsRaw[kDiscreteInputCount]{};       // lower lamps ("DIn:")
    LampColor keysFiltered[kKeyCount]{};
    LampColor keysRaw[kKeyCount]{};
    LampColor netInputs[kNetInputCount]{};
    LampColor passwords[kPasswordFlagCount]{};
    LampColor outputs[kDiscreteOutputCount]{};
    LampColor auxiliaries[kAuxiliaryCount]{};
    LampColor counterComparators[kCounterComparatorCount]{};
    LampColor analogComparators[kAnalogComparatorCount]{};
    TimerPanelItem timers[kTimerCount];
    CounterPanelItem counters[kCounterCount];
    FastCounterPanelItem fastCounters[kFastCounterCount];
    MachinePanelItem machines[kSmMachineCount];
    ClockPanelItem clock;
    std::string ptcLabels[2];                     // "25°C"
    std::string analogLabels[kAnalogInputCount];  // "1.0V -> 100"
    std::string lcdCaption;
    std::string lcdText[2];  // UTF-8, 16 characters each
    bool lcdBacklight = true;
    uint32_t lcdChangedCells = 0;  // bit i: cell i + 1 needs repainting
};

PanelView BuildPanelView(const SimulationImage& image, const ProjectBlocks& project, Language language);

}  // namespace kt7
