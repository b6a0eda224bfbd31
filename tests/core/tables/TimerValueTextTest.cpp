// How timer values are written: the tables and the panel captions, and the simulated LCD.

#include <gtest/gtest.h>

#include <cstdint>

#include "model/TimerRecords.h"
#include "tables/TimerValueText.h"

namespace kt7 {
namespace {

// Blanks style pads on the left with spaces, not zeros, but keeps the digit before a point: 5
// hundredths gives " 0.05" and 5 tenths gives "  0.5". Hours take four characters and the other
// units shown take five.
TEST(TimerValueTextTest, LcdBlanksLeadingZeros) {
    struct Case {
        int32_t unit;
        int64_t value;
        const char* text;
    };
    // kUnitMinSec splits minutes from seconds: 754 = 12*60 + 34 gives "12:34". Time units keep
    // their zeros, so 59 under kUnitHrMin gives "00:59". The unit number 42 comes out as a
    // five-character count.
    const Case cases[] = {
        {kUnitHundredths, 5, " 0.05"},   {kUnitHundredths, 1234, "12.34"}, {kUnitHundredths, 0, " 0.00"},
        {kUnitTenths, 5, "  0.5"},       {kUnitTenths, 123, " 12.3"},      {kUnitTenths, 38, "  3.8"},
        {kUnitTenths, 9999, "999.9"},    {kUnitTenths, 1000, "100.0"},     {kUnitMinSec, 754, "12:34"},
        {kUnitHrMin, 59, "00:59"},       {kUnitMinSec, 5999, "99:59"},     {kUnitHours, 7, "   7"},
        {kUnitHours, 0, "   0"},         {kUnitHours, 1200, "1200"},       {kUnitFstCnt1, 0, "    0"},
        {kUnitTmrTick2, 65535, "65535"}, {kUnitTmrTick1, 100, "  100"},    {42, 12, "   12"},
    };
    // The streamed unit and value name the case that failed.
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimerValue(c.unit, c.value, TimerValueStyle::Blanks).Str(), c.text)
            << c.unit << " " << c.value;
}

// Zeros style fills the same widths with leading zeros, so 10 tenths gives "001.0". Dashes style
// puts a dash in place of each digit and keeps the point or colon.
TEST(TimerValueTextTest, TablesAndPanelShowZerosOrDashes) {
    struct Case {
        int32_t unit;
        int64_t value;
        bool dashed;
        const char* text;
    };
    const Case cases[] = {{kUnitHundredths, 10, false, "00.10"}, {kUnitTenths, 10, false, "001.0"},
                          {kUnitMinSec, 754, false, "12:34"},    {kUnitHours, 7, false, "0007"},
                          {kUnitFstCnt2, 7, false, "00007"},     {kUnitHundredths, 0, true, "--.--"},
                          {kUnitTenths, 0, true, "---.-"},       {kUnitHrMin, 0, true, "--:--"},
                          {kUnitHours, 0, true, "----"},         {kUnitTmrTick1, 0, true, "-----"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            FormatTimerValue(c.unit, c.value, c.dashed ? TimerValueStyle::Dashes : TimerValueStyle::Zeros)
                .Str(),
            c.text)
            << c.unit;
}

}  // namespace
}  // namespace kt7
