/*
 * Picks the placeholder a live parameter shows in the LCD preview from its kind and number,
 * reading the unit or LCD format of the timer, state, analog comparator or analog input it refers
 * to. ScreenPlaceholder and MenuPlaceholder switch on the kind; timer and state kinds pass through
 * TimeUnitPlaceholder, analog kinds through AnalogPlaceholder with one of two format tables. An
 * out-of-range number or format falls back to the first choice. Every result views a string
 * literal, so it stays valid after the call.
 */
#include "lcd/LcdPlaceholders.h"

#include "model/AnalogRecords.h"
#include "model/MenuDesignerRecords.h"
#include "model/RunTimeScreenRecords.h"
#include "model/TimerRecords.h"

namespace kt7 {

namespace {

constexpr std::string_view kFiveDigits = "#####";

// Units other than the four listed, including values from a file, get the five-digit placeholder.
std::string_view TimeUnitPlaceholder(int32_t unit) {
    switch (unit) {
        case kUnitHundredths:
            return "##.##";
        case kUnitTenths:
            return "###.#";
        case kUnitMinSec:
        case kUnitHrMin:
            return "##:##";
        default:
            return kFiveDigits;
    }
}

// Numbers are 1-based: timer 3 reads timers[2]; number 0 gives "#####".
std::string_view TimerPlaceholder(const ProjectBlocks& blocks, int32_t number) {
    if (number < 1 || number > kTimerCount) return kFiveDigits;
    return TimeUnitPlaceholder(blocks.timers[number - 1].timeUnit);
}

// The number is range-checked before State is asked for it.
std::string_view StatePlaceholder(const ProjectBlocks& blocks, int machine, int32_t number) {
    if (number < 1 || number > kSmStateCount) return kFiveDigits;
    return TimeUnitPlaceholder(blocks.stateMachines.State(machine, number).timeUnit);
}

// Analog values in their LCD format; `formats` holds the placeholders of formats 0, 1 and 2.
std::string_view AnalogPlaceholder(int32_t format, const std::string_view (&formats)[kAnalogLcdFormatCount]) {
    // A format outside 0 … count−1 takes formats[0]; format 2 gives "##.##" from the value table
    // and "#.##" from the hysteresis table.
    return format >= 0 && format < kAnalogLcdFormatCount ? formats[format] : formats[0];
}
constexpr std::string_view kAnalogValueFormats[kAnalogLcdFormatCount] = {"#####", "###.#", "##.##"};
// Each hysteresis placeholder is one cell narrower than the value placeholder of the same format.
constexpr std::string_view kHysteresisFormats[kAnalogLcdFormatCount] = {"####", "##.#", "#.##"};

// Null for a number out of range, so callers fall back to format 0.
const AnalogComparatorRecord* Comparator(const ProjectBlocks& blocks, int32_t number) {
    return number >= 1 && number <= kAnalogComparatorCount ? &blocks.analogComparators[number - 1] : nullptr;
}

}  // namespace

std::string_view ScreenPlaceholder(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    switch (kind) {
        case kScreenParamNone:
            return {};
        case kScreenParamTimer:
        case kScreenParamTimerA:
        case kScreenParamTimerB:
        case kScreenParamTimerAMinusTimer:
        case kScreenParamTimerBMinusTimer:
            return TimerPlaceholder(blocks, number);
        // A PTC reading always reserves the same width, whatever its number.
        case kScreenParamPtcReading:
            return "###\xB0"
                   "C";
        case kScreenParamTime:
            return "##:##:##";
        case kScreenParamDate:
            return "##/##/####";
        default:
            // Unlisted kinds inside the known range reserve five digits; a negative kind or one at
            // or above the count reserves no cells.
            return kind > 0 && kind < kScreenParameterKindCount ? kFiveDigits : std::string_view{};
    }
}

std::string_view MenuPlaceholder(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    switch (kind) {
        case kMenuParamTimerA:
        case kMenuParamTimerB:
            return TimerPlaceholder(blocks, number);
        case kMenuParamSmATimerSet:
            return StatePlaceholder(blocks, kSmMachineA, number);
        case kMenuParamSmBTimerSet:
            return StatePlaceholder(blocks, kSmMachineB, number);
        case kMenuParamAnCmpPreset: {
            const AnalogComparatorRecord* comparator = Comparator(blocks, number);
            return AnalogPlaceholder(comparator ? comparator->presetLcdFormat : 0, kAnalogValueFormats);
        }
        case kMenuParamAnCmpHysteresis: {
            const AnalogComparatorRecord* comparator = Comparator(blocks, number);
            return AnalogPlaceholder(comparator ? comparator->hysteresisLcdFormat : 0, kHysteresisFormats);
        }
        case kMenuParamCfgFlg:
            return "###";
        case kMenuParamAnInOffset:
            return AnalogPlaceholder(
                number >= 1 && number <= kAnalogInputCount ? blocks.analogInputs[number - 1].lcdFormat : 0,
                kAnalogValueFormats);
        case kMenuParamSpecialPassword:
            return "####";
        default:
            // Counter presets and any kind from a file that names none share the five-digit
            // placeholder.
            return kFiveDigits;
    }
}

}  // namespace kt7
