// kt7 check end to end: projects built with the core, saved, and checked by the real binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/Operands.h"
#include "model/Project.h"
#include "model/ProjectFile.h"
#include "support/CommandRunner.h"
#include "support/DiagramLines.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;

using RunResult = test::CommandResult;

class CheckCommand : public test::TempFolderTest {
  protected:
    // Saves the project into the test's temporary folder in the kVersion24 format. A failed save
    // is reported as a test failure with its English message, but the path is still returned, so
    // the run that follows shows its own error.
    fs::path Save(Project& project, const std::string& name = "project.ldr") {
        const fs::path path = dir_ / name;
        MessageText error;
        EXPECT_TRUE(SaveFile(project, path.string(), kVersion24, &error)) << error.Render(Language::English);
        return path;
    }

    // Starts the kt7 binary at KT7_BIN as a separate process with these arguments, and returns its
    // exit code and its captured stdout and stderr.
    static RunResult Run(const std::vector<std::string>& arguments) {
        return test::RunCommand(KT7_BIN, arguments);
    }

    // Saves the project as project.ldr and runs "check <path>". Any options go after the path, so
    // a call with {"--lang", "tr"} runs "check <path> --lang tr".
    RunResult Check(Project& project, const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments = {"check", Save(project).string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return Run(arguments);
    }
};

// An untouched project passes with exit code 0: "ok", then a zero warning total on stdout, and
// nothing on stderr.
TEST_F(CheckCommand, NewProjectIsOk) {
    Project project;
    const RunResult result = Check(project);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "ok\nTotal 0 Warning(s)...\n\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CheckCommand, DrawingErrorNamesTheCell) {
    Project project;
    project.Diagram().Link(1, 1) = kLinkVertical;
    const RunResult result = Check(project);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "error line 1 column 2: No upper connection. Wrong Link...\nTotal 0 Warning(s)...\n\n");
}

// Two lines drive the START input of the same timer Tmr4, which is an error. Tmr4 also has a coil
// but no contact, so the report lists a warning too. With --lang tr, both are written in Turkish.
TEST_F(CheckCommand, UseErrorInTurkishWithItsWarnings) {
    Project project;
    test::PutLine(project.Diagram(), 1, {{kDIn, 1, 0}}, {kTmr, 4, 0});
    test::PutLine(project.Diagram(), 2, {{kDIn, 2, 0}}, {kTmr, 4, 0});
    const RunResult result = Check(project, {"--lang", "tr"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "error: Tmr4, Başlat - START (zaman rölesi) girişi birden fazla defa kullanılmış.\n"
              "Toplam 1 uyarı...\n"
              "\n"
              "1. Zaman Rölesi (Tmr4), \"çıkış\" kısmında var, \"kontak\" kısmında yok...\n");
}

// Warnings alone keep exit code 0 and the "ok" line: here a DQ1 contact with no DQ1 coil, and a
// retentive timer without ErrRetention.
TEST_F(CheckCommand, WarningsDoNotFailTheCheck) {
    Project project;
    test::PutLine(project.Diagram(), 1, {{kDQ, 1, 0}}, {kScr, 1, 0});
    project.Blocks().timers[0].retentive = 1;
    const RunResult result = Check(project);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(
        result.out,
        "ok\n"
        "Total 2 Warning(s)...\n"
        "\n"
        "1. Discrete Output (DQ1) is used in \"Contact\" section but not in \"Coil\" section...\n"
        "2. \"Retention\" is active, but ErrRetention is not used in diagram. Please consider all possible "
        "conditions for your application after a power failure and/or during power recovery. Consult to User "
        "Manual for details of \"Retention\"...\n");
}

// A comparator table error names the table, not a cell, so the message has no line or column. Only
// the first line of the output is compared.
TEST_F(CheckCommand, ComparatorFormatsNameNoCell) {
    Project project;
    project.Blocks().analogComparators[0].parameterANumber = 3;  // PTC3 does not exist
    const RunResult result = Check(project);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.out.substr(0, result.out.find('\n')),
        "error: The lines highlighted with red color, at Analog Comparator Table, have inconsistency in LCD "
        "format. Parameter A, Parameter B and Hysteresis all should have the same LCD format. Please correct "
        "before simulation or download.");
}

TEST_F(CheckCommand, UnknownElementIsRefusedAtItsCell) {
    Project project;
    test::PutLine(project.Diagram(), 7, {{kDIn, 1, 0}}, {kDQ, 99, 0});
    const RunResult result = Check(project);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out.rfind("error line 7 column 11: ", 0), 0u) << result.out;
}

// Exit code 2 covers input that cannot be used: a missing file, 1000 identical bytes that are not
// a project (stdout empty, a reason on stderr), no file at all, the unsupported language "de", and
// a second file argument.
TEST_F(CheckCommand, BadInputExitsWith2) {
    EXPECT_EQ(Run({"check", (dir_ / "missing.ldr").string()}).exitCode, 2);
    {
        std::ofstream junk(dir_ / "junk.ldr", std::ios::binary);
        junk << std::string(1000, '\x5a');
    }
    const RunResult junk = Run({"check", (dir_ / "junk.ldr").string()});
    EXPECT_EQ(junk.exitCode, 2);
    EXPECT_EQ(junk.out, "");
    EXPECT_NE(junk.err, "");
    EXPECT_EQ(Run({"check"}).exitCode, 2);
    Project project;
    const fs::path path = Save(project);
    EXPECT_EQ(Run({"check", path.string(), "--lang", "de"}).exitCode, 2);
    EXPECT_EQ(Run({"check", path.string(), "extra.ldr"}).exitCode, 2);
}

}  // namespace
}  // namespace kt7
