#pragma once
// The frame layer of the device link: 4-byte command and reply frames, 66-byte blocks, the
// scrambling of both, and the four exchanges every conversation is built from. A failed exchange
// never throws or retries: it counts one failure, and the conversation decides from the count.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "device/SerialLink.h"
#include "lang/Messages.h"

namespace kt7 {

constexpr uint8_t kFixedKey = 0xD4;       // key of every command-9 frame and of a fresh conversation
constexpr uint8_t kByte2Mask = 0xE9;      // extra mask of frame byte 2
constexpr uint8_t kKeystreamStep = 0xC9;  // block keystream step
constexpr uint8_t kResetKeyP1 = 0xB7;     // ResetKey sends 0xB7, 0xB7 ^ kFixedKey
constexpr int kFrameBytes = 4;
constexpr int kBlockWords = 32;
constexpr int kBlockBytes = 66;  // 32 words low byte first, then the 16-bit byte sum

// Command codes (low nibble of frame byte 0).
enum DeviceCommandCode : uint8_t {
    kSetProgramReadAddress = 0,
    kSetProgramWriteAddress = 1,
    kReadProgramWord = 2,
    kWriteProgramWord = 3,
    kSetParameterReadAddress = 4,
    kSetParameterWriteAddress = 5,
    kReadParameterWord = 6,
    kWriteParameterWord = 7,
    kDeviceCommand = 8,
    kKeyCommand = 9,
};

// Sub-commands of kDeviceCommand (P1).
enum DeviceSubCommand : uint8_t {
    kSubFirmwareVersion = 0,
    kSubDeviceType = 1,
    kSubConnect = 2,  // P2 = kConnectArgument
    kSubControl = 3,  // P2: 0 enter calibration, 1/2/4 save, 2 relays off, 3 relays on, 5 erase
    kSubRawReading = 4,
    kSubScaledReading = 5,
    kSubTrimUp = 6,
    kSubTrimDown = 7,
    kSubReset = 8,
    kSubReadBlock = 9,    // P2 = 0 program, 1 parameters
    kSubWriteBlock = 10,  // program memory only
    kSubClockYear = 11,
    kSubClockMonth = 12,
    kSubClockDay = 13,
    kSubClockHour = 14,
    kSubClockMinute = 15,
    kSubClockSecond = 16,
    kSubClockFinish = 17,
    kSubClockOut = 18,
    kSubReadTrim = 19,
    kSubWriteTrim = 20,
};

constexpr uint8_t kConnectArgument = 0x55;
constexpr uint8_t kControlEnterCalibration = 0;
constexpr uint8_t kControlSave1 = 1;
constexpr uint8_t kControlRelaysOff = 2;  // also the second save step
constexpr uint8_t kControlRelaysOn = 3;
constexpr uint8_t kControlSave3 = 4;
constexpr uint8_t kControlErase = 5;

using Frame = std::array<uint8_t, kFrameBytes>;
using Block = std::array<uint8_t, kBlockBytes>;
using BlockWords = std::array<uint16_t, kBlockWords>;

struct DecodedFrame {
    uint8_t command = 0;  // low nibble of byte 0
    uint8_t p1 = 0;
    uint8_t p2 = 0;
    uint16_t Value() const { return static_cast<uint16_t>(p1 | (p2 << 8)); }
};

// The wire bytes of a frame. Command 9 is always scrambled with kFixedKey, others with `linkKey`.
// The same coding serves both directions.
Frame EncodeFrame(uint8_t command, uint8_t p1, uint8_t p2, uint8_t linkKey);
// Undoes EncodeFrame; empty when the check byte does not match.
std::optional<DecodedFrame> DecodeFrame(const Frame& wire, uint8_t linkKey);

// One step of the block keystream: the two's complement of key + step.
constexpr uint8_t NextKeystreamKey(uint8_t key) {
    return static_cast<uint8_t>(256 - ((key + kKeystreamStep) & 0xFF));
}
// XORs every byte with the running key and advances the key once per byte (both directions).
void ApplyKeystream(std::span<uint8_t> bytes, uint8_t& key);

// An unscrambled block of 32 words with its checksum, and the reverse (false on a bad checksum).
Block PackBlock(const BlockWords& words);
bool UnpackBlock(const Block& block, BlockWords& words);

// What went over the wire in one conversation (for progress figures and measurements).
struct LinkTraffic {
    uint64_t framesSent = 0;
    uint64_t framesReceived = 0;
    uint64_t blocksSent = 0;
    uint64_t blocksReceived = 0;
    uint64_t bytesSent = 0;
    uint64_t bytesReceived = 0;
};

// The frame layer over one serial link: link key, failure count, random keys.
class FrameLink {
  public:
    explicit FrameLink(SerialLink& port) : port_(port) {}

    // Start of every conversation: random generator seeded from the clock, no failures, fixed key.
    void BeginConversation();
    // The same with a fixed seed (tests).
    void BeginConversation(uint32_t seed);

    // Command frame out, reply frame back; `value` gets V of a valid reply.
    bool Exchange(uint8_t command, uint8_t p1, uint8_t p2, uint16_t* value = nullptr);
    // Command frame out, 66-byte block back.
    bool ReadBlock(uint8_t command, uint8_t p1, uint8_t p2, BlockWords& words);
    // Command frame out, 66-byte block out, reply frame back.
    bool WriteBlock(uint8_t command, uint8_t p1, uint8_t p2, const BlockWords& words);
    // New random key: the device takes P1 ^ P2.
    bool SetKey();
    // Brings a device that holds another key back to the fixed key.
    bool ResetKey();

    // Raw flush of the device's receiver: purge, then 66 zero bytes.
    void FlushDeviceReceiver();

    int ExchangeFailures() const { return exchangeFailures_; }
    uint8_t LinkKey() const { return linkKey_; }
    const LinkTraffic& Traffic() const { return traffic_; }
    SerialLink& Port() { return port_; }

  private:
    bool SendFrame(uint8_t command, uint8_t p1, uint8_t p2);
    bool ReceiveReply(uint16_t* value);
    bool Fail();

    SerialLink& port_;
    uint8_t linkKey_ = kFixedKey;
    int exchangeFailures_ = 0;
    std::minstd_rand random_;
    LinkTraffic traffic_;
};

// Opens and configures the port as the device needs it: purge both ways, then DTR and RTS cleared
// (a link without modem lines is fine). On failure shows CanNotOpenComPort and returns false; the
// conversation that follows then fails on its own.
bool OpenPort(SerialLink& port, const std::string& name, UserDialogs& dialogs);
// Restores the saved settings and closes the port.
void ClosePort(SerialLink& port);

enum class PortNaming { Windows, Unix };
// Device name of a project COM setting. Windows: 1 … 4 → "COM1" … "COM4", 20 and 21 →
// "\\.\COM20" and "\\.\COM21". Unix: 1 … 4 → /dev/ttyS0 … /dev/ttyS3, 20 and 21 →
// /dev/ttyUSB0 and /dev/ttyUSB1. Any other value names the first port.
std::string PortNameForComSetting(int32_t comPort, PortNaming naming);

}  // namespace kt7
