#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct MenuSetItem {
    uint8_t raw[88];
};
struct MenuSetRunTimeItem {
    uint8_t raw[88];
};
#pragma pack(pop)

static_assert(sizeof(MenuSetItem) == 88);
static_assert(sizeof(MenuSetRunTimeItem) == 88);

}  // namespace kt7
