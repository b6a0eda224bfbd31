/*
 * Tests copying diagram lines to text and pasting them back. LinesToText renders a header line and
 * then one line per diagram line: contacts and links alternating, then the coil and a quoted
 * comment. ParseLinesText turns such text into DiagramLine values or a two-language error.
 * PasteLines parses, inserts the lines at a position and shifts the rest down, asks as InsertLine
 * does when content would be pushed off, and shows errors through the dialogs. RemoveLines cuts a
 * range and shifts up. FillBusyLines builds lines that exercise every operand, variant, shape and
 * awkward comment, and SameLine compares two lines exactly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "lang/CodePage1254.h"
#include "model/DiagramEditing.h"
#include "model/LineClipboard.h"
#include "model/Project.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

class LineClipboardTest : public ::testing::Test {
  protected:
    std::unique_ptr<Project> project = std::make_unique<Project>();
    LadderDiagram& diagram = project->Diagram();
    test::RecordingDialogs dialogs;

    // Every contact kind at its first and last number with every variant it allows, Link,
    // Inverter and empty cells, every link shape, every coil kind with every type, and comments
    // with Turkish letters, the degree sign, quotes, backslashes and control bytes.
    int FillBusyLines(LadderDiagram& d, int firstLine) {
        // The list starts with the three cells that carry no number.
        std::vector<ContactCell> contacts = {{kEmpty, 0, 0}, {kLink, 0, 0}, {kInverter, 0, 0}};
        for (const KindInfo& info : ContactKinds()) {
            // Kinds with a count of 0 have no numbers to place and are skipped.
            if (info.count == 0) continue;
            // Using the first and last numbers covers both ends of each range, and edge variants
            // are added only for kinds that allow them.
            for (int number : {1, info.count})
                for (int variant = kNormallyOpen; variant <= kFallingEdge; ++variant)
                    if (variant < kRisingEdge || KindAllowsEdgeVariants(info.kind))
                        contacts.push_back({info.kind, number, variant});
        }
        std::vector<CoilCell> coils = {{kEmpty, 0, 0}};
        for (const KindInfo& info : CoilKinds())
            for (int type = 0; type < CoilTypeCount(info.kind); ++type)
                for (int number : {1, info.count}) coils.push_back({info.kind, number, type});
        // The comments include an empty one, one of exactly 38 characters (the maximum), quotes
        // and backslashes that need escaping, and raw control and high bytes.
        const std::string comments[] = {Utf8ToCp1254("Sıcaklık 25°C: ĞÜŞİÖÇ ğüşıöç"), "Vana \"A\" \\ B", "",
                                        "12345678901234567890123456789012345678", "\x01 tab\tand \x81\x9D"};
        // Enough lines so that every coil appears once and every contact appears at least once at
        // five per line, rounded up; for example, 23 contacts give (23+4)/5 = 5 lines.
        const int lines = static_cast<int>(std::max(coils.size(), (contacts.size() + 4) / 5));
        for (int i = 0; i < lines; ++i) {
            const int line = firstLine + i;
            for (int k = 1; k <= kContactColumns; ++k) {
                // Cells are dealt round-robin: line i takes contacts i*5 to i*5+4 modulo the list,
                // and link shapes cycle the same way through every shape.
                d.Contact(k, line) =
                    contacts[(static_cast<size_t>(i) * kContactColumns + k - 1) % contacts.size()];
                d.Link(k, line) = (i * kContactColumns + k - 1) % kLinkShapeCount;
            }
            d.Coil(line) = coils[static_cast<size_t>(i) % coils.size()];
            d.Comment(line).Set(comments[i % std::size(comments)]);
        }
        return lines;
    }
};

// Cells are compared with memcmp, so every byte counts, padding included, while comments are
// compared by their text view.
bool SameLine(const LadderDiagram& a, int lineA, const LadderDiagram& b, int lineB) {
    for (int k = 1; k <= kContactColumns; ++k) {
        if (std::memcmp(&a.Contact(k, lineA), &b.Contact(k, lineB), sizeof(ContactCell)) != 0) return false;
        if (a.Link(k, lineA) != b.Link(k, lineB)) return false;
    }
    return std::memcmp(&a.Coil(lineA), &b.Coil(lineB), sizeof(CoilCell)) == 0 &&
           a.Comment(lineA).View() == b.Comment(lineB).View();
}

// Contacts render as the operand names the diagram shows, with :NC or :RISE for variants. Links
// render as box-drawing shapes, the coil carries its type name, and the comment is quoted and
// converted to UTF-8. Fields are padded so the two lines align, and an empty line renders as dots
// with an empty comment.
TEST_F(LineClipboardTest, TextReadsAsATableOfTheNamesTheDiagramShows) {
    SetContact(diagram, 1, 4, kDIn, 1);
    SetLink(diagram, 1, 4, kLinkHorizontalDown);
    SetContact(diagram, 2, 4, kDInFlt, 28);
    SetContactVariant(diagram, 2, 4, kNormallyClosed);
    SetLink(diagram, 2, 4, kLinkHorizontal);
    SetContact(diagram, 3, 4, kLink, 0);
    SetLink(diagram, 3, 4, kLinkHorizontal);
    SetContact(diagram, 4, 4, kInverter, 0);
    SetLink(diagram, 4, 4, kLinkUpRight);
    SetContact(diagram, 5, 4, kSys, 1);
    SetContactVariant(diagram, 5, 4, kRisingEdge);
    SetCoil(diagram, 4, kTmr, 16);
    SetCoilType(diagram, 4, kTmr, 2);
    SetLineComment(diagram, 4,
                   "S\xFD"
                   "cakl\xFD"
                   "k 25\xB0"
                   "C");
    EXPECT_EQ(LinesToText(diagram, 4, 5),
              "KT7 ladder lines, format 1\n"
              "DIn1 ┬ DInFlt28:NC ─ Link ─ Inverter └ PowerONRst:RISE . Tmr16:GATE \"Sıcaklık 25°C\"\n"
              ".    . .           . .    . .        . .               . .          \"\"\n");
}

TEST_F(LineClipboardTest, BusyRangeRoundTripsAndPastesIntoAnotherDiagram) {
    const int count = FillBusyLines(diagram, 10);
    const std::string text = LinesToText(diagram, 10, 10 + count - 1);

    auto other = std::make_unique<Project>();
    LadderDiagram& target = other->Diagram();
    SetContact(target, 1, 99, kDQ, 7);
    SetContact(target, 1, 100, kAux, 9);
    SetLineComment(target, 100, "was line 100");
    ASSERT_EQ(PasteLines(target, 100, text, dialogs), count) << dialogs.shown.size();
    EXPECT_TRUE(dialogs.shown.empty());
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(SameLine(diagram, 10 + i, target, 100 + i)) << "line " << 100 + i;
    EXPECT_EQ(target.Contact(1, 99).kind, kDQ);            // lines before stay
    EXPECT_EQ(target.Contact(1, 100 + count).kind, kAux);  // the cursor's line moved down
    EXPECT_EQ(target.Comment(100 + count).Get(), "was line 100");
    // The text of the pasted lines is the same text again.
    EXPECT_EQ(LinesToText(target, 100, 100 + count - 1), text);
}

// Each malformed text must give an error with no parsed lines, whose English text contains the
// fragment and whose Turkish text differs from it. PasteLines must then show exactly one error
// with the same message and leave the project at its reference image.
TEST_F(LineClipboardTest, MalformedTextIsRefusedAndChangesNothing) {
    const std::string header = "KT7 ladder lines, format 1\n";
    const std::string empty = ". . . . . . . . . . . \"\"";
    std::string tooMany = header;
    // The loop writes kLineCount+1 empty lines, one more than a diagram holds.
    for (int i = 0; i <= kLineCount; ++i) tooMany += empty + "\n";
    struct Case {
        std::string text;
        std::string expected;  // part of the English message
    };
    const Case cases[] = {
        {"", "holds no diagram lines"},
        {"\n \r\n", "holds no diagram lines"},
        {"DIn1 ─ . . . . . . . . . \"\"\n", "first line must be \"KT7 ladder lines, format 1\""},
        {"KT7 ladder lines, format 1x\n" + empty, "first line must be"},
        {"KT7 ladder lines, format 2\n" + empty, "in format 2; this editor reads format 1"},
        {header, "no diagram lines after its first line"},
        {tooMany, "holds 257 diagram lines; a diagram has only 256"},
        {header + empty + "\n\n" + empty, "Line 3 of the clipboard text: the five contacts"},
        {header + "DIn1 ─ DIn2 ─ \"\"",
         "Line 2 of the clipboard text: the five contacts, five links and the coil "
         "must come before the comment; found 4"},
        {header + "DIx3 . . . . . . . . . . \"\"", "contact 1: \"DIx3\" is not a contact operand"},
        {header + ". . DIn29 . . . . . . . . \"\"", "contact 2: \"DIn29\" is out of range (DIn1 … DIn28)"},
        {header + ". . . . . . . . Sys0 . . \"\"",
         "contact 5: \"Sys0\" is out of range (PowerONRst … ErrCommMBus)"},
        {header + "DIn03 . . . . . . . . . . \"\"", "\"DIn03\" is not a contact operand"},
        {header + "dIn3 . . . . . . . . . . \"\"", "\"dIn3\" is not a contact operand"},
        {header + "─ . . . . . . . . . . \"\"", "contact 1: \"─\" is not a contact operand"},
        {header + "DQ1:UP . . . . . . . . . . \"\"", "\"DQ1:UP\" has an unknown variant"},
        {header + "DQ1: . . . . . . . . . . \"\"", "\"DQ1:\" has an unknown variant"},
        {header + "Link:NC . . . . . . . . . . \"\"", "Link and Inverter take no variant"},
        {header + "Pswd2:RISE . . . . . . . . . . \"\"", "Pswd2 reads a level only"},
        {header + ". x . . . . . . . . . \"\"",
         "link 1: \"x\" is not a link shape (. ─ ┬ ┴ ├ ┤ │ ┼ ┐ ┌ ┘ └)"},
        {header + ". . . . . . . . . DIn1 . \"\"", "link 5: \"DIn1\" is not a link shape"},
        {header + ". . . . . . . . . . DIn1 \"\"", "coil: \"DIn1\" is not a coil operand"},
        {header + ". . . . . . . . . . DQ21 \"\"", "coil: \"DQ21\" is out of range (DQ1 … DQ20)"},
        {header + ". . . . . . . . . . SmAIn17 \"\"", "\"SmAIn17\" is out of range (SmARst … SmAIn16)"},
        {header + ". . . . . . . . . . SmAInt \"\"", "coil: SmAInt cannot be placed in the diagram"},
        {header + ". . . . . . . . . . DQ1:START \"\"",
         "write one of DQ1, DQ1:TOGGLE, DQ1:SET, DQ1:RESET, DQ1:SET-PULSE, DQ1:RESET-PULSE"},
        {header + ". . . . . . . . . . Tmr1 \"\"", "write one of Tmr1:START, Tmr1:RESET, Tmr1:GATE"},
        {header + ". . . . . . . . . . TmrTick1:SET \"\"", "write one of TmrTick1."},
        {header + ". . . . . . . . . . .", "the line comment in quotes must follow the coil"},
        {header + ". . . . . . . . . . . . \"\"",
         "\".\" stands where the line comment in quotes must follow"},
        {header + ". . . . . . . . . . . Pump", "\"Pump\" stands where the line comment"},
        {header + ". . . . . . . . . . . \"Pump", "the comment has no closing quote"},
        {header + ". . . . . . . . . . . \"Pump\" x", "text follows the comment's closing quote"},
        {header + ". . . . . . . . . . . \"a\\nb\"", "unknown escape"},
        {header + ". . . . . . . . . . . \"\\x4\"", "unknown escape"},
        {header + ". . . . . . . . . . . \"123456789012345678901234567890123456789\"",
         "the comment has 39 characters; at most 38 fit"},
        {header + ". . . . . . . . . . . \"Ölçüm ✓\"", "cannot be stored in a project text: ✓"},
        {header + ". . . . . . . . . . . \"bad \xC3\x28\"", "not valid UTF-8"},
        {std::string("\x89PNG\r\n\x1A\n\x00\x00garbage", 17), "first line must be"},
    };
    // Content plus TakeReferenceImage lets HasUnsavedChanges catch any write a refused paste might
    // make.
    SetContact(diagram, 1, 1, kDIn, 1);
    SetLineComment(diagram, 2, "kept");
    project->TakeReferenceImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        dialogs.shown.clear();
        const ParsedLines parsed = ParseLinesText(c.text);
        ASSERT_TRUE(parsed.error.has_value());
        EXPECT_TRUE(parsed.lines.empty());
        const std::string english = parsed.error->Render(Language::English);
        const std::string turkish = parsed.error->Render(Language::Turkish);
        EXPECT_NE(english.find(c.expected), std::string::npos) << english;
        EXPECT_FALSE(turkish.empty());
        EXPECT_NE(turkish, english);

        EXPECT_EQ(PasteLines(diagram, 1, c.text, dialogs), 0);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(dialogs.shown[0].text.Render(Language::English), english);
        EXPECT_FALSE(project->HasUnsavedChanges());
    }
}

// The parser accepts a UTF-8 byte order mark, CRLF line ends, tabs or single spaces between
// fields, and trailing spaces and blank lines. In comments it decodes the escaped quote and
// backslash and turns each \x escape into its single raw byte.
TEST_F(LineClipboardTest, TextFromElsewhereReadsWithItsOwnSpacingAndLineEnds) {
    // Windows line ends, a byte order mark, tabs, single spaces, escapes and trailing blank lines.
    const std::string text =
        "\xEF\xBB\xBFKT7 ladder lines, format 1\r\n"
        "DIn1\t─ DIn2:NC ┐ . . . . . . DQ1:SET \"a \\\"b\\\" \\\\ \\xb0 \\x81\"  \r\n"
        ". . . . . . . . . . . \"\"\r\n\r\n\r\n";
    const ParsedLines parsed = ParseLinesText(text);
    ASSERT_FALSE(parsed.error) << parsed.error->Render(Language::English);
    ASSERT_EQ(parsed.lines.size(), 2u);
    const DiagramLine& line = parsed.lines[0];
    EXPECT_EQ(line.contacts[0].kind, kDIn);
    EXPECT_EQ(line.contacts[1].variant, kNormallyClosed);
    EXPECT_EQ(line.links[0], kLinkHorizontal);
    EXPECT_EQ(line.links[1], kLinkLeftDown);
    EXPECT_EQ(line.coil.coilType, 2);
    EXPECT_EQ(line.comment, "a \"b\" \\ \xB0 \x81");
    EXPECT_TRUE(parsed.lines[1].IsEmpty());
}

TEST_F(LineClipboardTest, PasteInTheMiddleMovesTheFollowingLinesDown) {
    for (int line = 1; line <= 6; ++line) SetContact(diagram, 1, line, kAux, line);
    auto source = std::make_unique<Project>();
    SetCoil(source->Diagram(), 1, kDQ, 1);
    SetLineComment(source->Diagram(), 2, "second");
    const std::string text = LinesToText(source->Diagram(), 1, 2);

    EXPECT_EQ(PasteLines(diagram, 3, text, dialogs), 2);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(diagram.Contact(1, 2).number, 2);
    EXPECT_TRUE(SameLine(diagram, 3, source->Diagram(), 1));
    EXPECT_TRUE(SameLine(diagram, 4, source->Diagram(), 2));
    for (int line = 3; line <= 6; ++line) EXPECT_EQ(diagram.Contact(1, line + 2).number, line);
    EXPECT_TRUE(diagram.IsLineEmpty(9));
}

TEST_F(LineClipboardTest, PasteThatPushesContentPastTheEndAsksAsInsertLineDoes) {
    const std::string threeLines =
        "KT7 ladder lines, format 1\n"
        "DIn1 . . . . . . . . . DQ1 \"\"\n"
        "DIn2 . . . . . . . . . DQ2 \"\"\n"
        ". . . . . . . . . . . \"\"\n";
    struct Case {
        const char* what;
        int contentLine;  // 0: none
        int pasteAt;
        bool asks;
    };
    const Case cases[] = {
        {"empty lines fall off", 253, 250, false},
        {"line 254 would fall off", 254, 250, true},
        {"the pasted second line would fall off", 0, 256, true},
        {"only the pasted empty line falls off", 0, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        diagram.Clear();
        if (c.contentLine) SetLineComment(diagram, c.contentLine, "content");
        project->TakeReferenceImage();
        dialogs.shown.clear();
        dialogs.answers = {kResultSecond};  // No, the default
        const int pasted = PasteLines(diagram, c.pasteAt, threeLines, dialogs);
        ASSERT_EQ(dialogs.Messages().size(), c.asks ? 1u : 0u);
        if (!c.asks) {
            EXPECT_EQ(pasted, std::min(3, kLineCount - c.pasteAt + 1));
            continue;
        }
        EXPECT_EQ(dialogs.Messages()[0], MessageId::LastLineNotEmptyInsertLine);
        EXPECT_EQ(dialogs.shown[0].buttons, kButtonYes | kButtonNo);
        EXPECT_EQ(dialogs.shown[0].defaultSelector, kDefaultSecond);
        EXPECT_EQ(pasted, 0);
        EXPECT_FALSE(project->HasUnsavedChanges());
    }
    // Yes pastes and loses what was pushed off, as Insert Line does.
    diagram.Clear();
    SetLineComment(diagram, 256, "lost");
    SetLineComment(diagram, 253, "to 256");
    dialogs.answers = {kResultFirst};
    EXPECT_EQ(PasteLines(diagram, 250, threeLines, dialogs), 3);
    EXPECT_EQ(diagram.Coil(251).number, 2);
    EXPECT_EQ(diagram.Comment(256).Get(), "to 256");
}

TEST_F(LineClipboardTest, CutLinesAndPastingThemBackRestoresTheDiagram) {
    const int count = FillBusyLines(diagram, 150);
    SetLineComment(diagram, 1, "first");
    project->TakeReferenceImage();
    // A copy taken before the cut, used to check where each shifted line ends up.
    const auto saved = std::make_unique<LadderDiagram>(diagram);

    const std::string text = LinesToText(diagram, 160, 199);
    RemoveLines(diagram, 160, 199);
    EXPECT_EQ(diagram.Comment(1).Get(), "first");
    EXPECT_TRUE(SameLine(diagram, 159, *saved, 159));
    // The busy lines end at 150+count-1, and each one from 200 on now sits 40 lines earlier.
    for (int line = 200; line < 150 + count; ++line)
        EXPECT_TRUE(SameLine(diagram, line - 40, *saved, line)) << line;
    for (int line = kLineCount - 39; line <= kLineCount; ++line)
        EXPECT_TRUE(diagram.IsLineEmpty(line)) << line;

    EXPECT_EQ(PasteLines(diagram, 160, text, dialogs), 40);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(project->HasUnsavedChanges());
}

}  // namespace
}  // namespace kt7
