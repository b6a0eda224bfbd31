/*
 * Checks how typed start and end rows edit a PrintRowRange, how a range splits into diagram pages,
 * and how ParseRowRange applies the same rules to a command-line argument. Accepted rows lie
 * between 1 and 256, and a rejected entry leaves the range as it was.
 */
#include <gtest/gtest.h>

#include "print/PrintRowRange.h"

namespace kt7 {
namespace {

struct RowEntryCase {
    const char* typed;
    bool accepted;
    int start, end;  // the range afterwards, from 10 … 20
};

// Starting from 10 to 20, a start past the end drags the end up with it, as 25 and 256 show.
// Leading blanks are accepted, but empty, blank, zero, out-of-range, signed, non-numeric and
// two-number entries are rejected.
TEST(PrintRowRangeTest, StartRowEntries) {
    const RowEntryCase cases[] = {
        {"15", true, 15, 20},   {"  5", true, 5, 20},    {"25", true, 25, 25},   {"256", true, 256, 256},
        {"1", true, 1, 20},     {"", false, 10, 20},     {"   ", false, 10, 20}, {"0", false, 10, 20},
        {"300", false, 10, 20}, {"257", false, 10, 20},  {"ab", false, 10, 20},  {"-5", false, 10, 20},
        {"1 2", false, 10, 20}, {"1000", false, 10, 20},
    };
    for (const auto& c : cases) {
        PrintRowRange range{10, 20};
        EXPECT_EQ(EnterStartRow(range, c.typed), c.accepted) << c.typed;
        EXPECT_EQ(range.start, c.start) << c.typed;
        EXPECT_EQ(range.end, c.end) << c.typed;
    }
}

// An end below the start pulls the start down with it, so 5 gives the range 5 to 5.
TEST(PrintRowRangeTest, EndRowEntries) {
    const RowEntryCase cases[] = {
        {"15", true, 10, 15}, {"5", true, 5, 5},      {"256", true, 10, 256}, {"", false, 10, 20},
        {"0", false, 10, 20}, {"300", false, 10, 20}, {"x", false, 10, 20},
    };
    for (const auto& c : cases) {
        PrintRowRange range{10, 20};
        EXPECT_EQ(EnterEndRow(range, c.typed), c.accepted) << c.typed;
        EXPECT_EQ(range.start, c.start) << c.typed;
        EXPECT_EQ(range.end, c.end) << c.typed;
    }
}

// Pages take 24 lines from the range start. The range 1 to 256 gives ten full pages and an
// eleventh from 241 to 256, the range 250 to 256 fits one page of 7 lines, and 25 lines need two
// pages.
TEST(PrintRowRangeTest, PagesHoldTwentyFourLines) {
    const auto whole = DiagramPages({1, 256});
    ASSERT_EQ(whole.size(), 11u);
    EXPECT_EQ(whole[0].first, 1);
    EXPECT_EQ(whole[0].last, 24);
    EXPECT_EQ(whole[10].first, 241);
    EXPECT_EQ(whole[10].last, 256);

    const auto tail = DiagramPages({250, 256});
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(tail[0].last - tail[0].first + 1, 7);

    EXPECT_EQ(DiagramPages({5, 5}).size(), 1u);
    EXPECT_EQ(DiagramPages({1, 24}).size(), 1u);
    EXPECT_EQ(DiagramPages({1, 25}).size(), 2u);
    // A range that the edits could never produce still prints at least its start line.
    EXPECT_EQ(DiagramPages({30, 3}).size(), 1u);
}

TEST(PrintRowRangeTest, CommandLineRangesGoThroughTheSameRules) {
    std::string error;
    // On success the result gives start and end; on failure it tests false and error is filled.
    const auto range = ParseRowRange("250-256", error);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->start, 250);
    EXPECT_EQ(range->end, 256);
    const auto pulled = ParseRowRange("40-30", error);  // the end pulls the start down
    ASSERT_TRUE(pulled);
    EXPECT_EQ(pulled->start, 30);
    EXPECT_EQ(pulled->end, 30);
    // Both halves are required and each must pass the 1 to 256 check, so a single number, a bare
    // dash or a missing end fails.
    for (const char* bad : {"", "5", "0-10", "1-300", "a-b", "-", "1-"}) {
        // error is cleared before each case so the next check proves that this call filled it.
        error.clear();
        EXPECT_FALSE(ParseRowRange(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace kt7
