#include "tables/AnalogComparatorRules.h"

namespace kt7 {

namespace {

constexpr int kPtcCount = 2;

int32_t KnownFormat(int32_t format) {
    return format >= 0 && format < kAnalogLcdFormatCount ? format : -1;
}

}  // namespace

int32_t AnalogParameterLcdFormat(const ProjectBlocks& blocks, int32_t type, int32_t number) {
    switch (type) {
        case kAnalogParameterPtc:
            return number >= 1 && number <= kPtcCount ? kAnalogFormatInteger : -1;
        case kAnalogParameterAnIn:
            if (number < 1 || number > kAnalogInputCount) return -1;
            return KnownFormat(blocks.analogInputs[number - 1].lcdFormat);
        case kAnalogParameterPreset:
            if (number < 1 || number > kAnalogComparatorCount) return -1;
            return KnownFormat(blocks.analogComparators[number - 1].presetLcdFormat);
        default:
            return -1;
    }
}

int32_t AnalogHysteresisLcdFormat(const ProjectBlocks& blocks, int32_t number) {
    if (number < 1 || number > kAnalogComparatorCount) return -1;
    return KnownFormat(blocks.analogComparators[number - 1].hysteresisLcdFormat);
}

AnCmpFormatCheck CheckAnCmpLCDFormats(const ProjectBlocks& blocks) {
    AnCmpFormatCheck result;
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        const AnalogComparatorRecord& record = blocks.analogComparators[n - 1];
        const int32_t formatA =
            AnalogParameterLcdFormat(blocks, record.parameterAType, record.parameterANumber);
        const int32_t formatB =
            AnalogParameterLcdFormat(blocks, record.parameterBType, record.parameterBNumber);
        bool bad = formatA < 0 || formatB < 0 || formatA != formatB;
        if (record.function == kAnalogHysteresisPlus || record.function == kAnalogHysteresisMinus) {
            const int32_t formatH = AnalogHysteresisLcdFormat(blocks, record.hysteresisNumber);
            bad = bad || formatH < 0 || formatH != formatA;
        }
        result.inconsistent[n - 1] = bad;
        result.anyInconsistent = result.anyInconsistent || bad;
    }
    return result;
}

}  // namespace kt7
