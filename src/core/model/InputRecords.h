#pragma once
// Discrete inputs (28) and front-panel keys (3): filter times and comments.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

constexpr int kDiscreteInputCount = 28;
constexpr int kKeyCount = 3;
constexpr int kFilterTimeMaximum = 250;  // hundredths of a second

#pragma pack(push, 1)
struct DiscreteInputRecord {
    int32_t showLadderComment;
    uint8_t filterOn;   // FtON: OFF -> ON filter time, 1/100 s
    uint8_t filterOff;  // FtOFF: ON -> OFF filter time, 1/100 s
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved[3];
};
#pragma pack(pop)

static_assert(sizeof(DiscreteInputRecord) == 76);
static_assert(offsetof(DiscreteInputRecord, filterOn) == 4);
static_assert(offsetof(DiscreteInputRecord, filterOff) == 5);
static_assert(offsetof(DiscreteInputRecord, ladderComment) == 6);
static_assert(offsetof(DiscreteInputRecord, comment) == 27);
static_assert(offsetof(DiscreteInputRecord, reserved) == 73);

}  // namespace kt7
