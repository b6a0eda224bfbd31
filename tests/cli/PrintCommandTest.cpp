// kt7 print: the chosen printouts in one PDF with real text, pages as the two jobs print them, and
// clear refusals that leave no file behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/ProjectFile.h"
#include "support/CommandRunner.h"
#include "support/PrintFixture.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

// Fixture that fills project_ with FillForPrinting, saves it as p.ldr and runs the print command
// on it; Pages and Text read the PDF back with the pdfinfo and pdftotext tools.
class PrintCommandTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        test::FillForPrinting(project_);
        ASSERT_TRUE(SaveFile(project_, Path("p.ldr"), kVersion24, nullptr));
    }
    test::CommandResult Print(std::vector<std::string> extra, const std::string& pdf) {
        std::vector<std::string> args = {"print", Path("p.ldr"), "--pdf", pdf};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCommand(KT7_BIN, args);
    }
    static int Pages(const std::string& pdf) {
        const auto info = RunCommand("pdfinfo", {pdf});
        const size_t at = info.out.find("Pages:");
        // The count is read from the text after "Pages:", so "Pages:   42" gives 42 because stoi
        // skips the leading spaces; a missing field gives -1.
        return at == std::string::npos ? -1 : std::stoi(info.out.substr(at + 6));
    }
    static std::string Text(const std::string& pdf, int first = 0, int last = 0) {
        std::vector<std::string> args = {"-layout"};
        // first 0 means the whole document; otherwise -f and -l limit the text to pages first to
        // last, and "-" sends the text to stdout, where RunCommand captures it.
        if (first > 0) args.insert(args.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
        args.insert(args.end(), {pdf, "-"});
        return RunCommand("pdftotext", args).out;
    }
    static bool Contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    // Kept after saving so tests can build expected text, such as the timer preset, from the same
    // data.
    Project project_;
};

TEST_F(PrintCommandTest, EverySectionGoesIntoOnePdfWithRealText) {
    const std::string pdf = Path("all.pdf");
    const auto result = Print({}, pdf);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // 11 diagram pages, then the table printouts of both jobs.
    const int pages = Pages(pdf);
    // More than 39 pages are expected, that is the 11 diagram pages plus more than 28 table pages.
    EXPECT_GT(pages, 11 + 28);
    const std::string text = Text(pdf);
    for (const std::string& part :
         {std::string("Ladder Diagram"), std::string("Discrete Input Settings"), std::string("Timers"),
          std::string("Run Time Screens"), std::string("Menu Design - Level 3"), std::string("Weekly Alarms"),
          std::string("State Machine B - Sm_B Table"), std::string(test::kPrintedLadderComment),
          std::string(test::kPrintedLineComment), test::PrintedTimerPreset(project_), std::string("Comment"),
          std::string("1. Page"), std::to_string(pages) + ". Page"})
        EXPECT_TRUE(Contains(text, part)) << part;
}

TEST_F(PrintCommandTest, DiagramRangesAndPageNumbersFollowTheJobs) {
    const std::string pdf = Path("d.pdf");
    // Rows 250 to 256 fit on one page, and row 249 must not be printed.
    ASSERT_EQ(Print({"--sections", "diagram", "--rows", "250-256"}, pdf).exitCode, 0);
    EXPECT_EQ(Pages(pdf), 1);
    const std::string text = Text(pdf);
    EXPECT_TRUE(Contains(text, "250") && Contains(text, "256"));
    EXPECT_FALSE(Contains(text, "249"));

    ASSERT_EQ(Print({"--sections", "diagram"}, pdf).exitCode, 0);
    EXPECT_EQ(Pages(pdf), 11);

    // Landscape pages alone start at 1; after portrait ones they number on.
    ASSERT_EQ(Print({"--sections", "timers"}, pdf).exitCode, 0);
    EXPECT_EQ(Pages(pdf), 1);
    EXPECT_TRUE(Contains(Text(pdf), "1. Page"));
    // Timers and inputs give two landscape pages; in Turkish the second page carries "2. Sayfa".
    ASSERT_EQ(Print({"--sections", "timers,inputs", "--lang", "tr"}, pdf).exitCode, 0);
    EXPECT_EQ(Pages(pdf), 2);
    EXPECT_TRUE(Contains(Text(pdf, 2, 2), "2. Sayfa"));
    EXPECT_TRUE(Contains(Text(pdf, 2, 2), "Zaman"));
}

TEST_F(PrintCommandTest, BadInputIsRefusedWithoutAFile) {
    struct Case {
        std::vector<std::string> extra;
        std::string pdf;
        const char* message;
    };
    const std::string missingFolder = Path("nowhere/out.pdf");
    fs::create_directories(Path("locked"));
    // Owner read and execute without write, so a normal user cannot create out.pdf inside this
    // folder.
    fs::permissions(Path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    // Row ranges outside the allowed range, an unparsable range and an unknown section name are
    // refused, each message naming the bad part.
    std::vector<Case> cases = {
        {{"--rows", "0-10"}, Path("a.pdf"), "rows"},
        {{"--rows", "1-300"}, Path("a.pdf"), "rows"},
        {{"--rows", "ab"}, Path("a.pdf"), "rows"},
        {{"--sections", "diagram,nothing"}, Path("a.pdf"), "nothing"},
        {{}, missingFolder, "out.pdf"},
    };
    // The superuser writes into read-only folders anyway.
    if (::geteuid() != 0) cases.push_back({{}, Path("locked/out.pdf"), "out.pdf"});
    for (const Case& c : cases) {
        const auto result = Print(c.extra, c.pdf);
        EXPECT_EQ(result.exitCode, 2) << c.pdf;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        // A refused run leaves no PDF at the requested path.
        EXPECT_FALSE(fs::exists(c.pdf)) << c.pdf;
    }
    // Leaving out --pdf and naming a missing project also exit 2.
    EXPECT_EQ(RunCommand(KT7_BIN, {"print", Path("p.ldr")}).exitCode, 2);
    EXPECT_EQ(RunCommand(KT7_BIN, {"print", Path("none.ldr"), "--pdf", Path("a.pdf")}).exitCode, 2);
}

}  // namespace
}  // namespace kt7
