/*
 * Checks the four-byte command frames, the keystream and checksum of 66-byte data blocks, the
 * serial port names, and FrameLink driving a scripted link. The pure functions are tested as round
 * trips: EncodeFrame output must decode with the same key, and a single flipped bit must be
 * refused. The FrameLink tests queue replies in ScriptedLink, one chunk per Read, and read back
 * what the link sent from its written bytes, four per frame. That fixes the order of frames and
 * block bytes on the wire.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "device/FrameProtocol.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

// One hand-worked frame: a command and two parameters scrambled with key, and the four bytes
// expected on the wire.
struct EncodeCase {
    uint8_t command, p1, p2, key;
    Frame wire;
};

// Wire bytes worked out by hand from the frame rules.
const EncodeCase kEncodeCases[] = {
    {9, 0xB7, 0x63, 0x00, {0x89, 0x63, 0x5E, 0x77}},  // ResetKey: command 9 always uses the fixed key
    {1, 0x81, 0x7E, 0x00, {0xF1, 0x01, 0x17, 0x00}},  // bytes 1 … 3 all had bit 7: 0xF0 + command
    {8, 0x02, 0x55, 0xD4, {0xC8, 0x56, 0x68, 0x0B}},  // connect with the fixed key
    {8, 0x01, 0x00, 0x5A, {0xB8, 0x5B, 0x33, 0x53}}, {3, 0xFF, 0xFF, 0x12, {0xD3, 0x6D, 0x04, 0x13}},
    {0, 0x00, 0x00, 0x00, {0xB0, 0x00, 0x69, 0x00}},
};

TEST(FrameProtocolTest, EncodesFramesAsSpecified) {
    for (const EncodeCase& c : kEncodeCases) {
        SCOPED_TRACE(testing::Message() << "command " << int(c.command) << " key " << int(c.key));
        EXPECT_EQ(EncodeFrame(c.command, c.p1, c.p2, c.key), c.wire);
        const std::optional<DecodedFrame> decoded = DecodeFrame(c.wire, c.key);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->command, c.command);
        EXPECT_EQ(decoded->p1, c.p1);
        EXPECT_EQ(decoded->p2, c.p2);
        // Only byte 0 carries bit 7 on the wire.
        EXPECT_TRUE(c.wire[0] & 0x80);
        for (int i = 1; i < 4; ++i) EXPECT_FALSE(c.wire[i] & 0x80);
    }
}

TEST(FrameProtocolTest, RoundTripsEveryParameterAndKeyAndRejectsFlippedBits) {
    // Ten commands, seven keys (0 to 222 in steps of 37) and 262 values of p. p1 is the low byte
    // and p2 the high one, so p = 502 gives 0xF6 and 0x01, and Value() rebuilds 502.
    for (int command = 0; command <= 9; ++command)
        for (int key = 0; key < 256; key += 37)
            for (int p = 0; p < 65536; p += 251) {
                const uint8_t p1 = p & 0xFF, p2 = p >> 8;
                const Frame wire = EncodeFrame(command, p1, p2, key);
                const auto decoded = DecodeFrame(wire, key);
                ASSERT_TRUE(decoded && decoded->command == command && decoded->Value() == p);
                // Any single flipped bit of bytes 1 … 3 (and of their moved top bits in byte 0) fails.
                for (int bit = 0; bit < 7; ++bit)
                    for (int i = 1; i < 4; ++i) {
                        Frame bad = wire;
                        bad[i] ^= 1 << bit;
                        ASSERT_FALSE(DecodeFrame(bad, key)) << command << " " << key << " " << p;
                    }
                // Only bits 4 to 6 of byte 0 are flipped here; bits 0 to 3 and bit 7 are left
                // alone.
                for (int bit = 4; bit < 7; ++bit) {
                    Frame bad = wire;
                    bad[0] ^= 1 << bit;
                    ASSERT_FALSE(DecodeFrame(bad, key));
                }
            }
}

TEST(FrameProtocolTest, WrongKeyIsRefusedExceptForCommandNine) {
    // A connect frame scrambled with 0x42 must not decode with the fixed key.
    const Frame connect = EncodeFrame(kDeviceCommand, kSubConnect, kConnectArgument, 0x42);
    EXPECT_FALSE(DecodeFrame(connect, kFixedKey));
    const Frame key = EncodeFrame(kKeyCommand, 0x12, 0x34, 0x42);
    EXPECT_TRUE(DecodeFrame(key, 0x99));  // scrambled with the fixed key whatever the link key
}

TEST(FrameProtocolTest, KeystreamLeavesTheKeyWhereItStartedAfterABlock) {
    // key → −(key + S) is its own inverse, so the 66 steps of a block end on the starting key.
    for (int start = 0; start < 256; ++start) {
        uint8_t key = static_cast<uint8_t>(start);
        // Zero bytes make the scrambled block equal to the keystream itself, so the test can read
        // successive keys, which alternate between start and its successor.
        std::array<uint8_t, kBlockBytes> bytes{};
        ApplyKeystream(bytes, key);
        EXPECT_EQ(key, start);
        EXPECT_EQ(bytes[0], start);
        EXPECT_EQ(bytes[1], NextKeystreamKey(static_cast<uint8_t>(start)));
        EXPECT_EQ(bytes[2], start);
    }
    // 0xD4 + 0xC9 = 0x19D, which is 0x9D mod 256, and 256 − 0x9D = 0x63. For 0x37 the sum is
    // exactly 256, which wraps to 0.
    EXPECT_EQ(NextKeystreamKey(0xD4), 0x63);  // 256 − ((0xD4 + 0xC9) mod 256)
    EXPECT_EQ(NextKeystreamKey(0x37), 0x00);
}

TEST(FrameProtocolTest, BlockChecksumIsTheByteSum) {
    BlockWords words;
    words.fill(0x0102);
    // The block holds the 32 words low byte first, then a 16-bit sum of the 64 data bytes, also
    // low byte first: 32 × (0x02 + 0x01) = 96.
    Block block = PackBlock(words);
    EXPECT_EQ(block[0], 0x02);
    EXPECT_EQ(block[1], 0x01);
    EXPECT_EQ(block[64], 96);
    EXPECT_EQ(block[65], 0);
    words.fill(0xFFFF);
    block = PackBlock(words);
    // All 0xFFFF words sum to 16320, which needs both checksum bytes.
    EXPECT_EQ(block[64] | block[65] << 8, 64 * 255);
    BlockWords back{};
    EXPECT_TRUE(UnpackBlock(block, back));
    EXPECT_EQ(back, words);
    // One flipped data bit changes the sum, so UnpackBlock refuses the block.
    block[7] ^= 0x10;
    EXPECT_FALSE(UnpackBlock(block, back));
}

TEST(FrameProtocolTest, PortNamesOfTheComSetting) {
    struct Case {
        int32_t port;
        const char* windows;
        const char* unix;
    } const cases[] = {
        {1, "COM1", "/dev/ttyS0"},
        {2, "COM2", "/dev/ttyS1"},
        {3, "COM3", "/dev/ttyS2"},
        {4, "COM4", "/dev/ttyS3"},
        {20, "\\\\.\\COM20", "/dev/ttyUSB0"},
        {21, "\\\\.\\COM21", "/dev/ttyUSB1"},
        // Numbers the menu does not offer (a file may hold any) name the first port.
        {7, "COM1", "/dev/ttyS0"},
        {0, "COM1", "/dev/ttyS0"},
        {-5, "COM1", "/dev/ttyS0"},
        {5, "COM1", "/dev/ttyS0"},
        {19, "COM1", "/dev/ttyS0"},
        {22, "COM1", "/dev/ttyS0"},
        {INT32_MAX, "COM1", "/dev/ttyS0"},
        {INT32_MIN, "COM1", "/dev/ttyS0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortNameForComSetting(c.port, PortNaming::Windows), c.windows) << c.port;
        EXPECT_EQ(PortNameForComSetting(c.port, PortNaming::Unix), c.unix) << c.port;
    }
}

// A link whose replies are scripted: each Read takes the next scripted chunk (empty = time-out).
class ScriptedLink : public SerialLink {
  public:
    // Every byte accepted by Write, in order, so WrittenFrame can slice out the frames the link
    // sent.
    std::vector<uint8_t> written;
    std::deque<std::vector<uint8_t>> replies;
    int purges = 0;
    // The limit counts against the total written so far, not per call: once written reaches it,
    // every later Write returns 0.
    size_t writeLimit = SIZE_MAX;  // a short write after this many bytes
    bool open = true;

    bool Open(const std::string&) override { return open; }
    bool Configure(const DevicePort&) override { return true; }
    bool IsOpen() const override { return open; }
    void Purge(PurgeDirection) override { ++purges; }
    bool SetDtr(bool) override { return false; }
    bool SetRts(bool) override { return false; }
    size_t Write(const uint8_t* data, size_t size) override {
        // The comparison keeps the unsigned subtraction from wrapping when written is already at
        // or past writeLimit.
        const size_t n = std::min(size, writeLimit > written.size() ? writeLimit - written.size() : 0);
        written.insert(written.end(), data, data + n);
        return n;
    }
    // Each call consumes one whole chunk, whatever its length. Bytes past size are dropped, and an
    // empty queue reads as a time-out of zero bytes.
    size_t Read(uint8_t* data, size_t size, int) override {
        if (replies.empty()) return 0;
        std::vector<uint8_t> chunk = replies.front();
        replies.pop_front();
        const size_t n = std::min(size, chunk.size());
        std::copy_n(chunk.begin(), n, data);
        return n;
    }
    void Close() override { open = false; }

    void Reply(const Frame& frame) { replies.emplace_back(frame.begin(), frame.end()); }
    // index is a byte offset into written, so frames sent one after another sit at 0, 4 and 8.
    Frame WrittenFrame(size_t index) const {
        Frame frame{};
        std::copy_n(written.begin() + static_cast<long>(index), 4, frame.begin());
        return frame;
    }
};

// Each failed Exchange adds exactly one to ExchangeFailures. A short write fails even though a
// valid reply is queued.
TEST(FrameLinkTest, ExchangeFailuresCountEveryKindOfFailure) {
    struct Case {
        const char* name;
        std::vector<uint8_t> reply;
        size_t writeLimit;
        bool ok;
    };
    const Frame good = EncodeFrame(8, 0x04, 0x02, kFixedKey);
    Frame badCheck = good;
    badCheck[3] ^= 0x01;
    const Case cases[] = {
        {"valid reply", {good.begin(), good.end()}, SIZE_MAX, true},
        {"no reply", {}, SIZE_MAX, false},
        {"short reply", {good.begin(), good.begin() + 3}, SIZE_MAX, false},
        {"bad check byte", {badCheck.begin(), badCheck.end()}, SIZE_MAX, false},
        {"short write", {good.begin(), good.end()}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedLink port;
        port.writeLimit = c.writeLimit;
        port.replies.push_back(c.reply);
        FrameLink link(port);
        link.BeginConversation(1);
        uint16_t value = 0;
        EXPECT_EQ(link.Exchange(8, 0, 0, &value), c.ok);
        EXPECT_EQ(link.ExchangeFailures(), c.ok ? 0 : 1);
        if (c.ok) {
            // Parameters 0x04 and 0x02 read back as 0x0204, p1 low and p2 high.
            EXPECT_EQ(value, 0x0204);
        }
        EXPECT_EQ(port.purges, 1);  // the receive side is purged before the frame goes out
    }
}

TEST(FrameLinkTest, KeysAreSentWithTheFixedKeyAndTakenByBothSides) {
    ScriptedLink port;
    FrameLink link(port);
    link.BeginConversation(1234);
    // The key reply is scrambled with key 0, which works because command 9 frames decode under any
    // key.
    port.Reply(EncodeFrame(9, 0, 0, 0));
    ASSERT_TRUE(link.SetKey());
    const auto sent = DecodeFrame(port.WrittenFrame(0), 0x00);  // decodable without knowing the key
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->command, kKeyCommand);
    // The new link key is the XOR of the two parameters the key frame carried.
    EXPECT_EQ(link.LinkKey(), sent->p1 ^ sent->p2);

    // The next command uses the new key.
    port.Reply(EncodeFrame(8, 0, 0, link.LinkKey()));
    ASSERT_TRUE(link.Exchange(8, 1, 0));
    EXPECT_EQ(DecodeFrame(port.WrittenFrame(4), link.LinkKey())->p1, 1);

    port.Reply(EncodeFrame(9, 0, 0, 0));
    ASSERT_TRUE(link.ResetKey());
    EXPECT_EQ(link.LinkKey(), kFixedKey);
    // The reset frame is the same four bytes as the first hand-worked case.
    EXPECT_EQ(port.WrittenFrame(8), (Frame{0x89, 0x63, 0x5E, 0x77}));
    EXPECT_EQ(link.ExchangeFailures(), 0);
}

TEST(FrameLinkTest, BlocksTravelWithTheKeystream) {
    ScriptedLink port;
    FrameLink link(port);
    link.BeginConversation(1);
    BlockWords words;
    for (int i = 0; i < kBlockWords; ++i) words[i] = static_cast<uint16_t>(0x1111 * i + 7);

    // Write: frame, 66 scrambled bytes, then a reply decoded with the key after the block.
    port.Reply(EncodeFrame(8, 10, 0, kFixedKey));
    // The written block unscrambles from kFixedKey. The 66 keystream steps bring the key back
    // there, so the reply frame uses it too.
    ASSERT_TRUE(link.WriteBlock(kDeviceCommand, kSubWriteBlock, 0, words));
    ASSERT_EQ(port.written.size(), 4u + kBlockBytes);
    Block sent;
    std::copy_n(port.written.begin() + 4, kBlockBytes, sent.begin());
    uint8_t key = kFixedKey;
    ApplyKeystream(sent, key);
    EXPECT_EQ(sent, PackBlock(words));

    // Read: a good block, then one with a bad checksum.
    Block reply = PackBlock(words);
    key = link.LinkKey();
    ApplyKeystream(reply, key);
    port.replies.emplace_back(reply.begin(), reply.end());
    BlockWords back{};
    ASSERT_TRUE(link.ReadBlock(kDeviceCommand, kSubReadBlock, 0, back));
    EXPECT_EQ(back, words);
    reply[20] ^= 0x04;
    port.replies.emplace_back(reply.begin(), reply.end());
    EXPECT_FALSE(link.ReadBlock(kDeviceCommand, kSubReadBlock, 0, back));
    // A 65-byte reply is one byte short of a block.
    port.replies.push_back({reply.begin(), reply.begin() + 65});
    EXPECT_FALSE(link.ReadBlock(kDeviceCommand, kSubReadBlock, 0, back));
    // Only the two failed reads count; the write and the good read add nothing.
    EXPECT_EQ(link.ExchangeFailures(), 2);
}

// OpenPort reports a port that will not open with one error dialog.
TEST(FrameLinkTest, OpenPortFailureShowsMessage33) {
    ScriptedLink port;
    port.open = false;
    test::RecordingDialogs dialogs;
    EXPECT_FALSE(OpenPort(port, "COM1", dialogs));
    EXPECT_EQ(dialogs.Messages(), test::MessageIds{MessageId::CanNotOpenComPort});
    EXPECT_EQ(dialogs.shown[0].kind, MessageKind::Error);
}

}  // namespace
}  // namespace kt7
