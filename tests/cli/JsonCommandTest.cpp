/*
 * Tests the kt7 export and import commands on the project file that ProjectFileCommandTest
 * provides. SetUp first changes a timer, a discrete input, a state machine and a sub-screen
 * through kt7 set, so the exported JSON carries values that differ from a fresh project. Export
 * prints the JSON on stdout or writes it to a named file, and import turns that JSON into a new
 * project file that is compared with the source through kt7 get and a second export. A refused
 * value exits 1 and unreadable input exits 2, and neither case leaves an output project behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProjectFileCommand.h"

namespace kt7 {
namespace {

using test::ReadText;

class JsonCommandTest : public test::ProjectFileCommandTest {
  protected:
    void SetUp() override {
        ProjectFileCommandTest::SetUp();
        // The ASSERT stops the test at once if set refuses any of these values, since every later
        // comparison depends on them.
        ASSERT_EQ(Set({"Tmr3.Unit=Min:Sec", "Tmr3.tA=01:30", "DIn5.Comment=Kapı açık", "SmA.4.C1Input=In3",
                       "Screen2.Sub1.Line1=Level"})
                      .exitCode,
                  0);
    }
    void WriteText(const std::string& path, const std::string& text) {
        // Binary mode writes the text byte for byte, so the JSON reaches the file unchanged.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Everything `kt7 get` prints of the tables the fixture touches.
    std::string Tables(const std::string& file) {
        std::string all;
        for (const char* element : {"Tmr", "DIn", "SmA", "SubScreen"}) {
            const auto result = Kt7({"get", file, element});
            EXPECT_EQ(result.exitCode, 0) << result.err;
            all += result.out;
        }
        return all;
    }
};

TEST_F(JsonCommandTest, ExportWritesToStandardOutputOrAFile) {
    const auto shown = Kt7({"export", file_});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    // Exported JSON indents table fields by six spaces and writes the timer value in its display
    // form for the unit set above.
    EXPECT_NE(shown.out.find("      \"Unit\": \"Min:Sec\",\n      \"tA\": \"01:30\",\n"), std::string::npos)
        << shown.out;
    ASSERT_EQ(Kt7({"export", file_, Path("p.json")}).exitCode, 0);
    EXPECT_EQ(ReadText(Path("p.json")), shown.out);
}

TEST_F(JsonCommandTest, ImportBuildsAProjectThatReadsBackTheSame) {
    ASSERT_EQ(Kt7({"export", file_, Path("p.json")}).exitCode, 0);
    const auto imported = Kt7({"import", Path("p.json"), Path("q.ldr")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(Tables(Path("q.ldr")), Tables(file_));
    // Exporting the imported project must reproduce the first export byte for byte.
    EXPECT_EQ(Kt7({"export", Path("q.ldr")}).out, ReadText(Path("p.json")));
}

TEST_F(JsonCommandTest, ARefusedValueNamesItsPathAndWritesNothing) {
    WriteText(Path("bad.json"), "{\"tables\": {\"Tmr3\": {\"tA\": \"12\"}, \"DIn5\": {\"FtON\": \"9.99\"}}}");
    const auto refused = Kt7({"import", Path("bad.json"), Path("q.ldr")});
    EXPECT_EQ(refused.exitCode, 1);
    // rfind at position 0 checks that the message begins with the program name, the input file and
    // the JSON path of the refused value.
    EXPECT_EQ(refused.err.rfind("kt7: " + Path("bad.json") + ": /tables/DIn5/FtON: Valid filter time", 0), 0u)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(Path("q.ldr")));
}

TEST_F(JsonCommandTest, UnreadableInputIsBadUsage) {
    WriteText(Path("broken.json"), "{\"tables\": ");
    // Malformed JSON, missing input files and one surplus argument to export must each exit 2 with
    // a message.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"import", Path("broken.json"), Path("q.ldr")},
             {"import", Path("missing.json"), Path("q.ldr")},
             {"export", Path("missing.ldr")},
             {"export", file_, Path("a.json"), Path("b.json")},
         }) {
        const auto result = Kt7(args);
        EXPECT_EQ(result.exitCode, 2) << args[1] << "\n" << result.err;
        EXPECT_FALSE(result.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(Path("q.ldr")));
    EXPECT_FALSE(std::filesystem::exists(Path("a.json")));
}

}  // namespace
}  // namespace kt7
