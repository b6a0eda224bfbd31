// A whole device conversation (download in both speeds, erase, device check, reset) against the
// emulated device, whose identity, memory and faults come from the fuzz input and whose every
// reply the input may pass, drop, cut, flip or forge (forged replies carry a valid check byte or
// checksum, so the conversation acts on the forged values).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "device/DeviceConversation.h"
#include "devsim/DeviceModel.h"
#include "model/Operands.h"

namespace kt7::fuzz {
namespace {

// Steps a keystream key back by computing 256 - key - kKeystreamStep, truncated to 8 bits. The
// static_assert checks at compile time that this undoes NextKeystreamKey for one key.
constexpr uint8_t PreviousKeystreamKey(uint8_t key) {
    return static_cast<uint8_t>(256 - key - kKeystreamStep);
}
static_assert(PreviousKeystreamKey(NextKeystreamKey(0x37)) == 0x37);

// Passes each write to the device model and lets the fuzz input disturb any non-empty reply. It
// then appends the replies the device has held back until the current clock, so late replies
// follow the current one.
class FuzzedDeviceLink : public SerialLink {
  public:
    FuzzedDeviceLink(devsim::DeviceModel& device, FuzzInput& input) : device_(device), input_(input) {}

    bool Open(const std::string&) override { return true; }
    bool Configure(const DevicePort&) override { return true; }
    bool IsOpen() const override { return true; }
    // A purge of the transmit side alone keeps the queued replies; any other direction clears
    // them.
    void Purge(PurgeDirection direction) override {
        if (direction != PurgeDirection::Transmit) pending_.clear();
    }
    bool SetDtr(bool) override { return false; }
    bool SetRts(bool) override { return false; }
    size_t Write(const uint8_t* data, size_t size) override {
        clockMs_ += 1;
        std::vector<uint8_t> out = device_.Receive(data, size, clockMs_);
        if (!out.empty()) Disturb(out);
        pending_.insert(pending_.end(), out.begin(), out.end());
        const std::vector<uint8_t> late = device_.TakeDue(clockMs_);
        pending_.insert(pending_.end(), late.begin(), late.end());
        return size;
    }
    size_t Read(uint8_t* data, size_t size, int timeoutMs) override {
        size_t n = 0;
        while (n < size && !pending_.empty()) {
            data[n++] = pending_.front();
            pending_.pop_front();
        }
        // A short read advances the virtual clock by the whole time-out. This lets the device's
        // held-back replies and its key idle timing come due without real waiting.
        if (n < size) clockMs_ += timeoutMs;  // a virtual clock: time-outs cost nothing
        return n;
    }
    void Close() override {}

  private:
    // One input byte modulo 8 picks the disturbance: 0 to 3 pass the reply unchanged, 4 flips one
    // bit, 5 drops the reply, 6 forges it, and 7 cuts it to a shorter length. Since the reply is
    // never empty here, the % reply.size() steps are defined. For example, an 8-byte reply with
    // the next byte 13 is cut to 5 bytes.
    void Disturb(std::vector<uint8_t>& reply) {
        switch (input_.Byte() % 8) {
            case 4:
                reply[input_.Byte() % reply.size()] ^= static_cast<uint8_t>(1 << (input_.Byte() % 8));
                break;
            case 5:
                reply.clear();
                break;
            case 6:
                Forge(reply);
                break;
            case 7:
                reply.resize(input_.Byte() % reply.size());
                break;
            default:
                break;
        }
    }

    // A reply with other values than the device meant, coded as the device codes them.
    void Forge(std::vector<uint8_t>& reply) {
        // A frame-sized reply is decoded with the device's current key. If decoding fails, the
        // reply stays as it is; otherwise it is re-encoded with the same command and two values
        // taken from the input.
        if (reply.size() == kFrameBytes) {
            Frame wire;
            std::copy(reply.begin(), reply.end(), wire.begin());
            const auto decoded = DecodeFrame(wire, device_.Key());
            if (!decoded) return;
            const Frame forged = EncodeFrame(decoded->command, input_.Byte(), input_.Byte(), device_.Key());
            std::copy(forged.begin(), forged.end(), reply.begin());
        } else if (reply.size() == kBlockBytes) {
            // The device's current key is walked back one step per block byte to reach the key the
            // block's keystream started from.
            uint8_t key = device_.Key();
            for (int i = 0; i < kBlockBytes; ++i) key = PreviousKeystreamKey(key);
            Block block;
            std::copy(reply.begin(), reply.end(), block.begin());
            // The block is unscrambled with a copy of the key, so key still holds the starting
            // value when the forged block is scrambled again below.
            uint8_t unscramble = key;
            ApplyKeystream(block, unscramble);
            BlockWords words;
            // If the block does not unpack, the reply is left unchanged. Otherwise one word,
            // chosen by an input byte, is replaced and the block is repacked.
            if (!UnpackBlock(block, words)) return;
            words[input_.Byte() % kBlockWords] = input_.Word();
            block = PackBlock(words);
            ApplyKeystream(block, key);
            std::copy(block.begin(), block.end(), reply.begin());
        }
    }

    devsim::DeviceModel& device_;
    FuzzInput& input_;
    int64_t clockMs_ = 0;
    std::deque<uint8_t> pending_;
};

// Each question is answered by the next bit of the answers byte, cycling every 8 questions; for
// example, 0b101 gives yes, no, yes. Each text is also rendered in Turkish, so message rendering
// runs too.
class AnsweringDialogs : public UserDialogs {
  public:
    explicit AnsweringDialogs(uint8_t answers) : answers_(answers) {}
    int Show(const MessageText& text, MessageKind, Buttons, int) override {
        text.Render(Language::Turkish);
        const bool yes = (answers_ >> (asked_++ % 8)) & 1;
        return yes ? kResultFirst : kResultSecond;
    }

  private:
    uint8_t answers_;
    int asked_ = 0;
};

// The device's identity and analog offsets come from input words, and each bit of the fault byte
// enables one fault. The faults that take a value read it only when their bit is set, so the bytes
// that follow shift with the flags.
void SetUpDevice(devsim::DeviceModel& device, FuzzInput& input) {
    device.deviceType = input.Word();
    device.firmwareVersion = input.Word();
    std::array<uint16_t, 5> offsets;
    for (uint16_t& word : offsets) word = input.Word();
    device.SetAnalogOffsets(offsets);
    const uint8_t faults = input.Byte();
    device.faults.echo = (faults & 0x01) != 0;
    device.faults.eraseIgnored = (faults & 0x02) != 0;
    if (faults & 0x04) device.faults.silentAfter = input.Word();
    // The stuck word index is kept below kProgramWordCount by the modulo.
    if (faults & 0x08) device.faults.stuckProgramWord = input.Word() % kProgramWordCount;
    if (faults & 0x10) device.faults.lateReplies.insert(input.Byte());
    if (faults & 0x20) device.keyIdleMs = 0;
}

}  // namespace
}  // namespace kt7::fuzz

using namespace kt7;
using namespace kt7::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // The first byte chooses the conversation and the transfer speed; the second holds the dialog
    // answers.
    const uint8_t conversation = input.Byte();
    AnsweringDialogs dialogs(input.Byte());
    auto device = std::make_unique<devsim::DeviceModel>();
    SetUpDevice(*device, input);
    FuzzedDeviceLink port(*device, input);
    FrameLink link(port);
    link.BeginConversation(516);

    // conversation % 4 selects the conversation: 0 download, 1 erase, 2 device check, 3 reset. Bit
    // 0x10 selects Normal speed; for example, 0x11 erases at Normal speed.
    switch (conversation % 4) {
        case 0:
        case 1: {
            // The project and its images do not depend on the input, so they are built once per
            // process as statics and shared by every run.
            static const Project project = [] {
                Project p;
                p.Diagram().Contact(1, 1) = {kDIn, 1, kNormallyOpen};
                for (int column = 2; column <= kContactColumns; ++column)
                    p.Diagram().Contact(column, 1) = {kLink, 0, 0};
                for (int column = 1; column <= kContactColumns; ++column)
                    p.Diagram().Link(column, 1) = kLinkHorizontal;
                p.Diagram().Coil(1) = {kDQ, 1, 0};
                return p;
            }();
            static const DeviceImages images = [] {
                DeviceImages built;
                PrepareDownload(project.Blocks(), CalendarDate{2026, 3, 29}, built);
                return built;
            }();
            DownloadOptions options;
            options.speed = (conversation & 0x10) ? TransferSpeed::Normal : TransferSpeed::Fast;
            const int mode = conversation % 4 == 0 ? kDownloadMode : kEraseMode;
            const DownloadReport report = HandleDownload(mode, project, images, link, dialogs, options);
            MessageKind kind;
            // The result message is rendered so that the message code for each outcome is
            // exercised.
            DownloadResultMessage(report, &kind).Render(Language::English);
            break;
        }
        case 2: {
            const CheckDeviceReport report = CheckDeviceConversation(link);
            MessageKind kind;
            CheckDeviceMessage(report, &kind).Render(Language::Turkish);
            break;
        }
        case 3:
            ResetDeviceConversation(link);
            break;
    }
    return 0;
}
