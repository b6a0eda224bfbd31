// Display format numbers of run-time screen parameters and menu designer items.
#include <gtest/gtest.h>

#include "device/FormatClasses.h"
#include "model/Project.h"

namespace kt7 {
namespace {

// Units 0 to 5 map to classes 1 to 6, units 6 to 8 all share class 6, and any other unit, negative
// ones included, gives 0.
TEST(FormatClasses, UnitClass) {
    const int expected[] = {1, 2, 3, 4, 5, 6, 6, 6, 6};
    for (int unit = 0; unit < 9; ++unit) EXPECT_EQ(UnitClass(unit), expected[unit]) << unit;
    EXPECT_EQ(UnitClass(9), 0);
    EXPECT_EQ(UnitClass(-1), 0);
}

// ProjectBlocks arrays are zero-based, so index 2 is block number 3. SetUp gives some blocks a
// valid unit or format and others a value out of range.
class FormatClassesOfProject : public ::testing::Test {
  protected:
    void SetUp() override {
        ProjectBlocks& b = project.Blocks();
        b.timers[2].timeUnit = kUnitMinSec;          // Tmr3
        b.timers[31].timeUnit = kUnitFstCnt2;        // Tmr32
        b.timers[0].timeUnit = 77;                   // Tmr1: a unit no editor offers
        b.analogInputs[1].lcdFormat = 2;             // AnIn2
        b.analogInputs[3].lcdFormat = 5;             // AnIn4: out of range
        b.analogComparators[4].presetLcdFormat = 1;  // AnCmp5
        b.analogComparators[4].hysteresisLcdFormat = 2;
        b.analogComparators[15].presetLcdFormat = -1;  // AnCmp16: out of range
    }
    Project project;
};

TEST_F(FormatClassesOfProject, ScreenFormatClass) {
    const ProjectBlocks& b = project.Blocks();
    struct Case {
        int32_t kind, number;
        int expected;
    };
    // Several expectations hang on the fixture's stored units and formats. A number of 0 or 33, or
    // a kind of −1 or 21, gives class 0.
    const Case cases[] = {
        {0, 1, 0},   {1, 3, 3},   {5, 3, 3},   {2, 32, 6},  {3, 1, 0},   {1, 0, 0},   {1, 33, 0}, {6, 1, 7},
        {9, 32, 7},  {10, 1, 0},  {15, 48, 0}, {16, 2, 8},  {17, 1, 9},  {17, 2, 11}, {17, 4, 0}, {17, 5, 0},
        {18, 5, 10}, {18, 16, 0}, {18, 17, 0}, {19, 1, 12}, {20, 1, 13}, {21, 1, 0},  {-1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenFormatClass(b, c.kind, c.number), c.expected) << c.kind << "/" << c.number;
}

TEST_F(FormatClassesOfProject, MenuFormatClass) {
    const ProjectBlocks& b = project.Blocks();
    struct Case {
        int32_t kind, number;
        int expected;
    };
    // Kinds of −5 or 12 and a number of 0 give class 0 here too, and several expectations again
    // hang on the fixture's stored formats.
    const Case cases[] = {
        {0, 3, 3},   {1, 32, 6}, {0, 33, 0}, {2, 1, 7},  {3, 32, 7},  {4, 48, 0}, {5, 1, 0},
        {6, 1, 8},   {6, 5, 9},  {6, 16, 0}, {7, 5, 13}, {7, 1, 11},  {8, 4, 14}, {9, 2, 8},
        {10, 2, 10}, {10, 1, 8}, {10, 4, 0}, {10, 0, 0}, {11, 4, 15}, {12, 1, 0}, {-5, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuFormatClass(b, c.kind, c.number), c.expected) << c.kind << "/" << c.number;
}

}  // namespace
}  // namespace kt7
