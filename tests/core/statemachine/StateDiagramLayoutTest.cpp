// The laid-out state diagram: boxes apart from each other, every transition a curve from its
// state's box to the next state's box with an arrow tip, labels placed within the drawing.

#include <gtest/gtest.h>

#include <cmath>

#include "core/statemachine/StateDiagramFixtures.h"
#include "statemachine/StateDiagramLayout.h"

namespace kt7 {
namespace {

// Fixed box sizes make the layout independent of text measurement.
constexpr double kBoxWidth = 80;
constexpr double kBoxHeight = 40;

// Every box gets the same size, and each label is 7 units per character and 14 high, so a
// 10-character label is 70 wide.
StateDiagram SizedDiagram(const SmState (&states)[kSmStateCount]) {
    StateDiagram diagram = DescribeStateDiagram(states, Language::English);
    for (StateDiagramNode& node : diagram.nodes) {
        node.width = kBoxWidth;
        node.height = kBoxHeight;
    }
    for (StateDiagramEdge& edge : diagram.edges) {
        edge.labelWidth = 7.0 * static_cast<double>(edge.label.size());
        edge.labelHeight = 14;
    }
    return diagram;
}

// Distance of a point outside (positive) or inside (negative) the box of a node.
double DistanceToBox(const StateDiagramNode& node, DiagramPoint p) {
    // For an 80 by 40 box at (0,0), the point (50,0) gives dx 10 and dy -20, so it is 10 outside.
    // The centre gives max(-40,-20), which is 20 inside.
    const double dx = std::abs(p.x - node.center.x) - node.width / 2;
    const double dy = std::abs(p.y - node.center.y) - node.height / 2;
    return std::max(dx, dy);
}

// The strict comparisons mean boxes that merely touch do not overlap.
bool Overlap(DiagramPoint a, double aw, double ah, DiagramPoint b, double bw, double bh) {
    return std::abs(a.x - b.x) < (aw + bw) / 2 && std::abs(a.y - b.y) < (ah + bh) / 2;
}

// Checks boxes against the drawing's bounds with 0.5 slack, and that no two boxes overlap. Each
// curve must start within 2 of its source box and have its arrow tip within 2 of the target box.
// Its last point must stay more than 3 outside the target. Each label must lie inside the drawing
// and cover no box.
void ExpectSoundLayout(const StateDiagram& diagram) {
    for (size_t i = 0; i < diagram.nodes.size(); ++i) {
        const StateDiagramNode& a = diagram.nodes[i];
        EXPECT_GE(a.center.x - a.width / 2, -0.5) << a.state;
        EXPECT_LE(a.center.x + a.width / 2, diagram.width + 0.5) << a.state;
        EXPECT_GE(a.center.y - a.height / 2, -0.5) << a.state;
        EXPECT_LE(a.center.y + a.height / 2, diagram.height + 0.5) << a.state;
        for (size_t j = i + 1; j < diagram.nodes.size(); ++j) {
            const StateDiagramNode& b = diagram.nodes[j];
            EXPECT_FALSE(Overlap(a.center, a.width, a.height, b.center, b.width, b.height))
                << a.state << " and " << b.state;
        }
    }
    for (const StateDiagramEdge& edge : diagram.edges) {
        SCOPED_TRACE(std::to_string(edge.from) + " -> " + std::to_string(edge.to));
        ASSERT_GE(edge.curve.size(), 4u);
        // A start point plus three points per chained cubic segment: 7 points make two segments.
        EXPECT_EQ((edge.curve.size() - 1) % 3, 0u);
        const StateDiagramNode& from = diagram.nodes[diagram.NodeOf(edge.from)];
        const StateDiagramNode& to = diagram.nodes[diagram.NodeOf(edge.to)];
        EXPECT_NEAR(DistanceToBox(from, edge.curve.front()), 0, 2);
        EXPECT_NEAR(DistanceToBox(to, edge.arrowTip), 0, 2);
        EXPECT_GT(DistanceToBox(to, edge.curve.back()), 3);  // room for the arrow head
        for (const StateDiagramNode& node : diagram.nodes)
            EXPECT_FALSE(Overlap(edge.labelCenter, edge.labelWidth, edge.labelHeight, node.center, node.width,
                                 node.height))
                << "label over state " << node.state;
        EXPECT_GT(edge.labelCenter.x, 0);
        EXPECT_LT(edge.labelCenter.x, diagram.width);
        EXPECT_GT(edge.labelCenter.y, 0);
        EXPECT_LT(edge.labelCenter.y, diagram.height);
    }
}

// Every test starts from a cleared machine, and When always uses the rising-edge status.
class StateDiagramLayoutTest : public testing::Test {
  protected:
    void SetUp() override { test::ClearMachine(states); }
    void When(int s, int c, int32_t input, int32_t next) {
        states[s - 1].conditions[c - 1] = {input, kSmStatusRisingEdge, next};
    }
    SmState states[kSmStateCount];
};

// A cleared machine yields two states, laid side by side: at least two boxes wide and one box
// high.
TEST_F(StateDiagramLayoutTest, NewMachineLaysOutItsTwoStates) {
    StateDiagram diagram = SizedDiagram(states);
    ASSERT_TRUE(LayOutStateDiagram(diagram));
    ASSERT_EQ(diagram.nodes.size(), 2u);
    ExpectSoundLayout(diagram);
    EXPECT_GE(diagram.width, 2 * kBoxWidth);
    EXPECT_NEAR(diagram.height, kBoxHeight, 1);
}

TEST_F(StateDiagramLayoutTest, SmallMachineWithLoopsAndParallelTransitions) {
    When(1, 1, kSmConditionTimer, 3);
    When(3, 1, kSmConditionFirstInput, 4);
    When(3, 2, kSmConditionFirstInput + 1, 4);  // two ways from 3 to 4
    When(4, 1, kSmConditionFirstInput, 4);      // back to itself
    When(4, 2, kSmConditionTimer, 1);
    When(2, 1, kSmConditionTimer, 1);
    StateDiagram diagram = SizedDiagram(states);
    ASSERT_TRUE(LayOutStateDiagram(diagram));
    // Six edges, one for each condition set above, including the parallel pair and the loop.
    ASSERT_EQ(diagram.edges.size(), 6u);
    ExpectSoundLayout(diagram);
    // Layered: the first transition leads down the drawing.
    EXPECT_LT(diagram.nodes[diagram.NodeOf(1)].center.y, diagram.nodes[diagram.NodeOf(3)].center.y);
    // The two parallel transitions take different routes, and so do their labels.
    EXPECT_GT(std::abs(diagram.edges[1].labelCenter.x - diagram.edges[2].labelCenter.x) +
                  std::abs(diagram.edges[1].labelCenter.y - diagram.edges[2].labelCenter.y),
              10);
}

// BuildFullMachine uses every state with both conditions active, so 48 states give 96 transitions.
TEST_F(StateDiagramLayoutTest, FullMachineOfFortyEightStatesAndNinetySixTransitions) {
    test::BuildFullMachine(states);
    StateDiagram diagram = SizedDiagram(states);
    ASSERT_TRUE(LayOutStateDiagram(diagram));
    ASSERT_EQ(diagram.nodes.size(), 48u);
    ASSERT_EQ(diagram.edges.size(), 96u);
    ExpectSoundLayout(diagram);
}

}  // namespace
}  // namespace kt7
