// Link and contact drawing rules of the syntax check: which rule fails, at which grid cell, with
// which message, and in which order the cells are visited.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "check/SyntaxCheck.h"
#include "core/check/CheckFixtures.h"

namespace kt7 {
namespace {

using test::PutLine;
using test::check::PutCoil;

// One case: the drawing, the rule expected to fail first (None when the check passes), its grid
// cell and its message id. Cell and message are empty for passing cases, and message is empty
// where FirstMessage is expected to give no id.
struct DrawingCase {
    const char* name;
    std::function<void(LadderDiagram&)> draw;
    SyntaxRule rule;
    std::optional<GridPosition> cell;
    std::optional<MessageId> message;
};

class DrawingRules : public ::testing::TestWithParam<DrawingCase> {};

// ok must match a None rule. The message and kind are only checked when a rule fails, and every
// drawing fault is expected to be an Error.
TEST_P(DrawingRules, ReportsTheFirstFaultAtItsCell) {
    const DrawingCase& c = GetParam();
    Project project;
    c.draw(project.Diagram());
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    EXPECT_EQ(result.ok, c.rule == SyntaxRule::None);
    EXPECT_EQ(result.rule, c.rule);
    EXPECT_EQ(result.cell, c.cell);
    if (c.rule != SyntaxRule::None) {
        EXPECT_EQ(result.message.FirstMessage(), c.message);
        EXPECT_EQ(result.kind, MessageKind::Error);
    }
}

// Normally open DIn contacts and an empty coil, used to build lines.
const ContactCell kDIn1{kDIn, 1, kNormallyOpen};
const ContactCell kDIn2{kDIn, 2, kNormallyOpen};
const CoilCell kNoCoil{kEmpty, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingRules,
    ::testing::Values(
        DrawingCase{"EmptyDiagramPasses", [](LadderDiagram&) {}, SyntaxRule::None, std::nullopt,
                    std::nullopt},
        DrawingCase{"WellFormedLinesPass",
                    [](LadderDiagram& d) {
                        PutCoil(d, 1, kDQ, 1);
                        PutCoil(d, 256, kDQ, 2);
                    },
                    SyntaxRule::None, std::nullopt, std::nullopt},
        DrawingCase{"UpOnLine1", [](LadderDiagram& d) { d.Link(2, 1) = kLinkVertical; },
                    SyntaxRule::LinkAtTop, GridPosition{4, 1}, MessageId::NoUpperConnection},
        DrawingCase{"DownOnLine256", [](LadderDiagram& d) { d.Link(3, 256) = kLinkDownRight; },
                    SyntaxRule::LinkAtBottom, GridPosition{6, 256}, MessageId::NoLowerConnection},
        // Line 1 and line 256 of one column are tested before the next column.
        DrawingCase{"TopAndBottomColumnByColumn",
                    [](LadderDiagram& d) {
                        d.Link(2, 1) = kLinkVertical;
                        d.Link(1, 256) = kLinkVertical;
                    },
                    SyntaxRule::LinkAtBottom, GridPosition{2, 256}, MessageId::NoLowerConnection},
        DrawingCase{"UpWithoutDownAbove", [](LadderDiagram& d) { d.Link(4, 10) = kLinkUpRight; },
                    SyntaxRule::LinkUpUnmatched, GridPosition{8, 10}, MessageId::MissingLink},
        DrawingCase{"DownWithoutUpBelow", [](LadderDiagram& d) { d.Link(4, 10) = kLinkLeftDown; },
                    SyntaxRule::LinkDownUnmatched, GridPosition{8, 10}, MessageId::MissingLink},
        // Every Up pairing is tested, in all columns, before any Down pairing.
        DrawingCase{"UpRuleBeforeDownRule",
                    [](LadderDiagram& d) {
                        d.Link(1, 5) = kLinkLeftDown;
                        d.Link(5, 20) = kLinkUpRight;
                    },
                    SyntaxRule::LinkUpUnmatched, GridPosition{10, 20}, MessageId::MissingLink},
        DrawingCase{"LoneContact", [](LadderDiagram& d) { d.Contact(1, 7) = kDIn1; },
                    SyntaxRule::ContactLinks, GridPosition{1, 7}, MessageId::MissingLink},
        // Link column 2 turns down instead of feeding contact 3.
        DrawingCase{"ContactWithoutFeed",
                    [](LadderDiagram& d) {
                        PutCoil(d, 7, kDQ, 1);
                        d.Link(2, 7) = kLinkLeftDown;
                        d.Link(2, 8) = kLinkUpRight;
                    },
                    SyntaxRule::ContactLinks, GridPosition{5, 7}, MessageId::MissingLink},
        DrawingCase{"WireIntoEmptyContact",
                    [](LadderDiagram& d) {
                        // Contact 1 is filled, but horizontal link 1 leads into the empty contact
                        // 2, so the fault is at the link cell, grid column 2.
                        d.Contact(1, 9) = kDIn1;
                        d.Link(1, 9) = kLinkHorizontal;
                    },
                    SyntaxRule::LinkContacts, GridPosition{2, 9}, MessageId::MissingLink},
        DrawingCase{"LinkWithLeftAndNoContact",
                    [](LadderDiagram& d) {
                        PutCoil(d, 9, kDQ, 1);
                        // Clearing contacts 1 to 3 and links 1 and 2 leaves link 3 with a left
                        // side and nothing feeding it, reported at grid column 6.
                        for (int c = 1; c <= 3; ++c) d.Contact(c, 9) = {};
                        d.Link(1, 9) = kLinkNone;
                        d.Link(2, 9) = kLinkNone;
                    },
                    SyntaxRule::LinkContacts, GridPosition{6, 9}, MessageId::MissingLink},
        DrawingCase{"WireIntoMissingCoil", [](LadderDiagram& d) { PutLine(d, 12, {kDIn1}, kNoCoil); },
                    SyntaxRule::LinkContacts, GridPosition{10, 12}, MessageId::MissingLink},
        DrawingCase{"CoilWithoutFeed",
                    [](LadderDiagram& d) {
                        d.Coil(30) = {kDQ, 1, 0};
                    },
                    SyntaxRule::CoilLink, GridPosition{11, 30}, MessageId::MissingLink},
        // Shapes 8 and 10 in link column 5 have no Right, so the lines need no coil.
        DrawingCase{"BranchEndsWithoutCoil",
                    [](LadderDiagram& d) {
                        PutLine(d, 3, {kDIn1}, kNoCoil);
                        PutLine(d, 4, {kDIn2}, kNoCoil);
                        d.Link(5, 3) = kLinkLeftDown;
                        d.Link(5, 4) = kLinkLeftUp;
                    },
                    SyntaxRule::None, std::nullopt, std::nullopt},
        // Two contacts in parallel feeding one coil.
        DrawingCase{"ParallelBranchPasses",
                    [](LadderDiagram& d) {
                        PutCoil(d, 1, kDQ, 1);
                        d.Link(1, 1) = kLinkHorizontalDown;
                        d.Contact(1, 2) = kDIn2;
                        d.Link(1, 2) = kLinkLeftUp;
                    },
                    SyntaxRule::None, std::nullopt, std::nullopt},
        DrawingCase{"EdgeVariantsPlayNoPart",
                    [](LadderDiagram& d) {
                        // Rising and falling edge variants on Pswd and RTCYA contacts pass just as
                        // normally open ones do.
                        PutLine(d, 1, {{kPswd, 1, kRisingEdge}}, {kDQ, 1, 0});
                        PutLine(d, 2, {{kRTCYA, 8, kFallingEdge}}, {kDQ, 2, 0});
                    },
                    SyntaxRule::None, std::nullopt, std::nullopt},
        // Unknown shapes have no connections and fail no drawing rule; they are reported last.
        DrawingCase{"ShapeOutOfRange",
                    [](LadderDiagram& d) {
                        PutCoil(d, 40, kDQ, 1);
                        d.Link(3, 41) = 12;
                        d.Link(4, 42) = -7;
                    },
                    SyntaxRule::UnknownElement, GridPosition{6, 41}, std::nullopt}),
    [](const ::testing::TestParamInfo<DrawingCase>& info) { return std::string(info.param.name); });

TEST(DrawingRules, LinkFaultBeforeCoilUseFault) {
    Project project;
    LadderDiagram& d = project.Diagram();
    PutCoil(d, 1, kDQ, 1);
    PutCoil(d, 2, kDQ, 1);
    d.Link(3, 200) = kLinkVerticalRight;
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    EXPECT_EQ(result.rule, SyntaxRule::LinkUpUnmatched);
    EXPECT_EQ(result.cell, (GridPosition{6, 200}));
}

// A passing check prints "ok". A fault prints its line and grid column in the same English form
// for both languages, followed by the message in the chosen language.
TEST(DrawingRules, CheckLineNamesTheCellOrNone) {
    Project project;
    EXPECT_EQ(SyntaxCheckLine(CheckSyntax(project, Language::English), Language::English), "ok");
    project.Diagram().Link(1, 1) = kLinkVertical;
    const SyntaxCheckResult result = CheckSyntax(project, Language::English);
    EXPECT_EQ(SyntaxCheckLine(result, Language::English),
              std::string("error line 1 column 2: ") +
                  MessageString(MessageId::NoUpperConnection, Language::English));
    EXPECT_EQ(SyntaxCheckLine(result, Language::Turkish),
              std::string("error line 1 column 2: ") +
                  MessageString(MessageId::NoUpperConnection, Language::Turkish));
}

// After TakeReferenceImage, a check of a faulty diagram must leave HasUnsavedChanges false, so
// CheckSyntax must not edit the project.
TEST(DrawingRules, CheckChangesNothing) {
    Project project;
    PutCoil(project.Diagram(), 5, kDQ, 1);
    project.Diagram().Link(2, 1) = kLinkVertical;
    project.TakeReferenceImage();
    CheckSyntax(project);
    EXPECT_FALSE(project.HasUnsavedChanges());
}

}  // namespace
}  // namespace kt7
