#pragma once
// Addresses of bit operands in the device's byte-addressed bit memory. Contacts and coils use two
// separate address spaces. An address word holds the bit mask in its high byte and the byte
// number in its low byte.

#include <cstdint>

namespace kt7 {

// Element `number` (1-based) of a bit block that starts at byte `firstByte`.
constexpr uint16_t BitAddress(int firstByte, int number) {
    const int index = number - 1;
    const int byte = firstByte + index / 8;
    const int mask = 1 << (index % 8);
    return static_cast<uint16_t>(((mask << 8) | (byte & 0xFF)) & 0xFFFF);
}

// Address of a contact; 0 when the cell has none: a kind without contact bits (empty, Link,
// Inverter, codes 9 and 17, unknown codes), a number outside the kind's range, a variant outside
// 0 … 3, or an edge variant on Pswd, CfgFlg, RTCWA or RTCYA.
uint16_t ContactBitAddress(int32_t kind, int32_t number, int32_t variant);

// Address of a coil; 0 for an empty coil, a kind without coil bits, a number outside the kind's
// range or a coil type the kind does not have.
uint16_t CoilBitAddress(int32_t kind, int32_t number, int32_t coilType);

}  // namespace kt7
