/*
 * Tests for finding and replacing one diagram operand everywhere it is used. ParseDiagramOperand
 * turns typed text into a DiagramOperand, with its display name and the operand it means as a
 * contact and as a coil, or into an error that renders in English or Turkish. ReplaceOperand
 * changes the diagram in place and returns a plan listing each place it changed, or a refusal. The
 * diagram fixture checks which bytes of the block image may change, and that a refusal leaves
 * every byte as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/Project.h"
#include "model/ReplaceOperand.h"

namespace kt7 {
namespace {

// Parses text that must be valid; on failure it records a test failure and returns a default
// operand so the test can go on.
DiagramOperand Named(const char* text) {
    ParsedOperand parsed = ParseDiagramOperand(text);
    EXPECT_TRUE(parsed.operand.has_value()) << text;
    return parsed.operand.value_or(DiagramOperand{});
}

TEST(ReplaceOperandTest, ParsesNamesAsTheDiagramShowsThem) {
    struct Case {
        const char* text;
        const char* name;
        std::optional<Operand> contact;
        std::optional<Operand> coil;
    };
    // Parsing trims blanks and ignores case, so " dq3 " shows as DQ3. One name may mean only a
    // contact, only a coil, or both, and the two need not match: SmAQ1 is contact SmA 1, while
    // SmAIn1 is coil SmA 5.
    const Case cases[] = {
        {"DIn3", "DIn3", Operand{kDIn, 3}, std::nullopt},
        {" dq3 ", "DQ3", Operand{kDQ, 3}, Operand{kDQ, 3}},
        {"SmAQ1", "SmAQ1", Operand{kSmA, 1}, std::nullopt},
        {"SmAIn1", "SmAIn1", std::nullopt, Operand{kSmA, 5}},
        {"SmBRst", "SmBRst", std::nullopt, Operand{kSmB, 1}},
        {"PowerONRst", "PowerONRst", Operand{kSys, 1}, std::nullopt},
        {"Scr32", "Scr32", std::nullopt, Operand{kScr, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedOperand parsed = ParseDiagramOperand(c.text);
        ASSERT_TRUE(parsed.operand);
        EXPECT_EQ(parsed.operand->name, c.name);
        EXPECT_EQ(parsed.operand->contact, c.contact);
        EXPECT_EQ(parsed.operand->coil, c.coil);
    }
}

TEST(ReplaceOperandTest, RefusesUnknownNamesAndNumbersOutOfRange) {
    // A number outside a kind's range gets a message giving that range. Digits too long for a
    // number and unknown words get the general message, and so does empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"DIn29", "\"DIn29\" does not exist: the numbers run DIn1 … DIn28."},
        {"din0", "\"din0\" does not exist: the numbers run DIn1 … DIn28."},
        {"SmAIn17", "\"SmAIn17\" does not exist: the numbers run SmAIn1 … SmAIn16."},
        {"Scr0", "\"Scr0\" does not exist: the numbers run Scr1 … Scr32."},
        {"DIn99999999999", "\"DIn99999999999\" is not an operand of the diagram."},
        {"Pump", "\"Pump\" is not an operand of the diagram."},
        {"", "\"\" is not an operand of the diagram."},
    };
    for (const auto& [text, message] : cases) {
        const ParsedOperand parsed = ParseDiagramOperand(text);
        EXPECT_FALSE(parsed.operand) << text;
        EXPECT_EQ(parsed.error.Render(Language::English), message);
    }
    // The same error also renders in Turkish.
    EXPECT_EQ(ParseDiagramOperand("DIn29").error.Render(Language::Turkish),
              "\"DIn29\" yok: numaralar DIn1 … DIn28 arasındadır.");
}

class ReplaceOperandDiagramTest : public ::testing::Test {
  protected:
    // DIn3 appears in three contacts with three variants and in a comment. Tmr3 is both a contact
    // and a coil, DQ1 is a SET latch coil and Aux2 is a toggle pulse coil.
    void SetUp() override {
        d.Contact(1, 1) = {kDIn, 3, kNormallyOpen};
        d.Contact(2, 1) = {kDIn, 3, kRisingEdge};
        d.Coil(1) = {kDQ, 1, 2};  // SET, latch
        d.Contact(4, 2) = {kTmr, 3, kNormallyClosed};
        d.Coil(2) = {kTmr, 3, 0};  // START
        d.Contact(1, 3) = {kDIn, 3, kNormallyClosed};
        d.Coil(4) = {kAux, 2, 1};  // Toggle, pulse
        d.Comment(3).Set("DIn3 stays in comments");
    }
    std::vector<uint8_t> Bytes() const {
        // Copies the whole ProjectBlocks image so a test can compare it before and after.
        return {project->Bytes(), project->Bytes() + sizeof(ProjectBlocks)};
    }

    // The project lives on the heap and d refers into it. d must be declared after project, so
    // that project already exists when d is bound.
    std::unique_ptr<Project> project = std::make_unique<Project>();
    LadderDiagram& d = project->Diagram();
};

// Offsets of a cell's kind and number in the block image.
std::vector<size_t> OperandBytes(const Project& project, const void* cell) {
    // The offset is the cell's address minus the image start, so cell must lie inside this
    // project's blocks. The eight bytes from there are taken as the cell's kind and number.
    const size_t at = static_cast<const uint8_t*>(cell) - project.Bytes();
    std::vector<size_t> offsets;
    for (size_t i = 0; i < 8; ++i) offsets.push_back(at + i);
    return offsets;
}

TEST_F(ReplaceOperandDiagramTest, ChangesOnlyTheOperandOfEveryPlace) {
    const std::vector<uint8_t> before = Bytes();
    const ReplacePlan plan = ReplaceOperand(d, Named("DIn3"), Named("DIn7"));
    ASSERT_FALSE(plan.refusal);
    std::vector<GridPosition> cells;
    for (const ReplacePlace& place : plan.places) cells.push_back(place.cell);
    EXPECT_EQ(cells, (std::vector<GridPosition>{{1, 1}, {3, 1}, {1, 3}}));

    std::vector<size_t> allowed;
    for (const void* cell :
         {static_cast<const void*>(&d.Contact(1, 1)), static_cast<const void*>(&d.Contact(2, 1)),
          static_cast<const void*>(&d.Contact(1, 3))}) {
        const std::vector<size_t> offsets = OperandBytes(*project, cell);
        allowed.insert(allowed.end(), offsets.begin(), offsets.end());
    }
    const std::vector<uint8_t> after = Bytes();
    // Every changed byte must fall in an allowed range, so the comment and all other cells come
    // through untouched.
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i] != before[i]) {
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), i), allowed.end()) << i;
        }
    }
    // The rising-edge contact keeps its variant; only its kind and number change.
    EXPECT_EQ(d.Contact(2, 1).kind, kDIn);
    EXPECT_EQ(d.Contact(2, 1).number, 7);
    EXPECT_EQ(d.Contact(2, 1).variant, kRisingEdge);
}

TEST_F(ReplaceOperandDiagramTest, ContactAndCoilOfOneElementMoveTogether) {
    ASSERT_FALSE(ReplaceOperand(d, Named("Tmr3"), Named("Tmr9")).refusal);
    // Tmr3's normally closed contact and its START coil both become Tmr9.
    EXPECT_EQ(d.Contact(4, 2).number, 9);
    EXPECT_EQ(d.Contact(4, 2).variant, kNormallyClosed);
    EXPECT_EQ(d.Coil(2).number, 9);
    // Coil types that mean the same in both kinds stay: SET, latch of an output on a screen coil.
    ASSERT_FALSE(ReplaceOperand(d, Named("DQ1"), Named("Scr4")).refusal);
    EXPECT_EQ(d.Coil(1).kind, kScr);
    EXPECT_EQ(d.Coil(1).coilType, 2);
}

TEST_F(ReplaceOperandDiagramTest, RefusalsChangeNothing) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Refusals cover a kind that cannot be a coil or a contact, an edge read on Pswd1, and coil
    // types the new kind lacks. They also cover an operand not in the diagram and a new name equal
    // to the old one apart from case. Messages name the diagram line and the contact or coil.
    const Case cases[] = {
        {"Tmr3", "DIn7", "Diagram line 2, coil: DIn7 cannot be a coil."},
        {"Tmr3", "Scr4", "Diagram line 2, contact 4: Scr4 cannot stand in a contact."},
        {"DIn3", "Pswd1", "Diagram line 1, contact 2: Pswd1 cannot be read on a rising or falling edge."},
        {"DQ1", "Tmr4", "Diagram line 1, coil: Tmr4 has no coil type \"SET, latch\"."},
        {"Aux2", "Scr1", "Diagram line 4, coil: Scr1 has no coil type \"Toggle, pulse\"."},
        {"Tmr3", "Cnt3", "Diagram line 2, coil: Cnt3 has no coil type \"START\"."},
        {"DQ1", "SmAInt", "Diagram line 1, coil: SmAInt cannot be a coil."},
        {"DIn9", "DIn7", "DIn9 is not used in the diagram."},
        {"DIn3", "din3", "The new operand is the same as the old one."},
    };
    // Taken once before the loop, so each case is checked against the untouched original and no
    // earlier refusal can have left a change.
    const std::vector<uint8_t> before = Bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const ReplacePlan plan = ReplaceOperand(d, Named(c.from), Named(c.to));
        ASSERT_TRUE(plan.refusal);
        EXPECT_EQ(plan.refusal->Render(Language::English), c.message);
        EXPECT_EQ(Bytes(), before);
    }
    // PlanReplaceOperand gives the same refusal for DQ1 to Tmr4, rendered here in Turkish.
    const ReplacePlan plan = PlanReplaceOperand(d, Named("DQ1"), Named("Tmr4"));
    EXPECT_EQ(plan.refusal->Render(Language::Turkish),
              "Çizim satır 1, çıkış: Tmr4 için \"SET, seviye\" bobin tipi yok.");
}

}  // namespace
}  // namespace kt7
