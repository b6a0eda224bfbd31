#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct NetInRecord {
    uint8_t raw[92];
};
struct ModbusSlaveSettings {
    uint8_t raw[24];
};
#pragma pack(pop)

static_assert(sizeof(NetInRecord) == 92);
static_assert(sizeof(ModbusSlaveSettings) == 24);

}  // namespace kt7
