#pragma once
// Arithmetic of the 4-20 mA -> 0-10 V conversion calculator: a 4-20 mA sensor read by a 0-10 V
// analog input through an external shunt. From the shunt and the sensor values at 4 mA and
// 20 mA it gives the two reading values that the analog input table asks for.

#include <array>
#include <cstdint>

namespace kt7 {

// The twelve digit pickers, in the window's order: shunt S1 S2 S3 S4 (hundreds, tens, units,
// tenths of ohms), the 4 mA value A0 (sign) A1 A2 A3 and the 20 mA value B0 (sign) B1 B2 B3.
enum ConversionPicker { kS1, kS2, kS3, kS4, kA0, kA1, kA2, kA3, kB0, kB1, kB2, kB3, kConversionPickerCount };

struct PickerRange {
    int minimum = 0;
    int maximum = 9;
    int start = 0;
};
const PickerRange& ConversionPickerRange(int picker);

// Picker positions; a new set stands at the start values (500.0 ohms, -100, 500).
struct ConversionPickers {
    ConversionPickers();
    // Sets a picker, clamped to its range; a picker number out of range changes nothing.
    void Set(int picker, int position);
    int Get(int picker) const { return positions[picker]; }
    std::array<int, kConversionPickerCount> positions{};
};

// The digit a picker shows: the sign pickers "-", "0" or "1"; the others their position.
const char* ConversionPickerDigit(int picker, int position);

// Shunt resistance in ohms (400.0 ... 599.9).
long double ShuntResistance(const ConversionPickers& pickers);
// Sensor value of the 4 mA (first = true) or the 20 mA group, -999 ... 1999. A sign picker on
// "-" negates the digits, "0" keeps them, "1" adds 1000.
int SensorValue(const ConversionPickers& pickers, bool fourMilliamps);

// Whole number nearest to x, halves away from zero.
int64_t RoundHalfAwayFromZero(long double x);

// Bounds of the reading values of the analog input table.
constexpr int64_t kReadingMinimum = -999;
constexpr int64_t kReadingMaximum = 1000;

struct ConversionResult {
    int64_t reading0V = 0;
    int64_t reading10V = 0;
    bool reading0VOutOfRange = false;
    bool reading10VOutOfRange = false;
};

// The two readings: the input's internal 20 330 ohms lie parallel to the shunt; the straight
// line through (U at 4 mA, 4 mA value) and (U at 20 mA, 20 mA value) is read at 0 V and 10 V.
ConversionResult ComputeConversion(const ConversionPickers& pickers);

}  // namespace kt7
