#include "device/FormatClasses.h"

namespace kt7 {

namespace {

int TimerUnitClass(const ProjectBlocks& blocks, int32_t number) {
    if (number < 1 || number > kTimerCount) return 0;
    return UnitClass(blocks.timers[number - 1].timeUnit);
}

// The stored analog LCD format (0 … 2) of an analog input or comparator; -1 when the number or
// the stored format is out of range.
int AnalogInputFormat(const ProjectBlocks& blocks, int32_t number) {
    if (number < 1 || number > kAnalogInputCount) return -1;
    const int32_t format = blocks.analogInputs[number - 1].lcdFormat;
    return format >= 0 && format < kAnalogLcdFormatCount ? format : -1;
}

int ComparatorFormat(const ProjectBlocks& blocks, int32_t number, bool hysteresis) {
    if (number < 1 || number > kAnalogComparatorCount) return -1;
    const AnalogComparatorRecord& record = blocks.analogComparators[number - 1];
    const int32_t format = hysteresis ? record.hysteresisLcdFormat : record.presetLcdFormat;
    return format >= 0 && format < kAnalogLcdFormatCount ? format : -1;
}

int Offset(int base, int format) {
    return format < 0 ? 0 : base + format;
}

}  // namespace

int UnitClass(int32_t timeUnit) {
    if (timeUnit >= 0 && timeUnit <= 4) return timeUnit + 1;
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
            return Offset(9, AnalogInputFormat(blocks, number));
        case kScreenParamAnCmpPreset:
            return Offset(9, ComparatorFormat(blocks, number, false));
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
            return Offset(8, ComparatorFormat(blocks, number, false));
        case kMenuParamAnCmpHysteresis:
            return Offset(11, ComparatorFormat(blocks, number, true));
        case kMenuParamCfgFlg:
            return 14;
        case kMenuParamPtcOffset:
            return 8;
        case kMenuParamAnInOffset:
            return Offset(8, AnalogInputFormat(blocks, number));
        case kMenuParamSpecialPassword:
            return 15;
        default:
            return 0;  // the state machine timers, unknown kinds
    }
}

}  // namespace kt7
