// Warnings about sensors, the clock, retention and the extension module, the clock usage query,
// and the list as the warnings window shows it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "check/Warnings.h"
#include "core/check/CheckFixtures.h"

namespace kt7 {
namespace {

using test::check::Found;
using test::check::PutCoil;
using test::check::PutContact;
using test::check::W;

// One case: `build` edits the blocks of a fresh project, and `expected` is the ordered list of
// (text index, number) pairs; a 0 number marks texts that carry none.
struct SystemCase {
    const char* name;
    std::function<void(ProjectBlocks&)> build;
    std::vector<W> expected;
};

class SystemWarnings : public ::testing::TestWithParam<SystemCase> {};

// Unlike the element tests, this one does not check `hasWarnings`; WarningList tests below cover
// that.
TEST_P(SystemWarnings, FindsExactlyTheseWarnings) {
    Project project;
    GetParam().build(project.Blocks());
    EXPECT_EQ(Found(CheckWarnings(project, Language::English)), GetParam().expected);
}

// `n` is the one-based comparator number stored at index n-1, so n must be at least 1. Only the
// two parameters are set; other fields keep their defaults.
void Comparator(ProjectBlocks& b, int n, int32_t aType, int32_t aNumber, int32_t bType, int32_t bNumber) {
    AnalogComparatorRecord& r = b.analogComparators[n - 1];
    r.parameterAType = aType;
    r.parameterANumber = aNumber;
    r.parameterBType = bType;
    r.parameterBNumber = bNumber;
}

// Short aliases for the comparator parameter types used in the table below.
constexpr int32_t kPtc = kAnalogParameterPtc, kAnIn = kAnalogParameterAnIn, kPrst = kAnalogParameterPreset;

// Three silencing contacts appear below: kSys 3 silences text 38 (PTC1), kSys 7 silences 43
// (weekly or yearly alarm), and kSys 6 silences 42 (extension module). BothPtcs keeps 39 under
// kSys 6, so only 42 is silenced there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemWarnings,
    ::testing::Values(
        // A new project's comparators read PTC1, but an unread comparator is never looked at.
        SystemCase{
            "UnreadComparatorsIgnored", [](ProjectBlocks& b) { Comparator(b, 2, kAnIn, 3, kPtc, 2); }, {}},
        SystemCase{"Ptc1WithoutErrPtc1",
                   [](ProjectBlocks& b) {
                       // Comparator 2 reads PTC1 through its B parameter, and the kAnCmp contact
                       // makes it a read comparator, giving {38, 2}.
                       Comparator(b, 2, kPrst, 1, kPtc, 1);
                       PutContact(b.diagram, 1, kAnCmp, 2);
                   },
                   {{38, 2}}},
        SystemCase{"Ptc1WithErrPtc1",
                   [](ProjectBlocks& b) {
                       // No Comparator call: this case relies on the default comparator reading
                       // PTC1, and the kSys 3 contact then clears 38.
                       PutContact(b.diagram, 1, kAnCmp, 2);
                       PutContact(b.diagram, 2, kSys, 3);
                   },
                   {}},
        // PTC2 belongs to the extension module as well.
        SystemCase{"Ptc2WithoutFlags",
                   [](ProjectBlocks& b) {
                       // PTC2 gives both its own warning 39 with the comparator number and the
                       // extension warning 42.
                       Comparator(b, 16, kPtc, 2, kPrst, 16);
                       PutContact(b.diagram, 1, kAnCmp, 16);
                   },
                   {{39, 16}, {42, 0}}},
        SystemCase{"BothPtcs",
                   [](ProjectBlocks& b) {
                       Comparator(b, 4, kPtc, 2, kPtc, 1);
                       PutContact(b.diagram, 1, kAnCmp, 4);
                       PutContact(b.diagram, 2, kSys, 6);
                   },
                   {{38, 4}, {39, 4}}},
        SystemCase{"ExtensionAnalogInput",
                   [](ProjectBlocks& b) {
                       // AnIn4 counts as an extension input, giving {42, 0}.
                       Comparator(b, 1, kPrst, 1, kAnIn, 4);
                       PutContact(b.diagram, 1, kAnCmp, 1);
                   },
                   {{42, 0}}},
        SystemCase{"BaseAnalogInputs",
                   [](ProjectBlocks& b) {
                       // AnIn1 and AnIn2 count as base inputs, so nothing is reported.
                       Comparator(b, 1, kAnIn, 1, kAnIn, 2);
                       PutContact(b.diagram, 1, kAnCmp, 1);
                   },
                   {}},
        SystemCase{"WeeklyAlarmWithoutErrRtc",
                   [](ProjectBlocks& b) { PutContact(b.diagram, 1, kRTCWA, 1); },
                   {{43, 0}}},
        SystemCase{"YearlyAlarmWithErrRtc",
                   [](ProjectBlocks& b) {
                       // Yearly alarm 8 would give 43 like the weekly alarm, but kSys 7 silences
                       // it.
                       PutContact(b.diagram, 1, kRTCYA, 8);
                       PutContact(b.diagram, 2, kSys, 7);
                   },
                   {}},
        SystemCase{"RetentiveTimer", [](ProjectBlocks& b) { b.timers[4].retentive = 1; }, {{41, 1}}},
        SystemCase{"RetentiveCounterWithErrRetention",
                   [](ProjectBlocks& b) {
                       // Counter 32 is retentive, and with the kSys 2 contact the expected warning
                       // becomes text 40 instead of 41.
                       b.counters[31].retentive = 1;
                       PutContact(b.diagram, 1, kSys, 2);
                   },
                   {{40, 1}}},
        SystemCase{"RetentiveAux", [](ProjectBlocks& b) { b.auxiliaryRelays[47].value = 1; }, {{41, 1}}},
        SystemCase{"RetentiveMachineB",
                   [](ProjectBlocks& b) { b.stateMachines.retentive[kSmMachineB] = 1; },
                   {{41, 1}}},
        SystemCase{"ExtensionInput", [](ProjectBlocks& b) { PutContact(b.diagram, 1, kDIn, 15); }, {{42, 0}}},
        SystemCase{"LastBaseInput", [](ProjectBlocks& b) { PutContact(b.diagram, 1, kDIn, 14); }, {}},
        SystemCase{"FilteredExtensionInputNotCounted",
                   [](ProjectBlocks& b) { PutContact(b.diagram, 1, kDInFlt, 28); },
                   {}},
        SystemCase{
            "ExtensionOutputCoil", [](ProjectBlocks& b) { PutCoil(b.diagram, 1, kDQ, 11); }, {{42, 0}}},
        SystemCase{"ExtensionOutputContact",
                   [](ProjectBlocks& b) {
                       // DQ20 both read and driven still needs the extension, giving {42, 0}.
                       PutContact(b.diagram, 1, kDQ, 20);
                       PutCoil(b.diagram, 2, kDQ, 20);
                   },
                   {{42, 0}}},
        SystemCase{"ExtensionWithErrCommG1",
                   [](ProjectBlocks& b) {
                       PutCoil(b.diagram, 1, kDQ, 11);
                       // kSys 6 removes the extension warning that the DQ11 coil would raise.
                       PutContact(b.diagram, 2, kSys, 6);
                   },
                   {}},
        SystemCase{"OrderClockRetentionExtension",
                   [](ProjectBlocks& b) {
                       // The expected order is clock (43), then retention (41), then extension
                       // (42), whatever line the cause sits on.
                       PutContact(b.diagram, 1, kDIn, 28);
                       PutContact(b.diagram, 2, kRTCWA, 3);
                       b.stateMachines.retentive[kSmMachineA] = 1;
                   },
                   {{43, 0}, {41, 1}, {42, 0}}}),
    [](const ::testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

// CheckRTCUsage scans every contact cell, so cells far from the start, such as (5, 256) and (3,
// 128), are found. Each flag reflects only its own contact kind; the yearly alarm stays false
// until an kRTCYA cell appears.
TEST(RtcUsage, SearchesEveryContactCell) {
    Project project;
    EXPECT_FALSE(CheckRTCUsage(project.Diagram()).weeklyAlarm);
    project.Diagram().Contact(5, 256) = {kRTCWA, 1, 0};
    project.Diagram().Contact(3, 128) = {kSys, 7, 0};
    RtcUsage usage = CheckRTCUsage(project.Diagram());
    EXPECT_TRUE(usage.weeklyAlarm);
    EXPECT_FALSE(usage.yearlyAlarm);
    EXPECT_TRUE(usage.errRtc);
    project.Diagram().Contact(1, 1) = {kRTCYA, 2, 0};
    EXPECT_TRUE(CheckRTCUsage(project.Diagram()).yearlyAlarm);
}

// With no warnings the list still has two lines, the total and an empty line. Text ends every line
// with a newline, which gives the doubled newline at the end.
TEST(WarningList, NoWarningsShowsTheTotalAndAnEmptyLine) {
    Project project;
    const WarningList list = CheckWarnings(project, Language::English);
    EXPECT_FALSE(list.hasWarnings);
    EXPECT_EQ(list.lines, (std::vector<std::string>{"Total 0 Warning(s)...", ""}));
    EXPECT_EQ(list.Text(), "Total 0 Warning(s)...\n\n");
}

// Entries are numbered from 1 after the total and an empty line. The three contact-only warnings
// are texts 1, 8 and 16, each with its element number put into the text. The Turkish list follows
// the same layout with translated texts.
TEST(WarningList, NumbersTheLinesFromOne) {
    Project project;
    PutContact(project.Diagram(), 1, kDQ, 1);
    PutContact(project.Diagram(), 2, kTmr, 2);
    PutContact(project.Diagram(), 3, kCnt, 3);
    const WarningList list = CheckWarnings(project, Language::English);
    EXPECT_TRUE(list.hasWarnings);
    EXPECT_EQ(list.lines,
              (std::vector<std::string>{
                  "Total 3 Warning(s)...",
                  "",
                  "1. Discrete Output (DQ1) is used in \"Contact\" section but not in \"Coil\" section...",
                  "2. Timer (Tmr2) is used in \"Contact\" section but not in \"Coil\" section...",
                  "3. Counter (Cnt3) is used in \"Contact\" section but not in \"Coil\" section...",
              }));
    const WarningList turkish = CheckWarnings(project, Language::Turkish);
    EXPECT_EQ(turkish.lines[0], "Toplam 3 uyarı...");
    EXPECT_EQ(turkish.lines[3], "2. Zaman Rölesi (Tmr2), \"kontak\" kısmında var, \"çıkış\" kısmında yok...");
}

// Texts 43 and 41 carry no element number, so the entry text equals WarningText exactly.
TEST(WarningList, TextsWithoutANumberAreLeftAsTheyAre) {
    Project project;
    PutContact(project.Diagram(), 1, kRTCWA, 1);
    project.Blocks().timers[0].retentive = 1;
    const WarningList list = CheckWarnings(project, Language::English);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.entries[0].text, WarningText(43, Language::English));
    EXPECT_EQ(list.entries[1].text, WarningText(41, Language::English));
}

// Every index from 1 to kWarningTextCount must have a non-empty text in both languages, and the
// two must differ. Index 0 and index 44 return an empty string. Texts 10 and 12 are the same
// English sentence.
TEST(WarningTexts, EveryTextExistsInBothLanguages) {
    for (int i = 1; i <= kWarningTextCount; ++i) {
        EXPECT_STRNE(WarningText(i, Language::English), "") << i;
        EXPECT_STRNE(WarningText(i, Language::Turkish), "") << i;
        EXPECT_STRNE(WarningText(i, Language::English), WarningText(i, Language::Turkish)) << i;
    }
    EXPECT_STREQ(WarningText(0, Language::English), "");
    EXPECT_STREQ(WarningText(44, Language::Turkish), "");
    EXPECT_STREQ(WarningText(10, Language::English), WarningText(12, Language::English));
}

}  // namespace
}  // namespace kt7
