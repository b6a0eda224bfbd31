#pragma once
// The script language of `kt7 simulate`: one command per line, "#" starts a comment. The whole
// script is read before anything runs, so a line that cannot be read stops it before the start.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/SimulationImage.h"

namespace kt7::cli {

// Something a script can read: a contact operand (as its contact reads it with NormallyOpen),
// a coil-only element, a count, a machine's state or the LCD text.
struct Probe {
    enum class Kind {
        Contact,       // elementKind / number of the contact picker
        ScreenShown,   // Scr n: the screen asks to be displayed
        MachineInput,  // SmARst … SmBIn16: machine (0 A, 1 B), number 1 … 20
        TimerTick,     // TmrTick1, TmrTick2: value of the coil
        TimerCount,    // Tmr n.count
        CounterCount,  // Cnt n.count
        MachineState,  // SmA.state, SmB.state
        Lcd,           // lcd
    };
    Kind kind = Kind::Contact;
    int32_t elementKind = 0;
    int32_t number = 0;
    std::string name;  // as the script wrote it
};

struct ScriptCommand {
    enum class Kind { Start, On, Off, RightClick, Password, Analog, Clock, Tick, Expect, Print };
    Kind kind = Kind::Start;
    int line = 0;
    std::string text;           // the command as written, for messages
    Probe probe;                // On/Off/RightClick (input), Expect
    std::vector<Probe> probes;  // Print
    int64_t count = 1;          // RightClick presses, Tick / wait ticks, Password number
    int analogBar = 0;          // AnalogBar value
    int value = 0;              // analog position
    int day = 0, month = 0, year = 0, minuteOfDay = 0;
    int64_t expectedNumber = 0;
    std::string expectedText;     // Expect lcd: code page 1254, both lines padded to 16, joined by "|"
    std::string expectedWritten;  // Expect: the wanted value as written
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Parses the whole script; on the first unreadable line returns false and fills `error`.
bool ParseSimulationScript(const std::string& script, std::vector<ScriptCommand>& commands,
                           ScriptError& error);

// Reads a probe (for `print`, `expect` and the trace); values as `expect` compares them.
int64_t ProbeNumber(const SimulationImage& image, const Probe& probe);
// The probe's value as printed: a number, or the quoted LCD text with trailing blanks kept.
std::string ProbeText(const SimulationImage& image, const Probe& probe);

// Every contact operand the trace watches, in a fixed order.
const std::vector<Probe>& TraceProbes();

}  // namespace kt7::cli
