// The comparator format rule of the syntax check and the refusal of cells whose values name no
// element (what a damaged file may carry).

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "check/SyntaxCheck.h"
#include "core/check/CheckFixtures.h"

namespace kt7 {
namespace {

using test::PutLine;
using test::check::PutCoil;

// Input 1 shows tenths and comparator 5 compares against AnIn1, so only comparator 5 is marked.
// The refusal is a Warning with no cell, and the check line carries no position.
TEST(AnalogFormatRule, RefusesWithWarningAndMarksRows) {
    Project project;
    PutCoil(project.Diagram(), 1, kDQ, 1);
    project.Blocks().analogInputs[0].lcdFormat = kAnalogFormatTenths;
    project.Blocks().analogComparators[4].parameterBType = kAnalogParameterAnIn;  // PTC1 > AnIn1
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.rule, SyntaxRule::AnalogFormats);
    EXPECT_EQ(result.message.FirstMessage(), MessageId::AnalogFormatsInconsistent);
    EXPECT_EQ(result.kind, MessageKind::Warning);
    EXPECT_FALSE(result.cell.has_value());
    for (int n = 1; n <= kAnalogComparatorCount; ++n)
        EXPECT_EQ(result.inconsistentComparators[n - 1], n == 5);
    EXPECT_EQ(
        SyntaxCheckLine(result, Language::English),
        std::string("error: ") + MessageString(MessageId::AnalogFormatsInconsistent, Language::English));
}

// Two TmrTick1 coils fail the use rule before the format rule looks at comparator 1. Once coil 2
// becomes TmrTick2, the format fault set on comparator 1 is reported instead.
TEST(AnalogFormatRule, ComesAfterTheUseRules) {
    Project project;
    PutCoil(project.Diagram(), 1, kTmrTick, 1);
    PutCoil(project.Diagram(), 2, kTmrTick, 1);
    project.Blocks().analogComparators[0].parameterANumber = 3;
    EXPECT_EQ(CheckSyntax(project).rule, SyntaxRule::TimerTickUse);
    project.Diagram().ClearCoil_Comment(2);
    project.Diagram().Coil(2) = {kTmrTick, 2, 0};
    EXPECT_EQ(CheckSyntax(project).rule, SyntaxRule::AnalogFormats);
}

struct UnknownCase {
    const char* name;
    std::function<void(LadderDiagram&)> put;  // on line 10, well drawn
    bool refused;
    int gridColumn;
};

class UnknownElements : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownElements, RefusedAtTheirCell) {
    Project project;
    GetParam().put(project.Diagram());
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    // A case that is not refused must pass every rule; the check line is printed to explain any
    // failure.
    if (!GetParam().refused) {
        EXPECT_TRUE(result.ok) << SyntaxCheckLine(result, Language::English);
        return;
    }
    EXPECT_EQ(result.rule, SyntaxRule::UnknownElement);
    EXPECT_EQ(result.cell, (GridPosition{GetParam().gridColumn, 10}));
    EXPECT_EQ(result.kind, MessageKind::Error);
    EXPECT_FALSE(result.message.Render(Language::English).empty());
    EXPECT_NE(CheckSyntax(project, Language::Turkish).message.Render(Language::Turkish),
              result.message.Render(Language::English));
}

void Contact(LadderDiagram& d, ContactCell cell) {
    PutLine(d, 10, {cell}, {kDQ, 1, 0});
}
void Coil(LadderDiagram& d, CoilCell cell) {
    PutLine(d, 10, {{kDIn, 1, 0}}, cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownElements,
    ::testing::Values(UnknownCase{"ContactKind99",
                                  [](LadderDiagram& d) {
                                      // Kinds 99 and -3 are not contact kinds at all, while Scr
                                      // and TmrTick are refused here because they belong in coil
                                      // cells.
                                      Contact(d, {99, 1, 0});
                                  },
                                  true, 1},
                      UnknownCase{"NegativeContactKind",
                                  [](LadderDiagram& d) {
                                      Contact(d, {-3, 1, 0});
                                  },
                                  true, 1},
                      UnknownCase{"ScreenKindInContactCell",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kScr, 1, 0});
                                  },
                                  true, 1},
                      UnknownCase{"TimerTickKindInContactCell",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kTmrTick, 1, 0});
                                  },
                                  true, 1},
                      UnknownCase{"DInNumber0",
                                  [](LadderDiagram& d) {
                                      // DIn 0 and DIn 29 are refused. Sys 9 is refused while Sys 8
                                      // passes, and on NetIn48 variant 4 is refused while
                                      // kFallingEdge passes.
                                      Contact(d, {kDIn, 0, 0});
                                  },
                                  true, 1},
                      UnknownCase{"DInNumber29",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kDIn, 29, 0});
                                  },
                                  true, 1},
                      UnknownCase{"SysNumber9",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kSys, 9, 0});
                                  },
                                  true, 1},
                      UnknownCase{"VariantOutOfRange",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kNetIn, 48, 4});
                                  },
                                  true, 1},
                      UnknownCase{"ContactInColumn4",
                                  [](LadderDiagram& d) {
                                      // Contact 4 sits at grid column 7 (2 × 4 - 1), and the
                                      // refusal is expected there rather than at the valid contact
                                      // 1.
                                      Contact(d, {kDIn, 1, 0});
                                      d.Contact(4, 10) = {kAnCmp, 17, 0};
                                  },
                                  true, 7},
                      // Link and Inverter cells read neither number nor variant.
                      UnknownCase{"LinkWithNumberAndVariant",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kLink, 5, 3});
                                  },
                                  false, 0},
                      UnknownCase{"InverterWithNumber",
                                  [](LadderDiagram& d) {
                                      Contact(d, {kInverter, 77, 0});
                                  },
                                  false, 0},
                      UnknownCase{"LastNumbersAccepted",
                                  [](LadderDiagram& d) {
                                      // NetIn48 with a falling edge, SmB16 and Sys8 are all
                                      // accepted on one line.
                                      Contact(d, {kNetIn, 48, kFallingEdge});
                                      d.Contact(2, 10) = {kSmB, 16, 0};
                                      d.Contact(3, 10) = {kSys, 8, 0};
                                  },
                                  false, 0},
                      UnknownCase{"ContactKindInCoilCell",
                                  [](LadderDiagram& d) {
                                      // A DIn kind is refused in a coil cell, at grid column 11.
                                      Coil(d, {kDIn, 1, 0});
                                  },
                                  true, 11},
                      UnknownCase{"CoilDQ21",
                                  [](LadderDiagram& d) {
                                      // DQ21 is refused, and so are the int limits INT_MAX and
                                      // INT_MIN as coil numbers.
                                      Coil(d, {kDQ, 21, 0});
                                  },
                                  true, 11},
                      UnknownCase{"CoilNumberHuge",
                                  [](LadderDiagram& d) {
                                      Coil(d, {kAux, INT_MAX, 0});
                                  },
                                  true, 11},
                      UnknownCase{"CoilNumberNegative",
                                  [](LadderDiagram& d) {
                                      Coil(d, {kScr, INT_MIN, 0});
                                  },
                                  true, 11},
                      UnknownCase{"DQCoilType6",
                                  [](LadderDiagram& d) {
                                      // Coil types out of range for their kind are refused: 6 for
                                      // DQ, 3 for Tmr and 1 for an SmA input, as is TmrTick3.
                                      Coil(d, {kDQ, 1, 6});
                                  },
                                  true, 11},
                      UnknownCase{"TimerCoilType3",
                                  [](LadderDiagram& d) {
                                      Coil(d, {kTmr, 1, 3});
                                  },
                                  true, 11},
                      UnknownCase{"SmAInputWithType1",
                                  [](LadderDiagram& d) {
                                      Coil(d, {kSmA, 5, 1});
                                  },
                                  true, 11},
                      UnknownCase{"TimerTick3",
                                  [](LadderDiagram& d) {
                                      Coil(d, {kTmrTick, 3, 0});
                                  },
                                  true, 11},
                      UnknownCase{"ScreenResetPulseAccepted",
                                  [](LadderDiagram& d) {
                                      // Scr32 with type 5 is accepted.
                                      Coil(d, {kScr, 32, 5});
                                  },
                                  false, 0},
                      UnknownCase{"LinkShapeOutOfRange", [](LadderDiagram& d) { d.Link(2, 10) = 0x7fffffff; },
                                  true, 4}),
    [](const ::testing::TestParamInfo<UnknownCase>& info) { return std::string(info.param.name); });

// Unknown coils are left out of the use counts: a doubled DQ coil with type 9 is not a clash
// but an unknown element, and two unknown coils never reach outside the counters.
TEST(UnknownElements, UnknownCoilsAreNotCounted) {
    Project project;
    PutCoil(project.Diagram(), 1, kDQ, 1, 9);
    PutCoil(project.Diagram(), 2, kDQ, 1, 9);
    PutCoil(project.Diagram(), 3, kSmA, 21, 0);
    PutCoil(project.Diagram(), 4, kSmA, 21, 0);
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    EXPECT_EQ(result.rule, SyntaxRule::UnknownElement);
    EXPECT_EQ(result.cell, (GridPosition{11, 1}));
}

// Every drawing rule sees an unknown kind as a non-empty cell.
TEST(UnknownElements, DrawingRulesComeFirst) {
    Project project;
    project.Diagram().Contact(2, 50) = {99, 0, 0};
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    EXPECT_EQ(result.rule, SyntaxRule::ContactLinks);
    EXPECT_EQ(result.cell, (GridPosition{3, 50}));
}

}  // namespace
}  // namespace kt7
