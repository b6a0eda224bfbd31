// The compiled diagram: contact and coil words, link, inverter and coil type bit maps, and the
// refusal of edge variants on contacts that have none.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/device/ImageTestSupport.h"
#include "device/DiagramEncoding.h"
#include "model/Operands.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

using test::Build;

size_t ContactOffset(int column, int line) {
    return 384 + (column - 1) * 512 + (line - 1) * 2;
}
size_t CoilOffset(int line) {
    return 3104 + (line - 1) * 2;
}

// Number of set bits in a byte range of the program image.
int BitsIn(const test::BuiltImages& built, size_t from, size_t to) {
    int bits = 0;
    // Program(i) is read one byte at a time and counted with the GCC and Clang builtin; the range
    // is half-open, so byte `to` is not counted.
    for (size_t i = from; i < to; ++i) bits += __builtin_popcount(built.Program(i));
    return bits;
}

void SetContact(Project& project, int column, int line, int32_t kind, int32_t number, int32_t variant) {
    project.Diagram().Contact(column, line) = {kind, number, variant};
}

void SetCoil(Project& project, int line, int32_t kind, int32_t number, int32_t type) {
    project.Diagram().Coil(line) = {kind, number, type};
}

// A fresh project must build without errors and still write a word for every cell: 0x0100 for each
// contact and zero for each coil.
TEST(DiagramEncoding, EmptyProjectHasEmptyWordsAndNoBits) {
    Project project;
    const auto built = Build(project);
    EXPECT_TRUE(built.result.ok);
    EXPECT_TRUE(built.result.errors.empty());
    // ASSERT stops at the first wrong word, so a broken encoder reports one failure instead of up
    // to 1280.
    for (int column = 1; column <= 5; ++column)
        for (int line = 1; line <= 256; ++line)
            ASSERT_EQ(built.ProgramWordAt(ContactOffset(column, line)), 0x0100);
    for (int line = 1; line <= 256; ++line) ASSERT_EQ(built.ProgramWordAt(CoilOffset(line)), 0x0000);
    // Each column gets 64 bytes of link maps, a 32-byte map of joins below followed by a 32-byte
    // map of joins above. Each column also gets 32 bytes of inverter map. Every map has one bit
    // per line.
    EXPECT_EQ(BitsIn(built, 64, 384), 0);     // link maps
    EXPECT_EQ(BitsIn(built, 2944, 3104), 0);  // inverter maps
    // The coil type maps are six 13-byte groups from 3616 to 3694; byte 3694 is the reserved one,
    // and only this test includes it.
    EXPECT_EQ(BitsIn(built, 3616, 3695), 0);  // coil type maps and the reserved byte
    EXPECT_EQ(BitsIn(built, 0, 64), 0);       // header stays zero
}

TEST(DiagramEncoding, ContactLinksAndCoilOnOneLine) {
    Project project;
    SetContact(project, 1, 1, kDIn, 1, kNormallyOpen);
    for (int column = 2; column <= 5; ++column) SetContact(project, column, 1, kLink, 0, kNormallyOpen);
    SetCoil(project, 1, kDQ, 1, 0);
    const auto built = Build(project);
    EXPECT_EQ(built.ProgramWordAt(384), 0x0101);
    for (size_t offset : {896u, 1408u, 1920u, 2432u})
        EXPECT_EQ(built.ProgramWordAt(offset), 0x0200) << offset;
    EXPECT_EQ(built.ProgramWordAt(3104), 0x0101);
    // DQ1 with type 0 is bit 0 of the first byte of the first type group, and it is the only type
    // bit set.
    EXPECT_EQ(built.Program(3616), 0x01);
    EXPECT_EQ(BitsIn(built, 3616, 3694), 1);
    EXPECT_EQ(BitsIn(built, 64, 384), 0);
    EXPECT_EQ(BitsIn(built, 2944, 3104), 0);
}

TEST(DiagramEncoding, LinkShapesFillTheBelowAndAboveMaps) {
    Project project;
    project.Diagram().Link(1, 9) = kLinkHorizontalDown;  // shape 2: joins the line below
    project.Diagram().Link(3, 17) = kLinkVerticalRight;  // shape 4: both directions
    project.Diagram().Link(5, 256) = kLinkLeftUp;        // shape 10: joins the line above
    project.Diagram().Link(2, 1) = kLinkHorizontal;      // left/right only: not encoded
    const auto built = Build(project);
    EXPECT_EQ(built.Program(64 + 1), 0x01);
    EXPECT_EQ(built.Program(64 + 2 * 64 + 2), 0x01);
    EXPECT_EQ(built.Program(64 + 2 * 64 + 32 + 2), 0x01);
    EXPECT_EQ(built.Program(64 + 4 * 64 + 32 + 31), 0x80);
    // Four bits in all, because the horizontal link adds none.
    EXPECT_EQ(BitsIn(built, 64, 384), 4);
}

TEST(DiagramEncoding, InverterSetsItsMapBitLinkDoesNot) {
    Project project;
    SetContact(project, 2, 10, kInverter, 0, kNormallyOpen);
    SetContact(project, 3, 10, kLink, 0, kNormallyOpen);
    for (int column = 1; column <= 5; ++column) SetContact(project, column, 100, kLink, 0, kNormallyOpen);
    const auto built = Build(project);
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(built.ProgramWordAt(ContactOffset(column, 100)), 0x0200);
    // An inverter cell encodes the same contact word as a link; only the inverter map tells them
    // apart.
    EXPECT_EQ(built.ProgramWordAt(ContactOffset(2, 10)), 0x0200);
    EXPECT_EQ(built.ProgramWordAt(ContactOffset(3, 10)), 0x0200);
    EXPECT_EQ(built.Program(2944 + 32 + 1), 0x02);
    EXPECT_EQ(BitsIn(built, 2944, 3104), 1);
}

// Each type group holds DQ bits in its first 3 bytes, Aux in the next 6 and Scr in the last 4, one
// bit per number from bit 0 up. Groups start at 3616, 3629, 3642, 3655, 3668 and 3681 for types 0,
// 1, 2, 4, 3 and 5. Example: Aux 48 of type 1 is at 3629 + 3 + (48 − 1) / 8 = 3637, bit 7, so
// 0x80.
TEST(DiagramEncoding, CoilTypeGroupsPutType4BeforeType3) {
    struct Case {
        int32_t kind, number, type;
        uint16_t word;
        size_t mapByte;
        uint8_t mapBits;
    };
    const Case cases[] = {
        {kDQ, 3, 4, 0x0401, 3655, 0x04},       // SET, pulse
        {kDQ, 3, 5, 0x0404, 3681, 0x04},       // RESET, pulse
        {kDQ, 20, 3, 0x0806, 3668 + 2, 0x08},  // RESET, latch
        {kAux, 48, 1, 0x800C, 3629 + 3 + 5, 0x80}, {kAux, 1, 2, 0x0107, 3642 + 3, 0x01},
        {kScr, 32, 1, 0x802E, 3629 + 9 + 3, 0x80}, {kScr, 9, 0, 0x012C, 3616 + 9 + 1, 0x01},
    };
    for (const Case& c : cases) {
        // A new project per case, so each map check sees the one coil alone.
        Project project;
        SetCoil(project, 7, c.kind, c.number, c.type);
        const auto built = Build(project);
        EXPECT_EQ(built.ProgramWordAt(CoilOffset(7)), c.word) << c.kind << "/" << c.number << "/" << c.type;
        EXPECT_EQ(built.Program(c.mapByte), c.mapBits) << c.kind << "/" << c.number << "/" << c.type;
        EXPECT_EQ(BitsIn(built, 3616, 3694), 1);
    }
}

TEST(DiagramEncoding, CoilsWithoutTypeBits) {
    Project project;
    SetCoil(project, 1, kTmr, 1, 0);
    SetCoil(project, 2, kTmr, 1, 2);
    SetCoil(project, 3, kCnt, 5, 1);
    SetCoil(project, 4, kSmA, 5, 0);
    SetCoil(project, 5, kSmB, 4, 0);
    SetCoil(project, 6, kTmrTick, 1, 0);
    const auto built = Build(project);
    EXPECT_EQ(built.ProgramWordAt(CoilOffset(1)), 0x0113);
    EXPECT_EQ(built.ProgramWordAt(CoilOffset(2)), 0x011B);
    EXPECT_EQ(built.ProgramWordAt(CoilOffset(3)), 0x1023);
    EXPECT_EQ(built.ProgramWordAt(CoilOffset(4)), 0x0134);
    EXPECT_EQ(built.ProgramWordAt(CoilOffset(5)), 0x8033);
    EXPECT_EQ(built.ProgramWordAt(CoilOffset(6)), 0x0138);
    EXPECT_EQ(BitsIn(built, 3616, 3694), 0);
}

// Each refused cell yields exactly one error. The expected list runs in column order, then line
// order, not in the order the cells were set. A normally-closed kRTCYA and a falling edge on kDIn
// are accepted.
TEST(DiagramEncoding, EdgeVariantsOnFlagAndAlarmContactsFailTheBuildOncePerCell) {
    Project project;
    SetContact(project, 2, 1, kRTCWA, 1, kFallingEdge);
    SetContact(project, 1, 200, kRTCWA, 2, kFallingEdge);
    SetContact(project, 4, 3, kPswd, 1, kRisingEdge);
    SetContact(project, 3, 256, kCfgFlg, 4, kRisingEdge);
    SetContact(project, 5, 5, kRTCYA, 8, kFallingEdge);
    SetContact(project, 5, 6, kRTCYA, 8, kNormallyClosed);  // allowed
    SetContact(project, 5, 7, kDIn, 3, kFallingEdge);       // allowed
    const auto built = Build(project);
    EXPECT_FALSE(built.result.ok);
    struct Expected {
        int column, line;
        MessageId message;
    };
    constexpr MessageId kRising = MessageId::RisingEdgeNotValid, kFalling = MessageId::FallingEdgeNotValid;
    const Expected expected[] = {
        {1, 200, kFalling}, {2, 1, kFalling}, {3, 256, kRising}, {4, 3, kRising}, {5, 5, kFalling}};
    ASSERT_EQ(built.result.errors.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(built.result.errors[i].column, expected[i].column) << i;
        EXPECT_EQ(built.result.errors[i].line, expected[i].line) << i;
        EXPECT_EQ(built.result.errors[i].message.FirstMessage(), expected[i].message) << i;
    }
    // Refused cells keep the empty contact word.
    EXPECT_EQ(built.ProgramWordAt(ContactOffset(2, 1)), 0x0100);
    EXPECT_EQ(built.ProgramWordAt(ContactOffset(4, 3)), 0x0100);
    EXPECT_EQ(built.ProgramWordAt(ContactOffset(5, 6)), 0x80A2);
    EXPECT_EQ(built.ProgramWordAt(ContactOffset(5, 7)), 0x040D);
    // The rest of the image is built all the same.
    EXPECT_EQ(built.Program(14995), 0x55);
}

// ShowImageErrors shows one error dialog with an OK button per error in the result, so two refused
// cells give two dialogs.
TEST(DiagramEncoding, TwoFallingEdgeAlarmContactsShowTwoErrorDialogs) {
    Project project;
    SetContact(project, 1, 4, kRTCWA, 1, kFallingEdge);
    SetContact(project, 1, 5, kRTCWA, 2, kFallingEdge);
    const auto built = Build(project);
    EXPECT_FALSE(built.result.ok);
    test::RecordingDialogs dialogs;
    ShowImageErrors(built.result, dialogs);
    EXPECT_EQ(dialogs.Messages(),
              (test::MessageIds{MessageId::FallingEdgeNotValid, MessageId::FallingEdgeNotValid}));
    for (const test::ShownMessage& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, MessageKind::Error);
        EXPECT_EQ(shown.buttons, kButtonOk);
    }
}

// Each wild value goes into a contact kind, number or variant, a link shape, a coil type, a coil
// number or a coil kind. Each must yield the empty word and no map bit.
TEST(DiagramEncoding, ValuesOutsideEveryRangeEncodeAsEmpty) {
    // A file may hold any value; none of them may index outside the image.
    Project project;
    // INT32_MIN is written as −2147483647 − 1 because the literal 2147483648 is not an int, so
    // negating it would give a long.
    const int32_t wild[] = {-2147483647 - 1, -1, 49, 255, 2147483647};
    int line = 1;
    for (int32_t value : wild) {
        SetContact(project, 1, line, value, 1, kNormallyOpen);
        SetContact(project, 2, line, kAux, value, kNormallyOpen);
        SetContact(project, 3, line, kDIn, 1, value);
        SetContact(project, 4, line, kPswd, value, kRisingEdge);  // still an edge on Pswd
        project.Diagram().Link(1, line) = value;
        SetCoil(project, line, kDQ, 1, value);
        SetCoil(project, line + 10, kAux, value, 0);
        SetCoil(project, line + 20, value, 1, 0);
        ++line;
    }
    const auto built = Build(project);
    for (int l = 1; l < line; ++l) {
        EXPECT_EQ(built.ProgramWordAt(ContactOffset(1, l)), 0x0100) << l;
        EXPECT_EQ(built.ProgramWordAt(ContactOffset(2, l)), 0x0100) << l;
        EXPECT_EQ(built.ProgramWordAt(ContactOffset(3, l)), 0x0100) << l;
        EXPECT_EQ(built.ProgramWordAt(CoilOffset(l)), 0x0000) << l;
        EXPECT_EQ(built.ProgramWordAt(CoilOffset(l + 10)), 0x0000) << l;
        EXPECT_EQ(built.ProgramWordAt(CoilOffset(l + 20)), 0x0000) << l;
    }
    // The five errors match the five column 4 kPswd rising edges, one per line, so no wild value
    // adds an error of its own.
    EXPECT_EQ(built.result.errors.size(), std::size(wild));
    EXPECT_EQ(BitsIn(built, 64, 384), 0);
    EXPECT_EQ(BitsIn(built, 3616, 3694), 0);
}

}  // namespace
}  // namespace kt7
