#pragma once
// The device emulator's model behind an in-memory serial link, for the conversations' tests.

#include <deque>

#include "device/SerialLink.h"
#include "devsim/DeviceModel.h"

namespace kt7::test {

// The emulated device behind an in-memory line; a read that finds too few bytes costs the whole
// time-out on a virtual clock, so the failure paths run in microseconds.
class EmulatedLink : public SerialLink {
  public:
    devsim::DeviceModel device;
    int64_t clockMs = 0;
    int timeouts = 0;
    int closes = 0;
    std::deque<uint8_t> pending;

    bool Open(const std::string&) override { return true; }
    bool Configure(const DevicePort&) override { return true; }
    bool IsOpen() const override { return true; }
    void Purge(PurgeDirection direction) override {
        if (direction != PurgeDirection::Transmit) pending.clear();
    }
    bool SetDtr(bool) override { return false; }
    bool SetRts(bool) override { return false; }
    size_t Write(const uint8_t* data, size_t size) override {
        clockMs += 1;
        const std::vector<uint8_t> out = device.Receive(data, size, clockMs);
        pending.insert(pending.end(), out.begin(), out.end());
        // A late reply comes in behind the answer to this frame.
        const std::vector<uint8_t> late = device.TakeDue(clockMs);
        pending.insert(pending.end(), late.begin(), late.end());
        return size;
    }
    size_t Read(uint8_t* data, size_t size, int timeoutMs) override {
        size_t n = 0;
        while (n < size && !pending.empty()) {
            data[n++] = pending.front();
            pending.pop_front();
        }
        if (n < size) {
            clockMs += timeoutMs;
            ++timeouts;
        }
        return n;
    }
    void Close() override { ++closes; }
};

}  // namespace kt7::test
