/*
 * These tests cover a conversion tool built on twelve pickers. The first four give a shunt
 * resistance, and two groups of four, each a sign picker and three digits, give two sensor values.
 * ConversionPickers clamps each position into its picker's range. ComputeConversion turns the
 * pickers into readings for 0 V and 10 V, rounded half away from zero. It flags readings that fall
 * outside -999...1000; the bounds themselves are in range.
 */
#include <gtest/gtest.h>

#include "tools/Conversion.h"

namespace kt7 {
namespace {

// Pickers from the twelve positions in window order.
ConversionPickers Pickers(std::array<int, kConversionPickerCount> positions) {
    // Set clamps like any other change, so an array given here cannot hold a position outside a
    // picker's range.
    ConversionPickers pickers;
    for (int picker = 0; picker < kConversionPickerCount; ++picker) pickers.Set(picker, positions[picker]);
    return pickers;
}

TEST(ConversionTest, StartValues) {
    const ConversionPickers pickers;
    // The start shunt 5,0,0,0 gives 500.0 ohms. Pickers 4 to 7 (sign 0, digits 1,0,0) give -100
    // and pickers 8 to 11 (sign 1, digits 5,0,0) give 500. SensorValue reads the first group when
    // passed true and the second when passed false.
    EXPECT_EQ(pickers.positions, (std::array<int, 12>{5, 0, 0, 0, 0, 1, 0, 0, 1, 5, 0, 0}));
    EXPECT_EQ(ShuntResistance(pickers), 500.0L);
    EXPECT_EQ(SensorValue(pickers, true), -100);
    EXPECT_EQ(SensorValue(pickers, false), 500);
}

TEST(ConversionTest, SensorValueOfEverySign) {
    struct Case {
        int sign, d1, d2, d3, value;
    } const cases[] = {
        {0, 9, 9, 9, -999}, {0, 0, 0, 0, 0},    {0, 1, 2, 3, -123}, {1, 0, 0, 0, 0},
        {1, 4, 5, 6, 456},  {2, 0, 0, 0, 1000}, {2, 9, 9, 9, 1999},
    };
    // Sign 0 negates the three digits, 1 keeps them and 2 adds 1000, so 2 with 9,9,9 gives 1999.
    // Both groups get the same positions, so each case checks both values.
    for (const Case& c : cases) {
        const ConversionPickers pickers =
            Pickers({5, 0, 0, 0, c.sign, c.d1, c.d2, c.d3, c.sign, c.d1, c.d2, c.d3});
        EXPECT_EQ(SensorValue(pickers, true), c.value) << c.sign << c.d1 << c.d2 << c.d3;
        EXPECT_EQ(SensorValue(pickers, false), c.value) << c.sign << c.d1 << c.d2 << c.d3;
    }
}

TEST(ConversionTest, PickersStayInTheirRanges) {
    ConversionPickers pickers;
    // A position past a picker's range is pulled to its nearest end: S1 has 4 as its lowest, S2
    // tops out at 9, and A0 and B0 take 0 to 2. The last two calls use indexes just outside the
    // twelve, which Set must tolerate.
    pickers.Set(kS1, 3);
    pickers.Set(kS2, 10);
    pickers.Set(kA0, -1);
    pickers.Set(kB0, 3);
    pickers.Set(kConversionPickerCount, 1);
    pickers.Set(-1, 1);
    EXPECT_EQ(pickers.Get(kS1), 4);
    EXPECT_EQ(pickers.Get(kS2), 9);
    EXPECT_EQ(pickers.Get(kA0), 0);
    EXPECT_EQ(pickers.Get(kB0), 2);
    // The shunt digits weigh hundreds, tens, units and tenths: 5,9,9,9 gives 500 + 90 + 9 + 0.9 =
    // 599.9.
    EXPECT_EQ(ShuntResistance(Pickers({4, 0, 0, 0})), 400.0L);
    EXPECT_EQ(ShuntResistance(Pickers({5, 9, 9, 9})), 599.9L);
}

TEST(ConversionTest, PickerDigits) {
    // A sign picker shows positions 0, 1 and 2 as "-", "0" and "1". A digit picker shows its own
    // position.
    EXPECT_STREQ(ConversionPickerDigit(kA0, 0), "-");
    EXPECT_STREQ(ConversionPickerDigit(kB0, 1), "0");
    EXPECT_STREQ(ConversionPickerDigit(kA0, 2), "1");
    EXPECT_STREQ(ConversionPickerDigit(kS1, 4), "4");
    EXPECT_STREQ(ConversionPickerDigit(kB3, 9), "9");
}

TEST(ConversionTest, RoundsHalvesAwayFromZero) {
    struct Case {
        long double x;
        int64_t rounded;
    } const cases[] = {{0.0L, 0},   {0.49L, 0},  {0.5L, 1},        {2.5L, 3},       {-0.49L, 0},
                       {-0.5L, -1}, {-2.5L, -3}, {-999.5L, -1000}, {1000.4L, 1000}, {517.7L, 518}};
    // Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3, where round-half-to-even
    // would give 2 and -2.
    for (const Case& c : cases) EXPECT_EQ(RoundHalfAwayFromZero(c.x), c.rounded) << static_cast<double>(c.x);
}

TEST(ConversionTest, Readings) {
    struct Case {
        std::array<int, kConversionPickerCount> pickers;
        int64_t reading0V, reading10V;
        bool out0V, out10V;
    } const cases[] = {
        // start: 500.0 ohms, -100 ... 500
        {{5, 0, 0, 0, 0, 1, 0, 0, 1, 5, 0, 0}, -250, 518, false, false},
        // 0 ... 1000: the 10 V reading passes its upper bound
        {{5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}, -250, 1031, false, true},
        // the shunt moves the 10 V reading only
        {{4, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0}, -25, 134, false, false},
        {{5, 9, 9, 9, 1, 0, 0, 0, 1, 1, 0, 0}, -25, 82, false, false},
        // equal values give that value at both ends
        {{4, 5, 6, 7, 1, 1, 2, 3, 1, 1, 2, 3}, 123, 123, false, false},
        {{5, 0, 0, 0, 0, 9, 9, 9, 0, 9, 9, 9}, -999, -999, false, false},
        {{5, 0, 0, 0, 2, 9, 9, 9, 2, 9, 9, 9}, 1999, 1999, true, true},
        // "-000" is 0 like "0000"
        {{5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 0, 0, false, false},
        // the bounds themselves are in range; half a unit beyond them rounds out
        {{5, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}, 1000, 1000, false, false},
        {{5, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 4}, -999, 20, false, false},
        {{5, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 2}, -1000, 23, true, false},
        {{5, 0, 0, 0, 1, 8, 0, 0, 0, 0, 0, 2}, 1001, -27, true, false},
        // negative sensor ranges
        {{5, 0, 0, 0, 1, 5, 0, 0, 0, 5, 0, 0}, 750, -531, false, false},
    };
    for (const Case& c : cases) {
        const ConversionResult result = ComputeConversion(Pickers(c.pickers));
        // The trace prints the picker array with any failure below, because the cases carry no
        // names.
        SCOPED_TRACE(testing::PrintToString(c.pickers));
        EXPECT_EQ(result.reading0V, c.reading0V);
        EXPECT_EQ(result.reading10V, c.reading10V);
        EXPECT_EQ(result.reading0VOutOfRange, c.out0V);
        EXPECT_EQ(result.reading10VOutOfRange, c.out10V);
    }
}

}  // namespace
}  // namespace kt7
