#pragma once
// Counter comparators CntCmp1 … CntCmp32 and their presets CntCmpPrst1 … CntCmpPrst32: record n
// holds comparator n and preset n.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

// What a comparator parameter reads.
enum CntCmpParameterKind : int32_t {
    kCntCmpCounterValue = 0,   // "Cnt": current value of a counter
    kCntCmpCounterPreset = 1,  // "CntPrst": preset of a counter
    kCntCmpPreset = 2,         // "CntCmpPrst": a comparator preset
};
constexpr int kCntCmpParameterKindCount = 3;

// (Parameter A + Offset) operator (Parameter B).
enum CntCmpOperator : int32_t {
    kCntCmpGreater = 0,       // ">"
    kCntCmpGreaterEqual = 1,  // ">="
    kCntCmpEqual = 2,         // "="
    kCntCmpNotEqual = 3,      // "<>, !="
    kCntCmpLess = 4,          // "<"
    kCntCmpLessEqual = 5,     // "<="
};
constexpr int kCntCmpOperatorCount = 6;

constexpr int32_t kCntCmpOffsetLimit = 9999;  // the offset lies in -9999 … 9999
constexpr int32_t kCntCmpPresetMaximum = 65535;

#pragma pack(push, 1)
struct CntCmpRecord {
    int32_t parameterAKind;  // CntCmpParameterKind
    int32_t parameterANumber;
    int32_t offset;        // added to parameter A
    int32_t operatorCode;  // CntCmpOperator
    int32_t parameterBKind;
    int32_t parameterBNumber;
    int32_t preset;  // value of CntCmpPrst n
    int32_t minSet;
    int32_t maxSet;
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    PackedText<45> presetComment;  // note of CntCmpPrst n
    uint8_t reserved[3];
};
#pragma pack(pop)

static_assert(sizeof(CntCmpRecord) == 156);
static_assert(offsetof(CntCmpRecord, parameterAKind) == 0);
static_assert(offsetof(CntCmpRecord, parameterANumber) == 4);
static_assert(offsetof(CntCmpRecord, offset) == 8);
static_assert(offsetof(CntCmpRecord, operatorCode) == 12);
static_assert(offsetof(CntCmpRecord, parameterBKind) == 16);
static_assert(offsetof(CntCmpRecord, parameterBNumber) == 20);
static_assert(offsetof(CntCmpRecord, preset) == 24);
static_assert(offsetof(CntCmpRecord, minSet) == 28);
static_assert(offsetof(CntCmpRecord, maxSet) == 32);
static_assert(offsetof(CntCmpRecord, showLadderComment) == 36);
static_assert(offsetof(CntCmpRecord, ladderComment) == 40);
static_assert(offsetof(CntCmpRecord, comment) == 61);
static_assert(offsetof(CntCmpRecord, presetComment) == 107);
static_assert(offsetof(CntCmpRecord, reserved) == 153);

}  // namespace kt7
