/*
 * Resets the analog inputs and comparators to new-project values. Each record is first
 * value-initialised, which zeroes its comments and reserved bytes. Then the non-zero defaults are
 * set field by field.
 */
#include "model/AnalogRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetAnalogInputs(ProjectBlocks& project) {
    for (AnalogInputParams& input : project.analogInputs) {
        input = AnalogInputParams{};  // texts and padding zero, so every new project has the same image
        input.reading0V = 0;
        // Together with reading0V 0, the input reads 0 … 1000 over 0 … 10 V.
        input.reading10V = 1000;
        input.samples = 3;  // 8 samples
        input.lcdFormat = kAnalogFormatInteger;
    }
}

void ResetAnalogComparators(ProjectBlocks& project) {
    for (AnalogComparatorRecord& record : project.analogComparators) {
        record = AnalogComparatorRecord{};
        // Both parameters start at PTC 1 with ">", so a new comparator compares PTC 1 with itself.
        record.parameterAType = kAnalogParameterPtc;
        record.parameterANumber = 1;
        record.function = kAnalogGreater;
        record.parameterBType = kAnalogParameterPtc;
        record.parameterBNumber = 1;
        record.hysteresisNumber = 1;
        record.ftOn = 0;
        record.ftOff = 0;
        record.showLadderComment = 0;
        // The preset of 100 lies within its 0 … 1000 limits, and the hysteresis of 10 within its 1
        // … 250 limits.
        record.preset = 100;
        record.presetMinSet = 0;
        record.presetMaxSet = 1000;
        record.presetLcdFormat = kAnalogFormatInteger;
        record.hysteresis = 10;
        record.hysteresisMinSet = 1;
        record.hysteresisMaxSet = 250;
        record.hysteresisLcdFormat = kAnalogFormatInteger;
    }
}

}  // namespace kt7
