/*
 * Checks LadderDiagram storage and line operations on a diagram held inside a Project. Cell
 * addresses must sit at fixed byte offsets from the diagram's start, and a comment alone keeps a
 * line non-empty. CopyLine copies contacts, links, coil and comment, and LinkHas reports which
 * directions each link shape connects, with nothing for shapes outside the table.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "model/LadderDiagram.h"
#include "model/Operands.h"
#include "model/Project.h"

namespace kt7 {
namespace {

TEST(LadderDiagram, CellAddressesFollowTheFileLayout) {
    Project project;
    LadderDiagram& diagram = project.Diagram();
    const auto* base = reinterpret_cast<const uint8_t*>(&diagram);
    // The diagram is addressed as raw bytes, so any change to cell sizes or field order in
    // LadderDiagram shifts these offsets and fails this test.
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&diagram.Contact(3, 1)) - base, 6144);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&diagram.Link(5, 256)) - base - 15360, 5116);
}

TEST(LadderDiagram, LineWithOnlyACommentIsNotEmpty) {
    Project project;
    LadderDiagram& diagram = project.Diagram();
    EXPECT_TRUE(diagram.IsLineEmpty(7));
    diagram.Comment(7).Set("note");
    EXPECT_FALSE(diagram.IsLineEmpty(7));
    // ClearCoil_Comment removes the comment, so the line counts as empty again.
    diagram.ClearCoil_Comment(7);
    EXPECT_TRUE(diagram.IsLineEmpty(7));
}

TEST(LadderDiagram, CopyLineCopiesEveryCellAndTheComment) {
    Project project;
    LadderDiagram& diagram = project.Diagram();
    diagram.Contact(2, 10) = {kDIn, 5, kRisingEdge};
    diagram.Link(4, 10) = kLinkCross;
    diagram.Coil(10) = {kTmr, 3, 2};
    diagram.Comment(10).Set("pump");
    diagram.CopyLine(10, 11);
    EXPECT_EQ(diagram.Contact(2, 11).number, 5);
    EXPECT_EQ(diagram.Contact(2, 11).variant, kRisingEdge);
    EXPECT_EQ(diagram.Link(4, 11), kLinkCross);
    EXPECT_EQ(diagram.Coil(11).coilType, 2);
    EXPECT_EQ(diagram.Comment(11).Get(), "pump");
    // ClearContact_Link empties contact 2 and link 2 of the line together.
    diagram.ClearContact_Link(2, 11);
    EXPECT_EQ(diagram.Contact(2, 11).kind, 0);
    EXPECT_EQ(diagram.Link(2, 11), 0);
}

TEST(LadderDiagram, LinkSetsMatchTheShapeTable) {
    // Shape 6 (vertical) has Up and Down only; out-of-range shapes connect nothing.
    EXPECT_TRUE(LinkHas(6, kLinkUp));
    EXPECT_TRUE(LinkHas(6, kLinkDown));
    EXPECT_FALSE(LinkHas(6, kLinkLeft));
    EXPECT_TRUE(LinkHas(9, kLinkDown));
    EXPECT_TRUE(LinkHas(9, kLinkRight));
    EXPECT_FALSE(LinkHas(-1, kLinkRight));
    EXPECT_FALSE(LinkHas(12, kLinkRight));
    EXPECT_FALSE(LinkHas(1000, kLinkLeft));
}

}  // namespace
}  // namespace kt7
