// The frame layer on any bytes from the line: reply frames under any key, blocks with their
// keystream and checksum, and the emulated device's own reader on the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "device/FrameProtocol.h"
#include "devsim/DeviceModel.h"

using namespace kt7;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t key = data[0];
    for (size_t at = 1; at + kFrameBytes <= size; at += kFrameBytes) {
        Frame wire;
        std::copy(data + at, data + at + kFrameBytes, wire.begin());
        if (const auto frame = DecodeFrame(wire, key)) {
            // Its fields survive being sent again.
            const auto again = DecodeFrame(EncodeFrame(frame->command, frame->p1, frame->p2, key), key);
            if (!again || again->command != frame->command || again->Value() != frame->Value()) abort();
        }
    }
    for (size_t at = 1; at + kBlockBytes <= size; at += kBlockBytes) {
        Block block;
        std::copy(data + at, data + at + kBlockBytes, block.begin());
        uint8_t running = key;
        ApplyKeystream(block, running);
        BlockWords words;
        if (UnpackBlock(block, words) && PackBlock(words) != block) abort();
    }
    auto device = std::make_unique<devsim::DeviceModel>();
    device->SetKey(key);
    device->Receive(data + 1, size - 1, 0);
    return 0;
}
