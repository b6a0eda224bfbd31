// Number formats of the simulated LCD (timer values: TimerValueTextTest).

#include <gtest/gtest.h>

#include "sim/LcdNumberFormat.h"
#include "tables/TimerValueText.h"

namespace kt7 {
namespace {

// Counts are right-aligned in a five-character field: 42 gets three leading blanks and 65535 fills
// the field exactly.
TEST(LcdNumberFormatTest, CountsAnalogAndTemperatures) {
    EXPECT_EQ(LcdCountValue(0).Str(), "    0");
    EXPECT_EQ(LcdCountValue(42).Str(), "   42");
    EXPECT_EQ(LcdCountValue(65535).Str(), "65535");
    struct Case {
        int64_t value;
        int32_t format;
        const char* text;
    };
    // The format is the number of decimals: 5 with format 1 becomes 0.5 with a leading zero, and
    // -999 with format 1 becomes -99.9. -1000 with format 2 takes six characters instead of being
    // cut to five, and format 9 prints 7 as a whole number.
    const Case cases[] = {{5, 1, "  0.5"},    {-5, 2, "-0.05"},   {450, 1, " 45.0"},
                          {1234, 0, " 1234"}, {-999, 1, "-99.9"}, {1000, 2, "10.00"},
                          {-999, 0, " -999"}, {7, 9, "    7"},    {-1000, 2, "-10.00"}};
    for (const Case& c : cases)
        EXPECT_EQ(LcdAnalogValue(c.value, c.format).Str(), c.text) << c.value << " " << c.format;
    EXPECT_EQ(LcdTemperature(25).Str(),
              " 25\xB0"
              "C");
    EXPECT_EQ(LcdTemperature(-50).Str(),
              "-50\xB0"
              "C");
    EXPECT_EQ(LcdTemperature(150).Str(),
              "150\xB0"
              "C");
    EXPECT_EQ(LcdTemperature(-5).Str(),
              " -5\xB0"
              "C");
}

TEST(LcdNumberFormatTest, ExtremeValuesStayInsideTheField) {
    // Every unit from -1 to 9, valid or not, is tried with both 32-bit extremes and -1. Only the
    // text length is checked, so each of these inputs must stay within 24 characters.
    for (int64_t value : {int64_t{INT32_MIN}, int64_t{INT32_MAX}, int64_t{-1}})
        for (int32_t unit = -1; unit <= 9; ++unit) {
            for (TimerValueStyle style :
                 {TimerValueStyle::Zeros, TimerValueStyle::Blanks, TimerValueStyle::Dashes})
                EXPECT_LE(FormatTimerValue(unit, value, style).length, 24);
            EXPECT_LE(LcdAnalogValue(value, unit).length, 24);
        }
}

}  // namespace
}  // namespace kt7
