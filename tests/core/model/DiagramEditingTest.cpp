/*
 * Exercises the free editing functions on a project's ladder diagram. They cover placing contacts
 * and coils with their variants and types, the picker states a cell yields, range and line
 * deletion, and line insertion and deletion that may ask the user. They also cover comment
 * truncation, cursor-driven wire drawing, and forward search for contacts and coils. Each fixture
 * test gets a fresh heap-allocated Project, a reference to its diagram, and a RecordingDialogs
 * whose queued answers supply button results and whose shown list records every message raised.
 * The untethered tests check the display helpers: picture indexes, ladder comments read from the
 * project blocks, grid headers and the window caption.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/DiagramDisplay.h"
#include "model/DiagramEditing.h"
#include "model/Project.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

// Members initialise in declaration order, and diagram binds a reference into the project when the
// fixture is built, so it must stay declared after project.
class DiagramEditingTest : public ::testing::Test {
  protected:
    std::unique_ptr<Project> project = std::make_unique<Project>();
    LadderDiagram& diagram = project->Diagram();
    test::RecordingDialogs dialogs;
};

TEST_F(DiagramEditingTest, SameOperandKeepsVariantOtherResetsIt) {
    ASSERT_TRUE(SetContact(diagram, 2, 7, kDIn, 4));
    ASSERT_TRUE(SetContactVariant(diagram, 2, 7, kRisingEdge));
    SetContact(diagram, 2, 7, kDIn, 4);
    EXPECT_EQ(diagram.Contact(2, 7).variant, kRisingEdge);
    SetContact(diagram, 2, 7, kDIn, 5);
    EXPECT_EQ(diagram.Contact(2, 7).variant, kNormallyOpen);
    // Out-of-range operands and positions are refused and change nothing.
    EXPECT_FALSE(SetContact(diagram, 2, 7, kDIn, 29));
    EXPECT_FALSE(SetContact(diagram, 6, 7, kDIn, 1));
    EXPECT_FALSE(SetContact(diagram, 1, 257, kDIn, 1));
    // The number is still the one from the last accepted call, so none of the three refused calls
    // wrote anything.
    EXPECT_EQ(diagram.Contact(2, 7).number, 5);
}

// A variant needs a real operand. An empty cell and a Link cell refuse every variant. A Pswd
// contact accepts normally closed but refuses rising edge, and the refusal leaves the variant it
// already had.
TEST_F(DiagramEditingTest, VariantRules) {
    EXPECT_FALSE(SetContactVariant(diagram, 1, 1, kNormallyClosed));  // empty
    SetContact(diagram, 1, 1, kLink, 0);
    EXPECT_FALSE(SetContactVariant(diagram, 1, 1, kNormallyClosed));
    SetContact(diagram, 1, 1, kPswd, 2);
    EXPECT_TRUE(SetContactVariant(diagram, 1, 1, kNormallyClosed));
    EXPECT_FALSE(SetContactVariant(diagram, 1, 1, kRisingEdge));
    EXPECT_EQ(diagram.Contact(1, 1).variant, kNormallyClosed);
}

// SetCoilType succeeds only when the kind passed matches the coil's current kind and the type is
// in range for it: 4 is accepted for DQ and 6 is refused. Choosing a number again resets the type
// to 0. CoilPickerItemEnabled is a separate per-item check: for SmA, item 3 is disabled and item 4
// enabled.
TEST_F(DiagramEditingTest, CoilTypeOnlyForTheCoilsKind) {
    SetCoil(diagram, 3, kDQ, 2);
    EXPECT_TRUE(SetCoilType(diagram, 3, kDQ, 4));
    EXPECT_FALSE(SetCoilType(diagram, 3, kAux, 2));
    EXPECT_FALSE(SetCoilType(diagram, 3, kDQ, 6));
    EXPECT_EQ(diagram.Coil(3).coilType, 4);
    SetCoil(diagram, 3, kDQ, 2);  // choosing a number resets the type
    EXPECT_EQ(diagram.Coil(3).coilType, 0);
    EXPECT_FALSE(SetCoil(diagram, 3, kTmrTick, 3));
    EXPECT_FALSE(CoilPickerItemEnabled(kSmA, 3));
    EXPECT_TRUE(CoilPickerItemEnabled(kSmA, 4));
}

// ContactPickerStateFor maps a cell plus a find-mode flag to which picker items are checked and
// enabled. An empty cell checks no variant (-1) and disables delete. An RTCWA contact enables
// normally closed but not rising edge. In find mode the picker checks kEmpty even for a DIn cell
// and disables delete, the inverter/link items, the line items and the variants.
TEST_F(DiagramEditingTest, PickerStates) {
    ContactPickerState empty = ContactPickerStateFor(ContactCell{0, 0, 0}, false);
    EXPECT_FALSE(empty.deleteEnabled);
    EXPECT_FALSE(empty.variantEnabled[0]);
    EXPECT_EQ(empty.checkedVariant, -1);

    ContactPickerState alarm = ContactPickerStateFor(ContactCell{kRTCWA, 3, 1}, false);
    EXPECT_EQ(alarm.checkedKind, kRTCWA);
    EXPECT_EQ(alarm.checkedNumber, 3);
    EXPECT_TRUE(alarm.variantEnabled[kNormallyClosed]);
    EXPECT_FALSE(alarm.variantEnabled[kRisingEdge]);
    EXPECT_EQ(alarm.checkedVariant, 1);
    EXPECT_TRUE(alarm.deleteEnabled);

    ContactPickerState find = ContactPickerStateFor(ContactCell{kDIn, 3, 1}, true);
    EXPECT_EQ(find.checkedKind, kEmpty);
    EXPECT_FALSE(find.deleteEnabled || find.inverterLinkEnabled || find.lineItemsEnabled ||
                 find.variantEnabled[0]);

    // typesEnabledKind names the kind whose coil types may be chosen. In find mode it is kEmpty,
    // so no types are offered.
    CoilPickerState coil = CoilPickerStateFor(CoilCell{kDQ, 5, 2}, false);
    EXPECT_EQ(coil.typesEnabledKind, kDQ);
    EXPECT_EQ(coil.checkedType, 2);
    EXPECT_TRUE(coil.deleteEnabled);
    CoilPickerState coilFind = CoilPickerStateFor(CoilCell{kDQ, 5, 2}, true);
    EXPECT_EQ(coilFind.typesEnabledKind, kEmpty);
    EXPECT_FALSE(coilFind.deleteEnabled);
}

TEST_F(DiagramEditingTest, DeleteRangeOverWholeLine) {
    SetContact(diagram, 1, 4, kDIn, 1);
    SetLink(diagram, 1, 4, kLinkHorizontal);
    SetCoil(diagram, 4, kDQ, 1);
    SetLineComment(diagram, 4, "pump");
    SetContact(diagram, 1, 5, kDIn, 2);
    DeleteRange(diagram, GridPosition{12, 4}, GridPosition{0, 4});
    EXPECT_TRUE(diagram.IsLineEmpty(4));
    EXPECT_EQ(diagram.Contact(1, 5).kind, kDIn);
}

TEST_F(DiagramEditingTest, InsertLineAsksOnlyWhenLastLineHoldsSomething) {
    SetContact(diagram, 1, 10, kDIn, 1);
    ASSERT_TRUE(InsertLine(diagram, 10, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(diagram.IsLineEmpty(10));
    EXPECT_EQ(diagram.Contact(1, 11).kind, kDIn);

    SetLineComment(diagram, 256, "last");
    dialogs.answers = {kResultSecond};
    EXPECT_FALSE(InsertLine(diagram, 256, dialogs));
    EXPECT_FALSE(diagram.IsLineEmpty(256));
    ASSERT_EQ(dialogs.Messages(), test::MessageIds{MessageId::LastLineNotEmptyInsertLine});
    EXPECT_EQ(dialogs.shown[0].buttons, kButtonYes | kButtonNo);
    EXPECT_EQ(dialogs.shown[0].defaultSelector, kDefaultSecond);

    dialogs.answers = {kResultFirst};
    EXPECT_TRUE(InsertLine(diagram, 256, dialogs));  // only clears line 256
    EXPECT_TRUE(diagram.IsLineEmpty(256));
    EXPECT_EQ(diagram.Contact(1, 11).kind, kDIn);
}

TEST_F(DiagramEditingTest, DeleteLineOnLineOneShiftsEverythingUp) {
    SetContact(diagram, 1, 2, kDIn, 2);
    SetLineComment(diagram, 256, "end");
    dialogs.answers = {kResultSecond};
    EXPECT_FALSE(DeleteLine(diagram, 1, dialogs));
    EXPECT_EQ(diagram.Contact(1, 2).kind, kDIn);
    EXPECT_EQ(dialogs.shown[0].buttons, kButtonOk | kButtonCancel);
    dialogs.answers = {kResultFirst};
    EXPECT_TRUE(DeleteLine(diagram, 1, dialogs));
    EXPECT_EQ(diagram.Contact(1, 1).number, 2);
    EXPECT_EQ(diagram.Comment(255).Get(), "end");
    EXPECT_TRUE(diagram.IsLineEmpty(256));
}

// Comments longer than 38 characters are cut to 38, not refused.
TEST_F(DiagramEditingTest, CommentIsCutTo38Characters) {
    SetLineComment(diagram, 1, std::string(50, 'x'));
    EXPECT_EQ(diagram.Comment(1).Length(), 38);
}

// Walks the cursor through cells with the drawing flag set.
void Walk(LadderDiagram& diagram, WireDrawing& wire, std::initializer_list<GridPosition> cells,
          bool drawing = true) {
    // WireDrawing keeps the previously selected cell between calls, so the list order is the path,
    // and each step's direction decides what is laid.
    for (GridPosition cell : cells) wire.Select(diagram, cell, drawing);
}

// A Select with the flag off only fixes where the wire starts. Moving right through link 1 into
// contact 2 makes link 1 horizontal and turns the entered contact into a Link.
TEST_F(DiagramEditingTest, WireDrawingRightAlongALine) {
    WireDrawing wire;
    wire.Select(diagram, {1, 5}, false);
    Walk(diagram, wire, {{2, 5}, {3, 5}});
    EXPECT_EQ(diagram.Contact(2, 5).kind, kLink);
    EXPECT_EQ(diagram.Link(1, 5), kLinkHorizontal);
    EXPECT_EQ(diagram.Contact(1, 5).kind, kEmpty);  // the walk did not enter it horizontally
    // Continuing to the coil lays link 5 as a horizontal wire.
    Walk(diagram, wire, {{4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}});
    // Column 11 is the coil. The walk wires every contact and link up to it but leaves the coil
    // itself empty.
    EXPECT_EQ(diagram.Link(5, 5), kLinkHorizontal);
    EXPECT_EQ(diagram.Contact(5, 5).kind, kLink);
    EXPECT_EQ(diagram.Coil(5).kind, kEmpty);
}

TEST_F(DiagramEditingTest, WireDrawingBranchDownAndBack) {
    // Right along line 1 to link 1, down to line 2, then right into contact 2 of line 2.
    SetContact(diagram, 1, 1, kDIn, 1);
    SetContact(diagram, 1, 2, kDIn, 2);
    SetLink(diagram, 1, 1, kLinkHorizontal);
    WireDrawing wire;
    wire.Select(diagram, {1, 1}, false);
    Walk(diagram, wire, {{2, 1}, {2, 2}});
    EXPECT_EQ(diagram.Link(1, 1), kLinkHorizontalDown);  // 1 gains Down
    EXPECT_EQ(diagram.Link(1, 2), kLinkNone);            // empty link entered from above stays
    Walk(diagram, wire, {{3, 2}});
    EXPECT_EQ(diagram.Link(1, 2), kLinkUpRight);  // Q on the row above: from above, turning right
    EXPECT_EQ(diagram.Contact(2, 2).kind, kLink);
    // Without the flag nothing changes.
    Walk(diagram, wire, {{4, 2}, {5, 2}}, false);
    // Grid column 5 is contact 3, which stays empty although the cursor passed over it without the
    // flag.
    EXPECT_EQ(diagram.Contact(3, 2).kind, kEmpty);
}

TEST_F(DiagramEditingTest, WireDrawingLeftAndVertical) {
    WireDrawing wire;
    wire.Select(diagram, {5, 3}, false);
    Walk(diagram, wire, {{4, 3}, {3, 3}});  // moving left into contact 2
    EXPECT_EQ(diagram.Link(2, 3), kLinkHorizontal);
    SetLink(diagram, 3, 10, kLinkHorizontal);
    wire.Reset();
    wire.Select(diagram, {6, 12}, false);
    Walk(diagram, wire, {{6, 11}, {6, 10}});  // up two rows in link column 3
    EXPECT_EQ(diagram.Link(3, 11), kLinkVertical);
    EXPECT_EQ(diagram.Link(3, 10), kLinkHorizontalDown);  // entered from below: 1 → 2
    EXPECT_EQ(diagram.Link(3, 12), kLinkNone);
}

TEST_F(DiagramEditingTest, FindNextContactWrapsAndIgnoresVariant) {
    SetContact(diagram, 3, 100, kTmr, 7);
    SetContactVariant(diagram, 3, 100, kFallingEdge);
    auto found = FindNextContact(diagram, {kTmr, 7}, GridPosition{1, 200});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (GridPosition{5, 100}));
    // Only in the selected cell: found again after a full round.
    found = FindNextContact(diagram, {kTmr, 7}, GridPosition{5, 100});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (GridPosition{5, 100}));
    // No Tmr8 exists, and an empty operand never matches, even though the diagram is full of empty
    // cells.
    EXPECT_FALSE(FindNextContact(diagram, {kTmr, 8}, GridPosition{1, 1}));
    EXPECT_FALSE(FindNextContact(diagram, {kEmpty, 0}, GridPosition{1, 1}));
    // From the last contact column the search goes on with the next line.
    SetContact(diagram, 1, 1, kTmr, 7);
    found = FindNextContact(diagram, {kTmr, 7}, GridPosition{9, 256});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (GridPosition{1, 1}));
}

TEST_F(DiagramEditingTest, FindNextCoilStartsOnTheNextLine) {
    SetCoil(diagram, 9, kCnt, 2);
    auto found = FindNextCoil(diagram, {kCnt, 2}, GridPosition{11, 9});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->row, 9);
    found = FindNextCoil(diagram, {kCnt, 2}, GridPosition{3, 256});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->row, 9);
    EXPECT_FALSE(FindNextCoil(diagram, {kCnt, 3}, GridPosition{3, 1}));
}

// The picture index functions map a cell and its boolean flags to an image slot, and these
// expected values fix that mapping. For example, link shape 6 with both flags gives 30, while
// shape 12, which LinkHas treats as out of range, gives -1 (no picture).
TEST(DiagramDisplayTest, PictureIndexes) {
    const ContactCell contact{kDIn, 1, 0};
    EXPECT_EQ(ContactPictureIndex(contact, false, true, true, true), 0);
    EXPECT_EQ(ContactPictureIndex(contact, true, false, false, false), 1);
    EXPECT_EQ(ContactPictureIndex(contact, true, true, true, true), 8);
    EXPECT_EQ(ContactPictureIndex(contact, true, true, false, false), 5);
    EXPECT_EQ(ContactPictureIndex(ContactCell{kLink, 0, 0}, true, true, false, true), 2);
    EXPECT_EQ(ContactPictureIndex(ContactCell{0, 0, 0}, true, true, true, true), 1);
    EXPECT_EQ(CoilPictureIndex(CoilCell{0, 0, 0}, true, false), 4);
    EXPECT_EQ(CoilPictureIndex(CoilCell{kDQ, 1, 0}, true, true), 3);
    EXPECT_EQ(CoilPictureIndex(CoilCell{kDQ, 1, 0}, false, true), 1);
    EXPECT_EQ(LinkPictureIndex(6, true, true), 30);
    EXPECT_EQ(LinkPictureIndex(12, false, false), -1);
    EXPECT_EQ(CoilIconFor(CoilCell{kTmrTick, 1, 0}).icon, CoilIcon::Screen);
    EXPECT_EQ(CoilIconFor(CoilCell{kSmB, 4, 0}).index, 1);
}

// A ladder comment is returned only when its entry's show flag is set. DIn numbers are one-based,
// so DIn4 reads discreteInputs[3], and DInFlt4 reads that same entry. DIn29 is past the block, and
// Link has no block, so both give nothing. Scr32 reads runTimeScreens[32][0] with no one-based
// shift, and Scr33 yields nothing.
TEST(DiagramDisplayTest, LadderCommentNeedsShowFlag) {
    auto project = std::make_unique<Project>();
    ProjectBlocks& blocks = project->Blocks();
    blocks.discreteInputs[3].ladderComment.Set("Start");
    EXPECT_FALSE(ContactLadderComment(blocks, kDIn, 4));
    blocks.discreteInputs[3].showLadderComment = 1;
    EXPECT_EQ(ContactLadderComment(blocks, kDIn, 4), "Start");
    EXPECT_EQ(ContactLadderComment(blocks, kDInFlt, 4), "Start");
    EXPECT_FALSE(ContactLadderComment(blocks, kDIn, 29));
    EXPECT_FALSE(ContactLadderComment(blocks, kLink, 0));
    blocks.runTimeScreens[32][0].ladderComment.Set("Last");
    blocks.runTimeScreens[32][0].showLadderComment = 1;
    EXPECT_EQ(CoilLadderComment(blocks, kScr, 32), "Last");
    EXPECT_FALSE(CoilLadderComment(blocks, kScr, 33));
}

// Column headers come from the language, so Link5 reads the same in both languages while the coil
// header differs. MainFormCaption picks the brand from its first argument and appends only the
// file name, stripping a path written with either backslashes or slashes.
TEST(DiagramDisplayTest, HeadersAndTitle) {
    EXPECT_EQ(GridColumnHeader(3, Language::English), "Contact2");
    EXPECT_EQ(GridColumnHeader(10, Language::Turkish), "Link5");
    EXPECT_EQ(GridColumnHeader(11, Language::Turkish), "Çıkış");
    EXPECT_EQ(GridColumnHeader(12, Language::English), "Comment");
    EXPECT_EQ(MainFormCaption(1, ""), "ZEVO® Ladder Editor V2.4 Rev.A");
    EXPECT_EQ(MainFormCaption(1, "C:\\plc\\pump.ldr"), "ZEVO® Ladder Editor V2.4 Rev.A - pump.ldr");
    EXPECT_EQ(MainFormCaption(2, "/home/u/pump.ldr"), "PELAR® Ladder Editor V2.4 Rev.A - pump.ldr");
}

}  // namespace
}  // namespace kt7
