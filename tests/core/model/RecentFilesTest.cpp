// The recent-files list: newest first, each file once, at most eight.
#include <gtest/gtest.h>

#include "model/RecentFiles.h"

namespace kt7 {
namespace {

// Each case starts from its own copy of before, adds one name and compares the result. The cases
// cover an empty list, a name moving to the front, re-adding the front name, dropping the oldest
// of eight, and an empty name leaving the list as it was.
TEST(RecentFilesTest, NewestFirstEachOnceAtMostEight) {
    struct Case {
        std::vector<std::string> before;
        std::string added;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, "a", {"a"}},
        {{"a", "b", "c"}, "c", {"c", "a", "b"}},
        {{"a", "b"}, "a", {"a", "b"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "9", {"9", "1", "2", "3", "4", "5", "6", "7"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "5", {"5", "1", "2", "3", "4", "6", "7", "8"}},
        {{"a"}, "", {"a"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list = c.before;
        AddRecentFile(list, c.added);
        // Streaming the added name labels whichever case fails.
        EXPECT_EQ(list, c.after) << c.added;
    }
    // Removal keeps the remaining entries in their order, so a, c.
    std::vector<std::string> list{"a", "b", "c"};
    RemoveRecentFile(list, "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
}

}  // namespace
}  // namespace kt7
