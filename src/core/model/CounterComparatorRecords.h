#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct CntCmpRecord {
    uint8_t raw[156];
};
#pragma pack(pop)

static_assert(sizeof(CntCmpRecord) == 156);

}  // namespace kt7
