/*
 * Pins the byte image of the two counter record types: pack(1) removes padding and the
 * static_asserts stop the build if any field moves. ResetCounters and ResetFastCounters in
 * CounterRecords.cpp overwrite each record with a zeroed one before setting defaults, so the
 * reserved byte and unused text bytes start at zero.
 */
#pragma once
// Counters (32) and fast input counters (2).

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

// The counter's "Type".
enum CountDirection : int32_t {
    kCountUp = 0,
    kCountDown = 1,
};

// Upper bound of a counter preset; ResetCounters stores it as the default maxSet.
constexpr int32_t kCounterPresetMaximum = 65535;

#pragma pack(push, 1)
struct CounterParams {
    int32_t countDirection;  // CountDirection
    int32_t retentive;       // 0 No, 1 Yes
    int32_t preset;
    int32_t minSet;  // lowest value the preset may take
    int32_t maxSet;  // highest value the preset may take
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved;
};

struct FastCounterParams {
    int32_t preset;  // input rising edges per output pulse
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved;
};
#pragma pack(pop)

// Six int32 fields take 24 bytes, then 21 for PackedText<20>, 46 for PackedText<45> and 1 reserved
// byte: 24 + 21 + 46 + 1 = 92, so PackedText<N> occupies N + 1 bytes.
static_assert(sizeof(CounterParams) == 92);
static_assert(offsetof(CounterParams, countDirection) == 0);
static_assert(offsetof(CounterParams, retentive) == 4);
static_assert(offsetof(CounterParams, preset) == 8);
static_assert(offsetof(CounterParams, minSet) == 12);
static_assert(offsetof(CounterParams, maxSet) == 16);
static_assert(offsetof(CounterParams, showLadderComment) == 20);
static_assert(offsetof(CounterParams, ladderComment) == 24);
static_assert(offsetof(CounterParams, comment) == 45);
static_assert(offsetof(CounterParams, reserved) == 91);

// Two int32 fields (8 bytes) + 21 + 46 + 1 give 76.
static_assert(sizeof(FastCounterParams) == 76);
static_assert(offsetof(FastCounterParams, preset) == 0);
static_assert(offsetof(FastCounterParams, showLadderComment) == 4);
static_assert(offsetof(FastCounterParams, ladderComment) == 8);
static_assert(offsetof(FastCounterParams, comment) == 29);
static_assert(offsetof(FastCounterParams, reserved) == 75);

}  // namespace kt7
