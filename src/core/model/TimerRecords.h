#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct TimerParams {
    uint8_t raw[108];
};
struct TimerTickParams {
    uint8_t raw[72];
};
#pragma pack(pop)

static_assert(sizeof(TimerParams) == 108);
static_assert(sizeof(TimerTickParams) == 72);

}  // namespace kt7
