// MODBUS slave settings: the two typed numbers and the radio items.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/ModbusRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// The slave address takes 1…255, with leading zeros and blanks allowed, and refuses 0, an empty
// entry, four digits and letters. The response delay takes 0…250, an empty entry counting as 0.
TEST(ModbusRulesTest, SlaveAddressAndResponseDelay) {
    using Setter = TableEdit (*)(ModbusSlaveSettings&, std::string_view);
    struct Case {
        Setter set;
        const char* typed;
        std::optional<int32_t> stored;  // nullopt: refused
    } cases[] = {
        {SetSlaveAddress, "1", 1},
        {SetSlaveAddress, "255", 255},
        {SetSlaveAddress, "010", 10},
        {SetSlaveAddress, " 7", 7},
        {SetSlaveAddress, "0", std::nullopt},
        {SetSlaveAddress, "256", std::nullopt},
        {SetSlaveAddress, "", std::nullopt},
        {SetSlaveAddress, "1000", std::nullopt},
        {SetSlaveAddress, "x", std::nullopt},
        {SetResponseDelay, "250", 250},
        {SetResponseDelay, "", 0},
        {SetResponseDelay, "251", std::nullopt},
        {SetResponseDelay, "-1", std::nullopt},
    };
    for (const Case& c : cases) {
        ModbusSlaveSettings slave = Project().Blocks().modbusSlave;
        // The delay starts at 99, so a stored 0 from an empty entry shows the setter wrote it.
        slave.responseDelay = 99;
        // The setter's function pointer decides which field to check and which range message a
        // refusal must carry.
        const bool address = c.set == SetSlaveAddress;
        if (!c.stored) {
            ExpectRefusedUnchanged<ModbusSlaveSettings>(
                slave, address ? MessageId::ValidSlaveAddressRange : MessageId::ValidResponseDelayRange,
                [&](ModbusSlaveSettings& s) { return c.set(s, c.typed); });
            continue;
        }
        ExpectEdit(c.set(slave, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(address ? slave.slaveAddress : slave.responseDelay, *c.stored) << c.typed;
    }
}

// Numbers are shown zero-padded to three digits (10 gives "010"), and negative ones as they are.
// Baud rate and stop bits are list indices: baud item 2 shows 38400 and stop-bits item 3 shows "2
// Stop Bits, No Parity". Baud item 3 is past the list and refused, and a stored 250 is shown as
// its number.
TEST(ModbusRulesTest, TextsOfTheSettings) {
    ModbusSlaveSettings slave = Project().Blocks().modbusSlave;
    EXPECT_EQ(ModbusNumberText(slave.slaveAddress), "010");
    EXPECT_EQ(ModbusNumberText(slave.responseDelay), "000");
    EXPECT_EQ(ModbusBaudRateText(slave, Language::Turkish), "9600");
    SetModbusBaudRate(slave, 2);
    SetModbusStopBitsParity(slave, 3);
    EXPECT_EQ(ModbusBaudRateText(slave, Language::English), "38400");
    EXPECT_EQ(ModbusStopBitsParityText(slave, Language::English), "2 Stop Bits, No Parity");
    ExpectRefusedUnchanged<ModbusSlaveSettings>(
        slave, std::nullopt, [](ModbusSlaveSettings& s) { return SetModbusBaudRate(s, 3); });
    slave.stopBitsParity = 250;  // from a hostile file
    EXPECT_EQ(ModbusStopBitsParityText(slave, Language::English), "250");
    EXPECT_EQ(ModbusNumberText(-4), "-4");
}

}  // namespace
}  // namespace kt7
