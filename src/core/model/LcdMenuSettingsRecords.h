#pragma once
// Legacy LCD menu settings (filled by the conversion of old project files): a list of timer and
// counter presets with texts in two LCD languages, run-time information notes, two level passwords
// and the password prompts. Nothing edits or interprets them; they are carried byte for byte.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/PackedText.h"

namespace kt7 {

constexpr int32_t kMenuSetEmptyItem = -1;
// Item vocabulary: 0 … 31 the A and B presets of timers 1 … 16 (even = A), 32 … 47 the presets of
// counters 1 … 16.
constexpr int32_t kMenuSetFirstCounterItem = 32;
constexpr int32_t kMenuSetItemVocabularySize = 48;
constexpr int32_t kMenuSetLatchDuration = 0;  // a run-time note that stays until replaced

// Level of a menu item: 0 = level 1 (menu designer list 1), 1 = level 2 (list 2).
constexpr int32_t kMenuSetLevel1 = 0;
constexpr int32_t kMenuSetLevel2 = 1;

inline constexpr std::string_view kDefaultMenuSetPassword = "7294";

#pragma pack(push, 1)
struct MenuSetItem {
    int32_t level;         // kMenuSetLevel…
    int32_t item;          // kMenuSetEmptyItem or 0 … 47
    PackedText<16> textA;  // Turkish LCD text
    PackedText<16> textB;  // English LCD text
    PackedText<45> comment;
};

struct MenuSetRunTimeItem {
    int32_t item;      // kMenuSetEmptyItem or 0 … 47
    int32_t duration;  // seconds; kMenuSetLatchDuration keeps the note shown
    PackedText<16> textA;
    PackedText<16> textB;
    PackedText<45> comment;
};
#pragma pack(pop)

static_assert(sizeof(MenuSetItem) == 88);
static_assert(offsetof(MenuSetItem, level) == 0);
static_assert(offsetof(MenuSetItem, item) == 4);
static_assert(offsetof(MenuSetItem, textA) == 8);
static_assert(offsetof(MenuSetItem, textB) == 25);
static_assert(offsetof(MenuSetItem, comment) == 42);

static_assert(sizeof(MenuSetRunTimeItem) == 88);
static_assert(offsetof(MenuSetRunTimeItem, item) == 0);
static_assert(offsetof(MenuSetRunTimeItem, duration) == 4);
static_assert(offsetof(MenuSetRunTimeItem, textA) == 8);
static_assert(offsetof(MenuSetRunTimeItem, textB) == 25);
static_assert(offsetof(MenuSetRunTimeItem, comment) == 42);

}  // namespace kt7
