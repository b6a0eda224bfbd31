/*
 * Applies the value rules of the MODBUS slave settings and gives their display texts. The address
 * and the response delay are typed numbers checked against a range in SetBoundedNumber; the baud
 * rate and the stop bits/parity are radio indexes checked against their item counts. A refused
 * entry leaves the record unchanged.
 */
#include "tables/ModbusRules.h"

#include "tables/EnteredText.h"

namespace kt7 {

namespace {

constexpr EditMask kModbusNumberMask = {3, 0, 0};
constexpr int32_t kSlaveAddressMinimum = 1;
constexpr int32_t kSlaveAddressMaximum = 255;
constexpr int32_t kResponseDelayMaximum = 250;

// Stores the typed number when it lies in minimum … maximum; refuses with `message` otherwise.
TableEdit SetBoundedNumber(int32_t& stored, std::string_view typed, int32_t minimum, int32_t maximum,
                           MessageId message) {
    // An entry that ReadEnteredNumber cannot read and one outside the range get the same refusal,
    // e.g. an address of 0 or 256.
    const auto v = ReadEnteredNumber(typed, kModbusNumberMask);
    if (!v || *v < minimum || *v > maximum) return TableEdit::Refused(MessageText::Of(message));
    stored = static_cast<int32_t>(*v);
    return TableEdit::Stored();
}

}  // namespace

std::string ModbusNumberText(int32_t value) {
    // Pads to three digits, so 10 shows as "010" and 250 as "250"; a value outside 0 … 999 from a
    // file is shown as it is, which also keeps the pad count from going negative.
    if (value < 0 || value > 999) return std::to_string(value);
    std::string text = std::to_string(value);
    return std::string(3 - text.size(), '0') + text;
}

std::string ModbusBaudRateText(const ModbusSlaveSettings& slave, Language language) {
    return ListItemText(kModbusBaudRateItems, slave.baudRate, language);
}

std::string ModbusStopBitsParityText(const ModbusSlaveSettings& slave, Language language) {
    return ListItemText(kModbusStopBitsParityItems, slave.stopBitsParity, language);
}

TableEdit SetSlaveAddress(ModbusSlaveSettings& slave, std::string_view typed) {
    return SetBoundedNumber(slave.slaveAddress, typed, kSlaveAddressMinimum, kSlaveAddressMaximum,
                            MessageId::ValidSlaveAddressRange);
}

TableEdit SetResponseDelay(ModbusSlaveSettings& slave, std::string_view typed) {
    return SetBoundedNumber(slave.responseDelay, typed, 0, kResponseDelayMaximum,
                            MessageId::ValidResponseDelayRange);
}

TableEdit SetModbusBaudRate(ModbusSlaveSettings& slave, int item) {
    // An index outside the items is a silent refusal: Ignored carries no message.
    if (item < 0 || item >= kModbusBaudRateCount) return TableEdit::Ignored();
    slave.baudRate = item;
    return TableEdit::Stored();
}

TableEdit SetModbusStopBitsParity(ModbusSlaveSettings& slave, int item) {
    if (item < 0 || item >= kModbusStopBitsParityCount) return TableEdit::Ignored();
    slave.stopBitsParity = item;
    return TableEdit::Stored();
}

}  // namespace kt7
