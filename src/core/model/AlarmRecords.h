#pragma once
// Placeholder layout (opaque bytes of the right size); replaced by the real fields.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

#pragma pack(push, 1)
struct WeeklyAlarmChannel {
    uint8_t raw[124];
};
struct YearlyAlarmRecord {
    uint8_t raw[104];
};
#pragma pack(pop)

static_assert(sizeof(WeeklyAlarmChannel) == 124);
static_assert(sizeof(YearlyAlarmRecord) == 104);

}  // namespace kt7
