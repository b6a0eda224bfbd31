#pragma once
// Menu designer: three front-panel menu levels, each a list of up to 32 lines (two texts and one
// editable parameter) behind an entry-password screen.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/PackedText.h"

namespace kt7 {

// End mark of a menu line: the menu of a level is the lines before the first end mark.
constexpr uint8_t kMenuLineInMenu = 0;
constexpr uint8_t kMenuLineEndMark = 1;

// A new or refilled menu line puts its parameter here.
constexpr int32_t kMenuLineDefaultColumn = 6;
constexpr int32_t kMenuLineDefaultRow = 2;

// A password field on row 2 must start at column 13 at the latest (four characters).
constexpr int32_t kMenuPasswordLastColumnOnRow2 = 13;
constexpr int kMenuLevelWithForcedPassword = 3;  // level 3 always asks for its password

// Default entry password of every level in a new project.
inline constexpr std::string_view kDefaultMenuPassword = "7294";

// The value a menu line lets the operator view and change.
enum MenuParameterKind : int32_t {
    kMenuParamTimerA = 0,  // Tmr; tA
    kMenuParamTimerB = 1,  // Tmr; tB
    kMenuParamCounterPreset = 2,
    kMenuParamCntCmpPreset = 3,
    kMenuParamSmATimerSet = 4,  // number = state of machine A
    kMenuParamSmBTimerSet = 5,  // number = state of machine B
    kMenuParamAnCmpPreset = 6,
    kMenuParamAnCmpHysteresis = 7,
    kMenuParamCfgFlg = 8,
    kMenuParamPtcOffset = 9,
    kMenuParamAnInOffset = 10,
    kMenuParamSpecialPassword = 11,
};
constexpr int kMenuParameterKindCount = 12;

// How many element numbers a kind offers (1 … count); 0 for a kind out of range.
constexpr int MenuParameterNumberCount(int32_t kind) {
    switch (kind) {
        case kMenuParamTimerA:
        case kMenuParamTimerB:
        case kMenuParamCounterPreset:
        case kMenuParamCntCmpPreset:
            return 32;
        case kMenuParamSmATimerSet:
        case kMenuParamSmBTimerSet:
            return 48;
        case kMenuParamAnCmpPreset:
        case kMenuParamAnCmpHysteresis:
            return 16;
        case kMenuParamCfgFlg:
        case kMenuParamAnInOffset:
        case kMenuParamSpecialPassword:
            return 4;
        case kMenuParamPtcOffset:
            return 2;
        default:
            return 0;
    }
}

#pragma pack(push, 1)
struct MenuLine {
    uint8_t endMark;  // kMenuLineInMenu or kMenuLineEndMark
    PackedText<16> line1;
    PackedText<16> line2;
    uint8_t reserved1;
    int32_t parameterColumn;  // 1 … 16
    int32_t parameterRow;     // 1 … 2
    int32_t parameterKind;    // MenuParameterKind
    int32_t parameterNumber;  // 1 … MenuParameterNumberCount
    PackedText<45> comment;
    uint8_t reserved2[2];
};

struct MenuPasswordScreen {
    PackedText<16> line1;
    PackedText<16> line2;
    uint8_t reserved1[2];
    int32_t passwordColumn;  // 1 … 16
    int32_t passwordRow;     // 1 … 2
    int32_t passwordActive;  // 0 No, 1 Yes; always 1 on level 3
    PackedText<4> password;  // four characters 0-9, A-F
    uint8_t reserved2[3];
};
#pragma pack(pop)

static_assert(sizeof(MenuLine) == 100);
static_assert(offsetof(MenuLine, endMark) == 0);
static_assert(offsetof(MenuLine, line1) == 1);
static_assert(offsetof(MenuLine, line2) == 18);
static_assert(offsetof(MenuLine, reserved1) == 35);
static_assert(offsetof(MenuLine, parameterColumn) == 36);
static_assert(offsetof(MenuLine, parameterRow) == 40);
static_assert(offsetof(MenuLine, parameterKind) == 44);
static_assert(offsetof(MenuLine, parameterNumber) == 48);
static_assert(offsetof(MenuLine, comment) == 52);
static_assert(offsetof(MenuLine, reserved2) == 98);

static_assert(sizeof(MenuPasswordScreen) == 56);
static_assert(offsetof(MenuPasswordScreen, line1) == 0);
static_assert(offsetof(MenuPasswordScreen, line2) == 17);
static_assert(offsetof(MenuPasswordScreen, reserved1) == 34);
static_assert(offsetof(MenuPasswordScreen, passwordColumn) == 36);
static_assert(offsetof(MenuPasswordScreen, passwordRow) == 40);
static_assert(offsetof(MenuPasswordScreen, passwordActive) == 44);
static_assert(offsetof(MenuPasswordScreen, password) == 48);
static_assert(offsetof(MenuPasswordScreen, reserved2) == 53);

// Empties a menu line (texts and comment cleared, parameter at its default place, first kind,
// number 1) and gives it the end mark. Used by the defaults and by the line operations.
void ResetMenuLine(MenuLine& line, uint8_t endMark);

}  // namespace kt7
