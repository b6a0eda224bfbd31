// kt7 simulate end to end: projects built with the core and saved, driven by small scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/AnalogRecords.h"
#include "model/Operands.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "model/RunTimeScreenRecords.h"
#include "model/StateMachineBlock.h"
#include "support/CommandRunner.h"
#include "support/DiagramLines.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;
using test::CommandResult;

// Builds project_ in memory, saves it to project.ldr in the temp folder on every Simulate call,
// and feeds the script on stdin through --script -, so each test only sets up lines and blocks
// before running.
class SimulateCommand : public test::TempFolderTest {
  protected:
    void Line(int line, std::initializer_list<ContactCell> contacts, CoilCell coil) {
        test::PutLine(project_.Diagram(), line, contacts, coil);
    }

    // Saves to the same path each time, overwriting the previous file; a failed save is reported
    // in English, but the path is still returned.
    std::string Save() {
        const fs::path path = dir_ / "project.ldr";
        MessageText error;
        EXPECT_TRUE(SaveFile(project_, path.string(), kVersion24, &error)) << error.Render(Language::English);
        return path.string();
    }

    // Extra options such as --trace go after the script arguments.
    CommandResult Simulate(const std::string& script, std::vector<std::string> options = {}) {
        std::vector<std::string> args = {"simulate", Save(), "--script", "-"};
        args.insert(args.end(), options.begin(), options.end());
        return test::RunCommand(KT7_BIN, args, script);
    }

    ProjectBlocks& Blocks() { return project_.Blocks(); }

    Project project_;
};

// An empty script still starts the simulation and succeeds with nothing on either stream.
TEST_F(SimulateCommand, EmptyScriptJustStarts) {
    const CommandResult result = Simulate("");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

TEST_F(SimulateCommand, InputsDriveOutputsAndPrintFormat) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kDQ, 1, 0});
    // NetIn48 is normally closed, so Aux7 reads 1 until NetIn48 is switched on; that is why the
    // first print shows DQ1=0 Aux7=1.
    Line(2, {{kNetIn, 48, kNormallyClosed}}, {kAux, 7, 0});
    Line(3, {{kKey, 2, kNormallyOpen}}, {kDQ, 2, 0});
    const CommandResult result = Simulate(
        "# comments and blank lines are skipped\n"
        "\n"
        "print DIn1 DQ1 Aux7\n"
        "on DIn1\n"
        "on NetIn48   # trailing comment\n"
        "on Key2\n"
        "print DIn1 DQ1 Aux7 DQ2\n"
        "expect DQ1 1\n"
        "off DIn1\n"
        "expect DQ1 0\n"
        "expect Aux7 0\n"
        "expect DInFlt1 0\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "DIn1=0 DQ1=0 Aux7=1\nDIn1=1 DQ1=1 Aux7=0 DQ2=1\n");
}

TEST_F(SimulateCommand, FailedExpectationStopsWithExitOne) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kDQ, 1, 0});
    const CommandResult result = Simulate("start\non DIn1\nexpect DQ1 0\nprint DQ1\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "line 3: expect DQ1: wanted 0, got 1\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(SimulateCommand, TimersCountInTicksAndWaitSeconds) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kTmr, 1, 0});  // mode A, 1/10 s, tA = 1.0 s
    Line(2, {{kTmr, 1, kNormallyOpen}}, {kDQ, 1, 0});
    // Each tick is 0.1 s here. wait 0.9 runs 9 ticks and leaves the 10-count timer one count from
    // its end. The next tick brings the count to 0 and switches Tmr1 and DQ1 on, and switching
    // DIn1 off resets the count to 10.
    const CommandResult result = Simulate(
        "on DIn1\n"
        "wait 0.9\n"
        "expect Tmr1 0\n"
        "expect Tmr1.count 1\n"
        "tick\n"
        "expect DQ1 1\n"
        "expect Tmr1.count 0\n"
        "off DIn1\n"
        "print Tmr1 Tmr1.count\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Tmr1=0 Tmr1.count=10\n");
}

TEST_F(SimulateCommand, RightClicksCountFastCounterEdgesOnly) {
    // Fast counter 1 pulses on every third edge. rclick DIn1 7 gives edges 1 to 7 and pulses at 3
    // and 6, so Cnt1.count is 2, while the right clicks leave DIn1 itself at 0.
    Blocks().fastCounters[0].preset = 3;
    Line(1, {{kFstCnt, 1, kNormallyOpen}}, {kCnt, 1, 0});
    Line(2, {{kDIn, 1, kNormallyOpen}}, {kDQ, 1, 0});
    const CommandResult result = Simulate(
        "rclick DIn1 7\n"
        "expect Cnt1.count 2\n"
        "expect DIn1 0\n"
        "on DIn1\n"  // a left press counts an edge too, and switches the input
        "expect Cnt1.count 2\n"
        "expect DQ1 1\n"
        "rclick DIn1\n"  // the ninth edge: third pulse
        "expect Cnt1.count 3\n"
        "expect DQ1 1\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(SimulateCommand, PasswordAnalogAndClock) {
    Line(1, {{kPswd, 2, kNormallyOpen}}, {kDQ, 1, 0});
    Line(2, {{kAnCmp, 1, kNormallyOpen}}, {kDQ, 2, 0});
    Line(3, {{kRTCWA, 1, kNormallyOpen}}, {kDQ, 3, 0});
    // AnIn1 is compared against the preset. The ftOn of 5 shows up as AnCmp1 still reading 0 right
    // after the value is set, and as DQ2 turning on only after wait 0.5.
    AnalogComparatorRecord& cmp = Blocks().analogComparators[0];
    cmp.parameterAType = kAnalogParameterAnIn;
    cmp.parameterANumber = 1;
    cmp.function = kAnalogGreater;
    cmp.parameterBType = kAnalogParameterPreset;
    cmp.parameterBNumber = 1;
    cmp.preset = 400;
    cmp.ftOn = 5;
    // Channel times are minutes after midnight: 7*60+30 = 450 is 07:30 and 8*60 = 480 is 08:00.
    WeeklyAlarmChannel& channel = Blocks().weeklyAlarms[0][0];
    channel.on = 1;
    channel.onTime = 7 * 60 + 30;
    channel.off = 1;
    channel.offTime = 8 * 60;
    channel.weekdays[4] = 1;  // Friday
    // 2024-03-01 is a Friday, so DQ3 turns on at 07:30 but not one minute earlier, and 2024-03-02,
    // a Saturday, leaves it off at the same time. PTC2 -50 is the lowest value the analog command
    // accepts.
    const CommandResult result = Simulate(
        "pswd 2\n"
        "expect Pswd2 1\n"
        "tick 2\n"
        "expect DQ1 0\n"
        "analog AnIn1 45\n"
        "expect AnCmp1 0\n"
        "wait 0.5\n"
        "expect DQ2 1\n"
        "analog PTC2 -50\n"
        "clock 2024-03-01 07:29\n"
        "expect RTCWA1 0\n"
        "clock 2024-03-01 07:30\n"
        "expect DQ3 1\n"
        "clock 2024-03-02 07:30\n"
        "expect DQ3 0\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(SimulateCommand, LcdTextWithOrWithoutTrailingBlanks) {
    const CommandResult result = Simulate(
        "expect lcd \"   ZEVO - KT7|www.zevo.com.tr\"\n"
        "expect lcd \"   ZEVO - KT7   |www.zevo.com.tr \"\n"
        "wait 3\n"
        "expect lcd \"I00000000000000|Q0000000000 run*\"\n"
        "tick 5\n"
        "expect lcd \"I00000000000000*|Q0000000000 run\"\n"
        "on DIn2\n"
        "print lcd\n"
        "expect lcd \"I00000000000000|Q0000000000 run\"\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "lcd=\"I0X000000000000*|Q0000000000 run \"\n");
    EXPECT_EQ(result.err,
              "line 9: expect lcd: wanted \"I00000000000000|Q0000000000 run\", got "
              "\"I0X000000000000*|Q0000000000 run \"\n");
}

TEST_F(SimulateCommand, StateMachineStateAndCoilOnlyOperands) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kSmA, 4, 0});  // SmAEn
    Line(2, {{kDIn, 2, kNormallyOpen}}, {kSmA, 2, 0});  // SmAJmp
    Line(3, {{kDIn, 3, kNormallyOpen}}, {kScr, 5, 0});
    // Both machines start in state 1. With SmAEn and SmAJmp on, machine A moves to state 2, while
    // B, never enabled, stays where it is. Coil-only operands such as SmAEn and Scr5 can be
    // printed like contacts.
    const CommandResult result = Simulate(
        "expect SmA.state 1\n"
        "on DIn1\n"
        "on DIn2\n"
        "expect SmA.state 2\n"
        "expect SmB.state 1\n"
        "print SmAEn SmAJmp SmARst Scr5\n"
        "on DIn3\n"
        "print Scr5 TmrTick1\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "SmAEn=1 SmAJmp=1 SmARst=0 Scr5=0\nScr5=1 TmrTick1=0\n");
}

TEST_F(SimulateCommand, ScreensAndStateMachineThroughTheLcd) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kScr, 3, 0});
    Line(2, {{kDIn, 2, kNormallyOpen}}, {kSmA, 4, 0});  // SmAEn
    Line(3, {{kDIn, 3, kNormallyOpen}}, {kSmA, 5, 0});  // SmAIn1
    Line(4, {{kSmA, 1, kNormallyOpen}}, {kDQ, 1, 0});
    SmState& first = Blocks().stateMachines.State(kSmMachineA, 1);
    first.conditions[0] = {kSmConditionFirstInput, kSmStatusOn, 3};
    Blocks().stateMachines.State(kSmMachineA, 3).outputs[0] = kSmOutputOn;
    // Sub-screen 0 of screen 3 shows machine A's state timer at row 2, column 12. It reads 1.0 on
    // entering state 3 and 0.6 after 0.4 s.
    RunTimeSubScreen& screen = Blocks().runTimeScreens[3][0];
    screen.parameterKind = kScreenParamSmATimer;
    screen.parameterRow = 2;
    screen.parameterColumn = 12;
    // The start screen stays for 3 s: at 2.9 s it is still shown, and one more tick brings in
    // screen 3. Releasing DIn1 drops screen 3, and the I/O screen then shows X for DIn2, DIn3 and
    // DQ1.
    const CommandResult result = Simulate(
        "on DIn1\n"
        "wait 2.9\n"
        "expect lcd \"   ZEVO - KT7|www.zevo.com.tr\"\n"
        "tick\n"
        "expect lcd \"3. Ekran|3. Screen    1.0\"\n"
        "on DIn2\n"
        "on DIn3\n"
        "expect SmA.state 3\n"
        "expect DQ1 1\n"
        "wait 0.4\n"
        "expect lcd \"3. Ekran|3. Screen    0.6\"\n"
        "off DIn1\n"
        "tick\n"
        "expect lcd \"I0XX00000000000*|QX000000000 run\"\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST_F(SimulateCommand, TraceListsChangedContactsAfterEveryCommandAndTick) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kDQ, 1, 0});
    // Each trace line is T=<ticks> followed by the operands that changed. The first line comes
    // from the start, before any command. PowerONRst falls at T=5, a print line has no prefix, and
    // a command that changes nothing still writes T=5.
    const CommandResult result = Simulate("on DIn1\ntick 5\nprint DQ1\noff DIn1\n", {"--trace"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "T=0 PowerONRst=1\n"
              "T=0 DIn1=1 DInFlt1=1 DQ1=1\n"
              "T=1\nT=2\nT=3\nT=4\n"
              "T=5 PowerONRst=0\n"
              "DQ1=1\n"
              "T=5\n"
              "T=5 DIn1=0 DInFlt1=0 DQ1=0\n");
}

TEST_F(SimulateCommand, StartAgainRestartsTimeAndState) {
    // CfgFlg1 reads the first configuration flag. Coil type 2 latches DQ1, so it stays on after
    // DIn1 goes off; start clears it, returns time to T=0 and raises PowerONRst again.
    Blocks().configurationFlags[0].value = 1;
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kDQ, 1, 2});  // SET latch
    const CommandResult result = Simulate(
        "on DIn1\noff DIn1\ntick 3\nexpect DQ1 1\nexpect CfgFlg1 1\nstart\nexpect DQ1 0\nexpect PowerONRst "
        "1\n",
        {"--trace"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\nT=3\nT=0 DQ1=0\n"), std::string::npos) << result.out;
}

TEST_F(SimulateCommand, ScriptFromFile) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kDQ, 1, 0});
    const fs::path script = dir_ / "script.txt";
    // The script file uses CRLF line endings, which the reader must accept.
    std::ofstream(script) << "on DIn1\r\nprint DQ1\r\n";
    const CommandResult result = test::RunCommand(KT7_BIN, {"simulate", Save(), "--script", script.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "DQ1=1\n");
}

TEST_F(SimulateCommand, UnreadableLinesStopBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"print DQ1\nbogus\n", "line 2: unknown command 'bogus'\n"},
        {"on DIn29\n", "line 1: no such element: DIn29\n"},
        {"on DQ1\n", "line 1: on: only DIn, Key and NetIn inputs can be switched\n"},
        {"off Foo3\n", "line 1: unknown operand Foo3\n"},
        {"rclick DIn3\n", "line 1: rclick: only the DIn1 and DIn2 buttons count fast-counter edges\n"},
        {"rclick DIn1 0\n", "line 1: rclick: the number of presses must be a positive integer\n"},
        {"pswd 5\n", "line 1: pswd: the password flag must be 1 ... 4\n"},
        {"analog AnIn1 101\n", "line 1: analog: AnIn1 takes 0 ... 100\n"},
        {"analog PTC1 -51\n", "line 1: analog: PTC1 takes -50 ... 150\n"},
        {"analog AnIn5 1\n", "line 1: analog: the track bar must be PTC1, PTC2 or AnIn1 ... AnIn4\n"},
        {"clock 2023-02-29 10:00\n", "line 1: no such date: 2023-02-29\n"},
        {"clock 2008-12-31 10:00\n", "line 1: clock year must be 2009 ... 2099\n"},
        {"clock 2024-01-01 24:00\n", "line 1: no such time: 24:00\n"},
        {"clock 2024-01-01\n", "line 1: clock: wrong number of arguments\n"},
        {"tick -1\n", "line 1: tick: the number of ticks must be a whole number 0 or above\n"},
        {"wait 0.05\n", "line 1: wait: seconds must be a number 0 or above in steps of 0.1\n"},
        {"wait x\n", "line 1: wait: seconds must be a number 0 or above in steps of 0.1\n"},
        {"expect DQ1 2\n", "line 1: expect DQ1: wanted value must be 0 or 1\n"},
        {"expect Tmr33.count 1\n", "line 1: no such element: Tmr33\n"},
        {"expect lcd hello\n", "line 1: expect lcd: the text must be in double quotes\n"},
        {"expect lcd \"12345678901234567|\"\n", "line 1: an LCD line has at most 16 characters\n"},
        {"expect lcd \"open\n", "line 1: missing closing quote\n"},
        {"print\n", "line 1: print: name at least one operand\n"},
        {"start now\n", "line 1: start: wrong number of arguments\n"},
        {"\n\n# x\non \"DIn1\"\n", "line 4: on: unexpected quoted text\n"},
    };
    // Every unreadable script exits 2, unlike a failed expect, which exits 1.
    for (const Case& c : cases) {
        const CommandResult result = Simulate(c.script);
        EXPECT_EQ(result.exitCode, 2) << c.script;
        EXPECT_EQ(result.err, c.error) << c.script;
        EXPECT_EQ(result.out, "") << c.script;
    }
}

TEST_F(SimulateCommand, ProjectThatFailsTheSyntaxCheckDoesNotStart) {
    project_.Diagram().Contact(1, 4) = {kDIn, 1, kNormallyOpen};  // no link after it
    const std::string path = Save();
    // The simulator's stderr must equal the first line that kt7 check prints for the same file;
    // the run exits 1 and prints nothing on stdout.
    const CommandResult check = test::RunCommand(KT7_BIN, {"check", path});
    const CommandResult result =
        test::RunCommand(KT7_BIN, {"simulate", path, "--script", "-"}, "print DIn1\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    ASSERT_NE(check.out.find('\n'), std::string::npos);
    EXPECT_EQ(result.err, check.out.substr(0, check.out.find('\n') + 1));
    EXPECT_EQ(result.err.rfind("error line 4 column 1: ", 0), 0u) << result.err;
}

TEST_F(SimulateCommand, BadFilesAndArguments) {
    // A missing project, a missing script file, an unknown option and a file that is not a project
    // all exit 2.
    EXPECT_EQ(test::RunCommand(KT7_BIN, {"simulate", (dir_ / "missing.ldr").string()}).exitCode, 2);
    EXPECT_EQ(
        test::RunCommand(KT7_BIN, {"simulate", Save(), "--script", (dir_ / "none.txt").string()}).exitCode,
        2);
    EXPECT_EQ(test::RunCommand(KT7_BIN, {"simulate", Save(), "--bogus"}).exitCode, 2);
    std::ofstream(dir_ / "junk.ldr") << "not a project";
    EXPECT_EQ(test::RunCommand(KT7_BIN, {"simulate", (dir_ / "junk.ldr").string()}).exitCode, 2);
}

// The lines of `page` that follow the line on which `after` ends, each without `prefix`, up to the
// first line that does not start with `prefix` or that starts with `stop`.
std::string Block(const std::string& page, const std::string& after, const std::string& prefix,
                  const std::string& stop) {
    const size_t found = page.find(after);
    if (found == std::string::npos) return "(not found: " + after + ")";
    std::string text;
    // When `after` ends on the last line, find returns npos, and npos + 1 wraps to 0, which the
    // loop condition treats as the end.
    size_t at = page.find('\n', found + after.size()) + 1;
    // An empty prefix matches every line, so with prefix "" and stop "```" the loop collects a
    // fenced block up to its closing fence.
    while (at > 0 && at < page.size() && page.compare(at, prefix.size(), prefix) == 0 &&
           page.compare(at, stop.size(), stop) != 0) {
        const size_t next = page.find('\n', at) + 1;
        // When the last line has no newline, next is 0 and the line runs to the end of the page;
        // at then becomes 0, which ends the loop.
        text += page.substr(at + prefix.size(), (next == 0 ? page.size() : next) - at - prefix.size());
        at = next;
    }
    return text;
}

// The worked example of the script documentation, run as the page shows it.
TEST_F(SimulateCommand, DocumentedTimerExampleRunsAsShown) {
    const std::string page = test::ReadText(KT7_DOCS_DIR "/simulation-scripts.md");
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kTmr, 1, 0});
    Line(2, {{kTmr, 1, kNormallyOpen}}, {kDQ, 1, 0});

    // The script is the fenced block after its caption. The expected output is the block indented
    // by four spaces after the command line, up to the next indented $ prompt.
    const std::string script = Block(page, "The script `timer-test.txt`:\n\n```", "", "```");
    const CommandResult run = Simulate(script);
    EXPECT_EQ(run.out, Block(page, "$ kt7 simulate timer.ldr --script timer-test.txt", "    ", "    $"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);

    // too-early.txt: the same script expecting the output on line 6, at 0.9 s.
    std::string tooEarly = script;
    // The page's script must contain this line exactly. Replacing it with a wrong expectation must
    // reproduce the error the page shows for too-early.txt, with exit 1.
    const std::string notYet = "expect DQ1 0             # 0.9 s: not yet";
    ASSERT_NE(tooEarly.find(notYet), std::string::npos);
    tooEarly.replace(tooEarly.find(notYet), notYet.size(), "expect DQ1 1");
    const CommandResult early = Simulate(tooEarly);
    EXPECT_EQ(early.err, Block(page, "$ kt7 simulate timer.ldr --script too-early.txt", "    ", "    $"));
    EXPECT_EQ(early.exitCode, 1);

    // The trace run must print exactly the indented block under the piped command on the page.
    const CommandResult trace = Simulate("on DIn1\nwait 1\noff DIn1\n", {"--trace"});
    EXPECT_EQ(
        trace.out,
        Block(page, "$ printf 'on DIn1\\nwait 1\\noff DIn1\\n' | kt7 simulate timer.ldr --script - --trace",
              "    ", "    $"));
}

TEST(SimulateHelp, SummarisesEveryScriptCommandAndTheExitCodes) {
    const CommandResult result = test::RunCommand(KT7_BIN, {"help", "simulate"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // Help starts with the usage line and a blank line, then lists each script verb on its own
    // line, indented two spaces and followed by a space.
    EXPECT_EQ(result.out.rfind("usage: kt7 simulate FILE.ldr [--script S|-] [--trace]\n\n", 0), 0u)
        << result.out;
    for (const char* verb :
         {"start", "on", "off", "rclick", "pswd", "analog", "clock", "tick", "wait", "expect", "print"})
        EXPECT_NE(result.out.find(std::string("\n  ") + verb + " "), std::string::npos) << verb;
    for (const char* part : {"--trace", "T=<ticks>", "line N: expect OP: wanted X, got Y", "Exit codes: 0"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part;

    // A command with no extra help prints only its usage line, and an unknown name exits 2 with
    // the error and the general usage on stderr.
    const CommandResult plain = test::RunCommand(KT7_BIN, {"help", "check"});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, "usage: kt7 check FILE.ldr\n");
    const CommandResult unknown = test::RunCommand(KT7_BIN, {"help", "simulat"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err.rfind("kt7: unknown command 'simulat'\nusage:\n", 0), 0u) << unknown.err;
}

TEST_F(SimulateCommand, AnHourOfSimulatedTimeRuns) {
    Line(1, {{kDIn, 1, kNormallyOpen}}, {kTmr, 1, 0});
    Blocks().timers[0].function = 8;  // mode I: flashes while START is ON
    Blocks().timers[0].tA = 5;
    Line(2, {{kTmr, 1, kRisingEdge}}, {kCnt, 1, 0});
    Blocks().counters[0].preset = 65535;
    const CommandResult result = Simulate("on DIn1\nwait 3600\nprint Cnt1.count\n");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Cnt1.count=3600\n");
}

}  // namespace
}  // namespace kt7
