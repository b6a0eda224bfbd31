/*
 * Maps run-time screen parameters and menu designer items to the firmware's display format
 * numbers. Timer items take the class of their timer's time unit, and counter items take a fixed
 * class. Analog items take a base number plus the LCD format stored for that element, with
 * different bases in the two lists.
 */
#include "device/FormatClasses.h"

#include "tables/AnalogComparatorRules.h"

namespace kt7 {

namespace {

int TimerUnitClass(const ProjectBlocks& blocks, int32_t number) {
    // A timer number outside 1 … kTimerCount gives 0 before the timers array is indexed.
    if (number < 1 || number > kTimerCount) return 0;
    return UnitClass(blocks.timers[number - 1].timeUnit);
}

// An analog value's class is `base` plus its LCD format (0 … 2); 0 when it names nothing (-1).
int Offset(int base, int format) {
    // Screen analog readings and presets therefore span 9 … 11, menu presets and offsets 8 … 10,
    // and menu hysteresis 11 … 13. For example, format 2 of an AnIn reading gives 11 on a screen.
    return format < 0 ? 0 : base + format;
}

}  // namespace

int UnitClass(int32_t timeUnit) {
    if (timeUnit >= 0 && timeUnit <= 4) return timeUnit + 1;
    // Unit 2 gives 3, while units 5 … 8 all share class 6.
    if (timeUnit >= 5 && timeUnit <= 8) return 6;
    return 0;
}

int ScreenFormatClass(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    if (kind >= kScreenParamTimer && kind <= kScreenParamTimerBMinusTimer)
        return TimerUnitClass(blocks, number);
    if (kind >= kScreenParamCounter && kind <= kScreenParamCntCmpPreset) return 7;
    switch (kind) {
        case kScreenParamPtcReading:
            return 8;
        case kScreenParamAnInReading:
            return Offset(9, AnalogParameterLcdFormat(blocks, kAnalogParameterAnIn, number));
        case kScreenParamAnCmpPreset:
            return Offset(9, AnalogParameterLcdFormat(blocks, kAnalogParameterPreset, number));
        case kScreenParamTime:
            return 12;
        case kScreenParamDate:
            return 13;
        default:
            return 0;  // none, the state machine timers, unknown kinds
    }
}

int MenuFormatClass(const ProjectBlocks& blocks, int32_t kind, int32_t number) {
    switch (kind) {
        case kMenuParamTimerA:
        case kMenuParamTimerB:
            return TimerUnitClass(blocks, number);
        case kMenuParamCounterPreset:
        case kMenuParamCntCmpPreset:
            return 7;
        case kMenuParamAnCmpPreset:
            return Offset(8, AnalogParameterLcdFormat(blocks, kAnalogParameterPreset, number));
        case kMenuParamAnCmpHysteresis:
            return Offset(11, AnalogHysteresisLcdFormat(blocks, number));
        case kMenuParamCfgFlg:
            return 14;
        case kMenuParamPtcOffset:
            return 8;
        case kMenuParamAnInOffset:
            return Offset(8, AnalogParameterLcdFormat(blocks, kAnalogParameterAnIn, number));
        case kMenuParamSpecialPassword:
            return 15;
        default:
            return 0;  // the state machine timers, unknown kinds
    }
}

}  // namespace kt7
