#pragma once
// The MODBUS slave settings of the network input window. The notes of the network inputs follow
// LadderCommentRules.

#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/NetworkRecords.h"
#include "tables/TableEdit.h"

namespace kt7 {

// Radio items in code order, the same in both languages.
inline constexpr BilingualText kModbusBaudRateItems[kModbusBaudRateCount] = {
    {"9600", "9600"}, {"19200", "19200"}, {"38400", "38400"}};
inline constexpr BilingualText kModbusStopBitsParityItems[kModbusStopBitsParityCount] = {
    {"1 Stop Bit, Even Parity", "1 Stop Bit, Even Parity"},
    {"1 Stop Bit, Odd Parity", "1 Stop Bit, Odd Parity"},
    {"1 Stop Bit, No Parity", "1 Stop Bit, No Parity"},
    {"2 Stop Bits, No Parity", "2 Stop Bits, No Parity"}};

// The slave address and the response delay as their edits show them: three digits ("010").
std::string ModbusNumberText(int32_t value);
// The chosen item's label; a code from a file that names no item shows as its number.
std::string ModbusBaudRateText(const ModbusSlaveSettings& slave, Language language);
std::string ModbusStopBitsParityText(const ModbusSlaveSettings& slave, Language language);

// Typed numbers on the edits' three digits (blanks and an empty edit count as 0): the address
// must lie in 1 … 255, the delay in 0 … 250 milliseconds.
TableEdit SetSlaveAddress(ModbusSlaveSettings& slave, std::string_view typed);
TableEdit SetResponseDelay(ModbusSlaveSettings& slave, std::string_view typed);
// Radio items by index; an index that names no item changes nothing.
TableEdit SetModbusBaudRate(ModbusSlaveSettings& slave, int item);
TableEdit SetModbusStopBitsParity(ModbusSlaveSettings& slave, int item);

}  // namespace kt7
