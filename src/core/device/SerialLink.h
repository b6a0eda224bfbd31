#pragma once
// The serial port as the device conversations see it. The core never touches a platform port: the
// editor and the command line hand in an adapter (QSerialPort), tests hand in a scripted link.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kt7 {

enum class Parity { None, Even, Odd };
enum class PurgeDirection { Receive, Transmit, Both };

// Everything the device port needs, as data; the adapter applies it on open.
struct DevicePort {
    int32_t baudRate = 56000;
    int dataBits = 8;
    Parity parity = Parity::None;
    int stopBits = 1;
    bool hardwareFlowControl = false;
    bool softwareFlowControl = false;
    bool dtr = false;  // cleared after open
    bool rts = false;  // cleared after open
    int receiveBufferBytes = 512;
    int transmitBufferBytes = 512;
    int readTotalTimeoutMs = 1000;   // for a whole reply, no per-byte interval
    int writeTotalTimeoutMs = 1000;  // for a whole frame or block
};

inline constexpr DevicePort kDevicePort{};

class SerialLink {
  public:
    virtual ~SerialLink() = default;

    // Opens the named device for exclusive read and write; false when it does not exist or is busy.
    virtual bool Open(const std::string& name) = 0;
    // Applies line settings, buffers and time-outs; the settings found on open are kept so that
    // Close can put them back.
    virtual bool Configure(const DevicePort& settings) = 0;
    virtual bool IsOpen() const = 0;
    // Drops whatever is queued in the given direction.
    virtual void Purge(PurgeDirection direction) = 0;
    // Modem control lines; a link that has none (a pseudo-terminal) returns false, which is harmless.
    virtual bool SetDtr(bool on) = 0;
    virtual bool SetRts(bool on) = 0;
    // Writes `size` bytes within the write time-out; returns how many were written.
    virtual size_t Write(const uint8_t* data, size_t size) = 0;
    // Waits at most `timeoutMs` in total for `size` bytes; returns how many arrived.
    virtual size_t Read(uint8_t* data, size_t size, int timeoutMs) = 0;
    // Restores the saved settings and closes; harmless when not open.
    virtual void Close() = 0;
};

}  // namespace kt7
