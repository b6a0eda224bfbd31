#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct StateMachineBlock {
    uint8_t raw[19712];
};
#pragma pack(pop)

static_assert(sizeof(StateMachineBlock) == 19712);

}  // namespace kt7
