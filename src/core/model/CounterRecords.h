#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct CounterParams {
    uint8_t raw[92];
};
struct FastCounterParams {
    uint8_t raw[76];
};
#pragma pack(pop)

static_assert(sizeof(CounterParams) == 92);
static_assert(sizeof(FastCounterParams) == 76);

}  // namespace kt7
