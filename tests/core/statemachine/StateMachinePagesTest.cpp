// The designer's pages: row names, the information lines and the ladder comments of the inputs and
// outputs rows.

#include <gtest/gtest.h>

#include <string>

#include "model/Project.h"
#include "statemachine/StateMachinePages.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {
namespace {

// Page 2 belongs to machine A and page 3 to machine B; page 3 is a table page and page 5 an
// outputs page.
TEST(StateMachinePagesTest, PagesBelongToTheirMachine) {
    EXPECT_EQ(SmPageMachine(2), kSmMachineA);
    EXPECT_EQ(SmPageMachine(3), kSmMachineB);
    EXPECT_EQ(SmPageKindOf(3), SmPageKind::Table);
    EXPECT_EQ(SmPageKindOf(5), SmPageKind::Outputs);
    EXPECT_STREQ(kSmPageNames[4].In(Language::Turkish), "Sm_B Girişler");
    EXPECT_STREQ(kSmTableColumnNames[26].In(Language::Turkish), "t.Maks.");
    EXPECT_STREQ(kSmTableColumnNames[22].english, "Q16");
}

TEST(StateMachinePagesTest, RowNamesAndInformationLines) {
    // Row 1 is Rst and row 3 is Int, while row 20 is In16, so the input rows sit four after their
    // input number.
    EXPECT_EQ(SmInputRowName(kSmMachineA, 1), "SmARst");
    EXPECT_EQ(SmInputRowName(kSmMachineB, 3), "SmBInt");
    EXPECT_EQ(SmInputRowName(kSmMachineA, 20), "SmAIn16");
    EXPECT_EQ(SmOutputRowName(kSmMachineB, 16), "SmBQ16");
    const auto lines = SmInformationLines(kSmMachineB);
    // The information lines are message ids, and machine B's first line names SmB's reset.
    EXPECT_EQ(lines[0], MessageId::SmBRstJumpsToLine1);
    EXPECT_EQ(lines[3], MessageId::Condition1BeforeCondition2);
    EXPECT_EQ(lines[5], MessageId::SmBInputsNote);
    EXPECT_EQ(SmInformationLines(kSmMachineA)[4], MessageId::SmATmrNote);
}

TEST(StateMachinePagesTest, LadderCommentsDriveTheLcFlag) {
    Project project;
    // The pages are indexed by machine; this test edits B's inputs page and A's outputs page, both
    // held in the project.
    SmInputPage& inputs = project.Blocks().stateMachines.pages[kSmMachineB].inputs;
    SmOutputPage& outputs = project.Blocks().stateMachines.pages[kSmMachineA].outputs;

    // Showing a ladder comment is refused while the row has none. Row 5 is index 4 in the arrays.
    EXPECT_TRUE(ToggleSmRowShowLadderComment(inputs, 5).IsRefused());  // no ladder comment
    EXPECT_EQ(inputs.showLadderComment[4], 0);
    // Storing a ladder comment cuts it to 20 characters and turns the show flag on.
    EXPECT_FALSE(SetSmRowLadderComment(inputs, 5, "Start button pressed long").IsRefused());
    EXPECT_EQ(TableText(inputs.ladderComment[4]), "Start button pressed");  // 20 characters
    EXPECT_EQ(inputs.showLadderComment[4], 1);
    EXPECT_FALSE(ToggleSmRowShowLadderComment(inputs, 5).IsRefused());
    EXPECT_EQ(inputs.showLadderComment[4], 0);
    EXPECT_FALSE(ToggleSmRowShowLadderComment(inputs, 5).IsRefused());
    EXPECT_EQ(inputs.showLadderComment[4], 1);
    // Storing an empty comment is accepted and turns the flag off again.
    EXPECT_FALSE(SetSmRowLadderComment(inputs, 5, "").IsRefused());
    EXPECT_EQ(inputs.showLadderComment[4], 0);

    EXPECT_FALSE(SetSmRowLadderComment(outputs, 16, "Pump").IsRefused());
    EXPECT_EQ(outputs.showLadderComment[15], 1);
    // This text is refused, and the refusal keeps the earlier "Pump".
    EXPECT_TRUE(SetSmRowLadderComment(outputs, 16, "Pump →").IsRefused());
    EXPECT_EQ(TableText(outputs.ladderComment[15]), "Pump");
    // Setting the flag explicitly to false clears only row 16; row 15 keeps its own flag.
    EXPECT_FALSE(SetSmRowShowLadderComment(outputs, 16, false).IsRefused());
    EXPECT_EQ(outputs.showLadderComment[15], 0);
    EXPECT_EQ(outputs.showLadderComment[14], 0);
}

}  // namespace
}  // namespace kt7
