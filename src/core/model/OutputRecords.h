#pragma once
// Discrete outputs, auxiliary relays, configuration, password and system flags.

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

constexpr int kDiscreteOutputCount = 20;
constexpr int kAuxiliaryCount = 48;
constexpr int kConfigurationFlagCount = 4;
constexpr int kPasswordFlagCount = 4;
constexpr int kSystemFlagRecordCount = 16;  // only 1 … 8 are used

#pragma pack(push, 1)
// Discrete outputs and system flags.
struct OutputNoteRecord {
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved;
};

// Auxiliary relays (value = retentive) and configuration flags (value = power-on value).
struct FlagRecord {
    int32_t value;
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved;
};

struct PasswordFlagRecord {
    PackedText<4> password;  // four characters 0-9, A-F
    uint8_t reserved1[3];
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved2;
};
#pragma pack(pop)

static_assert(sizeof(OutputNoteRecord) == 72);
static_assert(offsetof(OutputNoteRecord, ladderComment) == 4);
static_assert(offsetof(OutputNoteRecord, comment) == 25);
static_assert(sizeof(FlagRecord) == 76);
static_assert(offsetof(FlagRecord, showLadderComment) == 4);
static_assert(offsetof(FlagRecord, ladderComment) == 8);
static_assert(offsetof(FlagRecord, comment) == 29);
static_assert(sizeof(PasswordFlagRecord) == 80);
static_assert(offsetof(PasswordFlagRecord, showLadderComment) == 8);
static_assert(offsetof(PasswordFlagRecord, ladderComment) == 12);
static_assert(offsetof(PasswordFlagRecord, comment) == 33);

// Default passwords of Pswd1 … Pswd4 in a new project.
inline constexpr const char* kDefaultFlagPasswords[kPasswordFlagCount] = {"3A71", "B52C", "6E09", "D48B"};

}  // namespace kt7
