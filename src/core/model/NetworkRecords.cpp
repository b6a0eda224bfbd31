/*
 * Restores new-project MODBUS values: every NetIn record value-initialised, slave address 10, 9600
 * baud, one stop bit with even parity, master read and write off, no response delay.
 */
#include "model/NetworkRecords.h"

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetNetwork(ProjectBlocks& project) {
    for (NetInRecord& input : project.netInputs) input = NetInRecord{};  // LC No, empty notes
    ModbusSlaveSettings& slave = project.modbusSlave;
    slave = ModbusSlaveSettings{};
    slave.slaveAddress = kDefaultSlaveAddress;
    slave.baudRate = kBaud9600;
    slave.stopBitsParity = kOneStopBitEvenParity;
    slave.masterCanRead = 0;
    slave.masterCanWrite = 0;
    slave.responseDelay = 0;
}

}  // namespace kt7
