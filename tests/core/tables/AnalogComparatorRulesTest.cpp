// Analog comparator rows, presets, hysteresis values, equation lines and display format
// consistency.

#include <gtest/gtest.h>

#include <functional>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/AnalogComparatorRules.h"

namespace kt7 {
namespace {

// One row of the AnCmpFormats table. name becomes the test's suffix through the name generator at
// the end of the instantiation. set edits a fresh project's blocks together with comparator 3's
// record. inconsistent is the flag expected for comparator 3 only, because every other comparator
// must stay consistent.
struct FormatCase {
    const char* name;
    std::function<void(ProjectBlocks&, AnalogComparatorRecord&)> set;  // edits comparator 3
    bool inconsistent;
};

class AnCmpFormats : public ::testing::TestWithParam<FormatCase> {};

// Each case starts from a default Project, so anything the lambda leaves alone keeps its stock
// values. The loop checks the per-comparator flags through the 1-based mapping n to index n-1. A
// flag that leaks onto a neighbour therefore fails and names that comparator.
TEST_P(AnCmpFormats, MarksOnlyTheEditedComparator) {
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    // The record argument is blocks.analogComparators[2] itself, so a lambda writing
    // b.analogComparators[2] and one writing r change the same comparator 3.
    GetParam().set(blocks, blocks.analogComparators[2]);
    const AnCmpFormatCheck result = CheckAnCmpLCDFormats(blocks);
    // Only comparator 3 is edited, so the summary flag must equal that comparator's own flag.
    EXPECT_EQ(result.anyInconsistent, GetParam().inconsistent);
    for (int n = 1; n <= kAnalogComparatorCount; ++n)
        EXPECT_EQ(result.inconsistent[n - 1], n == 3 && GetParam().inconsistent) << "comparator " << n;
}

// Sets the five operand and function fields of one comparator in a single call. The hysteresis
// number and the LCD format fields keep whatever they held.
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
                       // AnIn1 is switched to tenths while PTC1 keeps the integer format that PTC
                       // sources always report (see ParameterFormatSources). PTC1 > AnIn1
                       // therefore mixes formats and is flagged.
                       b.analogInputs[0].lcdFormat = kAnalogFormatTenths;
                       Params(r, kAnalogParameterPtc, 1, kAnalogGreater, kAnalogParameterAnIn, 1);
                   },
                   true},
        FormatCase{"PresetAndInputInHundredths",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       // AnIn4 is index 3 and the preset of comparator 16 is index 15. Both are
                       // hundredths, so AnCmpPrst16 <= AnIn4 agrees. Comparator 16 is not flagged
                       // either: its own comparison is still the default PTC1 > PTC1.
                       b.analogInputs[3].lcdFormat = kAnalogFormatHundredths;
                       b.analogComparators[15].presetLcdFormat = kAnalogFormatHundredths;
                       Params(r, kAnalogParameterPreset, 16, kAnalogLessEqual, kAnalogParameterAnIn, 4);
                   },
                   false},
        // The preset of comparator 3 does not matter when comparator 3 reads other presets.
        FormatCase{"OwnPresetFormatIrrelevant",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       // Comparator 3's own preset is tenths, but it compares preset 1 (integer by
                       // default) with PTC2 (integer). Its own preset format is not consulted.
                       r.presetLcdFormat = kAnalogFormatTenths;
                       Params(r, kAnalogParameterPreset, 1, kAnalogEqual, kAnalogParameterPtc, 2);
                   },
                   false},
        FormatCase{"HysteresisOfOtherFormat",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       // Hysteresis number 3 reads the hysteresis format of comparator 3 (index
                       // 2). That format is tenths, while the default operands are integer. With
                       // HysteresisPlus the hysteresis joins the comparison, so the comparator is
                       // flagged.
                       b.analogComparators[2].hysteresisLcdFormat = kAnalogFormatTenths;
                       r.function = kAnalogHysteresisPlus;
                       r.hysteresisNumber = 3;
                   },
                   true},
        FormatCase{"HysteresisIgnoredByPlainFunctions",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       // The same tenths hysteresis is ignored under a plain Greater, which shows
                       // that the hysteresis format only counts for the two hysteresis functions.
                       b.analogComparators[2].hysteresisLcdFormat = kAnalogFormatTenths;
                       r.function = kAnalogGreater;
                       r.hysteresisNumber = 3;
                   },
                   false},
        FormatCase{"HysteresisMinusMatching",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       // AnIn2, the preset of comparator 10 and the hysteresis of comparator 12
                       // are all tenths, so all three operands of the HysteresisMinus line agree.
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
                       // AnIn number 0 lies below the 1-based range, so the comparator is flagged
                       // as inconsistent.
                       Params(r, kAnalogParameterAnIn, 0, kAnalogGreater, kAnalogParameterAnIn, 1);
                   },
                   true},
        FormatCase{"PresetNumber17",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       // There are 16 presets, so preset 17 names no source and the comparator is
                       // flagged.
                       Params(r, kAnalogParameterPreset, 1, kAnalogGreater, kAnalogParameterPreset, 17);
                   },
                   true},
        FormatCase{"UnknownStoredFormat",
                   [](ProjectBlocks& b, AnalogComparatorRecord& r) {
                       // Both inputs carry the same unknown code 7, yet the case expects a flag.
                       // Equal stored codes are not enough; the code must also be a known format.
                       b.analogInputs[0].lcdFormat = 7;
                       b.analogInputs[1].lcdFormat = 7;
                       Params(r, kAnalogParameterAnIn, 1, kAnalogGreater, kAnalogParameterAnIn, 2);
                   },
                   true},
        FormatCase{"HysteresisNumberOutOfRange",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       r.function = kAnalogHysteresisMinus;
                       // This is the smallest int32_t. It is written as a subtraction because the
                       // literal 2147483648 does not fit an int, and negating it would not produce
                       // an int value.
                       r.hysteresisNumber = -2147483647 - 1;
                   },
                   true},
        FormatCase{"UnknownFunctionComparesOnlyParameters",
                   [](ProjectBlocks&, AnalogComparatorRecord& r) {
                       // Function 99 is neither hysteresis function, so hysteresis number 0
                       // (outside 1 … 16) is not checked. The default PTC1 > PTC1 operands agree,
                       // so nothing is flagged.
                       r.function = 99;
                       r.hysteresisNumber = 0;
                   },
                   false}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;
using SV = AnalogSetValue;

// Returns a copy of comparator 1 as a fresh Project builds it. The temporary Project ends with the
// statement, but the record is returned by value.
AnalogComparatorRecord NewComparator() {
    return Project().Blocks().analogComparators[0];  // PTC1 > PTC1, preset 100 in 0 … 1000, hys 10 in 1 … 250
}

TEST(AnCmpRows, ChangingATypeResetsOnlyItsNumber) {
    AnalogComparatorRecord r = NewComparator();
    r.parameterAType = kAnalogParameterAnIn;
    r.parameterANumber = 4;
    // Setting A's type to the type it already holds keeps the number 4, so a number is reset only
    // when the type actually changes.
    ExpectEdit(SetComparatorParameterType(r, AnCmpParameter::A, kAnalogParameterAnIn), EditOutcome::Stored,
               std::nullopt);
    EXPECT_EQ(r.parameterANumber, 4);
    ExpectEdit(SetComparatorParameterType(r, AnCmpParameter::A, kAnalogParameterPreset), EditOutcome::Stored,
               std::nullopt);
    // Switching A from AnIn to Preset resets A's number to 1 and leaves B's number alone.
    EXPECT_EQ(r.parameterAType, kAnalogParameterPreset);
    EXPECT_EQ(r.parameterANumber, 1);
    EXPECT_EQ(r.parameterBNumber, 1);
    // kAnalogParameterTypeCount is one past the last listed type. It is refused with no message,
    // and the record stays unchanged.
    ExpectRefusedUnchanged<AnalogComparatorRecord>(r, std::nullopt, [](AnalogComparatorRecord& k) {
        return SetComparatorParameterType(k, AnCmpParameter::B, kAnalogParameterTypeCount);
    });
}

TEST(AnCmpRows, NumbersMustNameAParameterOfTheType) {
    // Boundary pairs per type: PTC 2 is stored and 3 refused, AnIn 4 and 5, Preset 16 and 17.
    // Preset 0 and the non-numeric "x" are also refused, and an unknown type 7 takes no number at
    // all.
    struct Case {
        int32_t type;
        const char* typed;
        bool stored;
    } cases[] = {
        {kAnalogParameterPtc, "2", true},
        {kAnalogParameterPtc, "3", false},
        {kAnalogParameterAnIn, "4", true},
        {kAnalogParameterAnIn, "5", false},
        {kAnalogParameterPreset, "16", true},
        {kAnalogParameterPreset, "17", false},
        {kAnalogParameterPreset, "0", false},
        {kAnalogParameterPreset, "x", false},
        {7, "1", false},
    };
    for (const Case& c : cases) {
        AnalogComparatorRecord r = NewComparator();
        r.parameterBType = c.type;
        // The same lambda serves both the refusal helper (on a copy check) and the direct call, so
        // both paths exercise one setter call.
        const auto rule = [&](AnalogComparatorRecord& k) {
            return SetComparatorParameterNumber(k, AnCmpParameter::B, c.typed);
        };
        if (!c.stored) {
            ExpectRefusedUnchanged<AnalogComparatorRecord>(r, std::nullopt, rule);
            continue;
        }
        ExpectEdit(rule(r), EditOutcome::Stored, std::nullopt);
        // std::stoi runs only for stored cases, and every stored text is purely numeric.
        EXPECT_EQ(r.parameterBNumber, std::stoi(c.typed));
        EXPECT_EQ(r.parameterANumber, 1);
    }
}

TEST(AnCmpRows, HysteresisNumberOnlyForHysteresisFunctions) {
    AnalogComparatorRecord r = NewComparator();
    // The default function is a plain comparison, so the hysteresis number shows "---" and cannot
    // be set.
    EXPECT_EQ(HysteresisNumberText(r), "---");
    ExpectRefusedUnchanged<AnalogComparatorRecord>(
        r, std::nullopt, [](AnalogComparatorRecord& k) { return SetComparatorHysteresisNumber(k, "5"); });
    // Only after the function becomes a hysteresis function does the hysteresis number become
    // editable.
    ExpectEdit(SetComparatorFunction(r, kAnalogHysteresisPlus), EditOutcome::Stored, std::nullopt);
    ExpectEdit(SetComparatorHysteresisNumber(r, "16"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(HysteresisNumberText(r), "AnCmpHys16");
    // The typed text may carry the item's prefix in any letter case: "ancmphys3" is stored as 3.
    ExpectEdit(SetComparatorHysteresisNumber(r, "ancmphys3"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(r.hysteresisNumber, 3);
    // There are 16 hysteresis numbers, so 17 is refused and the record is kept.
    ExpectRefusedUnchanged<AnalogComparatorRecord>(
        r, std::nullopt, [](AnalogComparatorRecord& k) { return SetComparatorHysteresisNumber(k, "17"); });
    // Function code 8 is refused with no message, and the stored HysteresisPlus remains.
    ExpectRefusedUnchanged<AnalogComparatorRecord>(
        r, std::nullopt, [](AnalogComparatorRecord& k) { return SetComparatorFunction(k, 8); });
}

// The number lists offer what the type has; each offered item is a number the rule takes.
TEST(AnCmpRows, ListsOfferTheNumbersOfTheType) {
    // Expected list sizes: B's number list follows B's type, giving 2, 4 and 16, or 0 for an
    // unknown type. The hysteresis list has 16 items only under a hysteresis function. A stays
    // PTC, so its list always has 2 items.
    const struct {
        int32_t type, function;
        size_t parameterItems, hysteresisItems;
    } cases[] = {
        {kAnalogParameterPtc, kAnalogGreater, 2, 0},
        {kAnalogParameterAnIn, kAnalogHysteresisPlus, 4, 16},
        {kAnalogParameterPreset, kAnalogHysteresisMinus, 16, 16},
        {7, kAnalogLessEqual, 0, 0},  // a type from a damaged file
    };
    for (const auto& c : cases) {
        AnalogComparatorRecord r = NewComparator();
        r.parameterBType = c.type;
        r.function = c.function;
        const auto items = ComparatorNumberItems(r, AnCmpParameter::B);
        EXPECT_EQ(items.size(), c.parameterItems) << c.type;
        EXPECT_EQ(ComparatorNumberItems(r, AnCmpParameter::A).size(), 2u);
        EXPECT_EQ(HysteresisNumberItems(r).size(), c.hysteresisItems) << c.function;
        // The last offered item's English text is fed back into the number setter. The list and
        // the parser must therefore agree, for example Preset's sixteenth item must be accepted as
        // 16.
        if (!items.empty()) {
            EXPECT_FALSE(
                SetComparatorParameterNumber(r, AnCmpParameter::B, items.back().english).IsRefused());
        }
    }
}

TEST(AnCmpRows, FunctionColours) {
    using C = CellColour;
    // Function codes 0 … 7 map to colours in pairs.
    const CellColour expected[] = {C::Red,  C::Red,  C::Black,   C::Black,
                                   C::Blue, C::Blue, C::Fuchsia, C::Fuchsia};
    for (int32_t function = 0; function < kAnalogFunctionCount; ++function)
        EXPECT_EQ(AnalogFunctionColour(function), expected[function]) << function;
    // An out-of-range function code such as 250 falls back to Black rather than indexing a table.
    EXPECT_EQ(AnalogFunctionColour(250), CellColour::Black);
}

TEST(AnCmpRows, Delays) {
    struct Case {
        const char* typed;
        // Stored values are tenths when a point is typed: "0.5" becomes 5, "25.0" becomes 250 and
        // "12." becomes 120. Text without a point is stored as typed, so "25" becomes 25, and
        // empty text becomes 0. Values above 250 tenths, two decimals and a minus sign are
        // refused.
        std::optional<int32_t> stored;  // nullopt: refused
    } cases[] = {
        {"0.5", 5},
        {"25.0", 250},
        {"25", 25},
        {"", 0},
        {"12.", 120},
        {"25.1", std::nullopt},
        {"99.9", std::nullopt},
        {"1.25", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases) {
        AnalogComparatorRecord r = NewComparator();
        if (!c.stored) {
            // Refusals go through ftOff and stores through ftOn. The setter takes the field by
            // reference, so one rule covers both delays.
            ExpectRefusedUnchanged<AnalogComparatorRecord>(
                r, MessageId::ValidFilterTime0To25,
                [&](AnalogComparatorRecord& k) { return SetComparatorDelay(k.ftOff, c.typed); });
            continue;
        }
        ExpectEdit(SetComparatorDelay(r.ftOn, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(r.ftOn, *c.stored) << c.typed;
    }
    // The delay text has two integer digits, a point and one decimal: 5 gives "00.5" and 0 gives
    // "00.0".
    EXPECT_EQ(ComparatorDelayText(5), "00.5");
    EXPECT_EQ(ComparatorDelayText(250), "25.0");
    EXPECT_EQ(ComparatorDelayText(0), "00.0");
}

// The defaults are a preset of 100 in 0 … 1000 and a hysteresis of 10 in 1 … 250. Each refusal is
// checked against those live limits, and the message names the range that was broken.
TEST(AnCmpSetValues, RefusalsKeepTheRecord) {
    using Setter = TableEdit (*)(AnalogComparatorRecord&, AnalogSetValue, std::string_view);
    struct Case {
        Setter set;
        SV which;
        const char* typed;
        MessageId message;
    } cases[] = {
        {SetPresetValue, SV::Value, "1001", MessageId::ValidRangeMinSetToMaxSet},
        {SetPresetValue, SV::Value, "-1", MessageId::ValidRangeMinSetToMaxSet},
        {SetPresetValue, SV::MinSet, "-1000", MessageId::ValidRangeMinus999ToMaxSet},
        {SetPresetValue, SV::MinSet, "1001", MessageId::ValidRangeMinus999ToMaxSet},
        {SetPresetValue, SV::MaxSet, "1001", MessageId::ValidRangeMinSetTo1000},
        {SetPresetValue, SV::MaxSet, "-1", MessageId::ValidRangeMinSetTo1000},
        {SetHysteresisValue, SV::Value, "0", MessageId::ValidRangeMinSetToMaxSet},
        {SetHysteresisValue, SV::Value, "251", MessageId::ValidRangeMinSetToMaxSet},
        {SetHysteresisValue, SV::MinSet, "0", MessageId::ValidRange1ToMaxSet},
        {SetHysteresisValue, SV::MinSet, "-5", MessageId::ValidRange1ToMaxSet},
        {SetHysteresisValue, SV::MaxSet, "251", MessageId::ValidRangeMinSetTo250},
        {SetHysteresisValue, SV::MaxSet, "1000", MessageId::ValidRangeMinSetTo250},
    };
    for (const Case& c : cases) {
        AnalogComparatorRecord r = NewComparator();
        ExpectRefusedUnchanged<AnalogComparatorRecord>(
            r, c.message, [&](AnalogComparatorRecord& k) { return c.set(k, c.which, c.typed); });
    }
}

// A limit may cross the current value. The limit is stored, the value is pulled along and the
// outcome is Adjusted. For example, MinSet 500 above preset 100 lifts the preset to 500.
TEST(AnCmpSetValues, LimitsPassingTheValueMoveIt) {
    using Setter = TableEdit (*)(AnalogComparatorRecord&, AnalogSetValue, std::string_view);
    struct Case {
        Setter set;
        SV which;
        const char* typed;
        std::optional<MessageId> message;
        int32_t preset, hysteresis;
    } cases[] = {
        {SetPresetValue, SV::MinSet, "500", MessageId::MinSetAbovePreset, 500, 10},
        {SetPresetValue, SV::MaxSet, "50", MessageId::MaxSetBelowPreset, 50, 10},
        {SetPresetValue, SV::MinSet, "-999", std::nullopt, 100, 10},
        {SetPresetValue, SV::Value, "1000", std::nullopt, 1000, 10},
        {SetHysteresisValue, SV::MinSet, "200", MessageId::MinSetAboveHysteresis, 100, 200},
        {SetHysteresisValue, SV::MaxSet, "5", MessageId::MaxSetBelowHysteresis, 100, 5},
        {SetHysteresisValue, SV::Value, "250", std::nullopt, 100, 250},
    };
    for (const Case& c : cases) {
        AnalogComparatorRecord r = NewComparator();
        // The outcome is Adjusted exactly when a message is expected, and Stored otherwise.
        ExpectEdit(c.set(r, c.which, c.typed), c.message ? EditOutcome::Adjusted : EditOutcome::Stored,
                   c.message);
        EXPECT_EQ(r.preset, c.preset) << c.typed;
        EXPECT_EQ(r.hysteresis, c.hysteresis) << c.typed;
    }
}

// Every case is PTC2 against AnIn3 with hysteresis 12, printed as comparator 7. The 7 comes from
// the argument, not from the record. Plain functions give only an ON line. Hysteresis functions
// add an OFF line with the reversed comparison and no hysteresis. Unknown code 42 gives two empty
// lines.
TEST(AnCmpEquations, LinesOfEachFunctionKind) {
    struct Case {
        int32_t function;
        const char* on;
        const char* off;
    } cases[] = {
        {kAnalogGreaterEqual, "AnCmp7 = ON, if;   (PTC2) >= (AnIn3)", ""},
        {kAnalogNotEqual, "AnCmp7 = ON, if;   (PTC2) != (AnIn3)", ""},
        {kAnalogHysteresisPlus, "AnCmp7 = ON, if;     (PTC2) >= (AnIn3  +  AnCmpHys12)",
         "AnCmp7 = OFF, if;   (PTC2) <= (AnIn3)"},
        {kAnalogHysteresisMinus, "AnCmp7 = ON, if;     (PTC2) <= (AnIn3  -  AnCmpHys12)",
         "AnCmp7 = OFF, if;   (PTC2) >= (AnIn3)"},
        {42, "", ""},
    };
    for (const Case& c : cases) {
        AnalogComparatorRecord r = NewComparator();
        r.parameterANumber = 2;
        r.parameterBType = kAnalogParameterAnIn;
        r.parameterBNumber = 3;
        r.hysteresisNumber = 12;
        r.function = c.function;
        const AnCmpEquation lines = AnalogComparatorEquation(r, 7, Language::English);
        EXPECT_EQ(lines.on, c.on);
        EXPECT_EQ(lines.off, c.off);
    }
    // B and the hysteresis number keep their defaults, so the lines read PTC1 and AnCmpHys1. Only
    // the word for "if" changes with the language.
    AnalogComparatorRecord r = NewComparator();
    r.parameterAType = kAnalogParameterPreset;
    r.parameterANumber = 16;
    r.function = kAnalogHysteresisMinus;
    const AnCmpEquation turkish = AnalogComparatorEquation(r, 16, Language::Turkish);
    EXPECT_EQ(turkish.on, "AnCmp16 = ON, Eğer;     (AnCmpPrst16) <= (PTC1  -  AnCmpHys1)");
    EXPECT_EQ(turkish.off, "AnCmp16 = OFF, Eğer;   (AnCmpPrst16) >= (PTC1)");
}

// Format sources: PTC is always integer, AnIn n reads analogInputs[n-1], and Preset n reads the
// preset format of comparator n. Hysteresis n reads the hysteresis format of comparator n. An
// out-of-range number or an unknown type gives -1.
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
