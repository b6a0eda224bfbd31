// Counter comparators: kinds, numbers, offset, operator, presets and the equation text.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/CounterComparatorRules.h"
#include "tables/CounterRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;
using P = CntCmpParameter;

// Each typed offset is applied to a record whose offset was first set to 77, so a stored 0 from an
// empty or blank entry shows the setter wrote it rather than skipped it. Leading zeros, a space
// after the minus and a plus sign are accepted. Values past four digits, a trailing sign, letters,
// a doubled sign and six digits are all refused with the same range message.
TEST(CounterComparatorRulesTest, OffsetEntries) {
    struct Case {
        const char* typed;
        int32_t stored;
    } cases[] = {
        {"-5", -5},       {"-0005", -5}, {"- 5", -5}, {"9999", 9999},
        {"-9999", -9999}, {"", 0},       {"  ", 0},   {"+12", 12},
    };
    for (const Case& c : cases) {
        // Each case copies comparator 1 from a fresh project, so no case sees an earlier case's
        // edit.
        CntCmpRecord record = Project().Blocks().counterComparators[0];
        record.offset = 77;
        ExpectEdit(SetCntCmpOffset(record, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(record.offset, c.stored) << c.typed;
    }
    for (const char* typed : {"10000", "-10000", "5-", "12a", "--5", "123456"}) {
        CntCmpRecord record = Project().Blocks().counterComparators[0];
        // The refused edit is returned so that its range message, filled with -9999...9999, can be
        // checked in both languages.
        const TableEdit edit = ExpectRefusedUnchanged<CntCmpRecord>(
            record, MessageId::ValidRangePrefix, [&](CntCmpRecord& r) { return SetCntCmpOffset(r, typed); });
        EXPECT_EQ(edit.message.Render(Language::English), "Valid range: -9999...9999. Enter a new value...")
            << typed;
        EXPECT_EQ(edit.message.Render(Language::Turkish),
                  "Tanımlı aralık: -9999...9999. Yeni bir değer girin...");
    }
}

// Negative offsets are padded to four digits after the sign, as -5 gives -0005, while positive
// values and zero are shown without padding.
TEST(CounterComparatorRulesTest, OffsetEditShowsFourDigitsAfterTheSign) {
    EXPECT_EQ(CntCmpOffsetEditText(-5), "-0005");
    EXPECT_EQ(CntCmpOffsetEditText(-9999), "-9999");
    EXPECT_EQ(CntCmpOffsetEditText(5), "5");
    EXPECT_EQ(CntCmpOffsetEditText(0), "0");
}

// The number read back is always one above the value set: setting 6 reads 7, and setting 11 reads
// 12.
TEST(CounterComparatorRulesTest, ANewKindResetsItsNumberOnly) {
    CntCmpRecord record = Project().Blocks().counterComparators[0];
    SetCntCmpNumber(record, P::A, 6);
    SetCntCmpNumber(record, P::B, 11);
    EXPECT_EQ(CntCmpNumberOf(record, P::B), 12);
    // Changing parameter B's kind resets only B's number, to 1, while A keeps its 7.
    SetCntCmpKind(record, P::B, kCntCmpPreset);
    EXPECT_EQ(CntCmpKindText(record, P::B), "CntCmpPrst");
    EXPECT_EQ(CntCmpNumberOf(record, P::B), 1);
    EXPECT_EQ(CntCmpNumberOf(record, P::A), 7);
    SetCntCmpNumber(record, P::B, 4);
    // Choosing the kind B already has is no change, so B keeps the 5 it was given just before.
    SetCntCmpKind(record, P::B, kCntCmpPreset);  // the same kind again
    EXPECT_EQ(CntCmpNumberOf(record, P::B), 5);
    // Kind 3 and number value 32 for parameter A are refused with no message, and the record stays
    // as it was.
    ExpectRefusedUnchanged<CntCmpRecord>(record, std::nullopt,
                                         [](CntCmpRecord& r) { return SetCntCmpKind(r, P::A, 3); });
    ExpectRefusedUnchanged<CntCmpRecord>(record, std::nullopt,
                                         [](CntCmpRecord& r) { return SetCntCmpNumber(r, P::A, 32); });
}

// Comparator 3 is edited in place and its equation is built from the whole block set by its
// one-based number. A zero offset leaves the left term bare, a positive one adds "+ n", a negative
// one "- n", and parameter B's kind picks the right-hand name.
TEST(CounterComparatorRulesTest, EquationText) {
    struct Case {
        int32_t offset;
        int32_t operatorCode;
        int32_t kindB;
        const char* equation;
    } cases[] = {
        {0, kCntCmpGreater, kCntCmpCounterValue, "CntCmp3 = ON, if;   (Cnt1) > (Cnt1)"},
        {-5, kCntCmpNotEqual, kCntCmpPreset, "CntCmp3 = ON, if;   (Cnt1 - 5) != (CntCmpPrst1)"},
        {9999, kCntCmpGreaterEqual, kCntCmpCounterPreset, "CntCmp3 = ON, if;   (Cnt1 + 9999) >= (CntPrst1)"},
        {1, kCntCmpEqual, kCntCmpCounterValue, "CntCmp3 = ON, if;   (Cnt1 + 1) = (Cnt1)"},
        {0, kCntCmpLess, kCntCmpCounterValue, "CntCmp3 = ON, if;   (Cnt1) < (Cnt1)"},
        {0, kCntCmpLessEqual, kCntCmpCounterValue, "CntCmp3 = ON, if;   (Cnt1) <= (Cnt1)"},
        {0, 250, 9, "CntCmp3 = ON, if;   (Cnt1) 250 (91)"},  // codes from a hostile file
    };
    // Operator and kind codes outside the known set are written as raw numbers rather than
    // refused, as the operator 250 shows.
    for (const Case& c : cases) {
        Project project;
        CntCmpRecord& record = project.Blocks().counterComparators[2];
        record.offset = c.offset;
        record.operatorCode = c.operatorCode;
        record.parameterBKind = c.kindB;
        EXPECT_EQ(CntCmpEquationText(project.Blocks(), 3, Language::English), c.equation);
    }
    Project project;
    // The operator cell lists both spellings, "<>, !=", while the equation uses only "!="; the
    // Turkish equation differs only in the word for if.
    project.Blocks().counterComparators[0].operatorCode = kCntCmpNotEqual;
    EXPECT_EQ(CntCmpOperatorText(project.Blocks().counterComparators[0]), "<>, !=");
    EXPECT_EQ(CntCmpEquationText(project.Blocks(), 1, Language::Turkish),
              "CntCmp1 = ON, Eğer;   (Cnt1) != (Cnt1)");
}

// Kinds, offset signs and operators are told apart by colour.
TEST(CounterComparatorRulesTest, CellColours) {
    using C = CellColour;
    const struct {
        int32_t kind, offset, operatorCode;
        CellColour kindColour, offsetColour, operatorColour;
    } cases[] = {
        {kCntCmpCounterValue, 0, kCntCmpGreater, C::Black, C::Black, C::Red},
        {kCntCmpCounterPreset, 1, kCntCmpGreaterEqual, C::Blue, C::Red, C::Red},
        {kCntCmpPreset, -1, kCntCmpEqual, C::Red, C::Blue, C::Black},
        {kCntCmpPreset, -9999, kCntCmpNotEqual, C::Red, C::Blue, C::Black},
        {kCntCmpCounterValue, 9999, kCntCmpLess, C::Black, C::Red, C::Blue},
        {kCntCmpCounterValue, 0, kCntCmpLessEqual, C::Black, C::Black, C::Blue},
        {7, 0, 9, C::Black, C::Black, C::Black},  // codes from a damaged file
    };
    for (const auto& c : cases) {
        CntCmpRecord record = Project().Blocks().counterComparators[0];
        record.parameterBKind = c.kind;
        record.offset = c.offset;
        record.operatorCode = c.operatorCode;
        // B takes its colour from its kind: counter value black, counter preset blue, preset red.
        // A stays black whatever B holds. Offsets are red above zero, blue below, black at zero.
        // Greater forms are red, less forms blue, and equal and not-equal black. Unknown codes
        // fall back to black.
        EXPECT_EQ(CntCmpKindColour(record, P::B), c.kindColour) << c.kind;
        EXPECT_EQ(CntCmpKindColour(record, P::A), CellColour::Black);
        EXPECT_EQ(CntCmpOffsetColour(record), c.offsetColour) << c.offset;
        EXPECT_EQ(CntCmpOperatorColour(record), c.operatorColour) << c.operatorCode;
    }
}

// Comparator presets go through the counter rules via PresetLimitsOf, and the checks on
// record.maxSet and record.preset show that its edits land in the comparator record itself.
TEST(CounterComparatorRulesTest, PresetsKeepTheCounterLimits) {
    CntCmpRecord record = Project().Blocks().counterComparators[0];  // preset 10, limits 0 … 65535
    // 65536 is one above the 65535 ceiling, so the maximum is refused and the record stays
    // unchanged.
    ExpectRefusedUnchanged<CntCmpRecord>(record, MessageId::ValidRangeMinSetTo65535, [](CntCmpRecord& r) {
        return SetCounterValue(PresetLimitsOf(r), CounterValue::MaxSet, "65536");
    });
    // A maximum of 5, below the preset 10, is stored but reported as Adjusted, and the preset is
    // pulled down to 5.
    ExpectEdit(SetCounterValue(PresetLimitsOf(record), CounterValue::MaxSet, "5"), EditOutcome::Adjusted,
               MessageId::MaxSetBelowPreset);
    EXPECT_EQ(record.maxSet, 5);
    EXPECT_EQ(record.preset, 5);
    // A fresh copy restores preset 10 and limits 0…65535, so raising the minimum to 20 passes the
    // preset and drags it up to 20.
    record = Project().Blocks().counterComparators[0];
    ExpectEdit(SetCounterValue(PresetLimitsOf(record), CounterValue::MinSet, "20"), EditOutcome::Adjusted,
               MessageId::MinSetAbovePreset);
    EXPECT_EQ(record.preset, 20);
}

}  // namespace
}  // namespace kt7
