// The emulator must refuse what a device refuses, or the end-to-end tests prove nothing.

#include <gtest/gtest.h>

#include "devsim/DeviceModel.h"

namespace kt7 {
namespace {

// Hands a whole encoded frame to the emulator at one time stamp and returns whatever reply bytes
// it produces at once.
std::vector<uint8_t> Send(devsim::DeviceModel& device, const Frame& frame, int64_t atMs = 1) {
    return device.Receive(frame.data(), frame.size(), atMs);
}

// A fresh DeviceModel per case keeps one case's state out of the next. An answered case must give
// exactly one four-byte reply that decodes under kFixedKey; a refused one gives no bytes.
TEST(DevSimModelTest, AnswersOnlyValidFramesInItsKey) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool answered;
    };
    const Frame connect = EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, kFixedKey);
    Frame badCheck = connect;
    // Flipping one bit of the last of the four bytes makes the frame's check fail.
    badCheck[3] ^= 0x02;
    const Frame otherKey = EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, 0x21);
    const Frame badArgument = EncodeFrame(kDeviceCommand, kSubConnect, 0x54, kFixedKey);
    const Frame unknownSub = EncodeFrame(kDeviceCommand, 21, 0, kFixedKey);
    // Address arguments go low byte first: 0x60 + 0x1D × 256 = 7520.
    const Frame badAddress = EncodeFrame(kSetProgramReadAddress, 0x60, 0x1D, kFixedKey);       // 7520
    const Frame lastAddress = EncodeFrame(kSetProgramReadAddress, 0x5F, 0x1D, kFixedKey);      // 7519
    const Frame badParameter = EncodeFrame(kSetParameterWriteAddress, 0x00, 0x02, kFixedKey);  // 512
    const Frame blockPastEnd = EncodeFrame(kDeviceCommand, kSubReadBlock, 0, kFixedKey);       // after 7519
    const Case cases[] = {
        {"valid", {connect.begin(), connect.end()}, true},
        {"noise, then a frame", {0x00, 0x12, 0x7F, connect[0], connect[1], connect[2], connect[3]}, true},
        {"frame restarted by a new byte 0",
         {connect[0], connect[1], connect[0], connect[1], connect[2], connect[3]},
         true},
        {"bad check byte", {badCheck.begin(), badCheck.end()}, false},
        {"another key", {otherKey.begin(), otherKey.end()}, false},
        {"connect without 0x55", {badArgument.begin(), badArgument.end()}, false},
        {"unknown sub-command", {unknownSub.begin(), unknownSub.end()}, false},
        {"program address 7520", {badAddress.begin(), badAddress.end()}, false},
        {"parameter address 512", {badParameter.begin(), badParameter.end()}, false},
        {"half a frame", {connect[0], connect[1], connect[2]}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        devsim::DeviceModel device;
        const std::vector<uint8_t> reply = device.Receive(c.bytes.data(), c.bytes.size(), 1);
        EXPECT_EQ(reply.size(), c.answered ? 4u : 0u);
        if (c.answered) {
            Frame frame;
            std::copy_n(reply.begin(), 4, frame.begin());
            EXPECT_TRUE(DecodeFrame(frame, kFixedKey));
        }
    }
    devsim::DeviceModel device;
    // Both frames go to one device, so the block read starts from the read address 7519 that the
    // first frame set.
    EXPECT_EQ(Send(device, lastAddress).size(), 4u);
    EXPECT_TRUE(Send(device, blockPastEnd).empty());  // a block must fit in the memory
}

// hangUpAfter = 1 lets the device take one frame before the line drops, and lateReplies holds back
// that frame's reply. connects stays at 1 because nothing after the hang-up is processed, even
// much later.
TEST(DevSimModelTest, APulledCableTakesNothingMore) {
    const Frame connect = EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, kFixedKey);
    devsim::DeviceModel device;
    device.faults.hangUpAfter = 1;
    device.faults.lateReplies = {1};
    EXPECT_TRUE(Send(device, connect, 1).empty());  // its reply is still on the way
    EXPECT_FALSE(device.HungUp());
    EXPECT_TRUE(Send(device, connect, 2).empty());
    EXPECT_TRUE(device.HungUp());
    EXPECT_TRUE(device.TakeDue(100000).empty());  // what was on the way is lost with the line
    EXPECT_TRUE(Send(device, connect, 100001).empty());
    EXPECT_EQ(device.stats.connects, 1u);
}

// After the key command the device speaks only its new key 0xFF: the fixed-key connect is ignored
// and the 0xFF one is answered.
TEST(DevSimModelTest, KeysBlocksAndFlashWrites) {
    devsim::DeviceModel device;
    ASSERT_EQ(Send(device, EncodeFrame(kKeyCommand, 0x0F, 0xF0, 0)).size(), 4u);
    EXPECT_EQ(device.Key(), 0xFF);
    EXPECT_TRUE(Send(device, EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, kFixedKey)).empty());
    ASSERT_EQ(Send(device, EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, 0xFF)).size(), 4u);

    // A written block with a wrong checksum is dropped without a reply.
    ASSERT_TRUE(Send(device, EncodeFrame(kDeviceCommand, kSubWriteBlock, 0, 0xFF)).empty());
    BlockWords words;
    words.fill(0x0F0F);
    Block block = PackBlock(words);
    // One flipped bit in byte 64 breaks the checksum. The block is keyed in 0xFF like a real
    // transfer and follows the write-block command, which itself got no reply.
    block[64] ^= 1;
    uint8_t key = 0xFF;
    ApplyKeystream(block, key);
    EXPECT_TRUE(device.Receive(block.data(), block.size(), 2).empty());
    EXPECT_EQ(device.stats.blocksRejected, 1u);

    // Program memory only clears bits: writing over data without an erase leaves the AND.
    device.program[0] = 0x00FF;
    // The two arguments form 0x0F0F; ANDed with the stored 0x00FF, that leaves 0x000F.
    ASSERT_EQ(Send(device, EncodeFrame(kWriteProgramWord, 0x0F, 0x0F, 0xFF)).size(), 4u);
    EXPECT_EQ(device.program[0], 0x000F);

    // After a quiet line the key falls back to the fixed key; a half frame is forgotten.
    const Frame connect = EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, kFixedKey);
    // Two bytes of a connect start a frame at 10 ms. Idling one ms past keyIdleMs must both
    // restore kFixedKey and drop those bytes, or the full connect below would not be answered.
    device.Receive(connect.data(), 2, 10);
    device.Idle(10 + device.keyIdleMs + 1);
    EXPECT_EQ(device.Key(), kFixedKey);
    EXPECT_EQ(device.Receive(connect.data(), connect.size(), 10 + device.keyIdleMs + 2).size(), 4u);
}

}  // namespace
}  // namespace kt7
