#pragma once
// The device port on QSerialPort: the core's SerialLink for the editor and the command line.

#include <memory>
#include <string>

#include "device/SerialLink.h"

class QSerialPort;

namespace kt7 {

class QtSerialLink : public SerialLink {
  public:
    QtSerialLink();
    ~QtSerialLink() override;

    bool Open(const std::string& name) override;
    bool Configure(const DevicePort& settings) override;
    bool IsOpen() const override;
    void Purge(PurgeDirection direction) override;
    bool SetDtr(bool on) override;
    bool SetRts(bool on) override;
    size_t Write(const uint8_t* data, size_t size) override;
    size_t Read(uint8_t* data, size_t size, int timeoutMs) override;
    void Close() override;

  private:
    std::unique_ptr<QSerialPort> port_;
    int writeTimeoutMs_ = kDevicePort.writeTotalTimeoutMs;
};

// The device to open for a project COM setting: the KT7_PORT environment variable when it names a
// device, else the platform's name of that COM number.
std::string DevicePortName(int32_t comPort);

}  // namespace kt7
