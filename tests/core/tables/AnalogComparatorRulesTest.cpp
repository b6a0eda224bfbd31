// Display format consistency of the analog comparators.

#include <gtest/gtest.h>

#include <functional>

#include "model/Project.h"
#include "tables/AnalogComparatorRules.h"

namespace kt7 {
namespace {

struct FormatCase {
    const char* name;
    std::function<void(ProjectBlocks&, AnalogComparatorRecord&)> set;  // edits comparator 3
    bool inconsistent;
};

class AnCmpFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AnCmpFormats, MarksOnlyTheEditedComparator) {
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    GetParam().set(blocks, blocks.analogComparators[2]);
    const AnCmpFormatCheck result = CheckAnCmpLCDFormats(blocks);
    EXPECT_EQ(result.anyInconsistent, GetParam().inconsistent);
    for (int n = 1; n <= kAnalogComparatorCount; ++n)
        EXPECT_EQ(result.inconsistent[n - 1], n == 3 && GetParam().inconsistent) << "comparator " << n;
}

void Params(AnalogComparatorRecord& r, int32_t aType, int32_t aNumber, int32_t function, int32_t bType,
            int32_t bNumber) {
    r.parameterAType = aType;
    r.parameterANumber = aNumber;
    r.function = function;
    r.parameterBType = bType;
    r.parameterBNumber = bNumber;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnCmpFormats,
    ::testing::Values(
        FormatCase{"DefaultsAreConsistent", [](ProjectBlocks&, AnalogComparatorRecord&) {}, false},
        FormatCase{"PtcAgainstTenthsInput",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       b.analogInputs[0].lcdFormat = kAnalogFormatTenths;
                       Params(r, kAnalogParameterPtc, 1, kAnalogGreater, kAnalogParameterAnIn, 1);
                   },
                   true},
        FormatCase{"PresetAndInputInHundredths",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       b.analogInputs[3].lcdFormat = kAnalogFormatHundredths;
                       b.analogComparators[15].presetLcdFormat = kAnalogFormatHundredths;
                       Params(r, kAnalogParameterPreset, 16, kAnalogLessEqual, kAnalogParameterAnIn, 4);
                   },
                   false},
        // The preset of comparator 3 does not matter when comparator 3 reads other presets.
        FormatCase{"OwnPresetFormatIrrelevant",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       r.presetLcdFormat = kAnalogFormatTenths;
                       Params(r, kAnalogParameterPreset, 1, kAnalogEqual, kAnalogParameterPtc, 2);
                   },
                   false},
        FormatCase{"HysteresisOfOtherFormat",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       b.analogComparators[2].hysteresisLcdFormat = kAnalogFormatTenths;
                       r.function = kAnalogHysteresisPlus;
                       r.hysteresisNumber = 3;
                   },
                   true},
        FormatCase{"HysteresisIgnoredByPlainFunctions",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       b.analogComparators[2].hysteresisLcdFormat = kAnalogFormatTenths;
                       r.function = kAnalogGreater;
                       r.hysteresisNumber = 3;
                   },
                   false},
        FormatCase{"HysteresisMinusMatching",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       b.analogInputs[1].lcdFormat = kAnalogFormatTenths;
                       b.analogComparators[9].presetLcdFormat = kAnalogFormatTenths;
                       b.analogComparators[11].hysteresisLcdFormat = kAnalogFormatTenths;
                       Params(r, kAnalogParameterAnIn, 2, kAnalogHysteresisMinus, kAnalogParameterPreset, 10);
                       r.hysteresisNumber = 12;
                   },
                   false},
        // Values a damaged file may carry: counted as inconsistent, never read out of range.
        FormatCase{"UnknownParameterType",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) { r.parameterBType = 3; }, true},
        FormatCase{"PtcNumber3", [](ProjectBlocks&, AnalogComparatorRecord& r) { r.parameterANumber = 3; },
                   true},
        FormatCase{"InputNumber0",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       Params(r, kAnalogParameterAnIn, 0, kAnalogGreater, kAnalogParameterAnIn, 1);
                   },
                   true},
        FormatCase{"PresetNumber17",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       Params(r, kAnalogParameterPreset, 1, kAnalogGreater, kAnalogParameterPreset, 17);
                   },
                   true},
        FormatCase{"UnknownStoredFormat",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       b.analogInputs[0].lcdFormat = 7;
                       b.analogInputs[1].lcdFormat = 7;
                       Params(r, kAnalogParameterAnIn, 1, kAnalogGreater, kAnalogParameterAnIn, 2);
                   },
                   true},
        FormatCase{"HysteresisNumberOutOfRange",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       r.function = kAnalogHysteresisMinus;
                       r.hysteresisNumber = -2147483647 - 1;
                   },
                   true},
        FormatCase{"UnknownFunctionComparesOnlyParameters",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       r.function = 99;
                       r.hysteresisNumber = 0;
                   },
                   false}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(AnCmpFormats, ParameterFormatSources) {
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    blocks.analogInputs[2].lcdFormat = kAnalogFormatHundredths;
    blocks.analogComparators[6].presetLcdFormat = kAnalogFormatTenths;
    EXPECT_EQ(AnalogParameterLcdFormat(blocks, kAnalogParameterPtc, 2), kAnalogFormatInteger);
    EXPECT_EQ(AnalogParameterLcdFormat(blocks, kAnalogParameterAnIn, 3), kAnalogFormatHundredths);
    EXPECT_EQ(AnalogParameterLcdFormat(blocks, kAnalogParameterPreset, 7), kAnalogFormatTenths);
    EXPECT_EQ(AnalogParameterLcdFormat(blocks, kAnalogParameterAnIn, 5), -1);
    EXPECT_EQ(AnalogParameterLcdFormat(blocks, -1, 1), -1);
    EXPECT_EQ(AnalogHysteresisLcdFormat(blocks, 16), kAnalogFormatInteger);
    EXPECT_EQ(AnalogHysteresisLcdFormat(blocks, 17), -1);
}

}  // namespace
}  // namespace kt7
