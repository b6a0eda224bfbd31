// Run-time screens and menu lines through kt7 get / set, and a screen designed that way on the
// simulated LCD.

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

// Fixture whose file_ and Get/Set helpers come from ProjectFileCommandTest; Save lets a test
// overwrite file_ with a project built in code before running get or set.
class LcdCommand : public test::ProjectFileCommandTest {
  protected:
    void Save(Project& project) {
        MessageText error;
        // On failure the save error is rendered in English in the assertion message.
        ASSERT_TRUE(SaveFile(project, file_, kVersion24, &error)) << error.Render(Language::English);
    }
};

TEST_F(LcdCommand, GetShowsScreensAndMenusAsTheWindowsShowThem) {
    // On an untouched project, dashes mark a parameter, number, row and column that are not set,
    // and the duration carries its unit.
    EXPECT_EQ(Get("Screen4.Sub1"),
              "Screen4.Sub1.Active=Yes\nScreen4.Sub1.Line1=4. Ekran\nScreen4.Sub1.Line2=4. Screen\n"
              "Screen4.Sub1.Parameter=------\nScreen4.Sub1.ParamNo=---\nScreen4.Sub1.Row=---\n"
              "Screen4.Sub1.Col=---\nScreen4.Sub1.Duration=3 sec.\nScreen4.Sub1.Backlight=ON\n"
              "Screen4.Sub1.Comment=\n");
    // The second argument picks the output language; Turkish changes the words inside values such
    // as the total duration but not the keys.
    EXPECT_EQ(Get("Screen4", "tr"),
              "Screen4.Loops=10\nScreen4.TotalDuration=Toplam Süre: 00:30 dak:san\nScreen4.LadderComment=\n"
              "Screen4.LC=Yok\n");
    EXPECT_EQ(Get("LCD"), "LCD.FlashingON=0.5\nLCD.FlashingOFF=0.5\nLCD.IoBacklight=ON\n");
    EXPECT_EQ(Get("MenuL1"),
              "MenuL1.PasswordActive=No\nMenuL1.Line1=----\nMenuL1.Line2=----\nMenuL1.Password=----\n"
              "MenuL1.Row=--\nMenuL1.Col=--\n");
    ExpectLines(Get("MenuL3"), {"MenuL3.PasswordActive=Yes\nMenuL3.Line1=Şifre / Password\nMenuL3.Line2=L3:\n"
                                "MenuL3.Password=7294\nMenuL3.Row=2\nMenuL3.Col=7\n"});
    EXPECT_EQ(Get("MenuL2.32"),
              "MenuL2.32.Seq=32 - End\nMenuL2.32.Line1=  Parameter 32\nMenuL2.32.Line2=L2\n"
              "MenuL2.32.Parameter=Tmr; tA\nMenuL2.32.ParamNo=1\nMenuL2.32.Row=2\nMenuL2.32.Col=6\n"
              "MenuL2.32.Comment=\n");
    // SubScreen lists every sub-screen, from Screen0.Sub1 through Screen32.Sub4.
    ExpectLines(Get("SubScreen"), {"Screen0.Sub1.Line1=   ZEVO - KT7\n", "Screen32.Sub4.Comment=\n"});
}

TEST_F(LcdCommand, SetDesignsAScreenThroughTheWindowsRules) {
    // Arguments are applied in order, so Sub2 is active before its duration and parameter are set;
    // the typed "C in Line1 is stored as °C, as the read-back below shows.
    const auto result = Set({"Screen3.Sub1.Line1=Temp \"C", "Screen3.Sub1.Parameter=Date; DD/MM/YYYY",
                             "Screen3.Sub1.Row=2", "Screen3.Sub1.Col=12", "Screen3.Sub2.Active=Yes",
                             "Screen3.Sub2.Duration=12", "Screen3.Sub2.Parameter=Tmr; tA",
                             "Screen3.Sub2.ParamNo=17", "Screen3.Sub2.Backlight=Flaşör", "Screen3.Loops=2",
                             "Screen3.LadderComment=Alarm", "LCD.FlashingON=1.5", "LCD.IoBacklight=Aux48"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // A successful set prints nothing on stdout.
    EXPECT_EQ(result.out, "");
    // The date does not fit at column 12 of line 2: the refresh moves it to 7.
    ExpectLines(Get("Screen3.Sub1"), {"Screen3.Sub1.Line1=Temp °C\n",
                                      "Screen3.Sub1.Parameter=Date; DD/MM/YYYY\n"
                                      "Screen3.Sub1.ParamNo=---\nScreen3.Sub1.Row=2\nScreen3.Sub1.Col=7\n"});
    ExpectLines(Get("Screen3.Sub2", "tr"),
                {"Screen3.Sub2.Active=Evet\n", "Screen3.Sub2.ParamNo=17\n",
                 "Screen3.Sub2.Duration=12 san.\nScreen3.Sub2.Backlight=Flaşör\n"});
    // The total follows the active sub-screens: Sub1 keeps its default 3 sec and Sub2 has 12 sec,
    // so 15 sec times 2 loops gives 00:30.
    ExpectLines(Get("Screen3"), {"Screen3.Loops=2\nScreen3.TotalDuration=Total Duration: 00:30 min:sec\n"
                                 "Screen3.LadderComment=Alarm\nScreen3.LC=Yes\n"});
    ExpectLines(Get("LCD"), {"LCD.FlashingON=1.5\n", "LCD.IoBacklight=Aux48\n"});

    // Another kind starts again at number 1; taking sub-screen 2 down takes 3 and 4 with it.
    ASSERT_EQ(
        Set({"Screen3.Sub3.Active=Yes", "Screen3.Sub2.Parameter=PTC; Reading", "Screen3.Sub2.Active=No"})
            .exitCode,
        0);
    // Changing Sub2's parameter kind reset its number from 17 to 1, and deactivating Sub2 also
    // deactivated Sub3, which had only just been activated.
    ExpectLines(Get("Screen3.Sub2"), {"Screen3.Sub2.Active=No\n", "Screen3.Sub2.ParamNo=1\n"});
    ExpectLines(Get("Screen3.Sub3"), {"Screen3.Sub3.Active=No\n"});
}

TEST_F(LcdCommand, SetDesignsMenusWithLineOperations) {
    // The values are set in list order; the columns asked for here do not all survive, as the
    // reads below show.
    ASSERT_EQ(Set({"MenuL2.3=erase-mark", "MenuL2.1.Line1=First", "MenuL2.2.Line1=Second",
                   "MenuL2.2.Parameter=SmA; t.Set", "MenuL2.2.ParamNo=48", "MenuL2.3.Parameter=AnIn Offset",
                   "MenuL2.3.ParamNo=AnIn3 Offset", "MenuL2.3.Col=16", "MenuL1.PasswordActive=Yes",
                   "MenuL1.Password=be", "MenuL1.Col=16", "MenuL3.Password=c7b0"})
                  .exitCode,
              0);
    ExpectLines(Get("MenuL2.2"),
                {"MenuL2.2.Seq=2\n", "MenuL2.2.Parameter=SmA; t.Set\nMenuL2.2.ParamNo=48\n"});
    // The AnIn3 offset asked for at column 16 is shown at row 2, column 12.
    ExpectLines(Get("MenuL2.3"), {"MenuL2.3.ParamNo=AnIn3 Offset\nMenuL2.3.Row=2\nMenuL2.3.Col=12\n"});
    ExpectLines(Get("MenuL2.4"), {"MenuL2.4.Seq=4 - End\n"});
    // Password "be" is stored as four upper-case hex digits, 00BE, and c7b0 becomes C7B0; the
    // level 1 password column 16 reads back as 13.
    ExpectLines(Get("MenuL1"), {"MenuL1.Password=00BE\nMenuL1.Row=2\nMenuL1.Col=13\n"});
    ExpectLines(Get("MenuL3"), {"MenuL3.Password=C7B0\n"});

    // --answer yes answers the confirmation that insert raises, and the text of that question,
    // Line32WillBeDeleted, is expected on stdout.
    const auto inserted = Set({"MenuL2.1=insert", "MenuL2.1=move 5"}, {"--answer", "yes"});
    ASSERT_EQ(inserted.exitCode, 0) << inserted.err;
    EXPECT_NE(inserted.out.find(MessageString(MessageId::Line32WillBeDeleted, Language::English)),
              std::string::npos)
        << inserted.out;
    // The empty inserted line moved to line 5, where it took the end mark found there.
    ExpectLines(Get("MenuL2.1"), {"MenuL2.1.Seq=1\nMenuL2.1.Line1=First\n"});
    ExpectLines(Get("MenuL2.3"), {"MenuL2.3.Seq=3\n", "MenuL2.3.ParamNo=AnIn3 Offset\n"});
    ExpectLines(Get("MenuL2.4"), {"MenuL2.4.Seq=4 - End\nMenuL2.4.Line1=  Parameter 4\n"});
    ExpectLines(Get("MenuL2.5"), {"MenuL2.5.Seq=5 - End\nMenuL2.5.Line1=\n"});

    ASSERT_EQ(Set({"MenuL2.2=mark-last"}).exitCode, 0);
    ExpectLines(Get("MenuL2.2"), {"MenuL2.2.Seq=2 - End\n"});
    ASSERT_EQ(Set({"MenuL2.1=delete"}, {"--answer", "yes"}).exitCode, 0);
    ExpectLines(Get("MenuL2.1"), {"MenuL2.1.Seq=1 - End\nMenuL2.1.Line1=Second\n"});
}

TEST_F(LcdCommand, EveryRefusalExitsOneAndLeavesTheFileAlone) {
    // Expected texts come from the English message table, so the cases match whatever wording that
    // table holds.
    auto message = [](MessageId id) { return std::string(MessageString(id, Language::English)); };
    // Each case pairs the arguments given to set with a piece of text expected in the command's
    // output.
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // expected on stderr (messages) or stdout (questions)
    } cases[] = {
        {{"Screen3.Sub1.Duration=0"}, message(MessageId::ValidRange1To240Seconds)},
        {{"Screen3.Sub1.Duration=241"}, message(MessageId::ValidRange1To240Seconds)},
        {{"Screen3.Loops=251"}, message(MessageId::ValidRange1To250)},
        {{"LCD.FlashingOFF=2.1"}, message(MessageId::ValidRangeFlashingTime)},
        {{"Screen0.Sub1.Parameter=Time; HR:MM:SC"}, "the welcome screen takes no parameter"},
        {{"Screen0.Sub1.Backlight=OFF"}, "the welcome screen takes no parameter and no backlight"},
        {{"Screen0.Loops=5"}, "the welcome screen has no loops"},
        {{"Screen3.Sub3.Active=Yes"}, "a sub-screen becomes active only after an active one"},
        {{"Screen3.Sub1.Row=2"}, "no number, row or column without one"},
        {{"Screen3.Sub1.Parameter=Tmr; tA", "Screen3.Sub1.ParamNo=33"}, "the value is not in the list"},
        {{"Screen3.TotalDuration=1"}, "the total duration follows"},
        {{"MenuL3.Password=c7a3"}, message(MessageId::PasswordsC7A0ToC7AFReserved)},
        {{"MenuL3.Password=12G4"}, message(MessageId::ValidPasswordCharacters)},
        {{"MenuL3.PasswordActive=No"}, "level 3 always asks for its password"},
        {{"MenuL1.Password=1234"}, "only while its password is active"},
        {{"MenuL1.2.Seq=2"}, "the end mark changes through the line operations"},
        {{"MenuL1.2.Parameter=Tmr; tC"}, "the value is not one of: Tmr; tA"},
        {{"MenuL1.32=insert", "--answer", "yes"}, message(MessageId::InsertionNotAllowed)},
        {{"MenuL1.5=delete"}, message(MessageId::LineWillBeDeletedContinue)},
        {{"MenuL1.5=move 33"}, "a line moves to a line 1 … 32"},
    };
    // The file is read once before the loop, so every refused set must leave it exactly as it was.
    const std::string original = ReadText(file_);
    for (const Case& c : cases) {
        const auto result = Set(c.arguments);
        const std::string what = c.arguments.front();
        EXPECT_EQ(result.exitCode, 1) << what;
        // stderr and stdout are searched together because confirmation questions, such as the one
        // for delete without --answer, appear on stdout.
        EXPECT_NE((result.err + result.out).find(c.error), std::string::npos) << what << ": " << result.err;
        // This holds even for the Tmr case, whose first argument is valid on its own: a refusal
        // anywhere in the list writes nothing.
        EXPECT_EQ(ReadText(file_), original) << what;
    }
}

TEST_F(LcdCommand, BadNamesAndOperationsExitTwo) {
    const std::string original = ReadText(file_);
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"MenuL2.5=move"},
                                               {"MenuL2.5=insert 3"},
                                               {"MenuL4.1.Line1=x"},
                                               {"MenuL2.33=delete"},
                                               {"Screen33.Loops=1"},
                                               {"Screen3.Sub5.Duration=1"},
                                               {"Screen3.Sub1.Loops=1"}}) {
        const auto result = Set(bad);
        EXPECT_EQ(result.exitCode, 2) << bad.front();
        EXPECT_EQ(ReadText(file_), original) << bad.front();
    }
    // The usage error lists all five line operations.
    EXPECT_NE(Set({"MenuL2.5=move"}).err.find("(insert, delete, move N, mark-last, erase-mark)"),
              std::string::npos);
}

// Kinds, numbers and places out of range in a file are shown as numbers and can be corrected.
TEST_F(LcdCommand, ValuesFromADamagedFileAreShownAndCorrected) {
    Project project;
    RunTimeSubScreen& sub = project.Blocks().runTimeScreens[5][0];
    // Values outside every list and range are stored in the file directly, bypassing set.
    sub.parameterKind = 99;
    sub.parameterNumber = -7;
    sub.parameterColumn = 40;
    sub.backlight = 9;
    MenuLine& line = project.Blocks().menuLines[0][0];
    line.parameterKind = -1;
    line.parameterNumber = 1000;
    Save(project);
    // Unknown kinds, numbers and the backlight are printed as raw numbers, and the column 40 is
    // shown unchanged.
    ExpectLines(Get("Screen5.Sub1"),
                {"Screen5.Sub1.Parameter=99\nScreen5.Sub1.ParamNo=-7\nScreen5.Sub1.Row=1\n"
                 "Screen5.Sub1.Col=40\n",
                 "Screen5.Sub1.Backlight=9\n"});
    ExpectLines(Get("MenuL1.1"), {"MenuL1.1.Parameter=-1\nMenuL1.1.ParamNo=1000\n"});
    // Valid kinds replace the damaged ones, and the parameter number becomes 1 in both places.
    ASSERT_EQ(Set({"Screen5.Sub1.Parameter=Cnt; Counter", "Screen5.Sub1.Col=3", "MenuL1.1.Parameter=CfgFlg"})
                  .exitCode,
              0);
    ExpectLines(Get("Screen5.Sub1"), {"Screen5.Sub1.Parameter=Cnt; Counter \nScreen5.Sub1.ParamNo=1\n"});
    ExpectLines(Get("MenuL1.1"), {"MenuL1.1.Parameter=CfgFlg\nMenuL1.1.ParamNo=1\n"});
}

// A screen designed with kt7 set shows on the simulated LCD once its coil is on.
TEST_F(LcdCommand, DesignedScreenShowsInTheSimulator) {
    Project project;
    // Rung 1 has a normally open DIn1 contact driving a kScr coil numbered 2.
    test::PutLine(project.Diagram(), 1, {{kDIn, 1, kNormallyOpen}}, {kScr, 2, 0});
    Save(project);
    // Cnt1's preset of 42 is the value that the sub-screen parameter "Cnt; Preset" shows at row 1.
    ASSERT_EQ(Set({"Cnt1.Preset=42", "Screen2.Sub1.Line1=Boxes:", "Screen2.Sub1.Line2=Oven 20\"C",
                   "Screen2.Sub1.Parameter=Cnt; Preset", "Screen2.Sub1.Row=1", "Screen2.Sub1.Col=8"})
                  .exitCode,
              0);
    // The script is fed on stdin through "-": after the wait, DIn1 is switched on and one tick
    // runs before the display is checked.
    const CommandResult result = Kt7({"simulate", file_, "--script", "-"},
                                     "wait 3.5\n"
                                     "on DIn1\n"
                                     "tick\n"
                                     "expect lcd \"Boxes:    42|Oven 20°C\"\n"
                                     "print lcd\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // print lcd pads each line to 16 characters and joins the two lines with |, for example "Oven
    // 20°C" plus 7 spaces, while expect lcd above matches the lines without those trailing spaces.
    EXPECT_EQ(result.out, "lcd=\"Boxes:    42    |Oven 20°C       \"\n");
}

}  // namespace
}  // namespace kt7
