// Warnings about outputs, auxiliary relays, timers, counters and screens: which coil and contact
// combinations are reported, with which number and timer mode letter.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "check/Warnings.h"
#include "core/check/CheckFixtures.h"

namespace kt7 {
namespace {

using test::check::Found;
using test::check::PutCoil;
using test::check::PutContact;
using test::check::W;

// One case: `build` edits the blocks of a fresh project, and `expected` lists the (warning text
// index, element number) pairs that Found extracts, in the order they are reported.
struct ElementCase {
    const char* name;
    std::function<void(ProjectBlocks&)> build;
    std::vector<W> expected;
};

class ElementWarnings : public ::testing::TestWithParam<ElementCase> {};

// Compares the whole list in order, so an extra, missing or reordered warning fails. `hasWarnings`
// must be set exactly when at least one warning is expected.
TEST_P(ElementWarnings, FindsExactlyTheseWarnings) {
    Project project;
    GetParam().build(project.Blocks());
    const WarningList list = CheckWarnings(project, Language::English);
    EXPECT_EQ(Found(list), GetParam().expected);
    EXPECT_EQ(list.hasWarnings, !GetParam().expected.empty());
}

// Coil types of DQ/Aux/Scr and of Tmr/Cnt.
constexpr int32_t kPlain = 0, kToggle = 1, kSetLatch = 2, kResetLatch = 3, kSetPulse = 4, kResetPulse = 5;
// Tmr/Cnt coil types. These share values with kPlain, kToggle and kSetLatch, so the meaning of a
// type depends on the kind it is used with.
constexpr int32_t kStart = 0, kReset = 1, kGate = 2;

// Element `number` of `kind` read on line 1 and driven on lines 2, 3, ... with `types`.
std::function<void(ProjectBlocks&)> ReadAndDrive(int32_t kind, int32_t number, std::vector<int32_t> types,
                                                 int32_t timerMode = kTimerModeA) {
    return [=](ProjectBlocks& b) {
        PutContact(b.diagram, 1, kind, number);
        int line = 2;
        for (int32_t type : types) PutCoil(b.diagram, line++, kind, number, type);
        // Timer records are zero-based, so `number` must be 1 or more for a timer; for example,
        // Tmr32 sets timers[31].
        if (kind == kTmr) b.timers[number - 1].function = timerMode;
    };
}

std::function<void(ProjectBlocks&)> DriveOnly(int32_t kind, int32_t number, std::vector<int32_t> types,
                                              int32_t timerMode = kTimerModeA) {
    return [=](ProjectBlocks& b) {
        int line = 2;
        for (int32_t type : types) PutCoil(b.diagram, line++, kind, number, type);
        if (kind == kTmr) b.timers[number - 1].function = timerMode;
    };
}

// Table of expected warning indexes. For Tmr: A or L with reset only gives 10; B gives 12 for
// reset only and 11 for gate only; J with start only gives 13; E gives 14 when started with no
// contact (instead of 9) and 15 for reset with gate. For Cnt: contact only gives 16, coils only
// 17, direction only 18, reset with direction 19, count only 20. Scr with only a set gives 21 and
// only a reset gives 22. Aux48 driven alone still gives 5, like any other Aux.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementWarnings,
    ::testing::Values(
        ElementCase{"EmptyProject", [](ProjectBlocks&) {}, {}},
        ElementCase{"DQContactOnly", [](ProjectBlocks& b) { PutContact(b.diagram, 1, kDQ, 3); }, {{1, 3}}},
        ElementCase{"DQCoilOnlyIsFine", DriveOnly(kDQ, 3, {kPlain}), {}},
        ElementCase{"DQSetWithoutReset", ReadAndDrive(kDQ, 3, {kSetLatch}), {{2, 3}}},
        ElementCase{"DQResetWithoutSet", ReadAndDrive(kDQ, 10, {kResetPulse}), {{3, 10}}},
        ElementCase{"DQSetAndReset", ReadAndDrive(kDQ, 3, {kSetPulse, kResetLatch}), {}},
        ElementCase{"AuxContactOnly", [](ProjectBlocks& b) { PutContact(b.diagram, 1, kAux, 2); }, {{4, 2}}},
        ElementCase{"AuxCoilOnly", DriveOnly(kAux, 5, {kPlain}), {{5, 5}}},
        ElementCase{"AuxSetCoilOnly", DriveOnly(kAux, 2, {kSetPulse}), {{5, 2}, {6, 2}}},
        ElementCase{"AuxResetWithoutSet", ReadAndDrive(kAux, 9, {kResetLatch}), {{7, 9}}},
        ElementCase{"Aux48CoilOnly", DriveOnly(kAux, 48, {kToggle}), {{5, 48}}},
        ElementCase{"Aux48DrivesASubScreenBacklight",
                    [](ProjectBlocks& b) {
                        // Calls the DriveOnly builder at once so this case can reuse its coil
                        // placement and then add more.
                        DriveOnly(kAux, 48, {kPlain})(b);
                        // Aux47 is driven but never read, so {5, 47} stays expected; only Aux48 is
                        // excused by the backlight below.
                        PutCoil(b.diagram, 3, kAux, 47);
                        // Choosing Aux48 as the backlight source of a run-time screen counts as
                        // reading it, so {5, 48} disappears.
                        b.runTimeScreens[32][3].backlight = kBacklightAux48;
                    },
                    {{5, 47}}},
        ElementCase{"Aux48DrivesTheWelcomeScreenBacklight",
                    [](ProjectBlocks& b) {
                        DriveOnly(kAux, 48, {kPlain})(b);
                        // The run-time screen at [0][0], the welcome screen per the case name, is
                        // searched too.
                        b.runTimeScreens[0][0].backlight = kBacklightAux48;
                    },
                    {}},
        ElementCase{"Aux48DrivesTheIoScreenBacklight",
                    [](ProjectBlocks& b) {
                        DriveOnly(kAux, 48, {kPlain})(b);
                        // The I/O states backlight setting also counts as a reader of Aux48.
                        b.lcdBacklight.ioStatesBacklight = kIoBacklightAux48;
                    },
                    {}},
        ElementCase{"TimerContactOnly", [](ProjectBlocks& b) { PutContact(b.diagram, 1, kTmr, 7); }, {{8, 7}}},
        ElementCase{"TimerCoilOnly", DriveOnly(kTmr, 7, {kStart}), {{9, 7}}},
        ElementCase{"ModeAResetOnly", ReadAndDrive(kTmr, 1, {kReset}), {{10, 1}}},
        ElementCase{"ModeLGateOnly", ReadAndDrive(kTmr, 32, {kGate}, kTimerModeL), {{10, 32}}},
        ElementCase{"ModeAStartOnly", ReadAndDrive(kTmr, 1, {kStart}), {}},
        ElementCase{"ModeBResetOnly", ReadAndDrive(kTmr, 1, {kReset}, kTimerModeB), {{12, 1}}},
        ElementCase{"ModeBGateOnly", ReadAndDrive(kTmr, 2, {kGate}, kTimerModeB), {{11, 2}}},
        ElementCase{"ModeJStartOnly", ReadAndDrive(kTmr, 3, {kStart}, kTimerModeJ), {{13, 3}}},
        ElementCase{"ModeJStartAndReset", ReadAndDrive(kTmr, 3, {kStart, kReset}, kTimerModeJ), {}},
        ElementCase{"ModeEStartWithoutContact", DriveOnly(kTmr, 4, {kStart}, kTimerModeE), {{14, 4}}},
        ElementCase{"ModeEResetAndGate", ReadAndDrive(kTmr, 4, {kReset, kGate}, kTimerModeE), {{15, 4}}},
        // A mode a damaged file may carry falls into the "other modes" branch.
        ElementCase{"UnknownModeResetOnly", ReadAndDrive(kTmr, 5, {kReset}, 40), {{10, 5}}},
        ElementCase{"CounterContactOnly", [](ProjectBlocks& b) { PutContact(b.diagram, 1, kCnt, 6); }, {{16, 6}}},
        ElementCase{"CounterCoilsOnly", DriveOnly(kCnt, 6, {kStart, kReset}), {{17, 6}}},
        ElementCase{"CounterDirectionOnly", ReadAndDrive(kCnt, 8, {kGate}), {{18, 8}}},
        ElementCase{"CounterResetOnly", ReadAndDrive(kCnt, 8, {kReset, kGate}), {{19, 8}}},
        ElementCase{"CounterCountOnly", ReadAndDrive(kCnt, 8, {kStart}), {{20, 8}}},
        ElementCase{"ScreenTimedAndReset", DriveOnly(kScr, 5, {kToggle, kResetLatch}), {}},
        ElementCase{"ScreenSetOnly", DriveOnly(kScr, 5, {kSetPulse}), {{21, 5}}},
        ElementCase{"ScreenResetOnly", DriveOnly(kScr, 6, {kResetPulse}), {{22, 6}}},
        // Coils a damaged file may carry are skipped, not read out of range.
        ElementCase{"UnknownNumbersAndTypes",
                    [](ProjectBlocks& b) {
                        // An out-of-range DQ number is expected to give no warning at all.
                        PutCoil(b.diagram, 1, kDQ, 21);
                        PutCoil(b.diagram, 2, kAux, -1, kSetLatch);
                        // Type 7 lies past kGate, yet Tmr1 still counts as driven; with no contact
                        // this yields the one expected pair {9, 1}.
                        PutCoil(b.diagram, 3, kTmr, 1, 7);
                        PutContact(b.diagram, 4, kCnt, 33);
                        PutCoil(b.diagram, 5, kScr, 1, -4);
                        // Kind 250 is expected to give no warning.
                        PutCoil(b.diagram, 6, 250, 1);
                    },
                    {{9, 1}}},
        // Link and Inverter cells carry no number, so a damaged file's number is no index either.
        ElementCase{"NumbersOfCellsWithoutOne",
                    [](ProjectBlocks& b) {
                        // Extreme and negative numbers on Link and Inverter cells; the empty
                        // expectation shows they are never used to index a table.
                        PutContact(b.diagram, 1, kLink, INT32_MIN);
                        PutContact(b.diagram, 2, kInverter, -1);
                        PutContact(b.diagram, 3, kLink, INT32_MAX);
                        PutContact(b.diagram, 4, kInverter, 49);
                    },
                    {}}),
    [](const ::testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.name); });

// timers[1] is Tmr2, so Tmr1 keeps the default mode A. Reset-only Tmr1 (text 10) and reset-only
// Tmr2 in mode B (text 12) both read as the START sentence, with only the function letter telling
// them apart.
TEST(ElementWarnings, TimerWarningsCarryTheModeLetter) {
    Project project;
    project.Blocks().timers[1].function = kTimerModeB;
    test::check::PutContact(project.Diagram(), 1, kTmr, 1);
    test::check::PutCoil(project.Diagram(), 2, kTmr, 1, kReset);
    test::check::PutContact(project.Diagram(), 3, kTmr, 2);
    test::check::PutCoil(project.Diagram(), 4, kTmr, 2, kReset);
    const WarningList english = CheckWarnings(project, Language::English);
    // ASSERT so that the entries[0] and entries[1] reads below stay in range.
    ASSERT_EQ(english.Count(), 2);
    EXPECT_EQ(english.entries[0].text, "Timer (Tmr1) (Function A) START input is not used...");
    EXPECT_EQ(english.entries[0].mode, kTimerModeA);
    EXPECT_EQ(english.entries[1].text, "Timer (Tmr2) (Function B) START input is not used...");
    const WarningList turkish = CheckWarnings(project, Language::Turkish);
    EXPECT_EQ(turkish.entries[1].text, "Zaman Rölesi (Tmr2) (Fonksiyon B), START girişi kullanılmamış...");

    // A mode with no letter is shown as '?' inside the text.
    project.Blocks().timers[0].function = -1;
    EXPECT_EQ(CheckWarnings(project, Language::English).entries[0].text,
              "Timer (Tmr1) (Function ?) START input is not used...");
}

// Any value without a mode letter maps to '?', whether it lies above the known modes or is
// negative.
TEST(ElementWarnings, ModeLetters) {
    EXPECT_EQ(TimerModeLetter(kTimerModeA), 'A');
    EXPECT_EQ(TimerModeLetter(kTimerModeL), 'L');
    EXPECT_EQ(TimerModeLetter(12), '?');
    EXPECT_EQ(TimerModeLetter(-1), '?');
}

}  // namespace
}  // namespace kt7
