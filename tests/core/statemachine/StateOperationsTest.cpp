// Inserting and deleting states: what moves, how next states and the menu designer's t.Set lines
// follow, the questions and the refusals.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "model/Project.h"
#include "statemachine/StateOperations.h"
#include "statemachine/StateTableRules.h"
#include "support/RecordingDialogs.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {
namespace {

using test::RecordingDialogs;

// Chooses whether a case runs InsertState or DeleteState.
enum class Op { Insert, Delete };

// The input code and next state of one designed condition.
struct Transition {
    int32_t input, next;
};

// Machine A with a few designed states, each labelled by its number in the comment; every other
// state keeps its new-project conditions (inactive, pointing at the following state).
class StateOperationsTest : public ::testing::Test {
  public:
    // Every call replaces the project, so the loops in the tests call it again to start each case
    // from the same machine. State 24 also gets a pulse output and a min:sec timer, so a test can
    // check that a moved state keeps them.
    void SetUp() override {
        project_ = Project();
        // State 1: C1 on input code 2 to state 4, C2 on the timer to state 25. Design gives every
        // C1 a rising-edge status and every C2 the ON status.
        Design(1, {2, 4}, {kSmConditionTimer, 25});
        Design(3, {kSmConditionTimer, 23}, {kSmConditionNone, 48});
        Design(24, {3, 47}, {kSmConditionNone, 24});
        Design(47, {kSmConditionTimer, 2}, {kSmConditionNone, 48});
        Design(48, {kSmConditionTimer, 1}, {kSmConditionNone, 3});
        State(24).outputs[2] = kSmOutputPulse;
        SetSmTimeUnit(State(24), kUnitMinSec);
        State(24).timerSet = 754;
        // Each state's comment names its starting number, so after an operation a test can read
        // where each state came from.
        for (int number = 1; number <= kSmStateCount; ++number)
            State(number).comment.Set("S" + std::to_string(number));

        // Menu list 1 holds machine A's t.Set lines and two lines that must not move; list 2 one
        // that no operation here reaches; list 3 none.
        const int32_t numbers[] = {1, 3, 24, 25, 47, 48};
        for (int i = 0; i < 6; ++i) MenuLineOf(0, i) = {kMenuParamSmATimerSet, numbers[i]};
        // An SmB t.Set line and a plain timer line both name 24, and no operation on machine A may
        // touch either.
        MenuLineOf(0, 6) = {kMenuParamSmBTimerSet, 24};
        MenuLineOf(0, 7) = {kMenuParamTimerA, 24};
        // List 2 names state 2; no case here moves that state.
        MenuLineOf(1, 31) = {kMenuParamSmATimerSet, 2};
    }

    // States are counted from 1 and belong to machine A unless a machine is given.
    SmState& State(int number, int machine = kSmMachineA) {
        return project_.Blocks().stateMachines.State(machine, number);
    }
    void Design(int number, Transition c1, Transition c2) {
        State(number).conditions[0] = {c1.input, kSmStatusRisingEdge, c1.next};
        State(number).conditions[1] = {c2.input, kSmStatusOn, c2.next};
    }
    struct MenuParameter {
        int32_t kind, number;
    };
    // Holds a reference into the project's menu line, so an assignment of a kind and number writes
    // both fields in place.
    struct MenuLineRef {
        MenuLine& line;
        MenuLineRef& operator=(MenuParameter parameter) {
            line.parameterKind = parameter.kind;
            line.parameterNumber = parameter.number;
            return *this;
        }
    };
    MenuLineRef MenuLineOf(int list, int line) { return {project_.Blocks().menuLines[list][line]}; }
    int32_t MenuNumber(int list, int line) { return project_.Blocks().menuLines[list][line].parameterNumber; }

    // Answers the first button (yes) to the question, then runs the operation on the chosen
    // machine and returns whether it went through.
    bool Run(Op op, int row, int machine = kSmMachineA) {
        dialogs_.answers = {kResultFirst};
        return op == Op::Insert ? InsertState(project_.Blocks(), machine, row, dialogs_)
                                : DeleteState(project_.Blocks(), machine, row, dialogs_);
    }
    // Renders every message shown so far in English, in the order they appeared.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& message : dialogs_.shown) texts.push_back(message.text.Render(Language::English));
        return texts;
    }
    // Compares the whole ProjectBlocks byte for byte, so any write at all counts as a change.
    bool Unchanged(const Project& before) const {
        return std::memcmp(project_.Bytes(), before.Bytes(), sizeof(ProjectBlocks)) == 0;
    }

    Project project_;
    RecordingDialogs dialogs_;
};

constexpr const char* kUpdated = "Menu Designer; 1.List, Parametre no's are updated for \"SmA;t.Set\".";
// The number that could not be updated is appended to this prefix.
const std::string kNotUpdated =
    "Menu Designer; 1.List, \"Parametre no\" could not be updated for \"SmA;t.Set\" Parameter no:";

// Insert at row r: states r … 47 move one down, the old 48 is dropped, and a new state takes row
// r. Next states from r upward follow them, and a next state that pointed at the old 48 becomes 1.
// Delete at row r: states after r move one up and a new state takes row 48. Next states above r
// follow, while inactive ones pointing at r stay.
TEST_F(StateOperationsTest, StatesMoveAndNextStatesFollowThem) {
    struct Moved {
        int position, label;  // label 0: a new state
        int32_t c1, c2;       // next states
    };
    struct Case {
        Op op;
        int row;
        std::vector<Moved> designed;
        std::vector<int32_t> menu;  // list 1, lines 1 … 6
        std::vector<std::string> messages;
    } cases[] = {
        {Op::Insert,
         3,
         {{1, 1, 5, 26}, {3, 0, 4, 4}, {4, 3, 24, 1}, {25, 24, 48, 25}, {48, 47, 2, 1}},
         {1, 4, 25, 26, 48, 48},
         {kUpdated, kNotUpdated + "48"}},
        {Op::Insert,
         24,
         {{1, 1, 4, 26}, {3, 3, 23, 1}, {24, 0, 25, 25}, {25, 24, 48, 25}, {48, 47, 2, 1}},
         {1, 3, 25, 26, 48, 48},
         {kUpdated, kNotUpdated + "48"}},
        {Op::Insert,
         48,
         {{1, 1, 4, 25}, {3, 3, 23, 1}, {24, 24, 47, 24}, {47, 47, 2, 1}, {48, 0, 1, 1}},
         {1, 3, 24, 25, 47, 48},
         {kUpdated, kNotUpdated + "48"}},
        {Op::Delete,
         3,
         {{1, 1, 3, 24}, {23, 24, 46, 23}, {46, 47, 2, 47}, {47, 48, 1, 3}, {48, 0, 1, 1}},
         {1, 3, 23, 24, 46, 47},
         {kUpdated, kNotUpdated + "3"}},
        {Op::Delete,
         24,
         {{1, 1, 4, 24}, {3, 3, 23, 47}, {46, 47, 2, 47}, {47, 48, 1, 3}, {48, 0, 1, 1}},
         {1, 3, 24, 24, 46, 47},
         {kUpdated, kNotUpdated + "24"}},
        {Op::Delete,
         48,
         {{1, 1, 4, 25}, {3, 3, 23, 48}, {24, 24, 47, 24}, {47, 47, 2, 48}, {48, 0, 1, 1}},
         {1, 3, 24, 25, 47, 48},
         {kNotUpdated + "48"}},
    };
    for (const Case& c : cases) {
        // Resets the project, because each case must start from the same machine.
        SetUp();
        dialogs_.shown.clear();
        // Kept so that machine B can be compared against it after the operation.
        const Project before = project_;
        SCOPED_TRACE((c.op == Op::Insert ? "insert " : "delete ") + std::to_string(c.row));
        ASSERT_TRUE(Run(c.op, c.row));

        // Every state: the designed ones as listed, the others labelled by where they came from
        // and still pointing at the following state.
        for (int position = 1; position <= kSmStateCount; ++position) {
            const SmState& state = State(position);
            const Moved* designed = nullptr;
            for (const Moved& moved : c.designed)
                if (moved.position == position) designed = &moved;
            // Expected origin of each position. For insert 3, position 4 holds old 3. For delete
            // 3, position 3 holds old 4. Label 0 marks the new state: row r on insert, row 48 on
            // delete.
            int label = position;
            if (c.op == Op::Insert && position > c.row) label = position - 1;
            if (c.op == Op::Delete && position >= c.row) label = position + 1;
            if (position == c.row && c.op == Op::Insert) label = 0;
            if (position == kSmStateCount && c.op == Op::Delete) label = 0;
            if (designed) {
                ASSERT_EQ(designed->label, label) << position;
            }
            EXPECT_EQ(TableText(state.comment), label == 0 ? "" : "S" + std::to_string(label)) << position;
            // An undesigned state points at the state after it, and 48 wraps to 1.
            int32_t following = position == kSmStateCount ? 1 : position + 1;
            // The state before an inserted one still points at the state it pointed at, now one on.
            if (c.op == Op::Insert && position == c.row - 1) following = c.row + 1;
            EXPECT_EQ(state.conditions[0].nextState, designed ? designed->c1 : following) << position;
            EXPECT_EQ(state.conditions[1].nextState, designed ? designed->c2 : following) << position;
            // The undesigned states and the new state are expected inactive in both conditions.
            if (!designed || label == 0) {
                EXPECT_EQ(state.conditions[0].input, kSmConditionNone) << position;
                EXPECT_EQ(state.conditions[1].input, kSmConditionNone) << position;
            }
            // The new state gets the new-project timer: set 10 in tenths, max 9999.
            if (label == 0) {
                EXPECT_EQ(state.timerSet, 10);
                EXPECT_EQ(state.timeUnit, kUnitTenths);
                EXPECT_EQ(state.timerMax, 9999);
            }
            // Wherever old 24 lands, its outputs, timer and first condition must come with it.
            if (label == 24) {  // a state moves whole
                EXPECT_EQ(state.outputs[2], kSmOutputPulse);
                EXPECT_EQ(state.timerSet, 754);
                EXPECT_EQ(state.timeUnit, kUnitMinSec);
                EXPECT_EQ(state.conditions[0].input, 3);
                EXPECT_EQ(state.conditions[0].status, kSmStatusRisingEdge);
            }
        }
        // Machine B, its menu lines and other kinds stay as they were.
        EXPECT_EQ(std::memcmp(&State(1, kSmMachineB), &before.Blocks().stateMachines.State(kSmMachineB, 1),
                              sizeof(SmState) * kSmStateCount),
                  0);
        for (int line = 0; line < 6; ++line) EXPECT_EQ(MenuNumber(0, line), c.menu[line]) << line;
        EXPECT_EQ(MenuNumber(0, 6), 24);
        EXPECT_EQ(MenuNumber(0, 7), 24);
        EXPECT_EQ(MenuNumber(1, 31), 2);

        const std::vector<std::string> shown = Shown();
        // The operation shows the confirmation question first, then one message per case line.
        ASSERT_EQ(shown.size(), c.messages.size() + 1);
        EXPECT_EQ(dialogs_.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(dialogs_.shown[0].buttons, kButtonYes | kButtonNo);
        for (size_t i = 0; i < c.messages.size(); ++i) EXPECT_EQ(shown[i + 1], c.messages[i]);
        // The last message is always the warning for the line that could not be updated.
        EXPECT_EQ(dialogs_.shown.back().kind, MessageKind::Warning);  // the not-updated line
    }
}

TEST_F(StateOperationsTest, QuestionsInBothLanguages) {
    // Both operations run on the same project without a reset, so the delete question comes right
    // after the insert's messages.
    Run(Op::Insert, 5);
    const size_t deleteQuestion = dialogs_.shown.size();
    Run(Op::Delete, 7);
    ASSERT_EQ(dialogs_.shown[0].text.FirstMessage(), MessageId::StateInsertedAtLine);
    const MessageText& insert = dialogs_.shown[0].text;
    EXPECT_EQ(
        insert.Render(Language::English),
        "A new state will be inserted at line 5 and the state at line 48 will be deleted. All state "
        "lines will be renumbered, \"next state\" indexes and Parameter no's at Menu Designer Lists will "
        "be updated accordingly. Do you want to continue?");
    EXPECT_EQ(insert.Render(Language::Turkish),
              "5. satıra yeni bir durum eklenecek ve 48. satırdaki durum silinecek. Durum sıra numaraları, "
              "\"sonraki durum\" indeksleri ve Menü Tasarımı Listelerindeki Parametre no'ları güncellenecek. "
              "Devam etmek istiyor musunuz?");
    const MessageText& remove = dialogs_.shown[deleteQuestion].text;
    ASSERT_EQ(remove.FirstMessage(), MessageId::StateAtLine);
    EXPECT_EQ(
        remove.Render(Language::English),
        "The state at line 7 will be deleted and a new state at line 48 will be inserted. All state lines "
        "will be renumbered, \"next state\" indexes and Parameter no's at Menu Designer Lists will be "
        "updated accordingly. Do you want to continue?");
    EXPECT_EQ(
        remove.Render(Language::Turkish),
        "7. satır silinecek ve 48. satıra yeni bir durum eklenecek. Durum sıra numaraları, \"sonraki "
        "durum\" indeksleri ve Menü Tasarımı Listelerindeki Parametre no'ları güncellenecek. Devam etmek "
        "istiyor musunuz?");
    // The message just before the delete question is the insert's last one, the not-updated line
    // for 48, shown here in Turkish.
    EXPECT_EQ(dialogs_.shown[deleteQuestion - 1].text.Render(Language::Turkish),
              "Menü Tasarımı; 1.Liste, \"SmA;t.Set\" için \"Parametre no\" güncellenemedi. Parametre no:48");
}

TEST_F(StateOperationsTest, RefusalsAndUnansweredQuestionsChangeNothing) {
    struct Case {
        const char* what;
        void (*prepare)(StateOperationsTest&);
        Op op;
        int row;
        bool answer;
        // The ids of the messages expected in order; an empty list means a silent refusal.
        std::vector<std::optional<MessageId>> shown;
    } cases[] = {
        {"insert answered no", nullptr, Op::Insert, 10, false, {MessageId::StateInsertedAtLine}},
        {"delete answered no", nullptr, Op::Delete, 10, false, {MessageId::StateAtLine}},
        {"active transition to 48",
         [](StateOperationsTest& t) { t.State(47).conditions[1].input = 9; },
         Op::Insert,
         10,
         true,
         {MessageId::StateCanNotBeInserted}},
        {"state 48 loops to itself",
         [](StateOperationsTest& t) { t.State(48).conditions[0].nextState = 48; },
         Op::Insert,
         3,
         true,
         {MessageId::StateCanNotBeInserted}},
        {"unknown input counts as active",
         [](StateOperationsTest& t) {
             // Input 99 is unknown but still counts as active, so this transition to 48 blocks the
             // insert like a known input would.
             t.State(5).conditions[0] = {99, 0, 48};
         },
         Op::Insert,
         3,
         true,
         {MessageId::StateCanNotBeInserted}},
        {"active transition to the state", nullptr, Op::Delete, 23, true, {MessageId::StateCanNotBeDeleted}},
        {"self loop",
         [](StateOperationsTest& t) {
             // An active condition of state 30 that points at itself blocks deleting state 30.
             t.State(30).conditions[1] = {kSmConditionTimer, 0, 30};
         },
         Op::Delete,
         30,
         true,
         {MessageId::StateCanNotBeDeleted}},
        {"state 2 never moves", nullptr, Op::Insert, 2, true, {}},
        {"state 1 never moves", nullptr, Op::Delete, 1, true, {}},
        {"no state 49", nullptr, Op::Delete, 49, true, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.prepare) c.prepare(*this);
        dialogs_.shown.clear();
        const Project before = project_;
        // The answer is only read when a question is asked; answering no must leave the project
        // unchanged.
        dialogs_.answers = {c.answer ? kResultFirst : kResultSecond};
        const bool done = c.op == Op::Insert ? InsertState(project_.Blocks(), kSmMachineA, c.row, dialogs_)
                                             : DeleteState(project_.Blocks(), kSmMachineA, c.row, dialogs_);
        EXPECT_FALSE(done) << c.what;
        EXPECT_TRUE(Unchanged(before)) << c.what;
        EXPECT_EQ(dialogs_.Messages(), c.shown) << c.what;
    }
    const Project before = project_;
    // Machine numbers outside A and B are refused, and the project stays unchanged.
    EXPECT_FALSE(InsertState(project_.Blocks(), 2, 5, dialogs_));
    EXPECT_FALSE(DeleteState(project_.Blocks(), -1, 5, dialogs_));
    EXPECT_TRUE(Unchanged(before));
}

// Numbers a file may hold outside 1 … 48 are never followed nor renumbered; a menu line pushed past
// the last state stays at 48.
TEST_F(StateOperationsTest, ValuesFromAFileOutsideTheStatesAreLeftAlone) {
    // The same five values go into next states and into menu list 3, so both kinds of renumbering
    // can be checked against values outside 1 … 48.
    const int32_t hostile[] = {0, 49, -1, INT_MIN, INT_MAX};
    for (int i = 0; i < 5; ++i) {
        // C1 is an active timer and C2 is inactive, so the values are checked for both kinds of
        // condition.
        State(10 + i).conditions[0] = {kSmConditionTimer, 0, hostile[i]};
        State(10 + i).conditions[1] = {kSmConditionNone, 0, hostile[i]};
        MenuLineOf(2, i) = {kMenuParamSmATimerSet, hostile[i]};
    }
    // The insert at 5 moves states 10 … 14 to 11 … 15, and their out-of-range next states must
    // arrive unchanged.
    ASSERT_TRUE(Run(Op::Insert, 5));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(State(11 + i).conditions[0].nextState, hostile[i]);
        EXPECT_EQ(State(11 + i).conditions[1].nextState, hostile[i]);
    }
    EXPECT_EQ(MenuNumber(2, 0), 0);
    EXPECT_EQ(MenuNumber(2, 1), 48);  // 49 ≥ 5: +1, then back to 48
    // A value below 1 stays as it is, while INT_MAX is capped at 48 like 49, without overflowing.
    EXPECT_EQ(MenuNumber(2, 3), INT_MIN);
    EXPECT_EQ(MenuNumber(2, 4), 48);
    // The last message concerns list 3, which now holds the capped 48.
    EXPECT_EQ(
        Shown().back(),
        "Menu Designer; 3.List, \"Parametre no\" could not be updated for \"SmA;t.Set\" Parameter no:48");

    // The delete at 5 moves the states back to 10 … 14 with their next states still untouched.
    ASSERT_TRUE(Run(Op::Delete, 5));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(State(10 + i).conditions[0].nextState, hostile[i]);
    EXPECT_EQ(MenuNumber(2, 0), 0);
    // The capped 48 is renumbered like any other line above 5.
    EXPECT_EQ(MenuNumber(2, 1), 47);
    EXPECT_EQ(MenuNumber(2, 3), INT_MIN);
}

TEST_F(StateOperationsTest, MachineBHasItsOwnStatesAndMenuLines) {
    const Project before = project_;
    // Adds a machine B line in list 3, so the messages must name both lists.
    MenuLineOf(2, 0) = {kMenuParamSmBTimerSet, 30};
    ASSERT_TRUE(Run(Op::Delete, 20, kSmMachineB));
    EXPECT_EQ(std::memcmp(&State(1), &before.Blocks().stateMachines.State(kSmMachineA, 1),
                          sizeof(SmState) * kSmStateCount),
              0);
    // State 19 pointed at the deleted 20 through an inactive condition, so it keeps 20.
    EXPECT_EQ(State(19, kSmMachineB).conditions[0].nextState, 20);
    EXPECT_EQ(State(20, kSmMachineB).conditions[0].nextState, 21);  // old 21, pointing at old 22
    // The SmB line in list 1 goes from 24 to 23, while the SmA line that names 24 stays.
    EXPECT_EQ(MenuNumber(0, 6), 23);
    EXPECT_EQ(MenuNumber(2, 0), 29);
    EXPECT_EQ(MenuNumber(0, 2), 24);
    // B has no line naming 20, so only updated messages follow the question, one per list, each
    // naming SmB.
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           Shown()[0], "Menu Designer; 1.List, Parametre no's are updated for \"SmB;t.Set\".",
                           "Menu Designer; 3.List, Parametre no's are updated for \"SmB;t.Set\"."}));
}

}  // namespace
}  // namespace kt7
