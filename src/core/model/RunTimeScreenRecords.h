#pragma once
// Run-time screens of the 2 × 16 LCD: the welcome screen (0) and Scr1 … Scr32, each a cycle of up
// to four sub-screens, plus the global backlight settings.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/PackedText.h"

namespace kt7 {

constexpr int kWelcomeScreen = 0;

// Value ranges of a sub-screen.
constexpr int32_t kScreenDurationMin = 1;  // seconds
constexpr int32_t kScreenDurationMax = 240;
constexpr int32_t kScreenLoopsMin = 1;
constexpr int32_t kScreenLoopsMax = 250;
// Flashing ON/OFF times, tenths of a second.
constexpr int32_t kFlashingTimeMin = 2;
constexpr int32_t kFlashingTimeMax = 20;

// Backlight of a sub-screen.
constexpr int32_t kBacklightOff = 0;
constexpr int32_t kBacklightOn = 1;
constexpr int32_t kBacklightFlashing = 2;
constexpr int32_t kBacklightAux48 = 3;
constexpr int kBacklightModeCount = 4;

// Backlight of the I/O states screen (no flashing mode there).
constexpr int32_t kIoBacklightOff = 0;
constexpr int32_t kIoBacklightOn = 1;
constexpr int32_t kIoBacklightAux48 = 2;

// The live value a sub-screen prints into its text.
enum ScreenParameterKind : int32_t {
    kScreenParamNone = 0,
    kScreenParamTimer = 1,  // Tmr; Timer
    kScreenParamTimerA = 2,
    kScreenParamTimerB = 3,
    kScreenParamTimerAMinusTimer = 4,
    kScreenParamTimerBMinusTimer = 5,
    kScreenParamCounter = 6,
    kScreenParamCounterPreset = 7,
    kScreenParamCounterPresetMinusCounter = 8,
    kScreenParamCntCmpPreset = 9,
    kScreenParamSmATimer = 10,
    kScreenParamSmATimerSet = 11,
    kScreenParamSmATimerSetMinusTimer = 12,
    kScreenParamSmBTimer = 13,
    kScreenParamSmBTimerSet = 14,
    kScreenParamSmBTimerSetMinusTimer = 15,
    kScreenParamPtcReading = 16,
    kScreenParamAnInReading = 17,
    kScreenParamAnCmpPreset = 18,
    kScreenParamTime = 19,
    kScreenParamDate = 20,
};
constexpr int kScreenParameterKindCount = 21;

// How many element numbers a kind offers (1 … count); 0 when the kind takes no number (the state
// machine kinds refer to the machine's current state) or the kind is out of range.
constexpr int ScreenParameterNumberCount(int32_t kind) {
    if (kind >= kScreenParamTimer && kind <= kScreenParamCntCmpPreset) return 32;
    switch (kind) {
        case kScreenParamPtcReading:
            return 2;
        case kScreenParamAnInReading:
            return 4;
        case kScreenParamAnCmpPreset:
            return 16;
        default:
            return 0;
    }
}

#pragma pack(push, 1)
struct RunTimeSubScreen {
    int32_t active;  // 0 No, 1 Yes; the active sub-screens are always 1 … m
    PackedText<16> line1;
    PackedText<16> line2;
    uint8_t reserved1[2];
    int32_t parameterColumn;  // 1 … 16
    int32_t parameterRow;     // 1 … 2
    int32_t duration;         // seconds, 1 … 240
    int32_t backlight;        // kBacklight…
    int32_t parameterKind;    // ScreenParameterKind
    int32_t parameterNumber;  // 1 … ScreenParameterNumberCount, 1 when the kind takes none
    // Screen-level fields: only those of sub-screen 1 are used, the others are carried.
    int32_t loops;              // 1 … 250
    int32_t showLadderComment;  // 1 draws the ladder comment beside the Scr coil
    PackedText<20> ladderComment;
    PackedText<45> comment;
    uint8_t reserved2;
};

struct LcdBacklightSettings {
    int32_t flashingOnTime;     // tenths of a second, 2 … 20
    int32_t flashingOffTime;    // tenths of a second, 2 … 20
    int32_t ioStatesBacklight;  // kIoBacklight…
};
#pragma pack(pop)

static_assert(sizeof(PackedText<16>) == 17);
static_assert(sizeof(RunTimeSubScreen) == 140);
static_assert(offsetof(RunTimeSubScreen, active) == 0);
static_assert(offsetof(RunTimeSubScreen, line1) == 4);
static_assert(offsetof(RunTimeSubScreen, line2) == 21);
static_assert(offsetof(RunTimeSubScreen, reserved1) == 38);
static_assert(offsetof(RunTimeSubScreen, parameterColumn) == 40);
static_assert(offsetof(RunTimeSubScreen, parameterRow) == 44);
static_assert(offsetof(RunTimeSubScreen, duration) == 48);
static_assert(offsetof(RunTimeSubScreen, backlight) == 52);
static_assert(offsetof(RunTimeSubScreen, parameterKind) == 56);
static_assert(offsetof(RunTimeSubScreen, parameterNumber) == 60);
static_assert(offsetof(RunTimeSubScreen, loops) == 64);
static_assert(offsetof(RunTimeSubScreen, showLadderComment) == 68);
static_assert(offsetof(RunTimeSubScreen, ladderComment) == 72);
static_assert(offsetof(RunTimeSubScreen, comment) == 93);
static_assert(offsetof(RunTimeSubScreen, reserved2) == 139);

static_assert(sizeof(LcdBacklightSettings) == 12);
static_assert(offsetof(LcdBacklightSettings, flashingOffTime) == 4);
static_assert(offsetof(LcdBacklightSettings, ioStatesBacklight) == 8);

// Default texts of the welcome screen for a brand edition (1, 2 or 3; anything else is taken as 1).
struct WelcomeScreenLines {
    std::string_view line1;
    std::string_view line2;
};
WelcomeScreenLines DefaultWelcomeScreenLines(int brandEdition);

}  // namespace kt7
