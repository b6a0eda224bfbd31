#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct AnalogInputParams {
    uint8_t raw[64];
};
struct AnalogComparatorRecord {
    uint8_t raw[232];
};
#pragma pack(pop)

static_assert(sizeof(AnalogInputParams) == 64);
static_assert(sizeof(AnalogComparatorRecord) == 232);

}  // namespace kt7
