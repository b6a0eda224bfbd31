#pragma once
// 0-10 V analog inputs (4) and analog comparators (16): record n of the comparator block holds
// comparator AnCmp n, preset AnCmpPrst n and hysteresis value AnCmpHys n.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

// Display format of an analog value; a PTC value always has the integer format.
enum AnalogLcdFormat : int32_t {
    kAnalogFormatInteger = 0,     // "#"      LCD "#####"
    kAnalogFormatTenths = 1,      // "# . #"  LCD "###.#"
    kAnalogFormatHundredths = 2,  // "# . ##" LCD "##.##"
};
constexpr int kAnalogLcdFormatCount = 3;

// Sample counts behind the input's samples index 0 … 4.
inline constexpr int32_t kAnalogSampleCounts[] = {1, 2, 4, 8, 16};
constexpr int kAnalogSampleChoiceCount = 5;

// What a comparator parameter reads.
enum AnalogParameterType : int32_t {
    kAnalogParameterPtc = 0,     // "PTC", number 1 … 2
    kAnalogParameterAnIn = 1,    // "AnIn" (0-10 V input), number 1 … 4
    kAnalogParameterPreset = 2,  // "AnCmpPrst", number 1 … 16
};
constexpr int kAnalogParameterTypeCount = 3;

enum AnalogFunction : int32_t {
    kAnalogGreater = 0,          // ">"
    kAnalogGreaterEqual = 1,     // ">="
    kAnalogEqual = 2,            // "="
    kAnalogNotEqual = 3,         // "<>, !="
    kAnalogLess = 4,             // "<"
    kAnalogLessEqual = 5,        // "<="
    kAnalogHysteresisPlus = 6,   // "(+) Hys": ON at A >= B + hysteresis, OFF at A <= B
    kAnalogHysteresisMinus = 7,  // "(-) Hys": ON at A <= B - hysteresis, OFF at A >= B
};
constexpr int kAnalogFunctionCount = 8;

#pragma pack(push, 1)
struct AnalogInputParams {
    int32_t reading0V;   // value reported at 0 V
    int32_t reading10V;  // value reported at 10 V
    int32_t samples;     // index into kAnalogSampleCounts
    int32_t lcdFormat;   // AnalogLcdFormat
    PackedText<45> comment;
    uint8_t reserved[2];
};

struct AnalogComparatorRecord {
    int32_t parameterAType;  // AnalogParameterType
    int32_t parameterANumber;
    int32_t function;  // AnalogFunction
    int32_t parameterBType;
    int32_t parameterBNumber;
    int32_t hysteresisNumber;  // AnCmpHys used by the hysteresis functions
    int32_t ftOn;              // ON delay, 1/10 s
    int32_t ftOff;             // OFF delay, 1/10 s
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved1;
    int32_t preset;  // value of AnCmpPrst n
    int32_t presetMinSet;
    int32_t presetMaxSet;
    int32_t presetLcdFormat;
    PackedText<45> presetComment;
    uint8_t reserved2[2];
    int32_t hysteresis;  // value of AnCmpHys n
    int32_t hysteresisMinSet;
    int32_t hysteresisMaxSet;
    int32_t hysteresisLcdFormat;
    PackedText<45> hysteresisComment;
    uint8_t reserved3[2];
};
#pragma pack(pop)

static_assert(sizeof(AnalogInputParams) == 64);
static_assert(offsetof(AnalogInputParams, reading0V) == 0);
static_assert(offsetof(AnalogInputParams, reading10V) == 4);
static_assert(offsetof(AnalogInputParams, samples) == 8);
static_assert(offsetof(AnalogInputParams, lcdFormat) == 12);
static_assert(offsetof(AnalogInputParams, comment) == 16);
static_assert(offsetof(AnalogInputParams, reserved) == 62);

static_assert(sizeof(AnalogComparatorRecord) == 232);
static_assert(offsetof(AnalogComparatorRecord, parameterAType) == 0);
static_assert(offsetof(AnalogComparatorRecord, parameterANumber) == 4);
static_assert(offsetof(AnalogComparatorRecord, function) == 8);
static_assert(offsetof(AnalogComparatorRecord, parameterBType) == 12);
static_assert(offsetof(AnalogComparatorRecord, parameterBNumber) == 16);
static_assert(offsetof(AnalogComparatorRecord, hysteresisNumber) == 20);
static_assert(offsetof(AnalogComparatorRecord, ftOn) == 24);
static_assert(offsetof(AnalogComparatorRecord, ftOff) == 28);
static_assert(offsetof(AnalogComparatorRecord, showLadderComment) == 32);
static_assert(offsetof(AnalogComparatorRecord, ladderComment) == 36);
static_assert(offsetof(AnalogComparatorRecord, comment) == 57);
static_assert(offsetof(AnalogComparatorRecord, reserved1) == 103);
static_assert(offsetof(AnalogComparatorRecord, preset) == 104);
static_assert(offsetof(AnalogComparatorRecord, presetMinSet) == 108);
static_assert(offsetof(AnalogComparatorRecord, presetMaxSet) == 112);
static_assert(offsetof(AnalogComparatorRecord, presetLcdFormat) == 116);
static_assert(offsetof(AnalogComparatorRecord, presetComment) == 120);
static_assert(offsetof(AnalogComparatorRecord, reserved2) == 166);
static_assert(offsetof(AnalogComparatorRecord, hysteresis) == 168);
static_assert(offsetof(AnalogComparatorRecord, hysteresisMinSet) == 172);
static_assert(offsetof(AnalogComparatorRecord, hysteresisMaxSet) == 176);
static_assert(offsetof(AnalogComparatorRecord, hysteresisLcdFormat) == 180);
static_assert(offsetof(AnalogComparatorRecord, hysteresisComment) == 184);
static_assert(offsetof(AnalogComparatorRecord, reserved3) == 230);

}  // namespace kt7
