// The five line operations on the list of one menu level, at the first, a middle and the last line.
// Lists are written as one tag per line (its comment, "*" for a new empty line) and one end mark
// per line ("1" = end mark).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lcd/MenuLineOperations.h"
#include "model/Project.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

using test::MessageIds;
using test::RecordingDialogs;

// Thirty-two distinct one-character tags, one per line, let Tags() show where each line went.
const std::string kTags = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";

// Marks(n) marks the first n lines as in the menu ('0') and the rest as end-marked ('1'). For
// example, Marks(5) is five '0's and 27 '1's.
std::string Marks(int inMenu) {
    return std::string(static_cast<size_t>(inMenu), '0') + std::string(static_cast<size_t>(32 - inMenu), '1');
}

class MenuLineOperationsTest : public ::testing::Test {
  protected:
    Project project;
    // Every case works on level 2's list, menuLines[1].
    MenuLines lines{project.Blocks().menuLines[1]};

    void Fill(const std::string& marks) {
        for (int k = 0; k < kMenuLineCount; ++k) {
            lines[k].comment.Set(kTags.substr(static_cast<size_t>(k), 1));
            lines[k].endMark = marks[static_cast<size_t>(k)] == '1' ? kMenuLineEndMark : kMenuLineInMenu;
        }
    }
    std::string Tags() const {
        std::string tags;
        // A line with an empty comment prints as '*', which is how a newly inserted or appended
        // empty line shows.
        for (const MenuLine& line : lines) tags += line.comment.Empty() ? '*' : line.comment.chars[0];
        return tags;
    }
    std::string EndMarks() const {
        std::string marks;
        for (const MenuLine& line : lines) marks += line.endMark == kMenuLineEndMark ? '1' : '0';
        return marks;
    }
};

struct Case {
    int line;
    int answer;  // to the question, when one is asked
    std::string tags, marks;
    bool done;
    // Holds the messages in the order the dialogs showed them.
    MessageIds shown;
};

TEST_F(MenuLineOperationsTest, InsertPushesTheRestDownAndLosesLine32) {
    const Case cases[] = {
        {1, kResultFirst, "*" + kTags.substr(0, 31), Marks(5), true, {MessageId::Line32WillBeDeleted}},
        // The new line 5 takes the end mark of the old line 5, not that of line 4.
        {5,
         kResultFirst,
         kTags.substr(0, 4) + "*" + kTags.substr(4, 27),
         Marks(4),
         true,
         {MessageId::Line32WillBeDeleted}},
        {31, kResultFirst, kTags.substr(0, 30) + "*e", Marks(4), true, {MessageId::Line32WillBeDeleted}},
        {32, kResultFirst, kTags, Marks(4), false, {MessageId::InsertionNotAllowed}},
        {5, kResultSecond, kTags, Marks(4), false, {MessageId::Line32WillBeDeleted}},
    };
    for (const Case& c : cases) {
        Fill(Marks(4));
        RecordingDialogs dialogs;
        dialogs.answers = {c.answer};
        SCOPED_TRACE("insert at " + std::to_string(c.line));
        EXPECT_EQ(InsertMenuLine(lines, c.line, dialogs), c.done);
        EXPECT_EQ(Tags(), c.tags);
        EXPECT_EQ(EndMarks(), c.marks);
        EXPECT_EQ(dialogs.Messages(), c.shown);
    }
    // The new line is empty, with its parameter at the default place.
    Fill(Marks(4));
    RecordingDialogs dialogs;
    dialogs.answers = {kResultFirst};
    lines[2].line1.Set("old");
    InsertMenuLine(lines, 3, dialogs);
    EXPECT_TRUE(lines[2].line1.Empty());
    EXPECT_EQ(lines[2].parameterColumn, kMenuLineDefaultColumn);
    EXPECT_EQ(lines[2].parameterRow, kMenuLineDefaultRow);
    EXPECT_EQ(lines[3].line1.Get(), "old");
}

TEST_F(MenuLineOperationsTest, DeletePullsTheRestUpAndAddsAnEndMarkedLine) {
    const Case cases[] = {
        {1, kResultFirst, kTags.substr(1) + "*", Marks(4), true, {MessageId::LineWillBeDeletedContinue}},
        {3,
         kResultFirst,
         "AB" + kTags.substr(3) + "*",
         Marks(4),
         true,
         {MessageId::LineWillBeDeletedContinue}},
        {32, kResultFirst, kTags.substr(0, 31) + "*", Marks(5), true, {MessageId::LineWillBeDeletedContinue}},
        {3, kResultSecond, kTags, Marks(5), false, {MessageId::LineWillBeDeletedContinue}},
    };
    for (const Case& c : cases) {
        Fill(Marks(5));
        RecordingDialogs dialogs;
        dialogs.answers = {c.answer};
        SCOPED_TRACE("delete " + std::to_string(c.line));
        EXPECT_EQ(DeleteMenuLine(lines, c.line, dialogs), c.done);
        EXPECT_EQ(Tags(), c.tags);
        EXPECT_EQ(EndMarks(), c.marks);
        EXPECT_EQ(dialogs.Messages(), c.shown);
    }
}

TEST_F(MenuLineOperationsTest, MoveTakesTheEndMarkOfItsNewPlace) {
    struct MoveCase {
        int from, to;
        std::string tags, marks;
        bool done;
    } cases[] = {
        // Lines 1 … 5 in the menu: line 2 moved to 10 lands after the end mark.
        {2, 10, "ACDEFGHIJB" + kTags.substr(10), Marks(4), true},
        {10, 2, "AJBCDEFGHI" + kTags.substr(10), Marks(6), true},
        {1, 32, kTags.substr(1) + "A", Marks(4), true},
        {32, 1, "f" + kTags.substr(0, 31), Marks(6), true},
        {7, 7, kTags, Marks(5), true},
        {7, 0, kTags, Marks(5), false},
        {7, 33, kTags, Marks(5), false},
    };
    for (const MoveCase& c : cases) {
        Fill(Marks(5));
        SCOPED_TRACE("move " + std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_EQ(MoveMenuLine(lines, c.from, c.to), c.done);
        EXPECT_EQ(Tags(), c.tags);
        EXPECT_EQ(EndMarks(), c.marks);
    }
}

TEST_F(MenuLineOperationsTest, MarkAsLastLineAndEraseTheMark) {
    struct MarkCase {
        // The operations take MenuLines by value, and the checks on lines after each call rely on
        // that copy still writing to the same list.
        std::function<void(MenuLines, int)> operation;
        std::string before;
        int line;
        std::string after;
    } cases[] = {
        {MarkAsLastLine, Marks(5), 3, Marks(2)},
        {MarkAsLastLine, Marks(5), 1, Marks(0)},
        {MarkAsLastLine, Marks(32), 32, Marks(31)},
        {EraseLastLineMark, Marks(0), 3, Marks(3)},  // a new project's empty list: lines 1 … 3 join
        {EraseLastLineMark, Marks(0), 1, Marks(1)},
        {EraseLastLineMark, Marks(0), 32, Marks(32)},
        {EraseLastLineMark, Marks(10), 3, Marks(10)},
    };
    for (const MarkCase& c : cases) {
        Fill(c.before);
        c.operation(lines, c.line);
        EXPECT_EQ(EndMarks(), c.after) << c.before << " at " << c.line;
        EXPECT_EQ(Tags(), kTags);
    }
}

}  // namespace
}  // namespace kt7
