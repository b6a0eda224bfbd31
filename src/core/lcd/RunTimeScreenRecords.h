#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct RunTimeSubScreen {
    uint8_t raw[140];
};
struct LcdBacklightSettings {
    uint8_t raw[12];
};
#pragma pack(pop)

static_assert(sizeof(RunTimeSubScreen) == 140);
static_assert(sizeof(LcdBacklightSettings) == 12);

}  // namespace kt7
