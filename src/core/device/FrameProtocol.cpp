/*
 * Carries the device conversation as 4-byte command frames and as data blocks of 64 bytes plus a
 * 16-bit sum. A frame is checksummed, whitened with the link key (or a fixed key for some byte-0
 * values) and folded so only byte 0 carries bit 7. Blocks are whitened with a key that advances
 * per byte. FrameLink keeps that key, a failure count and traffic counters for one conversation.
 * BeginConversation must therefore come first, and every block moves the shared key on for the
 * frames after it.
 */
#include "device/FrameProtocol.h"

#include <chrono>

namespace kt7 {

namespace {

uint8_t FrameKey(uint8_t byte0, uint8_t linkKey) {
    // Byte 0 with bits 0 and 3 both set selects the fixed key. Decoding can test the same bits
    // because the fold only moves bits into positions 6 … 4.
    return (byte0 & 0x09) == 0x09 ? kFixedKey : linkKey;
}

}  // namespace

Frame EncodeFrame(uint8_t command, uint8_t p1, uint8_t p2, uint8_t linkKey) {
    Frame frame;
    frame[0] = static_cast<uint8_t>(0x80 | (command & 0x0F));
    frame[1] = p1;
    frame[2] = p2;
    // The checksum is taken before whitening: command 3 with p1 0x10 and p2 0x20 gives byte 0 =
    // 0x83 and byte 3 = 0xB3.
    frame[3] = static_cast<uint8_t>(frame[0] + p1 + p2);
    const uint8_t key = FrameKey(frame[0], linkKey);
    frame[1] ^= key;
    frame[2] ^= key ^ kByte2Mask;
    frame[3] ^= key;
    // Only byte 0 may carry bit 7 on the wire: the top bits of bytes 1 … 3 move to bits 6 … 4.
    for (int i = 1; i <= 3; ++i) {
        if (frame[i] & 0x80) {
            // Byte 1's top bit goes to 0x40 of byte 0, byte 2's to 0x20 and byte 3's to 0x10.
            frame[0] |= static_cast<uint8_t>(0x80 >> i);
            frame[i] &= 0x7F;
        }
    }
    return frame;
}

std::optional<DecodedFrame> DecodeFrame(const Frame& wire, uint8_t linkKey) {
    Frame frame = wire;
    for (int i = 1; i <= 3; ++i)
        if (frame[0] & (0x80 >> i)) frame[i] |= 0x80;
    // Clearing bits 6 … 4 restores the byte 0 the sender used for choosing its key.
    frame[0] &= 0x8F;
    const uint8_t key = FrameKey(frame[0], linkKey);
    frame[1] ^= key;
    frame[2] ^= key ^ kByte2Mask;
    frame[3] ^= key;
    if (static_cast<uint8_t>(frame[0] + frame[1] + frame[2]) != frame[3]) return std::nullopt;
    return DecodedFrame{static_cast<uint8_t>(frame[0] & 0x0F), frame[1], frame[2]};
}

void ApplyKeystream(std::span<uint8_t> bytes, uint8_t& key) {
    for (uint8_t& byte : bytes) {
        byte ^= key;
        // The key is passed by reference so the next block continues the stream where this one
        // stopped.
        key = NextKeystreamKey(key);
    }
}

Block PackBlock(const BlockWords& words) {
    Block block{};
    uint16_t sum = 0;
    for (int i = 0; i < kBlockWords; ++i) {
        block[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        block[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
        sum = static_cast<uint16_t>(sum + block[2 * i] + block[2 * i + 1]);
    }
    block[64] = static_cast<uint8_t>(sum & 0xFF);
    block[65] = static_cast<uint8_t>(sum >> 8);
    return block;
}

bool UnpackBlock(const Block& block, BlockWords& words) {
    uint16_t sum = 0;
    // The sum covers the 64 data bytes modulo 65536 and is stored low byte first in bytes 64 and
    // 65.
    for (int i = 0; i < 64; ++i) sum = static_cast<uint16_t>(sum + block[i]);
    if (sum != static_cast<uint16_t>(block[64] | (block[65] << 8))) return false;
    for (int i = 0; i < kBlockWords; ++i)
        words[i] = static_cast<uint16_t>(block[2 * i] | (block[2 * i + 1] << 8));
    return true;
}

void FrameLink::BeginConversation() {
    BeginConversation(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void FrameLink::BeginConversation(uint32_t seed) {
    // A zero seed is replaced by 1.
    random_.seed(seed == 0 ? 1 : seed);
    exchangeFailures_ = 0;
    linkKey_ = kFixedKey;
    traffic_ = {};
}

bool FrameLink::Fail() {
    // Each failed exchange or block transfer adds one; the conversation compares this count with
    // its give-up thresholds.
    ++exchangeFailures_;
    return false;
}

bool FrameLink::SendFrame(uint8_t command, uint8_t p1, uint8_t p2) {
    const Frame frame = EncodeFrame(command, p1, p2, linkKey_);
    // Whatever arrived outside an exchange is stale.
    port_.Purge(PurgeDirection::Receive);
    const size_t written = port_.Write(frame.data(), frame.size());
    // Bytes are counted even for a short write, but only a full frame counts as sent.
    traffic_.bytesSent += written;
    if (written != frame.size()) return false;
    ++traffic_.framesSent;
    return true;
}

bool FrameLink::ReceiveReply(uint16_t* value) {
    Frame reply{};
    const size_t got = port_.Read(reply.data(), reply.size(), kDevicePort.readTotalTimeoutMs);
    traffic_.bytesReceived += got;
    if (got != reply.size()) return false;
    ++traffic_.framesReceived;
    const std::optional<DecodedFrame> decoded = DecodeFrame(reply, linkKey_);
    if (!decoded) return false;
    if (value != nullptr) *value = decoded->Value();
    return true;
}

bool FrameLink::Exchange(uint8_t command, uint8_t p1, uint8_t p2, uint16_t* value) {
    if (!SendFrame(command, p1, p2) || !ReceiveReply(value)) return Fail();
    return true;
}

bool FrameLink::ReadBlock(uint8_t command, uint8_t p1, uint8_t p2, BlockWords& words) {
    if (!SendFrame(command, p1, p2)) return Fail();
    Block block{};
    const size_t got = port_.Read(block.data(), block.size(), kDevicePort.readTotalTimeoutMs);
    traffic_.bytesReceived += got;
    if (got != block.size()) return Fail();
    ++traffic_.blocksReceived;
    // The keystream is undone before the checksum test. A short read returns before the key
    // advances.
    ApplyKeystream(block, linkKey_);
    BlockWords decoded{};
    if (!UnpackBlock(block, decoded)) return Fail();
    words = decoded;
    return true;
}

bool FrameLink::WriteBlock(uint8_t command, uint8_t p1, uint8_t p2, const BlockWords& words) {
    if (!SendFrame(command, p1, p2)) return Fail();
    Block block = PackBlock(words);
    ApplyKeystream(block, linkKey_);
    const size_t written = port_.Write(block.data(), block.size());
    traffic_.bytesSent += written;
    if (written != block.size()) return Fail();
    ++traffic_.blocksSent;
    if (!ReceiveReply(nullptr)) return Fail();
    return true;
}

bool FrameLink::SetKey() {
    const uint8_t p1 = static_cast<uint8_t>(random_() >> 7);
    const uint8_t p2 = static_cast<uint8_t>(random_() >> 7);
    // The new key, p1 ^ p2, is set before the exchange, so the reply to the key command is already
    // decoded with it.
    linkKey_ = p1 ^ p2;
    return Exchange(kKeyCommand, p1, p2);
}

bool FrameLink::ResetKey() {
    linkKey_ = kFixedKey;
    // p2 is chosen so that p1 ^ p2 equals the fixed key, the same rule SetKey uses for its random
    // key.
    return Exchange(kKeyCommand, kResetKeyP1, kResetKeyP1 ^ kFixedKey);
}

void FrameLink::FlushDeviceReceiver() {
    port_.Purge(PurgeDirection::Receive);
    const std::array<uint8_t, kBlockBytes> zeros{};
    // The zeros count as bytes sent but not as a block, and a short write goes unreported.
    traffic_.bytesSent += port_.Write(zeros.data(), zeros.size());
}

bool OpenPort(SerialLink& port, const std::string& name, UserDialogs& dialogs) {
    // A port that opened but could not be configured is closed again before the error dialog.
    if (!port.Open(name) || !port.Configure(kDevicePort)) {
        port.Close();
        dialogs.Show(MessageText::Of(MessageId::CanNotOpenComPort), MessageKind::Error, kButtonOk,
                     kDefaultFirst);
        return false;
    }
    port.Purge(PurgeDirection::Both);
    // A pseudo-terminal or a bare USB adapter has no modem lines; that does not matter here.
    port.SetDtr(kDevicePort.dtr);
    port.SetRts(kDevicePort.rts);
    return true;
}

void ClosePort(SerialLink& port) {
    port.Close();
}

std::string PortNameForComSetting(int32_t comPort, PortNaming naming) {
    if (naming == PortNaming::Windows) {
        switch (comPort) {
            case 2:
                return "COM2";
            case 3:
                return "COM3";
            case 4:
                return "COM4";
            case 20:
                return "\\\\.\\COM20";
            case 21:
                return "\\\\.\\COM21";
            // Any setting other than 2, 3, 4, 20 or 21 gives the first port.
            default:
                return "COM1";
        }
    }
    switch (comPort) {
        case 2:
            return "/dev/ttyS1";
        case 3:
            return "/dev/ttyS2";
        case 4:
            return "/dev/ttyS3";
        case 20:
            return "/dev/ttyUSB0";
        case 21:
            return "/dev/ttyUSB1";
        default:
            return "/dev/ttyS0";
    }
}

}  // namespace kt7
