/*
 * Checks that OpenLadderFile recognises a version 1.1 ladder file, converts it into the current
 * Project and reports the outcome through RecordingDialogs. Ver11Body writes integers and
 * length-prefixed texts at fixed offsets of a zeroed body, and SampleVer11 fills one sample of
 * each legacy table. File() encodes the body with EncodeProjectFile, and the fixture writes the
 * result into a temporary folder. A good file must replace the project and leave it unnamed and
 * unchanged. A damaged file must leave the caller's project, file name and unsaved state
 * untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/Operands.h"
#include "model/ProjectFile.h"
#include "model/Ver11Converter.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

// Builds a version 1.1 file body (25 740 bytes) field by field, as the old editor laid it out.
class Ver11Body {
  public:
    // Offset 0 gets 11 and offset 4 gets 1. These are the two header integers the damaged-file
    // test alters to make the converter reject the file.
    Ver11Body() : body_(25740, 0) {
        Int(0, 11);
        Int(4, 1);
    }
    // Copies four bytes in host byte order; the caller must keep offset + 4 within the 25 740-byte
    // body.
    void Int(size_t offset, int32_t value) { std::memcpy(&body_[offset], &value, 4); }
    // Stores a one-byte length followed by the characters, so a text must be at most 255 bytes
    // long.
    void Text(size_t offset, const std::string& text) {
        body_[offset] = static_cast<uint8_t>(text.size());
        std::memcpy(&body_[offset + 1], text.data(), text.size());
    }
    void Byte(size_t offset, uint8_t value) { body_[offset] = value; }
    // Encodes all but the last three bytes of the body with a fixed ten-byte seed; the first test
    // expects 25 760 bytes from this.
    std::vector<uint8_t> File() const {
        const uint8_t seed[10] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        std::vector<uint8_t> file = EncodeProjectFile(body_.data(), body_.size() - 3, seed);
        return file;
    }

  private:
    std::vector<uint8_t> body_;
};

// The legacy menu-item table starts here. Each item takes 88 bytes: its first integer at +0, its
// second at +4, its text at +8 and its note at +42.
constexpr size_t kMenuItems = 22172;

Ver11Body SampleVer11() {
    Ver11Body v;
    v.Int(8, 0);   // English
    v.Int(12, 2);  // COM2
    v.Int(16, 1);  // electrical symbols
    // Contact column 2, line 120; link column 5, line 1; coil and comment of line 120.
    v.Int(20 + (1 * 120 + 119) * 12, kDIn);
    v.Int(20 + (1 * 120 + 119) * 12 + 4, 12);
    v.Int(20 + (1 * 120 + 119) * 12 + 8, kFallingEdge);
    v.Int(7220 + (4 * 120 + 0) * 4, kLinkHorizontal);
    v.Int(9620 + 119 * 12, kTmr);
    v.Int(9620 + 119 * 12 + 4, 16);
    v.Text(11060 + 119 * 39, "end of the old program");
    // Timer 16: five integers, ladder comment, comment.
    const size_t timer = 15740 + 15 * 88;
    for (int i = 0; i < 5; ++i) v.Int(timer + 4 * i, 100 + i);
    v.Text(timer + 20, "T16 lc");
    v.Text(timer + 41, "T16 comment");
    // Counter 1, input 12, output 8, relay 32.
    v.Int(17148, 1);
    v.Int(17148 + 4, 2);
    v.Int(17148 + 8, 3);
    v.Text(17148 + 12, "C1 lc");
    // Inputs, outputs and relays are 72-byte records from 18428, 19292 and 19868, so input 12 is
    // index 11. Each record holds its show flag at +0 and its ladder comment at +4; a relay's
    // comment sits at +25.
    v.Int(18428 + 11 * 72, 1);
    v.Text(18428 + 11 * 72 + 4, "In12");
    v.Text(19292 + 7 * 72 + 4, "Out8");
    v.Int(19868 + 31 * 72, 1);
    v.Text(19868 + 31 * 72 + 4, "Aux32");
    v.Text(19868 + 31 * 72 + 25, "relay note");
    // Menu items: 0 → list 1 (g 5: tB of timer 3), 1 → skipped (g −1), 2 → list 2 (g 40: counter 9),
    // 3 → no list (level 2), 4 → list 1 (g 60: timer 1).
    const int32_t codes[5][2] = {{0, 5}, {0, -1}, {1, 40}, {2, 2}, {-3, 60}};
    for (int i = 0; i < 5; ++i) {
        v.Int(kMenuItems + i * 88, codes[i][0]);
        v.Int(kMenuItems + i * 88 + 4, codes[i][1]);
        v.Text(kMenuItems + i * 88 + 8, "item" + std::to_string(i));
        v.Text(kMenuItems + i * 88 + 42, "note" + std::to_string(i));
    }
    // Items 5 to 31 get −1 as their second integer, the value the sample treats as skipped, so
    // only items 0, 2, 3 and 4 can produce menu lines.
    for (int i = 5; i < 32; ++i) v.Int(kMenuItems + i * 88 + 4, -1);
    // The byte at 25692 and the four texts after it come back as the password flags, the two
    // passwords and two prompts. The first password "12" returns as "0012", padded to four digits.
    v.Byte(25692, 1);
    v.Text(25693, "12");
    v.Text(25698, "4321");
    v.Text(25703, "Sifre?");
    v.Text(25720, "Password?");
    return v;
}

// OldFile names a file inside the temporary folder. Write truncates it on each call, so each loop
// pass in the damaged-file test replaces the previous bytes.
class Ver11ConverterTest : public test::TempFolderTest {
  protected:
    std::string OldFile() const { return Path("old.ldr"); }
    void Write(const std::vector<uint8_t>& bytes) {
        std::ofstream out(OldFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// Conversion replaces the file name set beforehand with an empty one and leaves the project
// without unsaved changes.
TEST_F(Ver11ConverterTest, ConvertsDiagramTablesAndMenus) {
    const std::vector<uint8_t> file = SampleVer11().File();
    ASSERT_EQ(file.size(), 25760u);
    Write(file);
    Project project;
    project.SetFileName("previous.ldr");
    test::RecordingDialogs dialogs;
    ASSERT_EQ(OpenLadderFile(project, OldFile(), dialogs), OpenResult::Converted);
    EXPECT_EQ(dialogs.Messages(), test::MessageIds{MessageId::Ver11ConversionDone});
    EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(project.FileName(), "");
    EXPECT_FALSE(project.HasUnsavedChanges());

    const ProjectBlocks& b = project.Blocks();
    EXPECT_EQ(b.language, 0);
    EXPECT_EQ(b.comPort, 2);
    EXPECT_EQ(b.diagramSymbols, 1);
    const ContactCell& contact = b.diagram.Contact(2, 120);
    EXPECT_EQ(contact.kind, kDIn);
    EXPECT_EQ(contact.number, 12);
    EXPECT_EQ(contact.variant, kFallingEdge);
    EXPECT_EQ(b.diagram.Link(5, 1), kLinkHorizontal);
    EXPECT_EQ(b.diagram.Coil(120).number, 16);
    EXPECT_EQ(b.diagram.Comment(120).Get(), "end of the old program");
    EXPECT_TRUE(b.diagram.IsLineEmpty(121));

    const Project fresh;
    const TimerParams& t16 = b.timers[15];
    EXPECT_EQ(t16.function, 100);
    EXPECT_EQ(t16.timeUnit, 101);
    EXPECT_EQ(t16.tA, 102);
    EXPECT_EQ(t16.tB, 103);
    EXPECT_EQ(t16.showLadderComment, 104);
    EXPECT_EQ(t16.ladderComment.Get(), "T16 lc");
    EXPECT_EQ(t16.comment.Get(), "T16 comment");
    EXPECT_EQ(t16.retentive, fresh.Blocks().timers[15].retentive);
    // Timer 17's legacy bytes are all zero, yet it must match a fresh project's timer 17 byte for
    // byte.
    EXPECT_EQ(std::memcmp(&b.timers[16], &fresh.Blocks().timers[16], sizeof(TimerParams)), 0);
    EXPECT_EQ(b.counters[0].countDirection, 1);
    EXPECT_EQ(b.counters[0].preset, 2);
    EXPECT_EQ(b.counters[0].showLadderComment, 3);
    EXPECT_EQ(b.counters[0].ladderComment.Get(), "C1 lc");
    EXPECT_EQ(b.discreteInputs[11].showLadderComment, 1);
    EXPECT_EQ(b.discreteInputs[11].ladderComment.Get(), "In12");
    EXPECT_EQ(b.discreteOutputs[7].ladderComment.Get(), "Out8");
    EXPECT_EQ(b.auxiliaryRelays[31].value, 0);
    EXPECT_EQ(b.auxiliaryRelays[31].showLadderComment, 1);
    EXPECT_EQ(b.auxiliaryRelays[31].comment.Get(), "relay note");

    // Menu designer lists filled from the legacy items.
    const MenuLine& first = b.menuLines[0][0];
    EXPECT_EQ(first.endMark, 0);
    EXPECT_EQ(first.line1.Get(), "item0");
    EXPECT_EQ(first.parameterKind, 1);
    EXPECT_EQ(first.parameterNumber, 3);
    EXPECT_EQ(first.comment.Get(), "note0");
    EXPECT_EQ(b.menuLines[0][1].parameterKind, 0);  // g 60: timer 1
    EXPECT_EQ(b.menuLines[0][1].parameterNumber, 1);
    EXPECT_EQ(b.menuLines[0][1].line1.Get(), "item4");
    EXPECT_EQ(b.menuLines[0][2].endMark, 1);
    EXPECT_EQ(b.menuLines[1][0].parameterKind, 2);
    EXPECT_EQ(b.menuLines[1][0].parameterNumber, 9);
    EXPECT_EQ(b.menuLines[1][1].endMark, 1);
    EXPECT_EQ(b.menuLines[2][0].endMark, 1);
    EXPECT_EQ(b.menuPasswords[0].passwordActive, 1);
    EXPECT_EQ(b.menuPasswords[0].password.Get(), "0012");
    EXPECT_EQ(b.menuPasswords[1].password.Get(), "4321");
    EXPECT_EQ(b.menuPasswords[1].passwordActive, 1);
    EXPECT_EQ(b.menuPasswords[1].line1.Get(), "Sifre?");
    EXPECT_EQ(b.menuCodeFlag, 1);
    EXPECT_EQ(b.passwordPromptEnglish.Get(), "Password?");
    // The raw second integer 40 of item 2 is kept in menuSetItems[2].
    EXPECT_EQ(b.menuSetItems[2].item, 40);
}

// Three damaged files are tried: a wrong version integer, a wrong marker, and one bit flipped
// after encoding, which the checksum must catch. Each starts from a project with a coil, a name
// and unsaved changes, and all three must survive.
TEST_F(Ver11ConverterTest, DamagedFileKeepsTheCurrentProject) {
    Ver11Body wrongId = SampleVer11();
    wrongId.Int(0, 12);
    Ver11Body wrongMarker = SampleVer11();
    wrongMarker.Int(4, 0);
    std::vector<uint8_t> badChecksum = SampleVer11().File();
    badChecksum[100] ^= 1;
    for (const auto& bytes : {wrongId.File(), wrongMarker.File(), badChecksum}) {
        Write(bytes);
        Project project;
        project.Diagram().Coil(3) = {kDQ, 1, 0};
        project.SetFileName("mine.ldr");
        test::RecordingDialogs dialogs;
        EXPECT_EQ(OpenLadderFile(project, OldFile(), dialogs), OpenResult::ConversionFailed);
        EXPECT_EQ(dialogs.Messages(), test::MessageIds{MessageId::Ver11ConversionFailed});
        EXPECT_EQ(project.Diagram().Coil(3).kind, kDQ);
        EXPECT_EQ(project.FileName(), "mine.ldr");
        EXPECT_TRUE(project.HasUnsavedChanges());
    }
}

}  // namespace
}  // namespace kt7
