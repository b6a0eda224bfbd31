// Readings, sample counts and display formats of the 0-10 V inputs.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/AnalogInputRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// Returns a copy of input 1 from a freshly built Project: readings 0 … 1000, 8 samples and integer
// format.
AnalogInputParams NewInput() {
    return Project().Blocks().analogInputs[0];  // 0 … 1000, 8 samples, format "#"
}

TEST(AnalogInputRulesTest, ReadingsInRangeAreStored) {
    struct Case {
        AnalogReading which;
        const char* typed;
        int32_t stored;
    } cases[] = {
        {AnalogReading::At0V, "-999", -999},  {AnalogReading::At0V, "-  5", -5},
        {AnalogReading::At10V, "1000", 1000}, {AnalogReading::At10V, "", 0},
        {AnalogReading::At10V, "1 5 ", 105},  {AnalogReading::At0V, "0250", 250},
    };
    for (const Case& c : cases) {
        AnalogInputParams input = NewInput();
        ExpectEdit(SetAnalogReading(input, c.which, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(c.which == AnalogReading::At0V ? input.reading0V : input.reading10V, c.stored) << c.typed;
    }
}

TEST(AnalogInputRulesTest, ReadingsOutsideTheRangeAreRefused) {
    // Values outside -999 … 1000, stray letters, a doubled minus and a leading plus are all
    // refused with one message that names the range.
    for (const char* typed : {"-1000", "1001", "9999", "12a", "--1", "+5", "10000"}) {
        AnalogInputParams input = NewInput();
        const TableEdit edit = ExpectRefusedUnchanged<AnalogInputParams>(
            input, MessageId::ValidRangePrefix,
            [&](AnalogInputParams& i) { return SetAnalogReading(i, AnalogReading::At0V, typed); });
        EXPECT_EQ(edit.message.Render(Language::English), "Valid range: -999...1000. Enter a new value...")
            << typed;
    }
}

TEST(AnalogInputRulesTest, ListsAndTheirTexts) {
    AnalogInputParams input = NewInput();
    // The samples field holds a list index, and the text comes from kAnalogSampleItems. The
    // default shows "8", index 4 shows "16" and index 5 is refused.
    EXPECT_EQ(AnalogListText(kAnalogSampleItems, kAnalogSampleChoiceCount, input.samples, Language::English),
              "8");
    ExpectEdit(SetAnalogSamples(input, 4), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(AnalogListText(kAnalogSampleItems, kAnalogSampleChoiceCount, input.samples, Language::English),
              "16");
    ExpectRefusedUnchanged<AnalogInputParams>(input, std::nullopt,
                                              [](AnalogInputParams& i) { return SetAnalogSamples(i, 5); });
    ExpectEdit(SetAnalogLcdFormat(input.lcdFormat, kAnalogFormatHundredths), EditOutcome::Stored,
               std::nullopt);
    // The Turkish text of the hundredths format matches its symbolic form "# . ##".
    EXPECT_EQ(
        AnalogListText(kAnalogLcdFormatItems, kAnalogLcdFormatCount, input.lcdFormat, Language::Turkish),
        "# . ##");
    // A negative format code is refused, and the record keeps hundredths.
    ExpectRefusedUnchanged<AnalogInputParams>(
        input, std::nullopt, [](AnalogInputParams& i) { return SetAnalogLcdFormat(i.lcdFormat, -1); });
    // A damaged file's code shows as it is stored.
    EXPECT_EQ(AnalogListText(kAnalogLcdFormatItems, kAnalogLcdFormatCount, 9, Language::English), "9");
}

}  // namespace
}  // namespace kt7
