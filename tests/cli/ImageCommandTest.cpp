// kt7 image: both images written exactly as the core builds them, the summer-time byte fixed by
// --date, and the refusal of edge variants on contacts that have none.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/DeviceImage.h"
#include "model/Operands.h"
#include "model/ProjectFile.h"
#include "support/CommandRunner.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;
using test::RunCommand;

// Fixture that saves projects into the per-test temporary folder and runs the kt7 binary's image
// command on them, always sending the program image to p.bin and the parameter image to q.bin in
// that folder.
class ImageCommandTest : public test::TempFolderTest {
  protected:
    // Saves in file format kVersion24 and returns the full path; a failed save is only a non-fatal
    // expectation, so the path is returned either way.
    std::string Save(Project& project, const std::string& name) {
        EXPECT_TRUE(SaveFile(project, Path(name), kVersion24, nullptr));
        return Path(name);
    }
    // Fixed arguments come first and extra options such as --date or --lang are appended after
    // them, so every call overwrites the same two output files.
    test::CommandResult Image(const std::string& project, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"image",       project,        "--program",
                                         Path("p.bin"), "--parameters", Path("q.bin")};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCommand(KT7_BIN, args);
    }
    // Each char of the file text becomes one byte, so the files can be compared element by element
    // with the core's image arrays.
    static std::vector<uint8_t> Bytes(const std::string& path) {
        const std::string text = test::ReadText(path);
        return std::vector<uint8_t>(text.begin(), text.end());
    }
};

TEST_F(ImageCommandTest, WritesBothImagesAsTheCoreBuildsThem) {
    Project project;
    project.Diagram().Contact(1, 1) = {kDIn, 1, kNormallyOpen};
    project.Diagram().Coil(1) = {kDQ, 1, 0};
    project.Blocks().timers[0].tA = 1234;
    project.Blocks().runTimeScreens[1][0].line1.Set(
        "S\xFD"
        "cakl\xFD"
        "k");
    const std::string file = Save(project, "p.ldr");

    // An explicit date keeps the output independent of the day the test runs; PrepareDownload
    // below gets the same date, so both sides build from identical input.
    const auto result = Image(file, {"--date", "2024-07-01"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::vector<uint8_t> program = Bytes(Path("p.bin"));
    const std::vector<uint8_t> parameters = Bytes(Path("q.bin"));
    ASSERT_EQ(program.size(), 15040u);
    ASSERT_EQ(parameters.size(), 1024u);

    // The reference images are built by PrepareDownload from the same blocks and date, and the
    // files on disk must equal them byte for byte.
    auto expected = std::make_unique<DeviceImages>();
    ASSERT_TRUE(PrepareDownload(project.Blocks(), CalendarDate{2024, 7, 1}, *expected).ok);
    EXPECT_EQ(program, std::vector<uint8_t>(expected->program.begin(), expected->program.end()));
    EXPECT_EQ(parameters, std::vector<uint8_t>(expected->parameters.begin(), expected->parameters.end()));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(program[i], 0) << i;  // the header is the download's
    EXPECT_EQ(program[384], 0x01);
    EXPECT_EQ(program[385], 0x01);
    // With the July date this byte is 1; the second run with a December date must write 0 there,
    // which shows that the byte follows --date and not the project.
    EXPECT_EQ(parameters[8], 1);

    ASSERT_EQ(Image(file, {"--date", "2024-12-01"}).exitCode, 0);
    EXPECT_EQ(Bytes(Path("q.bin"))[8], 0);
}

TEST_F(ImageCommandTest, EdgeVariantsOnAlarmContactsRefuseTheBuild) {
    Project project;
    // Two contacts with edge variants on alarm operands: a falling edge on kRTCWA and a rising
    // edge on kPswd.
    project.Diagram().Contact(2, 1) = {kRTCWA, 1, kFallingEdge};
    project.Diagram().Contact(1, 9) = {kPswd, 2, kRisingEdge};
    const auto result = Image(Save(project, "bad.ldr"), {"--date", "2024-07-01"});
    EXPECT_EQ(result.exitCode, 1);
    const size_t first = result.err.find("error line 9 column 1: ");
    const size_t second = result.err.find("error line 1 column 2: ");
    EXPECT_NE(first, std::string::npos) << result.err;
    EXPECT_NE(second, std::string::npos) << result.err;
    EXPECT_LT(first, second);
    EXPECT_NE(result.err.find(MessageString(MessageId::RisingEdgeNotValid, Language::English)),
              std::string::npos);
    // A refused build exits 1 and creates neither image file.
    EXPECT_FALSE(fs::exists(Path("p.bin")));
    EXPECT_FALSE(fs::exists(Path("q.bin")));
}

TEST_F(ImageCommandTest, BadArgumentsAndUnreadableInput) {
    Project project;
    const std::string file = Save(project, "ok.ldr");
    // Each of these dates breaks the YYYY-MM-DD form or names no real day; 2024-02-29 below passes
    // because 2024 is a leap year.
    for (const char* date : {"2024-02-30", "2023-02-29", "24-01-01", "2024-13-01", "2024-1-01", "today"})
        EXPECT_EQ(Image(file, {"--date", date}).exitCode, 2) << date;
    EXPECT_EQ(Image(file, {"--date", "2024-02-29"}).exitCode, 0);
    // Leaving out --parameters, naming a missing project and aiming at a folder that does not
    // exist all exit 2.
    EXPECT_EQ(RunCommand(KT7_BIN, {"image", file, "--program", Path("p.bin")}).exitCode, 2);
    EXPECT_EQ(Image(Path("missing.ldr")).exitCode, 2);
    EXPECT_EQ(RunCommand(KT7_BIN, {"image", file, "--program", Path("no/such/dir/p.bin"), "--parameters",
                                   Path("q.bin")})
                  .exitCode,
              2);
}

TEST_F(ImageCommandTest, AFailedWriteKeepsThePreviousImageAndSaysWhy) {
    Project project;
    const std::string file = Save(project, "ok.ldr");
    // The first run succeeds, so q.bin holds a known image to compare with after the failed run.
    ASSERT_EQ(Image(file).exitCode, 0);
    const std::vector<uint8_t> before = Bytes(Path("q.bin"));
    fs::create_directory(Path("q.bin.tmp~"));  // the temporary file cannot be created
    project.Blocks().timers[0].tA = 77;
    // Changing tA to 77 means a successful write would change q.bin; the Turkish text checks that
    // --lang chooses the language of the write error and that the path is quoted.
    const auto result = Image(Save(project, "ok.ldr"), {"--lang", "tr"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Dosya yazılamadı: \"" + Path("q.bin") + "\": "), std::string::npos)
        << result.err;
    // The blocked temporary name makes the write fail, and q.bin still holds exactly the bytes of
    // the first run.
    EXPECT_EQ(Bytes(Path("q.bin")), before);
}

}  // namespace
}  // namespace kt7
