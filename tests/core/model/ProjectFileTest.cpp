/*
 * Tests the project file: its keystream rule, its sizes and version texts per layout, a frame
 * built by hand against reader and writer, and round trips. They also cover refusal of bad files,
 * conversion of older layouts, backups, and failed saves that must leave the folder and project
 * unchanged. ProjectFileTest gives each test a temporary folder through TempFolderTest.
 * RecordingDialogs captures what OpenLadderFile would show, so the tests can check the messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

#include "model/Operands.h"
#include "model/ProjectFile.h"
#include "support/FailingWrites.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;
using test::RecordingDialogs;

class ProjectFileTest : public test::TempFolderTest {
  protected:
    static std::vector<uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // trunc makes sure no tail of an earlier, longer file stays behind.
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A project that differs from a new one in the diagram, a table and a setting.
    static Project SampleProject() {
        Project project;
        project.Diagram().Contact(1, 1) = {kDIn, 5, kNormallyClosed};
        project.Diagram().Link(1, 1) = kLinkHorizontal;
        project.Diagram().Coil(1) = {kDQ, 3, 0};
        project.Diagram().Comment(256).Set("last line");
        project.Blocks().discreteInputs[4].ladderComment.Set("Start");
        // language 0 differs from the new-project default of 1, which is the changed setting.
        project.Blocks().language = 0;
        return project;
    }
    // By default this takes the whole version-516 body.
    static std::vector<uint8_t> BodyOf(const Project& project, size_t size = kBodySize516) {
        return {project.Bytes(), project.Bytes() + size};
    }
};

// A fixed seed makes the files built with it reproducible.
constexpr uint8_t kSeed[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(Keystream, FollowsTheStateRule) {
    // x = (S2 * S6) mod 255 + 1, then the state shifts left and S8, S9 take x.
    Keystream key(kSeed);
    // From seed 1..10: S2 = 3 and S6 = 7 give 21 + 1 = 22. The state becomes 2..9, 22, 22, so 4 *
    // 8 + 1 = 33. Next 5 * 9 + 1 = 46, then 6 * 22 + 1 = 133, then 7 * 33 + 1 = 232.
    const uint8_t expected[] = {22, 33, 46, 133, 232};
    for (uint8_t byte : expected) EXPECT_EQ(key.Next(), byte);
}

TEST(ProjectFileFormat, SizesAndVersionTexts) {
    // Each of the three known layouts has its own size; 513, which is none of them, gives 20.
    EXPECT_EQ(GetLadderWorkFileSize(514), 109368u);
    EXPECT_EQ(GetLadderWorkFileSize(515), 117300u);
    EXPECT_EQ(GetLadderWorkFileSize(516), 121740u);
    EXPECT_EQ(GetLadderWorkFileSize(513), 20u);
    // The large versions split into v / 256 and v % 256: 517 gives 2 and 5, and 1000 gives 3 and
    // 232. The small ones split into tens and last digit: 123 gives 12.3, and 5 gives 0.5.
    const std::pair<int32_t, const char*> versions[] = {{517, "V2.5"},  {512, "V2.0"}, {21, "V2.1"},
                                                        {123, "V12.3"}, {5, "V0.5"},   {1000, "V3.232"}};
    for (auto [version, text] : versions) EXPECT_EQ(FormatVersionText(version), text) << version;
    // The marker goes between the stem and the extension, and the folder is kept.
    EXPECT_EQ(BackupFileName("/work/pump.ldr"), "/work/pump_backup_.ldr");
}

// The framing assembled by hand from the format's rules, not by the writer: a fault that reader
// and writer share (byte order, checksum range, key sequence, header offsets) shows here.
class HandBuiltFile {
  public:
    static constexpr uint8_t kSeed[10] = {201, 7, 93, 14, 250, 3, 66, 128, 19, 240};

    // Magic 0x12345678 little-endian, the seed, two zero bytes, the checksum (the unsigned sum
    // of every byte from offset 20 to the end) at offset 16, the scrambled body from offset 20,
    // three unscrambled zero bytes.
    static std::vector<uint8_t> Frame(const std::vector<uint8_t>& body) {
        std::vector<uint8_t> file = {0x78, 0x56, 0x34, 0x12};
        file.insert(file.end(), kSeed, kSeed + 10);
        // Bytes 14 and 15 are the two zero bytes; 16 to 19 hold the checksum, which is filled in
        // once the rest is known.
        file.insert(file.end(), {0, 0, 0, 0, 0, 0});
        // NextKey changes the state, so it works on a copy and kSeed stays as it is for later
        // frames.
        uint8_t state[10];
        std::copy(kSeed, kSeed + 10, state);
        for (uint8_t plain : body) file.push_back(plain ^ NextKey(state));
        // The trailer is appended before summing; being zero, it adds nothing to the checksum.
        file.insert(file.end(), {0, 0, 0});
        uint32_t sum = 0;
        // Only bytes from offset 20 are summed, so the magic and seed are outside the checksum.
        // The uint32_t sum wraps on overflow.
        for (size_t i = 20; i < file.size(); ++i) sum += file[i];
        // The checksum is stored little-endian, lowest byte at offset 16.
        for (int i = 0; i < 4; ++i) file[16 + i] = static_cast<uint8_t>(sum >> (8 * i));
        return file;
    }

    // The body of a framed file, or empty when magic, zero bytes or checksum do not hold.
    static std::vector<uint8_t> Unframe(const std::vector<uint8_t>& file) {
        // 23 bytes, a 20-byte header plus the 3-byte trailer, is the smallest frame there is: one
        // with an empty body.
        if (file.size() < 23) return {};
        uint32_t sum = 0;
        for (size_t i = 20; i < file.size(); ++i) sum += file[i];
        // file[19] is widened to uint32_t before the 24-bit shift, since a promoted int shifted
        // that far could exceed its range.
        const uint32_t stored = file[16] | file[17] << 8 | file[18] << 16 | uint32_t{file[19]} << 24;
        const bool framed = std::vector<uint8_t>(file.begin(), file.begin() + 4) ==
                                std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12} &&
                            file[14] == 0 && file[15] == 0 && sum == stored &&
                            std::all_of(file.end() - 3, file.end(), [](uint8_t b) { return b == 0; });
        if (!framed) return {};
        uint8_t state[10];
        // The seed is taken from bytes 4 to 13 of the file itself, which makes Unframe independent
        // of kSeed.
        std::copy(file.begin() + 4, file.begin() + 14, state);
        std::vector<uint8_t> body;
        // The loop stops three bytes short, so the trailer is not unscrambled into the body.
        for (size_t i = 20; i < file.size() - 3; ++i) body.push_back(file[i] ^ NextKey(state));
        return body;
    }

  private:
    // x = (S2 * S6) mod 255 + 1; the state shifts left by one and S8, S9 take x.
    static uint8_t NextKey(uint8_t (&state)[10]) {
        // The product is formed in int, so values up to 255 * 255 do not wrap before the modulo.
        // The result, 1 to 255, fits a byte.
        const uint8_t x = static_cast<uint8_t>(state[2] * state[6] % 255 + 1);
        // The shift drops S0, and S8 and S9 are then overwritten.
        std::copy(state + 1, state + 10, state);
        state[8] = state[9] = x;
        return x;
    }
};

TEST_F(ProjectFileTest, HandBuiltFramingIsWhatReaderAndWriterUse) {
    Project source = SampleProject();
    // The body starts with the format version at offset 0 and the line count at offset 4, so both
    // must be current for a plain open.
    source.Blocks().formatVersion = kVersion24;
    source.Blocks().lineCount = kLineCount;
    const std::vector<uint8_t> body = BodyOf(source);
    const std::vector<uint8_t> file = HandBuiltFile::Frame(body);
    // 121740 is the size of a version-516 file, the body plus 23 bytes of framing.
    ASSERT_EQ(file.size(), 121740u);

    Write(Path("hand.ldr"), file);
    Project opened;
    RecordingDialogs dialogs;
    ASSERT_EQ(OpenLadderFile(opened, Path("hand.ldr"), dialogs), OpenResult::Opened);
    // A current-version file opens without any dialog.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(BodyOf(opened), body);

    // Given the same seed, the writer's image must equal the hand-built frame byte for byte.
    EXPECT_EQ(BuildProjectFileImage(source, kVersion24, HandBuiltFile::kSeed), file);
    // A real save draws its own seed; its file must still unframe to the body by the same rules.
    ASSERT_TRUE(SaveFile(source, Path("saved.ldr"), kVersion24, nullptr));
    EXPECT_EQ(HandBuiltFile::Unframe(Read(Path("saved.ldr"))), body);
}

TEST_F(ProjectFileTest, SaveAndOpenRoundTripEveryBlockByteForByte) {
    Project saved = SampleProject();
    // Values a file may hold that no editor produces must survive too.
    saved.Diagram().Contact(3, 9) = {999, -4, 77};
    saved.Diagram().Link(2, 9) = 4000;
    saved.Diagram().Comment(9).length = 200;
    MessageText error;
    ASSERT_TRUE(SaveFile(saved, Path("a.ldr"), kVersion24, &error)) << error.Render(Language::English);
    // A successful save adopts the path and clears the unsaved state.
    EXPECT_EQ(saved.FileName(), Path("a.ldr"));
    EXPECT_FALSE(saved.HasUnsavedChanges());
    EXPECT_EQ(fs::file_size(Path("a.ldr")), 121740u);

    Project opened;
    RecordingDialogs dialogs;
    ASSERT_EQ(OpenLadderFile(opened, Path("a.ldr"), dialogs), OpenResult::Opened);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(BodyOf(opened), BodyOf(saved));
    EXPECT_EQ(opened.FileName(), Path("a.ldr"));
    EXPECT_FALSE(opened.HasUnsavedChanges());
    // The sample project's language 0 reads back as English.
    EXPECT_EQ(opened.CurrentLanguage(), Language::English);
}

TEST_F(ProjectFileTest, AnyBytesBehindAValidChecksumLoadAndSaveBackUnchanged) {
    // The fixed generator seed keeps the random bodies the same on every run.
    std::mt19937 generator(2026);
    for (int round = 0; round < 5; ++round) {
        std::vector<uint8_t> body(kBodySize516);
        for (uint8_t& byte : body) byte = static_cast<uint8_t>(generator());
        // Only the version and line count are forced, so the open gets past its version and line
        // checks; every other byte is random.
        const int32_t version = kVersion24, lines = kLineCount;
        std::memcpy(body.data(), &version, 4);
        std::memcpy(body.data() + 4, &lines, 4);
        Write(Path("random.ldr"), EncodeProjectFile(body.data(), body.size(), kSeed));
        Project project;
        RecordingDialogs dialogs;
        ASSERT_EQ(OpenLadderFile(project, Path("random.ldr"), dialogs), OpenResult::Opened);
        EXPECT_EQ(BodyOf(project), body);
        // Saving a random image that has been loaded must reproduce it, so the writer may not
        // normalise any field.
        ASSERT_TRUE(SaveFile(project, Path("again.ldr"), kVersion24, nullptr));
        Project again;
        ASSERT_EQ(OpenLadderFile(again, Path("again.ldr"), dialogs), OpenResult::Opened);
        EXPECT_EQ(BodyOf(again), body);
    }
}

TEST_F(ProjectFileTest, TwoSavesDifferInSeedAndBytesButDecodeAlike) {
    Project project = SampleProject();
    ASSERT_TRUE(SaveFile(project, Path("one.ldr"), kVersion24, nullptr));
    ASSERT_TRUE(SaveFile(project, Path("two.ldr"), kVersion24, nullptr));
    const auto one = Read(Path("one.ldr")), two = Read(Path("two.ldr"));
    ASSERT_EQ(one.size(), two.size());
    // Bytes 4 to 13 are the seed, which each save draws anew.
    EXPECT_FALSE(std::equal(one.begin() + 4, one.begin() + 14, two.begin() + 4));
    size_t differing = 0;
    for (size_t i = 20; i < one.size(); ++i) differing += one[i] != two[i];
    // With different keystreams, more than half of the scrambled bytes from offset 20 on differ.
    EXPECT_GT(differing, one.size() / 2);
    EXPECT_TRUE(std::equal(one.end() - 3, one.end(), std::vector<uint8_t>{0, 0, 0}.begin()));

    Project a, b;
    RecordingDialogs dialogs;
    ASSERT_EQ(OpenLadderFile(a, Path("one.ldr"), dialogs), OpenResult::Opened);
    ASSERT_EQ(OpenLadderFile(b, Path("two.ldr"), dialogs), OpenResult::Opened);
    EXPECT_EQ(BodyOf(a), BodyOf(b));
}

// Every rejected file shows its message and leaves the project and its unsaved state alone.
TEST_F(ProjectFileTest, BadFilesAreRefusedAndChangeNothing) {
    Project good = SampleProject();
    // Some cases take a copy of this good file and spoil one byte in it.
    const std::vector<uint8_t> file = BuildProjectFileImage(good, kVersion24, kSeed);
    std::vector<uint8_t> plain(good.Bytes(), good.Bytes() + kBodySize516);
    auto withPlain = [&](int32_t version, int32_t lines) {
        std::vector<uint8_t> body = plain;
        std::memcpy(body.data(), &version, 4);
        std::memcpy(body.data() + 4, &lines, 4);
        return EncodeProjectFile(body.data(), body.size(), kSeed);
    };
    // The random file has the full size, so it fails on its framing rather than on its size.
    std::vector<uint8_t> random(121740);
    std::mt19937 generator(7);
    for (uint8_t& byte : random) byte = static_cast<uint8_t>(generator());

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        OpenResult result;
        MessageId message;
    };
    // The order of these cases matters: indexes 3, 4 and 5 are changed below. A changed seed byte
    // keeps the checksum valid, since the sum starts at offset 20, but changes the keystream. The
    // decoded version then no longer matches, and the file is refused as UnsupportedVersion. A
    // 25760-byte file is treated as an older file to convert, and that conversion fails.
    std::vector<Case> cases = {
        {"empty", {}, OpenResult::Corrupt, MessageId::WrongFileOrCorrupted},
        {"truncated", {file.begin(), file.end() - 1}, OpenResult::Corrupt, MessageId::WrongFileOrCorrupted},
        {"random", random, OpenResult::Corrupt, MessageId::WrongFileOrCorrupted},
        {"bad magic", file, OpenResult::Corrupt, MessageId::WrongFileOrCorrupted},
        {"body byte", file, OpenResult::Corrupt, MessageId::WrongFileOrCorrupted},
        {"seed byte", file, OpenResult::UnsupportedVersion, MessageId::FileVersionIs},
        {"version 517", withPlain(517, 256), OpenResult::UnsupportedVersion, MessageId::FileVersionIs},
        {"version 512", withPlain(512, 256), OpenResult::UnsupportedVersion, MessageId::FileVersionIs},
        {"120 lines", withPlain(516, 120), OpenResult::BadLineCount, MessageId::InvalidDeviceCodeInFile},
        {"25760 bytes, not a project", std::vector<uint8_t>(25760, 0), OpenResult::ConversionFailed,
         MessageId::Ver11ConversionFailed},
    };
    cases[3].bytes[0] ^= 1;
    // A body byte lies inside the checksum, so flipping it makes the file Corrupt.
    cases[4].bytes[5000] ^= 0x40;
    cases[5].bytes[6] ^= 0x55;  // S2 feeds the first key byte (S0 is shifted out unused)

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(Path("bad.ldr"), c.bytes);
        Project project = SampleProject();
        project.SetFileName("current.ldr");
        // The reference image is taken before the coil change, so the project counts as unsaved
        // going into the open.
        project.TakeReferenceImage();
        project.Diagram().Coil(2) = {kAux, 1, 0};  // an unsaved change
        const std::vector<uint8_t> before = BodyOf(project);
        RecordingDialogs dialogs;
        EXPECT_EQ(OpenLadderFile(project, Path("bad.ldr"), dialogs), c.result);
        // Each refusal shows exactly one error dialog.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text.FirstMessage(), c.message);
        EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(BodyOf(project), before);
        EXPECT_EQ(project.FileName(), "current.ldr");
        EXPECT_TRUE(project.HasUnsavedChanges());
    }
}

TEST_F(ProjectFileTest, UnsupportedVersionNamesTheVersion) {
    Project project;
    // The body comes from a new project, with its version replaced by 517.
    std::vector<uint8_t> body(project.Bytes(), project.Bytes() + kBodySize516);
    const int32_t version = 517;
    std::memcpy(body.data(), &version, 4);
    Write(Path("new.ldr"), EncodeProjectFile(body.data(), body.size(), kSeed));
    RecordingDialogs dialogs;
    // The result is ignored here; the test checks only how the message is put together.
    OpenLadderFile(project, Path("new.ldr"), dialogs);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& parts = dialogs.shown[0].text.parts;
    // The three parts are a message, the version text (517 gives V2.5) and a second message.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].message, MessageId::FileVersionIs);
    EXPECT_EQ(parts[1].text, "V2.5");
    EXPECT_EQ(parts[2].message, MessageId::VersionNotSupported);
}

TEST_F(ProjectFileTest, MissingUnreadableAndFolderPathsAreReported) {
    Project project = SampleProject();
    ASSERT_TRUE(SaveFile(project, Path("ro.ldr"), kVersion24, nullptr));
    project.SetFileName("keep.ldr");
    const std::vector<uint8_t> before = BodyOf(project);
    RecordingDialogs dialogs;
    EXPECT_EQ(OpenLadderFile(project, Path("none.ldr"), dialogs), OpenResult::NotFound);
    // With every write permission removed, the file is opened and refused as ReadOnly.
    fs::permissions(Path("ro.ldr"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_EQ(OpenLadderFile(project, Path("ro.ldr"), dialogs), OpenResult::ReadOnly);
    // Opening the folder itself gives a ReadError, whose message is the system's text and has no
    // message id.
    EXPECT_EQ(OpenLadderFile(project, dir_.string(), dialogs), OpenResult::ReadError);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text.FirstMessage(), MessageId::FileDoesNotExist);
    // The first part quotes the missing path.
    EXPECT_EQ(dialogs.shown[0].text.parts[0].text, "\"" + Path("none.ldr") + "\"");
    EXPECT_EQ(dialogs.shown[1].text.FirstMessage(), MessageId::FileIsReadOnly);
    EXPECT_EQ(dialogs.shown[2].text.FirstMessage(), std::nullopt);  // the system's own error text
    EXPECT_EQ(BodyOf(project), before);
    EXPECT_EQ(project.FileName(), "keep.ldr");
}

TEST_F(ProjectFileTest, OlderLayoutsKeepDefaultsOfTheBlocksTheyLack) {
    Project source = SampleProject();
    // Recognisable bytes are put in the blocks that older layouts lack, to show whether they come
    // back.
    std::memset(&source.Blocks().netInputs, 0x11, sizeof(source.Blocks().netInputs));
    std::memset(&source.Blocks().configurationFlags, 0x22, sizeof(source.Blocks().configurationFlags));
    source.Blocks().timeZone = 4;
    source.Blocks().communicationSpeed = 2;
    const Project fresh;

    // kVersion23 has the configuration flags, time zone and communication speed but no network
    // inputs; kVersion22 has none of them.
    for (int32_t layout : {kVersion23, kVersion22}) {
        SCOPED_TRACE(layout);
        const auto file = BuildProjectFileImage(source, layout, kSeed);
        // The image is cut to the size of the older layout.
        ASSERT_EQ(file.size(), GetLadderWorkFileSize(layout));
        Write(Path("old.ldr"), file);
        Project opened;
        RecordingDialogs dialogs;
        ASSERT_EQ(OpenLadderFile(opened, Path("old.ldr"), dialogs), OpenResult::Opened);
        EXPECT_EQ(dialogs.Messages(), test::MessageIds{MessageId::OlderVersionConverted});
        // formatVersion records the layout that was actually read.
        EXPECT_EQ(opened.Blocks().formatVersion, layout);
        EXPECT_EQ(std::memcmp(&opened.Blocks().netInputs, &fresh.Blocks().netInputs,
                              sizeof(fresh.Blocks().netInputs)),
                  0);
        EXPECT_EQ(opened.Diagram().Contact(1, 1).number, 5);
        const bool has515Blocks = layout == kVersion23;
        // 2 and 1 are the new-project defaults of time zone and communication speed.
        EXPECT_EQ(opened.Blocks().timeZone, has515Blocks ? 4 : 2);
        EXPECT_EQ(opened.Blocks().communicationSpeed, has515Blocks ? 2 : 1);
        EXPECT_EQ(std::memcmp(&opened.Blocks().configurationFlags, &source.Blocks().configurationFlags,
                              sizeof(source.Blocks().configurationFlags)) == 0,
                  has515Blocks);
    }
}

TEST_F(ProjectFileTest, SizeDecidesTheLayoutWhateverTheVersionSays) {
    Project source = SampleProject();
    std::memset(&source.Blocks().netInputs, 0x11, sizeof(source.Blocks().netInputs));
    std::vector<uint8_t> body(source.Bytes(), source.Bytes() + kBodySize516);
    // A full 516-size body labelled 514 is still read in the 516 layout, yet the open reports a
    // conversion.
    const int32_t version = 514, lines = 256;
    std::memcpy(body.data(), &version, 4);
    std::memcpy(body.data() + 4, &lines, 4);
    Write(Path("mixed.ldr"), EncodeProjectFile(body.data(), body.size(), kSeed));
    Project opened;
    RecordingDialogs dialogs;
    ASSERT_EQ(OpenLadderFile(opened, Path("mixed.ldr"), dialogs), OpenResult::Opened);
    EXPECT_EQ(dialogs.Messages(), test::MessageIds{MessageId::OlderVersionConverted});
    // The network inputs kept the 0x11 fill, which is only possible if the full layout was read.
    EXPECT_EQ(opened.Blocks().netInputs[47].showLadderComment, 0x11111111);
}

TEST_F(ProjectFileTest, SaveKeepsTheEarlierFileAsBackup) {
    Project project = SampleProject();
    ASSERT_TRUE(SaveFile(project, Path("a.ldr"), kVersion24, nullptr));
    const auto first = Read(Path("a.ldr"));
    project.Diagram().Coil(5) = {kAux, 2, 0};
    ASSERT_TRUE(SaveWithBackup(project, nullptr));
    // The backup holds exactly the bytes of the file that the save replaced.
    EXPECT_EQ(Read(Path("a_backup_.ldr")), first);
    Project reopened;
    RecordingDialogs dialogs;
    ASSERT_EQ(OpenLadderFile(reopened, Path("a.ldr"), dialogs), OpenResult::Opened);
    EXPECT_EQ(reopened.Diagram().Coil(5).number, 2);
}

TEST_F(ProjectFileTest, FailedSaveChangesNothing) {
    Project project = SampleProject();
    project.SetFileName("old.ldr");
    MessageText error;
    // A path in a folder that does not exist fails, and the file name and unsaved state stay as
    // they were.
    EXPECT_FALSE(SaveFile(project, Path("missing-folder/a.ldr"), kVersion24, &error));
    EXPECT_NE(error.Render(Language::English).find("cannot be written"), std::string::npos);
    EXPECT_EQ(project.FileName(), "old.ldr");
    EXPECT_TRUE(project.HasUnsavedChanges());

    // A write that fails leaves the previous file as it was.
    ASSERT_TRUE(SaveFile(project, Path("a.ldr"), kVersion24, nullptr));
    const auto before = Read(Path("a.ldr"));
    // A folder at the temporary name makes the save fail before a.ldr is touched.
    fs::create_directory(Path("a.ldr.tmp~"));  // the temporary file cannot be created
    project.Diagram().Coil(9) = {kAux, 9, 0};
    EXPECT_FALSE(SaveFile(project, Path("a.ldr"), kVersion24, &error));
    EXPECT_EQ(Read(Path("a.ldr")), before);
    EXPECT_TRUE(project.HasUnsavedChanges());
}

// The message is the editor's own, translated; the file name and the system's reason follow it.
TEST_F(ProjectFileTest, FailedSaveSaysWhyInBothLanguages) {
    Project project = SampleProject();
    struct Case {
        std::string path;
        std::string reason;
    };
    ASSERT_TRUE(SaveFile(project, Path("a.ldr"), kVersion24, nullptr));
    const auto before = Read(Path("a.ldr"));
    fs::create_directory(Path("a.ldr.tmp~"));
    project.Diagram().Coil(9) = {kAux, 9, 0};
    // ENOENT comes from the missing folder and EISDIR from the folder at the temporary name. The
    // message names the target path in both cases.
    for (const Case& c : {Case{Path("missing-folder/a.ldr"), std::generic_category().message(ENOENT)},
                          Case{Path("a.ldr"), std::generic_category().message(EISDIR)}}) {
        SCOPED_TRACE(c.path);
        MessageText error;
        ASSERT_FALSE(SaveFile(project, c.path, kVersion24, &error));
        EXPECT_EQ(error.Render(Language::English),
                  "The file cannot be written: \"" + c.path + "\": " + c.reason);
        EXPECT_EQ(error.Render(Language::Turkish), "Dosya yazılamadı: \"" + c.path + "\": " + c.reason);
    }
    EXPECT_EQ(Read(Path("a.ldr")), before);
}

// Each way a save can fail, made real: Save As, Save As for the older editor and Save (with its
// backup) all leave the folder exactly as it was, the project unsaved under its old name, and say
// which file could not be written and why, in the project's language.
class FailedSaveTest : public ProjectFileTest {
  protected:
    using Blocker = test::Blocker;
    // Each case gives a target, the errno values that may explain the failure, the file the
    // message must name, an optional folder made in advance, and whether it applies only to Save.
    struct Case {
        const char* what;
        std::string target;           // in the case's folder, which already holds a.ldr
        std::vector<int> reasons;     // the system's reason, any of these
        std::string named;            // the file the message names
        const char* inTheWay = "";    // a folder made beforehand
        bool onlyWithBackup = false;  // Save As writes no backup, so it succeeds there
    };
    enum class Command { SaveAs, SaveAs22, Save };

    // Each case runs under all three commands, except that onlyWithBackup cases run under Save
    // alone.
    void ExpectFailedSaves(Blocker blocker, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            for (Command command : {Command::SaveAs, Command::SaveAs22, Command::Save}) {
                if (c.onlyWithBackup && command != Command::Save) continue;
                SCOPED_TRACE(std::string(c.what) + ", command " + std::to_string(static_cast<int>(command)));
                ExpectFailedSave(blocker, c, command);
            }
        }
    }

  private:
    void ExpectFailedSave(Blocker blocker, const Case& c, Command command) {
        const fs::path folder = dir_ / "case";
        // The case folder is rebuilt on every run, so leftovers from the previous command cannot
        // change the outcome.
        fs::remove_all(folder);
        // folder.ldr is always a folder, for the "target is a folder" case.
        fs::create_directories(folder / "folder.ldr");
        Project project = SampleProject();
        // a.ldr exists before blocking, so that Save has something to back up.
        ASSERT_TRUE(SaveFile(project, (folder / "a.ldr").string(), kVersion24, nullptr));
        if (*c.inTheWay) fs::create_directories(folder / c.inTheWay);
        const std::string target = (folder / c.target).string();
        // Save writes to the project's own name, so there the target is the file name. Save As
        // keeps a.ldr as the name and writes to the target.
        const std::string fileName = command == Command::Save ? target : (folder / "a.ldr").string();
        project.SetFileName(fileName);
        project.Diagram().Coil(9) = {kAux, 9, 0};
        // The folder's contents are recorded so that any file the failed save left or changed
        // shows up.
        const auto before = test::FolderContents(folder);

        MessageText error;
        bool saved = true;
        {
            // The block limits the blocker to the save call. If it cannot be set up here, the test
            // is skipped rather than failed.
            const test::BlockedWrites blocked(blocker, folder);
            if (!blocked.Made()) GTEST_SKIP() << "no read-only folder here: " << blocked.Why();
            switch (command) {
                case Command::SaveAs:
                    saved = SaveFile(project, target, kVersion24, &error);
                    break;
                case Command::SaveAs22:
                    saved = SaveFile(project, target, kVersion22, &error);
                    break;
                case Command::Save:
                    saved = SaveWithBackup(project, &error);
                    break;
            }
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(test::FolderContents(folder), before);
        EXPECT_TRUE(project.HasUnsavedChanges());
        EXPECT_EQ(project.FileName(), fileName);
        // The message must name c.named; in the backup case that is a_backup_.ldr, not the target.
        const std::string prefix = "Dosya yazılamadı: \"" + (folder / c.named).string() + "\": ";
        const std::string text = error.Render(Language::Turkish);
        // rfind with position 0 tests whether the text starts with the prefix.
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        bool saysWhy = false;
        // The reason after the prefix must be one of the allowed texts: a read-only folder may
        // give EACCES or EPERM.
        for (int reason : c.reasons)
            saysWhy = saysWhy || text.substr(prefix.size()) == std::generic_category().message(reason);
        EXPECT_TRUE(saysWhy) << text;
    }
};

TEST_F(FailedSaveTest, ReadOnlyFolder) {
    ExpectFailedSaves(Blocker::ReadOnlyFolder, {{"read-only folder", "a.ldr", {EACCES, EPERM}, "a.ldr"}});
}

TEST_F(FailedSaveTest, FullDisk) {
    // A full disk is expected to show as EFBIG.
    ExpectFailedSaves(Blocker::FullDisk, {{"full disk", "a.ldr", {EFBIG}, "a.ldr"}});
}

TEST_F(FailedSaveTest, SomethingInTheWay) {
    ExpectFailedSaves(
        Blocker::None,
        {
            {"target is a folder", "folder.ldr", {EISDIR}, "folder.ldr"},
            {"folder part is a file", "a.ldr/b.ldr", {ENOTDIR}, "a.ldr/b.ldr"},
            {"temporary name is a folder", "a.ldr", {EISDIR}, "a.ldr", "a.ldr.tmp~"},
            {"backup name is a folder", "a.ldr", {EISDIR}, "a_backup_.ldr", "a_backup_.ldr", true},
        });
}

TEST_F(ProjectFileTest, SaveOfANameWithoutAFileHasNothingToBackUp) {
    Project project = SampleProject();
    project.SetFileName(Path("new.ldr"));
    // The name has no file behind it, so Save writes it and makes no backup.
    ASSERT_TRUE(SaveWithBackup(project, nullptr));
    EXPECT_TRUE(fs::exists(Path("new.ldr")));
    EXPECT_FALSE(fs::exists(Path("new_backup_.ldr")));
}

TEST(UnsavedChanges, AnyByteOfTheImageCounts) {
    Project project;
    EXPECT_FALSE(project.HasUnsavedChanges());
    project.Blocks().language = 0;
    EXPECT_TRUE(project.HasUnsavedChanges());
    // Setting the byte back makes the state saved again, so the check compares the bytes against
    // the reference image rather than tracking edits.
    project.Blocks().language = 1;
    EXPECT_FALSE(project.HasUnsavedChanges());
    project.Blocks().comPort = 21;
    EXPECT_TRUE(project.HasUnsavedChanges());
}

TEST(NewProject, SettingsDefaults) {
    Project project;
    const ProjectBlocks& blocks = project.Blocks();
    EXPECT_EQ(blocks.language, 1);
    EXPECT_EQ(blocks.comPort, 1);
    EXPECT_EQ(blocks.communicationSpeed, 1);
    EXPECT_EQ(blocks.diagramSymbols, 0);
    EXPECT_EQ(blocks.daylightSaving, 1);
    EXPECT_EQ(blocks.timeZone, 2);
    EXPECT_EQ(blocks.passwordFlags[0].password.Get(), "3A71");
    EXPECT_EQ(blocks.passwordFlags[3].password.Get(), "D48B");
    // ASSERT stops at the first line that is not empty.
    for (int line = 1; line <= kLineCount; ++line) ASSERT_TRUE(project.Diagram().IsLineEmpty(line));
    EXPECT_TRUE(project.FileName().empty());
}

}  // namespace
}  // namespace kt7
