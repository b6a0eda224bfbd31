#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct MenuLine {
    uint8_t raw[100];
};
struct MenuPasswordScreen {
    uint8_t raw[56];
};
#pragma pack(pop)

static_assert(sizeof(MenuLine) == 100);
static_assert(sizeof(MenuPasswordScreen) == 56);

}  // namespace kt7
