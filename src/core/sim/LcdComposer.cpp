/*
 * Builds the simulated LCD's text and backlight from the simulation image. UpdateLCD picks either
 * a run-time screen (its two stored lines with one live parameter field written over them) or the
 * I/O states screen, and each composer also sets display.backlightOn. ScreenParameterText turns a
 * parameter kind and number into fixed-width text, taking live counts and readings from the image
 * and presets, time units and formats from the project. After composing, UpdateLCD compares the
 * new text and backlight with what it last wrote and marks the changed cells, then saves the new
 * text as the last written.
 */
#include "sim/LcdComposer.h"

#include <cstring>

#include "lang/CodePage1254.h"
#include "lang/Messages.h"
#include "lcd/LcdPreview.h"
#include "model/RunTimeScreenRecords.h"
#include "tables/TimerValueText.h"

namespace kt7 {

namespace {

int64_t RemainingOf(int64_t preset, int64_t count) {
    return count < preset ? preset - count : 0;
}

// Appends the separator if one is given, then the value modulo 100 as two digits; a negative value
// becomes 00. Any write that would not fit in the field is dropped. For example, 7 with ':'
// appends ":07".
FixedText TwoDigits(FixedText field, int value, char separator) {
    if (separator != 0 && field.length < static_cast<int>(sizeof(field.text)))
        field.text[field.length++] = separator;
    const int v = value < 0 ? 0 : value % 100;
    if (field.length + 2 <= static_cast<int>(sizeof(field.text))) {
        field.text[field.length++] = static_cast<char>('0' + v / 10);
        field.text[field.length++] = static_cast<char>('0' + v % 10);
    }
    return field;
}

// which selects the field: 0 is the machine's timer count, 1 is the current state's timerSet, and
// 2 is what remains of it, never below 0. A state number out of range uses state 1's record. The
// value is formatted in that state's time unit.
FixedText MachineValue(const SimulationImage& image, const ProjectBlocks& project, int machine, int which) {
    const StateMachineState& state = image.machines[machine];
    const int32_t number = state.state >= 1 && state.state <= kSmStateCount ? state.state : 1;
    const SmState& record = project.stateMachines.State(machine, number);
    const int64_t value = which == 0   ? state.timerCount
                          : which == 1 ? record.timerSet
                                       : RemainingOf(record.timerSet, state.timerCount);
    return FormatTimerValue(record.timeUnit, value, TimerValueStyle::Blanks);
}

// The cell layout is 'I' plus 14 raw inputs in cells 0..14, a blank, 'Q' plus 10 outputs in cells
// 16..26, and " run " in cells 27..31. The asterisk overwrites either the blank in cell 15 or the
// last cell of " run ".
void ComposeIoStates(SimulationImage& image, const ProjectBlocks& project, char (&text)[kLcdCells]) {
    int cell = 0;
    text[cell++] = 'I';
    for (int i = 0; i < 14; ++i) text[cell++] = image.discreteInputs[i].raw ? 'X' : '0';
    text[cell++] = ' ';
    text[cell++] = 'Q';
    for (int i = 0; i < 10; ++i) text[cell++] = image.outputs[i].value ? 'X' : '0';
    std::memcpy(text + cell, " run ", 5);
    // A blinking asterisk: second half of each second on line 2, first half on line 1.
    text[image.display.secondDivider > 5 ? 31 : 15] = '*';
    switch (project.lcdBacklight.ioStatesBacklight) {
        case kIoBacklightOn:
            image.display.backlightOn = 1;
            break;
        case kIoBacklightAux48:
            image.display.backlightOn = image.auxiliaries[47].value;
            break;
        default:
            image.display.backlightOn = 0;
            break;
    }
}

// A sub-screen number out of range shows the first sub-screen. The parameter text is written over
// the two stored lines at its row and column. A flashing backlight follows display.flashPhase.
void ComposeScreen(SimulationImage& image, const ProjectBlocks& project, int screen,
                   char (&text)[kLcdCells]) {
    const int32_t subScreen = image.screens[screen].subScreen;
    const RunTimeSubScreen& record =
        project.runTimeScreens[screen][subScreen >= 1 && subScreen <= kSubScreenCount ? subScreen - 1 : 0];
    WriteLcdLines(text, record.line1, record.line2);
    if (record.parameterKind != kScreenParamNone) {
        const FixedText value =
            ScreenParameterText(image, project, record.parameterKind, record.parameterNumber);
        WriteLcdField(text, record.parameterRow, record.parameterColumn,
                      std::string_view(value.text, static_cast<size_t>(value.length)));
    }
    uint8_t backlight = 0;
    switch (record.backlight) {
        case kBacklightOn:
            backlight = 1;
            break;
        case kBacklightFlashing:
            backlight = image.display.flashPhase;
            break;
        case kBacklightAux48:
            backlight = image.auxiliaries[47].value;
            break;
        default:
            break;
    }
    image.display.backlightOn = backlight;
}

}  // namespace

// Timer, counter, comparator and analog kinds first check the number against
// ScreenParameterNumberCount and give empty text if it fails. State-machine kinds ignore the
// number: the offset of the kind from the machine's first kind becomes MachineValue's which.
FixedText ScreenParameterText(const SimulationImage& image, const ProjectBlocks& project, int32_t kind,
                              int32_t number) {
    const int i = number - 1;
    const bool elementOk = number >= 1 && number <= ScreenParameterNumberCount(kind);
    switch (kind) {
        case kScreenParamTimer:
        case kScreenParamTimerA:
        case kScreenParamTimerB:
        case kScreenParamTimerAMinusTimer:
        case kScreenParamTimerBMinusTimer: {
            if (!elementOk) return {};
            const TimerParams& params = project.timers[i];
            const int64_t count = image.timers[i].count;
            const int64_t value = kind == kScreenParamTimer              ? count
                                  : kind == kScreenParamTimerA           ? params.tA
                                  : kind == kScreenParamTimerB           ? params.tB
                                  : kind == kScreenParamTimerAMinusTimer ? RemainingOf(params.tA, count)
                                                                         : RemainingOf(params.tB, count);
            return FormatTimerValue(params.timeUnit, value, TimerValueStyle::Blanks);
        }
        case kScreenParamCounter:
        case kScreenParamCounterPreset:
        case kScreenParamCounterPresetMinusCounter: {
            if (!elementOk) return {};
            const int64_t preset = project.counters[i].preset, count = image.counters[i].count;
            return LcdCountValue(kind == kScreenParamCounter         ? count
                                 : kind == kScreenParamCounterPreset ? preset
                                                                     : RemainingOf(preset, count));
        }
        case kScreenParamCntCmpPreset:
            if (!elementOk) return {};
            return LcdCountValue(project.counterComparators[i].preset);
        case kScreenParamSmATimer:
        case kScreenParamSmATimerSet:
        case kScreenParamSmATimerSetMinusTimer:
            return MachineValue(image, project, kSmMachineA, kind - kScreenParamSmATimer);
        case kScreenParamSmBTimer:
        case kScreenParamSmBTimerSet:
        case kScreenParamSmBTimerSetMinusTimer:
            return MachineValue(image, project, kSmMachineB, kind - kScreenParamSmBTimer);
        case kScreenParamPtcReading:
            if (!elementOk) return {};
            return LcdTemperature(image.ptc[i]);
        case kScreenParamAnInReading:
            if (!elementOk) return {};
            return LcdAnalogValue(image.anIn[i], project.analogInputs[i].lcdFormat);
        case kScreenParamAnCmpPreset:
            if (!elementOk) return {};
            return LcdAnalogValue(project.analogComparators[i].preset,
                                  project.analogComparators[i].presetLcdFormat);
        // Without a wallClock, a fixed CalendarDateTime is shown. The result is hours, minutes and
        // seconds as "hh:mm:ss".
        case kScreenParamTime: {
            const CalendarDateTime now =
                image.wallClock ? image.wallClock() : CalendarDateTime{2009, 1, 1, 0, 0, 0};
            return TwoDigits(TwoDigits(TwoDigits({}, now.hour, 0), now.minute, ':'), now.second, ':');
        }
        case kScreenParamDate: {
            const CalendarDateTime now =
                image.wallClock ? image.wallClock() : CalendarDateTime{2009, 1, 1, 0, 0, 0};
            // Gives "dd/mm/" followed by the century's two digits and then the year's last two
            // digits with no separator, so the year shows as four digits.
            FixedText field = TwoDigits(TwoDigits({}, now.day, 0), now.month, '/');
            field = TwoDigits(field, now.year / 100, '/');
            return TwoDigits(field, now.year % 100, 0);
        }
        default:
            return {};
    }
}

// Composes into a buffer filled with blanks, so cells a composer leaves untouched show spaces. Bit
// i of changedCells marks cell i. Every cell is marked on the first write or when the backlight
// changed; otherwise only cells that differ from lastText are marked.
void UpdateLCD(SimulationImage& image, const ProjectBlocks& project) {
    DisplayState& display = image.display;
    char text[kLcdCellCount];
    std::memset(text, ' ', sizeof(text));
    const int32_t screen = display.displayedScreen;
    if (screen >= 0 && screen < kScreenStateCount)
        ComposeScreen(image, project, screen, text);
    else
        ComposeIoStates(image, project, text);
    std::memcpy(display.text, text, sizeof(text));
    uint32_t changed = 0;
    const bool everything = !display.lastWritten || display.lastBacklight != display.backlightOn;
    for (int i = 0; i < kLcdCellCount; ++i)
        if (everything || display.lastText[i] != text[i]) changed |= uint32_t{1} << i;
    display.changedCells = changed;
    std::memcpy(display.lastText, text, sizeof(text));
    display.lastBacklight = display.backlightOn;
    display.lastWritten = 1;
}

// The welcome screen and screens 1 up to kScreenStateCount - 1 have their own captions, the latter
// with the screen number appended. Any other value gets the I/O states caption.
std::string LcdCaption(const SimulationImage& image, Language language) {
    const int32_t screen = image.display.displayedScreen;
    if (screen == kWelcomeScreen) return MessageString(MessageId::WelcomeScreen, language);
    if (screen >= 1 && screen < kScreenStateCount)
        return MessageString(MessageId::ActiveScreenNo, language) + std::to_string(screen);
    return MessageString(MessageId::IoStatesScreen, language);
}

// Splits the cells at kLcdLineLength into the two display lines, converts each from code page 1254
// to UTF-8, and joins them with '|'.
std::string LcdTextUtf8(const SimulationImage& image) {
    const std::string_view text(image.display.text, kLcdCellCount);
    return Cp1254ToUtf8(text.substr(0, kLcdLineLength)) + "|" + Cp1254ToUtf8(text.substr(kLcdLineLength));
}

}  // namespace kt7
