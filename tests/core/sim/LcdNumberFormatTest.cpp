// Number formats of the simulated LCD and of the panel captions.

#include <gtest/gtest.h>

#include "model/TimerRecords.h"
#include "sim/LcdNumberFormat.h"
#include "sim/PanelView.h"

namespace kt7 {
namespace {

TEST(LcdNumberFormatTest, TimerValues) {
    struct Case {
        int32_t unit;
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {kUnitHundredths, 5, " 0.05"},   {kUnitHundredths, 1234, "12.34"}, {kUnitHundredths, 0, " 0.00"},
        {kUnitTenths, 5, "  0.5"},       {kUnitTenths, 123, " 12.3"},      {kUnitTenths, 38, "  3.8"},
        {kUnitTenths, 9999, "999.9"},    {kUnitTenths, 1000, "100.0"},     {kUnitMinSec, 754, "12:34"},
        {kUnitHrMin, 59, "00:59"},       {kUnitMinSec, 5999, "99:59"},     {kUnitHours, 7, "   7"},
        {kUnitHours, 0, "   0"},         {kUnitHours, 1200, "1200"},       {kUnitFstCnt1, 0, "    0"},
        {kUnitTmrTick2, 65535, "65535"}, {kUnitTmrTick1, 100, "  100"},    {42, 12, "   12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LcdTimerValue(c.unit, c.value).Str(), c.text) << c.unit << " " << c.value;
}

TEST(LcdNumberFormatTest, CountsAnalogAndTemperatures) {
    EXPECT_EQ(LcdCountValue(0).Str(), "    0");
    EXPECT_EQ(LcdCountValue(42).Str(), "   42");
    EXPECT_EQ(LcdCountValue(65535).Str(), "65535");
    struct Case {
        int64_t value;
        int32_t format;
        const char* text;
    };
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
    for (int64_t value : {int64_t{INT32_MIN}, int64_t{INT32_MAX}, int64_t{-1}})
        for (int32_t unit = -1; unit <= 9; ++unit) {
            EXPECT_LE(LcdTimerValue(unit, value).length, 24);
            EXPECT_LE(LcdAnalogValue(value, unit).length, 24);
        }
}

TEST(PanelFormatTest, TimerPresetsAsTheTablesShowThem) {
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
    for (const Case& c : cases) EXPECT_EQ(FormatTimerValue(c.unit, c.value, c.dashed), c.text) << c.unit;
}

}  // namespace
}  // namespace kt7
