/*
 * Drives the kt7 binary's project commands (new, info, convert and save-as-22) end to end on files
 * in a temporary folder, and checks exit codes, printed text and the files written. Projects are
 * built in memory with the model and saved with SaveFile or BuildProjectFileImage, then handed to
 * the binary. Open reads results back through OpenLadderFile so that their bytes and fields can be
 * compared. Exit code 0 means success, 1 a refusal such as an unsupported feature, and 2 bad
 * arguments or unreadable input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lang/Messages.h"
#include "model/Operands.h"
#include "model/ProjectFile.h"
#include "support/CommandRunner.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

class ProjectCommandTest : public test::TempFolderTest {
  protected:
    static test::CommandResult Kt7(const std::vector<std::string>& args) { return RunCommand(KT7_BIN, args); }
    // Uses EXPECT rather than ASSERT because gtest's fatal assertions only work in void functions;
    // the project is returned whatever OpenLadderFile left in it.
    static Project Open(const std::string& path) {
        Project project;
        test::RecordingDialogs dialogs;
        EXPECT_TRUE(Succeeded(OpenLadderFile(project, path, dialogs)));
        return project;
    }
};

TEST_F(ProjectCommandTest, NewWritesADefaultProjectThatReopensUnchanged) {
    const auto result = Kt7({"new", Path("new.ldr")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(fs::file_size(Path("new.ldr")), 121740u);
    Project opened = Open(Path("new.ldr"));
    // A fresh project only matches a reopened one once the version and line count that a saved
    // file carries are set on it; the first kBodySize516 bytes of each are then compared.
    Project fresh;
    fresh.Blocks().formatVersion = kVersion24;
    fresh.Blocks().lineCount = kLineCount;
    EXPECT_EQ(std::vector<uint8_t>(opened.Bytes(), opened.Bytes() + kBodySize516),
              std::vector<uint8_t>(fresh.Bytes(), fresh.Bytes() + kBodySize516));
}

TEST_F(ProjectCommandTest, InfoListsSettingsLinesAndChangedRecords) {
    Project project;
    // Language 0 is reported as English, and the COM port number is printed with a COM prefix, as
    // the expected lines below show.
    project.Blocks().language = 0;
    project.Blocks().comPort = 20;
    project.Diagram().Contact(1, 3) = {kDIn, 2, kNormallyClosed};
    project.Diagram().Link(1, 3) = kLinkHorizontal;
    project.Diagram().Coil(3) = {kDQ, 4, 2};
    project.Diagram().Comment(3).Set("Pump \xFE");  // ş in code page 1254
    // Index 6 is reported as timer 7 because records are printed from 1. No counter is touched, so
    // no counter section may appear.
    project.Blocks().timers[6].tA = 55;
    ASSERT_TRUE(SaveFile(project, Path("p.ldr"), kVersion24, nullptr));
    const auto result = Kt7({"info", Path("p.ldr")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("language: English\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("COM port: COM20\n"), std::string::npos);
    EXPECT_NE(result.out.find("used lines: 1\n  line 3: C1=/DIn2 L1=1 coil=DQ4 type=2 comment=\"Pump ş\"\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("changed timers: 7\n"), std::string::npos);
    EXPECT_EQ(result.out.find("changed counters"), std::string::npos);
}

TEST_F(ProjectCommandTest, ConvertTurksOlderLayoutsIntoTheCurrentOne) {
    Project project;
    project.Diagram().Coil(1) = {kAux, 1, 0};
    const uint8_t seed[10] = {};
    // The older layout is built byte for byte and written out directly, so convert reads a real
    // kVersion22 file.
    const auto old = BuildProjectFileImage(project, kVersion22, seed);
    {
        std::ofstream out(Path("old.ldr"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));
    }
    const auto result = Kt7({"convert", Path("old.ldr"), Path("new.ldr")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find(MessageString(MessageId::OlderVersionConverted, Language::English)),
              std::string::npos);
    EXPECT_EQ(fs::file_size(Path("new.ldr")), 121740u);
    Project converted = Open(Path("new.ldr"));
    EXPECT_EQ(converted.Blocks().formatVersion, kVersion24);
    EXPECT_EQ(converted.Diagram().Coil(1).kind, kAux);
}

TEST_F(ProjectCommandTest, SaveAs22RefusesLaterFeaturesAndWritesTheOldLayoutOtherwise) {
    Project project;
    ASSERT_TRUE(SaveFile(project, Path("plain.ldr"), kVersion24, nullptr));
    auto result = Kt7({"save-as-22", Path("plain.ldr"), Path("old.ldr")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(fs::file_size(Path("old.ldr")), 109368u);

    // A NetIn contact is a later feature. The command exits 1, prints the message followed by the
    // element name, and writes no output file.
    project.Diagram().Contact(1, 1) = {kNetIn, 1, 0};
    ASSERT_TRUE(SaveFile(project, Path("netin.ldr"), kVersion24, nullptr));
    result = Kt7({"save-as-22", Path("netin.ldr"), Path("refused.ldr")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              std::string(MessageString(MessageId::CanNotSaveAsVer22, Language::English)) + "NetIn.\n");
    EXPECT_FALSE(fs::exists(Path("refused.ldr")));
    // --lang tr changes only the language of the message; the element name stays NetIn.
    result = Kt7({"save-as-22", Path("netin.ldr"), Path("refused.ldr"), "--lang", "tr"});
    EXPECT_EQ(result.out,
              std::string(MessageString(MessageId::CanNotSaveAsVer22, Language::Turkish)) + "NetIn.\n");
}

TEST_F(ProjectCommandTest, BadInputExitsTwoWithAClearMessage) {
    {
        std::ofstream out(Path("junk.ldr"), std::ios::binary);
        out << "not a project";
    }
    struct Case {
        std::vector<std::string> args;
        std::string errorPart;
    };
    // Each case must exit 2 and show its error text on stderr. The cases cover usage mistakes,
    // unreadable, missing or folder input, bad options and unwritable output paths.
    const std::vector<Case> cases = {
        {{}, "usage"},
        {{"frobnicate"}, "unknown command"},
        {{"info"}, "usage: kt7 info"},
        {{"info", Path("a"), Path("b")}, "usage: kt7 info"},
        {{"info", Path("junk.ldr")}, MessageString(MessageId::WrongFileOrCorrupted, Language::English)},
        {{"info", Path("missing.ldr")}, "file does not exist"},
        {{"info", dir_.string()}, "is a folder"},
        {{"info", Path("junk.ldr"), "--lang", "de"}, "--lang must be en or tr"},
        {{"info", Path("junk.ldr"), "--color"}, "unknown option --color"},
        {{"convert", Path("junk.ldr"), Path("out.ldr")},
         MessageString(MessageId::WrongFileOrCorrupted, Language::English)},
        {{"new", Path("no/such/folder/x.ldr")}, "cannot be written"},
        {{"new", Path("no/such/folder/x.ldr"), "--lang", "tr"}, "Dosya yazılamadı: "},
    };
    for (const Case& c : cases) {
        const auto result = Kt7(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.errorPart;
        EXPECT_NE(result.err.find(c.errorPart), std::string::npos) << result.err;
    }
    // The failed convert of junk input must not leave an output file behind.
    EXPECT_FALSE(fs::exists(Path("out.ldr")));
}

}  // namespace
}  // namespace kt7
