// Which states and transitions the state diagram shows, their texts, and the transitions it
// leaves out because their stored codes are out of range.

#include <gtest/gtest.h>

#include "core/statemachine/StateDiagramFixtures.h"
#include "lang/CodePage1254.h"
#include "statemachine/StateDiagram.h"

namespace kt7 {
namespace {

// Each test starts from a machine cleared by test::ClearMachine, and builds its case by writing
// conditions, outputs and comments straight into the states array before it calls
// DescribeStateDiagram.
class StateDiagramTest : public testing::Test {
  protected:
    void SetUp() override { test::ClearMachine(states); }
    // Both s and c are counted from 1, as the diagram and its labels count them: When(3, 2, …)
    // writes states[2].conditions[1], which the diagram names "C2" of state 3.
    void When(int s, int c, int32_t input, int32_t status, int32_t next) {
        states[s - 1].conditions[c - 1] = {input, status, next};
    }
    // Turns input number k into its stored code, counted from kSmConditionFirstInput, so In(1) is
    // that constant itself and In(16) lies fifteen above it.
    static int32_t In(int k) { return kSmConditionFirstInput + k - 1; }
    // Gives the state numbers in the order the diagram lists its nodes, so a test can compare the
    // whole set and its order at once.
    std::vector<int> Nodes(const StateDiagram& diagram) const {
        std::vector<int> numbers;
        for (const StateDiagramNode& node : diagram.nodes) numbers.push_back(node.state);
        return numbers;
    }
    SmState states[kSmStateCount];
};

// Even with no active condition, states 1 and 2 are expected as nodes, and only state 1 gets the
// RESET suffix in its title.
TEST_F(StateDiagramTest, NewMachineShowsOnlyTheResetAndJumpStates) {
    const StateDiagram diagram = DescribeStateDiagram(states, Language::English);
    EXPECT_EQ(Nodes(diagram), (std::vector<int>{1, 2}));
    EXPECT_EQ(diagram.nodes[0].title, "1 RESET");
    EXPECT_EQ(diagram.nodes[1].title, "2");
    EXPECT_TRUE(diagram.edges.empty());
    EXPECT_TRUE(diagram.leftOut.empty());
    // An empty left-out list renders as an empty string, not as a "0 transitions" sentence.
    EXPECT_EQ(LeftOutText(diagram.leftOut, Language::English), "");
}

TEST_F(StateDiagramTest, ActiveConditionsBecomeLabelledEdgesBetweenTheStatesInUse) {
    When(1, 1, kSmConditionTimer, kSmStatusFallingEdge, 3);  // a timer's status is not shown
    When(3, 1, In(3), kSmStatusRisingEdge, 4);
    When(3, 2, In(1), kSmStatusOff, 1);
    When(4, 2, In(16), kSmStatusFallingEdge, 4);
    When(5, 1, kSmConditionNone, kSmStatusOn, 9);  // inactive: neither edge nor state
    // Index 9 is state 10; a non-off output is enough to make it a node.
    states[9].outputs[0] = kSmOutputOn;            // state 10: in use, but no way leads there
    // The comment is stored as code page 1254 bytes and is expected back as UTF-8 further down.
    states[11].comment.Set(Utf8ToCp1254("Kapı açık"));

    const StateDiagram english = DescribeStateDiagram(states, Language::English);
    // The nodes are 1 and 2, then 3 and 4 (named by active edges), 10 (an output) and 12 (a
    // comment); 5 and 9 are left out because their only link is an inactive condition.
    EXPECT_EQ(Nodes(english), (std::vector<int>{1, 2, 3, 4, 10, 12}));
    struct Edge {
        int from, to, condition;
        const char* english;
        const char* turkish;
    };
    // Edges are expected sorted by source state and then by condition, so state 3's C1 comes
    // before its C2. The stored condition index is 0-based while the label counts from 1. The
    // timer shows no status, and OFF reads the same in both languages.
    const Edge expected[] = {{1, 3, 0, "C1: Tmr", "C1: Tmr"},
                             {3, 4, 0, "C1: In3 Ris.Edge", "C1: In3 Yük.Ken."},
                             {3, 1, 1, "C2: In1 OFF", "C2: In1 OFF"},
                             {4, 4, 1, "C2: In16 Fal.Edge", "C2: In16 Düş.Ken."}};
    const StateDiagram turkish = DescribeStateDiagram(states, Language::Turkish);
    // The size is asserted first because the loop indexes both diagrams by the English list; it
    // assumes the Turkish edges come in the same order.
    ASSERT_EQ(english.edges.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].english);
        EXPECT_EQ(english.edges[i].from, expected[i].from);
        EXPECT_EQ(english.edges[i].to, expected[i].to);
        EXPECT_EQ(english.edges[i].condition, expected[i].condition);
        EXPECT_EQ(english.edges[i].label, expected[i].english);
        EXPECT_EQ(turkish.edges[i].label, expected[i].turkish);
    }
    // Reachable must hold for states 1 to 4, including 2 although no edge leads there, and must
    // not hold for 10 and 12.
    for (const StateDiagramNode& node : english.nodes)
        EXPECT_EQ(node.reachable, node.state <= 4) << "state " << node.state;
    EXPECT_EQ(english.nodes[english.NodeOf(12)].comment, "Kapı açık");
    // NodeOf gives -1 for a state that is not drawn, here the one whose only condition is
    // inactive.
    EXPECT_EQ(english.NodeOf(5), -1);
}

TEST_F(StateDiagramTest, OutputsReadAsRangesWithPulsesAndUnknownValuesMarked) {
    // Index 6 is state 7, so q[0] is Q1.
    int32_t* q = states[6].outputs;
    q[0] = q[2] = q[3] = q[4] = q[14] = q[15] = kSmOutputOn;
    q[6] = kSmOutputPulse;
    q[8] = 5;
    q[10] = -1;
    const StateDiagram diagram = DescribeStateDiagram(states, Language::English);
    ASSERT_NE(diagram.NodeOf(7), -1);
    // Three or more adjacent ON outputs merge into an en-dash range (Q3–Q5), while the pair Q15
    // Q16 stays separate. A pulse is tagged (PLS), and the unknown values 5 and -1 are tagged (?).
    EXPECT_EQ(diagram.nodes[diagram.NodeOf(7)].outputs, "Q1 Q3–Q5 Q7(PLS) Q9(?) Q11(?) Q15 Q16");
}

TEST_F(StateDiagramTest, TransitionsWithCodesOutOfRangeAreLeftOutAndNamed) {
    // Next states 0 and 49 lie outside 1 … 48, input codes 18 and -1 are unknown, and status 4 is
    // unknown, so each of these five is left out.
    When(1, 1, In(2), kSmStatusOn, 0);
    When(1, 2, In(2), kSmStatusOn, 49);
    When(3, 1, 18, kSmStatusOn, 4);
    When(3, 2, -1, kSmStatusOn, 4);
    When(5, 1, In(1), 4, 6);
    When(5, 2, kSmConditionTimer, 99, 6);  // drawn: the timer has no status
    // An inactive condition is skipped entirely, even with a bad status and next state, so it
    // appears neither as an edge nor in the left-out list.
    When(6, 1, kSmConditionNone, 77, -5);  // inactive: ignored
    const StateDiagram diagram = DescribeStateDiagram(states, Language::English);
    ASSERT_EQ(diagram.edges.size(), 1u);
    EXPECT_EQ(diagram.edges[0].from, 5);
    EXPECT_EQ(diagram.edges[0].to, 6);
    // State 3 stays a node as the source of left-out transitions, while 4, their only target, does
    // not.
    EXPECT_EQ(Nodes(diagram), (std::vector<int>{1, 2, 3, 5, 6}));  // 4 only named by faulty ones
    // The text gives the count with a plural noun, then each left-out transition in state and
    // condition order with its reason and the offending value.
    EXPECT_EQ(LeftOutText(diagram.leftOut, Language::English),
              "5 transitions left out: state 1 C1 (next state 0), state 1 C2 (next state 49), "
              "state 3 C1 (unknown input 18), state 3 C2 (unknown input -1), state 5 C1 (unknown status 4)");
    // With a single entry the noun becomes singular; LeftOutText takes any list of entries, not
    // only a whole diagram's.
    EXPECT_EQ(LeftOutText({diagram.leftOut[0]}, Language::English),
              "1 transition left out: state 1 C1 (next state 0)");
    EXPECT_EQ(LeftOutText({diagram.leftOut[1], diagram.leftOut[4]}, Language::Turkish),
              "2 geçiş gösterilmedi: durum 1 C2 (sonraki durum 49), durum 5 C1 (bilinmeyen giriş durumu 4)");
}

}  // namespace
}  // namespace kt7
