#pragma once
// The device emulator's model behind an in-memory serial link, for the conversations' tests.

#include <deque>

#include "device/SerialLink.h"
#include "devsim/DeviceModel.h"

namespace kt7::test {

// The emulated device behind an in-memory line; a read that finds too few bytes costs the whole
// time-out on a virtual clock, so the failure paths run in microseconds. Once the device hangs up
// (a pulled cable) the line behaves as a real port then does: writes and reads fail at once.
class EmulatedLink : public SerialLink {
  public:
    devsim::DeviceModel device;
    int64_t clockMs = 0;
    int timeouts = 0;
    int opens = 0;
    int closes = 0;
    int refusedWrites = 0;  // writes after the hang-up
    bool open = false;
    std::deque<uint8_t> pending;

    bool Open(const std::string&) override {
        ++opens;
        open = true;
        return true;
    }
    bool Configure(const DevicePort&) override { return true; }
    bool IsOpen() const override { return open; }
    void Purge(PurgeDirection direction) override {
        if (direction != PurgeDirection::Transmit) pending.clear();
    }
    bool SetDtr(bool) override { return false; }
    bool SetRts(bool) override { return false; }
    size_t Write(const uint8_t* data, size_t size) override {
        if (device.HungUp()) {
            ++refusedWrites;
            return 0;
        }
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
        if (n < size && !device.HungUp()) {
            clockMs += timeoutMs;
            ++timeouts;
        }
        return n;
    }
    void Close() override {
        if (open) ++closes;
        open = false;
    }
};

}  // namespace kt7::test
