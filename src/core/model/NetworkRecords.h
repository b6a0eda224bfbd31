#pragma once
// MODBUS slave side: notes of the 48 network inputs NetIn1 … NetIn48 and the slave settings.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

enum ModbusBaudRate : int32_t {
    kBaud9600 = 0,
    kBaud19200 = 1,
    kBaud38400 = 2,
};
constexpr int kModbusBaudRateCount = 3;

enum ModbusStopBitsParity : int32_t {
    kOneStopBitEvenParity = 0,
    kOneStopBitOddParity = 1,
    kOneStopBitNoParity = 2,
    kTwoStopBitsNoParity = 3,
};
constexpr int kModbusStopBitsParityCount = 4;

constexpr int32_t kDefaultSlaveAddress = 10;

#pragma pack(push, 1)
struct NetInRecord {
    int32_t reserved1[5];  // meaning unknown: zero in a new project, carried unchanged
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved2;
};

struct ModbusSlaveSettings {
    int32_t slaveAddress;    // 1 … 255
    int32_t baudRate;        // ModbusBaudRate
    int32_t stopBitsParity;  // ModbusStopBitsParity
    int32_t masterCanRead;   // 0 No, 1 Yes
    int32_t masterCanWrite;  // 0 No, 1 Yes
    int32_t responseDelay;   // milliseconds before the slave answers, 0 … 250; 0 = fastest
};
#pragma pack(pop)

static_assert(sizeof(NetInRecord) == 92);
static_assert(offsetof(NetInRecord, reserved1) == 0);
static_assert(offsetof(NetInRecord, showLadderComment) == 20);
static_assert(offsetof(NetInRecord, ladderComment) == 24);
static_assert(offsetof(NetInRecord, comment) == 45);
static_assert(offsetof(NetInRecord, reserved2) == 91);

static_assert(sizeof(ModbusSlaveSettings) == 24);
static_assert(offsetof(ModbusSlaveSettings, slaveAddress) == 0);
static_assert(offsetof(ModbusSlaveSettings, baudRate) == 4);
static_assert(offsetof(ModbusSlaveSettings, stopBitsParity) == 8);
static_assert(offsetof(ModbusSlaveSettings, masterCanRead) == 12);
static_assert(offsetof(ModbusSlaveSettings, masterCanWrite) == 16);
static_assert(offsetof(ModbusSlaveSettings, responseDelay) == 20);

}  // namespace kt7
