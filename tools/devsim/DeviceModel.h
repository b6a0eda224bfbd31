#pragma once
// The device side of the serial link, without any I/O: bytes in, bytes out. The model keeps the
// memories, the link key and the addresses as the device does, checks every frame it receives
// (framing on bit 7, check byte, key, address ranges) and stays silent on anything it cannot
// accept, as the firmware does. Injected faults make it misbehave on purpose.

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "device/DeviceImage.h"
#include "device/FrameProtocol.h"

namespace kt7::devsim {

struct Faults {
    std::set<uint64_t> dropFrames;  // valid frames (1-based count) that get no reaction at all
    std::set<uint64_t>
        corruptReplies;  // replies (1-based count, frames and blocks) sent with one bit flipped
    bool echo = false;   // a modem: every byte comes straight back, nothing else
    uint64_t silentAfter = UINT64_MAX;  // no reaction to any frame after this many (0: a dead device)
    uint64_t hangUpAfter = UINT64_MAX;  // the line goes away at the next frame after this many
    bool eraseIgnored = false;          // the erase command is answered but erases nothing
    int stuckProgramWord = -1;          // this program word ignores writes
    std::set<uint64_t> lateReplies;     // replies (1-based count) sent lateReplyMs after their frame
    int lateReplyMs = 1500;
};

struct Statistics {
    uint64_t bytesIn = 0;
    uint64_t bytesOut = 0;
    uint64_t framesAccepted = 0;
    uint64_t framesRejected = 0;  // bad check byte, bad key, unknown command, out of range
    uint64_t repliesSent = 0;     // reply frames and blocks
    uint64_t blocksIn = 0;
    uint64_t blocksOut = 0;
    uint64_t blocksRejected = 0;  // bad checksum after the keystream
    uint64_t resets = 0;
    uint64_t erases = 0;
    uint64_t connects = 0;
    uint64_t calibrationSaves = 0;  // completed save chains (1, 2, 4) of a calibration run
};

class DeviceModel {
  public:
    uint16_t deviceType = 0x0142;
    uint16_t firmwareVersion = 0x0204;
    Faults faults;
    int keyIdleMs = 1000;  // silence after which the key returns to the fixed key (0: never)
    std::array<uint16_t, kProgramWordCount> program;
    std::array<uint16_t, kParameterWordCount> parameters;
    std::array<uint8_t, 6> clock{};  // BCD year, month, day, hour, minute, second as last loaded
    bool clockSet = false;
    uint8_t trimRegister = 0x80;
    bool calibrating = false;
    bool relaysOn = false;
    bool clockOut = false;       // the clock chip's signal is on the output pin
    std::array<int, 4> trims{};  // calibration trim steps per channel
    Statistics stats;

    DeviceModel() {
        program.fill(kErasedWord);
        parameters.fill(kErasedWord);
        SetAnalogOffsets({100 + 100 * 256, 2000, 2000, 2000, 2000});
    }

    void SetAnalogOffsets(const std::array<uint16_t, 5>& words) {
        std::copy(words.begin(), words.end(), parameters.begin() + 5);
    }
    uint8_t Key() const { return key_; }
    void SetKey(uint8_t key) { key_ = key; }

    // Bytes from the line at time `nowMs`; returns the bytes the device sends back.
    std::vector<uint8_t> Receive(const uint8_t* data, size_t size, int64_t nowMs) {
        std::vector<uint8_t> out;
        if (hungUp_) return out;
        Idle(nowMs);
        lastByteMs_ = nowMs;
        nowMs_ = nowMs;
        stats.bytesIn += size;
        if (faults.echo) {
            out.assign(data, data + size);
            stats.bytesOut += out.size();
            return out;
        }
        for (size_t i = 0; i < size; ++i) ReceiveByte(data[i], out);
        stats.bytesOut += out.size();
        return out;
    }

    // Late replies whose time has come (in order).
    std::vector<uint8_t> TakeDue(int64_t nowMs) {
        std::vector<uint8_t> out;
        if (hungUp_) late_.clear();
        while (!late_.empty() && late_.front().dueMs <= nowMs) {
            out.insert(out.end(), late_.front().bytes.begin(), late_.front().bytes.end());
            late_.erase(late_.begin());
        }
        stats.bytesOut += out.size();
        return out;
    }
    bool HasLateReplies() const { return !late_.empty(); }
    // The cable was pulled: nothing more goes either way.
    bool HungUp() const { return hungUp_; }

    // Called while the line is quiet: a half-received frame or block is dropped after a short gap,
    // and the key falls back to the fixed key after a long one.
    void Idle(int64_t nowMs) {
        const int64_t quiet = nowMs - lastByteMs_;
        if (quiet > kPartialFrameGapMs) {
            frameLength_ = 0;
            blockLength_ = -1;
        }
        if (keyIdleMs > 0 && quiet > keyIdleMs) key_ = kFixedKey;
    }

    void Reboot() {
        key_ = kFixedKey;
        programRead_ = programWrite_ = parameterRead_ = parameterWrite_ = 0;
        calibrating = relaysOn = clockOut = false;
        saveStep_ = 0;
        frameLength_ = 0;
        blockLength_ = -1;
    }

  private:
    static constexpr int64_t kPartialFrameGapMs = 200;

    void ReceiveByte(uint8_t byte, std::vector<uint8_t>& out) {
        if (blockLength_ >= 0) {  // the data block of a block write: raw 8-bit bytes
            block_[blockLength_++] = byte;
            if (blockLength_ == kBlockBytes) {
                blockLength_ = -1;
                FinishBlockWrite(out);
            }
            return;
        }
        if (byte & 0x80) {  // a frame starts here, whatever came before
            frame_[0] = byte;
            frameLength_ = 1;
            return;
        }
        if (frameLength_ == 0) return;  // noise between frames
        frame_[frameLength_++] = byte;
        if (frameLength_ == kFrameBytes) {
            frameLength_ = 0;
            HandleFrame(out);
        }
    }

    void Reject() { ++stats.framesRejected; }

    void SendReply(uint8_t command, uint16_t value, std::vector<uint8_t>& out) {
        Frame reply =
            EncodeFrame(command, static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8), key_);
        if (faults.corruptReplies.count(++replyCount_)) reply[1] ^= 0x01;
        ++stats.repliesSent;
        if (faults.lateReplies.count(replyCount_)) {
            late_.push_back({nowMs_ + faults.lateReplyMs, {reply.begin(), reply.end()}});
            return;
        }
        out.insert(out.end(), reply.begin(), reply.end());
    }

    void SendBlock(const BlockWords& words, std::vector<uint8_t>& out) {
        Block block = PackBlock(words);
        ApplyKeystream(block, key_);
        if (faults.corruptReplies.count(++replyCount_)) block[10] ^= 0x01;
        if (faults.lateReplies.count(replyCount_)) {
            late_.push_back({nowMs_ + faults.lateReplyMs, {block.begin(), block.end()}});
            ++stats.repliesSent;
            ++stats.blocksOut;
            return;
        }
        out.insert(out.end(), block.begin(), block.end());
        ++stats.repliesSent;
        ++stats.blocksOut;
    }

    void HandleFrame(std::vector<uint8_t>& out) {
        const std::optional<DecodedFrame> frame = DecodeFrame(frame_, key_);
        if (!frame) return Reject();
        const uint64_t number = ++frameCount_;
        if (number > faults.hangUpAfter) hungUp_ = true;
        if (hungUp_ || number > faults.silentAfter) return;
        if (faults.dropFrames.count(number)) return;
        const uint16_t value = frame->Value();
        switch (frame->command) {
            case kSetProgramReadAddress:
            case kSetProgramWriteAddress:
                if (value >= kProgramWordCount) return Reject();
                (frame->command == kSetProgramReadAddress ? programRead_ : programWrite_) = value;
                break;
            case kSetParameterReadAddress:
            case kSetParameterWriteAddress:
                if (value >= kParameterWordCount) return Reject();
                (frame->command == kSetParameterReadAddress ? parameterRead_ : parameterWrite_) = value;
                break;
            case kReadProgramWord:
                if (programRead_ >= kProgramWordCount) return Reject();
                ++stats.framesAccepted;
                return SendReply(frame->command, program[programRead_++], out);
            case kWriteProgramWord:
                if (programWrite_ >= kProgramWordCount) return Reject();
                WriteProgramWord(programWrite_++, value);
                break;
            case kReadParameterWord:
                if (parameterRead_ >= kParameterWordCount) return Reject();
                ++stats.framesAccepted;
                return SendReply(frame->command, parameters[parameterRead_++], out);
            case kWriteParameterWord:
                if (parameterWrite_ >= kParameterWordCount) return Reject();
                parameters[parameterWrite_++] = value;
                break;
            case kDeviceCommand:
                return HandleDeviceCommand(*frame, out);
            case kKeyCommand:
                key_ = frame->p1 ^ frame->p2;
                break;
            default:
                return Reject();
        }
        ++stats.framesAccepted;
        SendReply(frame->command, value, out);
    }

    void HandleDeviceCommand(const DecodedFrame& frame, std::vector<uint8_t>& out) {
        const uint8_t argument = frame.p2;
        uint16_t reply = frame.Value();
        switch (frame.p1) {
            case kSubFirmwareVersion:
                if (argument != 0) return Reject();
                reply = firmwareVersion;
                break;
            case kSubDeviceType:
                if (argument != 0) return Reject();
                reply = deviceType;
                break;
            case kSubConnect:
                if (argument != kConnectArgument) return Reject();
                ++stats.connects;
                break;
            case kSubControl:
                if (argument > kControlErase) return Reject();
                // Relays and the save chain belong to a calibration run.
                if (argument != kControlEnterCalibration && argument != kControlErase && !calibrating)
                    return Reject();
                if (argument == kControlEnterCalibration) calibrating = true;
                if (argument == kControlRelaysOn) relaysOn = true;
                if (argument == kControlRelaysOff) relaysOn = false;
                FollowSaveChain(argument);
                if (argument == kControlErase) {
                    ++stats.erases;
                    if (!faults.eraseIgnored) program.fill(kErasedWord);
                }
                break;
            case kSubRawReading:
                if (argument > 4 || !calibrating) return Reject();
                reply = static_cast<uint16_t>(500 + 100 * argument);
                break;
            case kSubScaledReading: {
                if (argument > 3 || !calibrating) return Reject();
                static constexpr uint16_t kNominal[4] = {1200, 500, 750, 1000};
                reply = static_cast<uint16_t>(kNominal[argument] + trims[argument]);
                break;
            }
            case kSubTrimUp:
            case kSubTrimDown:
                if (argument > 3 || !calibrating) return Reject();
                trims[argument] += frame.p1 == kSubTrimUp ? 1 : -1;
                break;
            case kSubReset:
                if (argument != 0) return Reject();
                ++stats.framesAccepted;
                ++stats.resets;
                SendReply(frame.command, reply, out);
                Reboot();
                return;
            case kSubReadBlock: {
                uint16_t& address = argument == 0 ? programRead_ : parameterRead_;
                const int size = argument == 0 ? kProgramWordCount : kParameterWordCount;
                if (argument > 1 || address + kBlockWords > size) return Reject();
                BlockWords words{};
                for (int k = 0; k < kBlockWords; ++k)
                    words[k] = argument == 0 ? program[address + k] : parameters[address + k];
                address = static_cast<uint16_t>(address + kBlockWords);
                ++stats.framesAccepted;
                return SendBlock(words, out);
            }
            case kSubWriteBlock:
                if (argument != 0 || programWrite_ + kBlockWords > kProgramWordCount) return Reject();
                ++stats.framesAccepted;
                blockLength_ = 0;  // the reply follows the block
                return;
            case kSubClockYear:
            case kSubClockMonth:
            case kSubClockDay:
            case kSubClockHour:
            case kSubClockMinute:
            case kSubClockSecond:
                if ((argument & 0x0F) > 9 || (argument >> 4) > 9) return Reject();
                clock[frame.p1 - kSubClockYear] = argument;
                break;
            case kSubClockFinish:
                if (argument != 0) return Reject();
                clockSet = true;
                break;
            case kSubClockOut:
                if (argument != 0 || !calibrating) return Reject();
                clockOut = true;
                break;
            case kSubReadTrim:
                if (argument != 0 || !calibrating) return Reject();
                reply = trimRegister;
                break;
            case kSubWriteTrim:
                if (!calibrating) return Reject();
                trimRegister = argument;
                break;
            default:
                return Reject();
        }
        ++stats.framesAccepted;
        SendReply(frame.command, reply, out);
    }

    // The device stores its calibration once it has seen 1, 2 and 4 in a row.
    void FollowSaveChain(uint8_t argument) {
        if (argument == kControlSave1) {
            saveStep_ = 1;
        } else if (argument == kControlRelaysOff && saveStep_ == 1) {
            saveStep_ = 2;
        } else if (argument == kControlSave3 && saveStep_ == 2) {
            saveStep_ = 0;
            ++stats.calibrationSaves;
        } else {
            saveStep_ = 0;
        }
    }

    void FinishBlockWrite(std::vector<uint8_t>& out) {
        ApplyKeystream(block_, key_);
        BlockWords words{};
        if (!UnpackBlock(block_, words)) {
            ++stats.blocksRejected;
            return;
        }
        ++stats.blocksIn;
        for (uint16_t word : words) WriteProgramWord(programWrite_++, word);
        SendReply(kDeviceCommand, static_cast<uint16_t>(kSubWriteBlock), out);
    }

    // Program memory is flash: a write can only clear bits, so it must be erased first.
    void WriteProgramWord(int address, uint16_t value) {
        if (address == faults.stuckProgramWord) return;
        program[address] &= value;
    }

    struct LateReply {
        int64_t dueMs;
        std::vector<uint8_t> bytes;
    };

    uint8_t key_ = kFixedKey;
    bool hungUp_ = false;
    int64_t nowMs_ = 0;
    std::vector<LateReply> late_;
    Frame frame_{};
    int frameLength_ = 0;
    Block block_{};
    int blockLength_ = -1;  // >= 0 while a write block is arriving
    int64_t lastByteMs_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t replyCount_ = 0;
    uint16_t programRead_ = 0;
    uint16_t programWrite_ = 0;
    uint16_t parameterRead_ = 0;
    uint16_t parameterWrite_ = 0;
    int saveStep_ = 0;  // how far the save chain has come
};

}  // namespace kt7::devsim
