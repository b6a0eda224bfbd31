// The state machines through kt7 get / set, and a two-machine program designed that way running in
// kt7 simulate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Messages.h"
#include "model/Operands.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "support/DiagramLines.h"
#include "support/ProjectFileCommand.h"

namespace kt7 {
namespace {

using test::CommandResult;
using test::ReadText;

using StateMachineCommand = test::ProjectFileCommandTest;

TEST_F(StateMachineCommand, GetShowsAStateAsTheTableShowsIt) {
    // A state in its default form: both conditions unset, all 16 outputs OFF, tSET 1.0 in tenths
    // of a second, and the full 000.0 to 999.9 range.
    EXPECT_EQ(Get("SmA.1"),
              "SmA.1.C1Input=---\nSmA.1.C1Status=---\nSmA.1.C1Next=---\n"
              "SmA.1.C2Input=---\nSmA.1.C2Status=---\nSmA.1.C2Next=---\n"
              "SmA.1.Q1=OFF\nSmA.1.Q2=OFF\nSmA.1.Q3=OFF\nSmA.1.Q4=OFF\nSmA.1.Q5=OFF\nSmA.1.Q6=OFF\n"
              "SmA.1.Q7=OFF\nSmA.1.Q8=OFF\nSmA.1.Q9=OFF\nSmA.1.Q10=OFF\nSmA.1.Q11=OFF\nSmA.1.Q12=OFF\n"
              "SmA.1.Q13=OFF\nSmA.1.Q14=OFF\nSmA.1.Q15=OFF\nSmA.1.Q16=OFF\n"
              "SmA.1.tSET=001.0\nSmA.1.Unit=1/10 sec.\nSmA.1.tMin=000.0\nSmA.1.tMax=999.9\nSmA.1.Comment=\n");
    // Asking for a whole machine lists states 1 to 48 and ends with the machine's Retentive
    // setting. A group name such as SmAIn lists its coil-only operands too, in the language asked
    // for.
    const std::string machine = Get("SmB");
    EXPECT_EQ(machine.find("SmB.1.C1Input=---\n"), 0u);
    ExpectLines(machine, {"SmB.48.Comment=\nSmB.Retentive=No\n"});
    const std::string inputs = Get("SmAIn", "tr");
    EXPECT_EQ(inputs.find("SmARst.LadderComment=\nSmARst.LC=Yok\nSmARst.Comment=\nSmAJmp.LadderComment=\n"),
              0u);
    ExpectLines(inputs, {"SmAInt.LC=Yok\n", "SmAEn.Comment=\n", "SmAIn16.Comment=\n"});
    EXPECT_EQ(Get("SmBQ16"), "SmBQ16.LadderComment=\nSmBQ16.LC=No\nSmBQ16.Comment=\n");
}

TEST_F(StateMachineCommand, SetDesignsStatesThroughTheTableRules) {
    // Settings are applied in argument order. C1Status and C1Next therefore follow the C1Input
    // they depend on, and tSET and tMax are read in the Min:Sec unit set just before them. A bare
    // 7 is accepted for C1Next and shown as "7. State".
    const auto result =
        Set({"SmA.3.C1Input=In5", "SmA.3.C1Status=Ris.Edge", "SmA.3.C1Next=7", "SmA.3.Q4=PLS", "SmA.3.Q5=ON",
             "SmA.3.C2Input=Tmr", "SmA.3.C2Next=3. State", "SmA.3.Unit=Min:Sec", "SmA.3.tSET=01:30",
             "SmA.3.tMax=10:00", "SmA.3.Comment=Filling", "SmA.Retentive=Yes",
             "SmAIn5.LadderComment=Level low", "SmBQ16.Comment=Horn"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    ExpectLines(Get("SmA.3"), {"SmA.3.C1Input=In5\nSmA.3.C1Status=Ris.Edge\nSmA.3.C1Next=7. State\n"
                               "SmA.3.C2Input=Tmr\nSmA.3.C2Status=---\nSmA.3.C2Next=3. State\n",
                               "SmA.3.Q4=PLS\nSmA.3.Q5=ON\n",
                               "SmA.3.tSET=01:30\nSmA.3.Unit=Min:Sec\nSmA.3.tMin=00:00\nSmA.3.tMax=10:00\n"
                               "SmA.3.Comment=Filling\n"});
    ExpectLines(Get("SmA.3", "tr"),
                {"SmA.3.C1Status=Yük.Ken.\nSmA.3.C1Next=7. Durum\n", "SmA.3.Unit=Dak:San\n"});
    ExpectLines(Get("SmA"), {"SmA.Retentive=Yes\n"});
    // Writing a ladder comment switches LC to Yes.
    ExpectLines(Get("SmAIn5"), {"SmAIn5.LadderComment=Level low\nSmAIn5.LC=Yes\n"});
    ExpectLines(Get("SmBQ16"), {"SmBQ16.Comment=Horn\n"});

    // t.Min passing t.SET moves it and warns.
    const auto warned = Set({"SmA.3.tMin=02:00"});
    ASSERT_EQ(warned.exitCode, 0) << warned.err;
    EXPECT_EQ(warned.err, std::string(MessageString(MessageId::TMinAboveTSet, Language::English)) + "\n");
    ExpectLines(Get("SmA.3"), {"SmA.3.tSET=02:00\n"});
}

TEST_F(StateMachineCommand, EveryRefusalExitsOneAndLeavesTheFileAlone) {
    // Each case breaks one rule of the state table. The outputs of state 1 cannot be set, and
    // times must fit the unit and the tMin to tMax range. Status and next state need a suitable
    // input, and next states stop at 48. No state may be inserted at 2, and a state that another
    // state jumps to cannot be deleted.
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // expected on stderr
    } cases[] = {
        {{"SmA.1.Q1=ON"}, MessageString(MessageId::Line1IsResetState, Language::English)},
        {{"SmB.4.Unit=Min:Sec", "SmB.4.tSET=12:75"},
         MessageString(MessageId::WrongTimeValue, Language::English)},
        {{"SmA.3.tMax=1000.0"}, "Valid range: t.Min ... 999.9. Enter a new value..."},
        {{"SmA.3.tSET=-1"}, MessageString(MessageId::ValidRangeTMinToTMax, Language::English)},
        {{"SmA.3.C1Status=OFF"}, "only while the condition's input is In1 … In16"},
        {{"SmA.3.C1Next=7"}, "only while the condition's input is not ---"},
        {{"SmA.3.C1Input=Tmr", "SmA.3.C1Next=49"}, "the value is not one of: 1, 2, 3"},
        {{"SmA.3.C1Input=In17"}, "the value is not one of: ---, Tmr, In1"},
        {{"SmA.3.Q1=BLINK"}, "the value is not one of: OFF, ON, PLS"},
        {{"SmAIn1.LC=Yes"}, "LC can be Yes only while the ladder comment is not empty"},
        {{"SmA.2=insert", "--answer", "yes"}, "'SmA.2=insert' refused: states 1 and 2 never move"},
        {{"SmA.3.C1Input=Tmr", "SmA.3.C1Next=5", "SmA.5=delete", "--answer", "yes"},
         MessageString(MessageId::StateCanNotBeDeleted, Language::English)},
        {{"SmA.47.C1Input=In1", "SmB.5=insert", "SmA.5=insert", "--answer", "yes"},
         MessageString(MessageId::StateCanNotBeInserted, Language::English)},
    };
    // Comparing the file text after each run shows that a refusal applies none of the arguments,
    // not even the valid ones that came before it in the same call.
    const std::string original = ReadText(file_);
    for (const Case& c : cases) {
        const auto result = Set(c.arguments);
        // The first argument labels the case in failure messages.
        const std::string what = c.arguments.front();
        EXPECT_EQ(result.exitCode, 1) << what;
        EXPECT_NE(result.err.find(c.error), std::string::npos) << what << ": " << result.err;
        EXPECT_EQ(ReadText(file_), original) << what;
    }
}

TEST_F(StateMachineCommand, InsertAndDeleteAnswerTheirQuestionsFromTheCommandLine) {
    // State 1 jumps to state 5 on its timer, and state 5 carries a comment, so the moves below can
    // be traced through both.
    ASSERT_EQ(Set({"SmA.1.C1Input=Tmr", "SmA.1.C1Next=5", "SmA.5.Comment=Five"}).exitCode, 0);
    const std::string designed = ReadText(file_);

    // Unanswered, and answered no: the question is printed with its answer, nothing is saved.
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{}, {"--answer", "no"}}) {
        const auto result = Set({"SmA.3=insert"}, options);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out.find("A new state will be inserted at line 3 and the state at line 48"), 0u)
            << result.out;
        EXPECT_NE(result.out.find("Do you want to continue? [no]\n"), std::string::npos) << result.out;
        EXPECT_EQ(ReadText(file_), designed);
    }

    const auto inserted = Set({"SmA.3=insert"}, {"--answer", "yes"});
    ASSERT_EQ(inserted.exitCode, 0) << inserted.err;
    EXPECT_NE(inserted.out.find("Do you want to continue? [yes]\n"), std::string::npos) << inserted.out;
    ExpectLines(Get("SmA.1"), {"SmA.1.C1Next=6. State\n"});
    ExpectLines(Get("SmA.6"), {"SmA.6.Comment=Five\n"});
    ExpectLines(Get("SmA.2"), {"SmA.2.C1Next=---\n"});

    // Answers are used in order: the second question gets the second answer.
    const auto second =
        Set({"SmA.4=delete", "SmA.3=delete"}, {"--answer", "yes", "--answer", "no", "--lang", "tr"});
    // With yes and then no, the run exits 1, and both questions are printed with their answers,
    // here in Turkish.
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.out.find("4. satır silinecek ve 48. satıra yeni bir durum eklenecek."),
              std::string::npos);
    EXPECT_NE(second.out.find("[yes]\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("[no]\n"), std::string::npos) << second.out;
    const auto both = Set({"SmA.4=delete", "SmA.3=Delete"}, {"--answer", "yes", "--answer", "yes"});
    ASSERT_EQ(both.exitCode, 0) << both.err;
    ExpectLines(Get("SmA.1"), {"SmA.1.C1Next=4. State\n"});
    ExpectLines(Get("SmA.4"), {"SmA.4.Comment=Five\n"});
}

TEST_F(StateMachineCommand, BadNamesAndOperationsExitTwoBeforeAnythingChanges) {
    // Malformed names, unknown operations, state 49, condition C3, and an answer other than yes or
    // no all exit 2 with a kt7: error and leave the file untouched.
    const std::string original = ReadText(file_);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"SmA.5=move"},
                                               {"SmA.5="},
                                               {"SmA3.C1Input=Tmr"},
                                               {"SmA.49.C1Input=Tmr"},
                                               {"SmA.3.C3Input=Tmr"},
                                               {"SmAIn3=insert"},
                                               {"SmA.Retentive.x=Yes"},
                                               {"SmA.5=insert", "--answer", "maybe"}}) {
        const auto result = Set(bad);
        EXPECT_EQ(result.exitCode, 2) << bad.front();
        EXPECT_NE(result.err.find("kt7: "), std::string::npos) << bad.front();
        EXPECT_EQ(ReadText(file_), original) << bad.front();
    }
    // The error for an unknown operation lists the operations allowed.
    EXPECT_NE(Set({"SmA.5=move"}).err.find("(insert, delete)"), std::string::npos);
    // States are numbered from 1, so SmA.0 is a bad name for get as well.
    EXPECT_EQ(Kt7({"get", file_, "SmA.0"}).exitCode, 2);
}

// Machine A waits in its reset state for a rising edge of SmAIn1, runs a 0.5 s step with SmAQ1,
// then holds SmAQ2 until SmAIn1 goes OFF. SmAQ2 enables machine B, whose 0.2 s timer moves it to a
// state that drives DQ1 until SmBIn1 sends it back. A state is inserted at line 3 after the design:
// the steps and transitions move with it.
TEST_F(StateMachineCommand, TwoMachinesDesignedWithSetRunInTheSimulator) {
    Project project;
    test::PutLine(project.Diagram(), 1, {{kDIn, 1, kNormallyOpen}}, {kSmA, 4, 0});  // SmAEn
    test::PutLine(project.Diagram(), 2, {{kDIn, 2, kNormallyOpen}}, {kSmA, 5, 0});  // SmAIn1
    test::PutLine(project.Diagram(), 3, {{kSmA, 2, kNormallyOpen}}, {kSmB, 4, 0});  // SmAQ2 → SmBEn
    test::PutLine(project.Diagram(), 4, {{kDIn, 3, kNormallyOpen}}, {kSmB, 5, 0});  // SmBIn1
    test::PutLine(project.Diagram(), 5, {{kSmB, 1, kNormallyOpen}}, {kDQ, 1, 0});   // SmBQ1 → DQ1
    MessageText error;
    ASSERT_TRUE(SaveFile(project, file_, kVersion24, &error)) << error.Render(Language::English);

    // The design is written for states 3 and 5. SmA.3=insert then moves them to 4 and 6, and every
    // jump to them follows (1 to 4, 4 to 6). The single --answer yes confirms that insert.
    const auto design =
        Set({"SmA.1.C1Input=In1", "SmA.1.C1Status=Ris.Edge", "SmA.1.C1Next=3", "SmA.3.Q1=ON",
             "SmA.3.C1Input=Tmr", "SmA.3.tSET=000.5", "SmA.3.C1Next=5", "SmA.5.Q2=ON", "SmA.5.C1Input=In1",
             "SmA.5.C1Status=OFF", "SmA.5.C1Next=1", "SmA.3=insert", "SmB.1.C1Input=Tmr", "SmB.1.tSET=000.2",
             "SmB.1.C1Next=4", "SmB.4.Q1=ON", "SmB.4.C1Input=In1", "SmB.4.C1Status=ON", "SmB.4.C1Next=1"},
            {"--answer", "yes"});
    ASSERT_EQ(design.exitCode, 0) << design.err;

    // DIn2 rising while SmAEn is on moves A straight to state 4. After 0.4 s plus one tick, the
    // 0.5 s time has passed and A reaches state 6, which turns on SmAQ2 and so SmBEn. B needs two
    // 0.1 s ticks for its 0.2 s timer before it reaches state 4 and drives DQ1. DIn3 then sends B
    // back, and dropping DIn2 returns A to state 1, which disables B.
    const CommandResult result = Kt7({"simulate", file_, "--script", "-"},
                                     "expect SmA.state 1\n"
                                     "on DIn1\n"
                                     "on DIn2\n"
                                     "expect SmA.state 4\n"  // the step moved from line 3 to 4
                                     "expect SmAQ1 1\n"
                                     "wait 0.4\n"
                                     "expect SmA.state 4\n"
                                     "tick\n"
                                     "expect SmA.state 6\n"
                                     "print SmAQ1 SmAQ2 SmBEn\n"
                                     "tick\n"
                                     "expect SmB.state 1\n"
                                     "tick\n"
                                     "expect SmB.state 4\n"
                                     "expect DQ1 1\n"
                                     "on DIn3\n"
                                     "expect SmB.state 1\n"
                                     "expect DQ1 0\n"
                                     "off DIn2\n"
                                     "expect SmA.state 1\n"
                                     "print SmAQ2 SmBEn\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "SmAQ1=0 SmAQ2=1 SmBEn=1\nSmAQ2=0 SmBEn=0\n");
}

}  // namespace
}  // namespace kt7
