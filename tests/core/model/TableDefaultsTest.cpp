// New-project defaults of the timer, counter, comparator, analog, alarm and network tables, checked
// both through the typed records and as raw bytes at their project-file offsets.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/AlarmRecords.h"
#include "model/AnalogRecords.h"
#include "model/CounterComparatorRecords.h"
#include "model/CounterRecords.h"
#include "model/NetworkRecords.h"
#include "model/Project.h"
#include "model/TimerRecords.h"

namespace kt7 {
namespace {

// Little-endian int32 at a project-file offset (the block image starts at file offset 20).
int32_t FileInt32(const Project& project, size_t fileOffset) {
    const uint8_t* p = project.Bytes() + (fileOffset - 20);
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                uint32_t{p[3]} << 24);
}

TEST(TableDefaults, ValuesSitAtTheirFileOffsets) {
    // File offset = block start + (record number - 1) * record size + field offset.
    struct Case {
        const char* field;
        size_t fileOffset;
        int32_t expected;
    };
    const Case cases[] = {
        {"Tmr1 TimeUnit", 33576 + 8, 1},
        {"Tmr1 tA", 33576 + 12, 10},
        {"Tmr1 tB", 33576 + 16, 0},
        {"Tmr32 tAMax", 33576 + 31 * 108 + 24, 9999},
        {"Tmr32 tBMin", 33576 + 31 * 108 + 28, 0},
        {"Tmr32 tBMax", 33576 + 31 * 108 + 32, 9999},
        {"Cnt1 Preset", 37032 + 8, 10},
        {"Cnt32 MinSET", 37032 + 31 * 92 + 12, 0},
        {"Cnt32 MaxSET", 37032 + 31 * 92 + 16, 65535},
        {"FstCnt1 Preset", 103949, 15},
        {"FstCnt2 Preset", 103949 + 76, 15},
        {"CntCmp1 parameter A number", 98957 + 4, 1},
        {"CntCmp1 offset", 98957 + 8, 0},
        {"CntCmp32 parameter B number", 98957 + 31 * 156 + 20, 1},
        {"CntCmp32 preset", 98957 + 31 * 156 + 24, 10},
        {"CntCmp32 Max.SET", 98957 + 31 * 156 + 32, 65535},
        {"An10VIn1 Reading10V", 105253 + 4, 1000},
        {"An10VIn4 Reading10V", 105253 + 3 * 64 + 4, 1000},
        {"An10VIn4 Samples", 105253 + 3 * 64 + 8, 3},
        {"AnCmp1 parameter A number", 105653 + 4, 1},
        {"AnCmp1 hysteresis number", 105653 + 20, 1},
        {"AnCmp16 parameter B number", 105653 + 15 * 232 + 16, 1},
        {"AnCmp16 preset", 105653 + 15 * 232 + 104, 100},
        {"AnCmp16 preset Max.SET", 105653 + 15 * 232 + 112, 1000},
        {"AnCmp16 hysteresis", 105653 + 15 * 232 + 168, 10},
        {"AnCmp16 hysteresis Min.SET", 105653 + 15 * 232 + 172, 1},
        {"AnCmp16 hysteresis Max.SET", 105653 + 15 * 232 + 176, 250},
        {"RTCWA8 channel 4 OFF Time", 109993 + 7 * 496 + 3 * 124 + 16, 0},
        {"RTCYA8 OFF Year", 113961 + 7 * 416 + 24, 0},
        {"MODBUS slave address", 121713, 10},
        {"MODBUS baud rate", 121713 + 4, 0},
        {"MODBUS response delay", 121713 + 20, 0},
    };
    const Project project;
    for (const Case& c : cases) EXPECT_EQ(FileInt32(project, c.fileOffset), c.expected) << c.field;
}

TEST(TableDefaults, EveryTimerAndCounterRecordCarriesItsDefaults) {
    const Project project;
    const ProjectBlocks& blocks = project.Blocks();
    for (int n = 0; n < kTimerCount; ++n) {
        SCOPED_TRACE(n + 1);
        const TimerParams& t = blocks.timers[n];
        EXPECT_EQ(t.function, kTimerModeA);
        EXPECT_EQ(t.retentive, 0);
        EXPECT_EQ(t.timeUnit, kUnitTenths);
        EXPECT_EQ(t.tA, 10);
        EXPECT_EQ(t.tB, 0);
        EXPECT_EQ(t.tAMin, 0);
        EXPECT_EQ(t.tAMax, 9999);
        EXPECT_EQ(t.tBMin, 0);
        EXPECT_EQ(t.tBMax, 9999);
        EXPECT_EQ(t.showLadderComment, 0);
        EXPECT_TRUE(t.ladderComment.Empty());
        EXPECT_TRUE(t.comment.Empty());
    }
    for (const TimerTickParams& tick : blocks.timerTicks) {
        EXPECT_EQ(tick.showLadderComment, 0);
        EXPECT_TRUE(tick.ladderComment.Empty());
        EXPECT_TRUE(tick.comment.Empty());
    }
    for (int n = 0; n < kCounterCount; ++n) {
        SCOPED_TRACE(n + 1);
        const CounterParams& c = blocks.counters[n];
        EXPECT_EQ(c.countDirection, kCountUp);
        EXPECT_EQ(c.retentive, 0);
        EXPECT_EQ(c.preset, 10);
        EXPECT_EQ(c.minSet, 0);
        EXPECT_EQ(c.maxSet, 65535);
        EXPECT_EQ(c.showLadderComment, 0);
        EXPECT_TRUE(c.ladderComment.Empty());
        EXPECT_TRUE(c.comment.Empty());
    }
    for (const FastCounterParams& f : blocks.fastCounters) {
        EXPECT_EQ(f.preset, 15);
        EXPECT_EQ(f.showLadderComment, 0);
        EXPECT_TRUE(f.ladderComment.Empty());
        EXPECT_TRUE(f.comment.Empty());
    }
}

TEST(TableDefaults, EveryComparatorAndAnalogRecordCarriesItsDefaults) {
    const Project project;
    const ProjectBlocks& blocks = project.Blocks();
    for (int n = 0; n < kCounterComparatorCount; ++n) {
        SCOPED_TRACE(n + 1);
        const CntCmpRecord& r = blocks.counterComparators[n];
        EXPECT_EQ(r.parameterAKind, kCntCmpCounterValue);
        EXPECT_EQ(r.parameterANumber, 1);
        EXPECT_EQ(r.offset, 0);
        EXPECT_EQ(r.operatorCode, kCntCmpGreater);
        EXPECT_EQ(r.parameterBKind, kCntCmpCounterValue);
        EXPECT_EQ(r.parameterBNumber, 1);
        EXPECT_EQ(r.preset, 10);
        EXPECT_EQ(r.minSet, 0);
        EXPECT_EQ(r.maxSet, 65535);
        EXPECT_EQ(r.showLadderComment, 0);
        EXPECT_TRUE(r.ladderComment.Empty());
        EXPECT_TRUE(r.comment.Empty());
        EXPECT_TRUE(r.presetComment.Empty());
    }
    for (int n = 0; n < kAnalogInputCount; ++n) {
        SCOPED_TRACE(n + 1);
        const AnalogInputParams& a = blocks.analogInputs[n];
        EXPECT_EQ(a.reading0V, 0);
        EXPECT_EQ(a.reading10V, 1000);
        EXPECT_EQ(kAnalogSampleCounts[a.samples], 8);
        EXPECT_EQ(a.lcdFormat, kAnalogFormatInteger);
        EXPECT_TRUE(a.comment.Empty());
    }
    for (int n = 0; n < kAnalogComparatorCount; ++n) {
        SCOPED_TRACE(n + 1);
        const AnalogComparatorRecord& r = blocks.analogComparators[n];
        EXPECT_EQ(r.parameterAType, kAnalogParameterPtc);
        EXPECT_EQ(r.parameterANumber, 1);
        EXPECT_EQ(r.function, kAnalogGreater);
        EXPECT_EQ(r.parameterBType, kAnalogParameterPtc);
        EXPECT_EQ(r.parameterBNumber, 1);
        EXPECT_EQ(r.hysteresisNumber, 1);
        EXPECT_EQ(r.ftOn, 0);
        EXPECT_EQ(r.ftOff, 0);
        EXPECT_EQ(r.showLadderComment, 0);
        EXPECT_EQ(r.preset, 100);
        EXPECT_EQ(r.presetMinSet, 0);
        EXPECT_EQ(r.presetMaxSet, 1000);
        EXPECT_EQ(r.presetLcdFormat, kAnalogFormatInteger);
        EXPECT_EQ(r.hysteresis, 10);
        EXPECT_EQ(r.hysteresisMinSet, 1);
        EXPECT_EQ(r.hysteresisMaxSet, 250);
        EXPECT_EQ(r.hysteresisLcdFormat, kAnalogFormatInteger);
        EXPECT_TRUE(r.ladderComment.Empty());
        EXPECT_TRUE(r.comment.Empty());
        EXPECT_TRUE(r.presetComment.Empty());
        EXPECT_TRUE(r.hysteresisComment.Empty());
    }
}

TEST(TableDefaults, AlarmsAndNetworkInputsStartAllZero) {
    const Project project;
    const ProjectBlocks& blocks = project.Blocks();
    // Alarms (including the unused yearly records) and network inputs have no non-zero default.
    const struct {
        const char* block;
        const void* data;
        size_t size;
    } zeroBlocks[] = {
        {"weekly alarms", blocks.weeklyAlarms, sizeof(blocks.weeklyAlarms)},
        {"yearly alarms", blocks.yearlyAlarms, sizeof(blocks.yearlyAlarms)},
        {"network inputs", blocks.netInputs, sizeof(blocks.netInputs)},
    };
    for (const auto& z : zeroBlocks) {
        const auto* bytes = static_cast<const uint8_t*>(z.data);
        size_t nonZero = 0;
        for (size_t i = 0; i < z.size; ++i) nonZero += bytes[i] != 0;
        EXPECT_EQ(nonZero, 0u) << z.block;
    }
    const ModbusSlaveSettings& slave = blocks.modbusSlave;
    EXPECT_EQ(slave.slaveAddress, 10);
    EXPECT_EQ(slave.baudRate, kBaud9600);
    EXPECT_EQ(slave.stopBitsParity, kOneStopBitEvenParity);
    EXPECT_EQ(slave.masterCanRead, 0);
    EXPECT_EQ(slave.masterCanWrite, 0);
    EXPECT_EQ(slave.responseDelay, 0);
}

// File/New after editing must give exactly the image of a freshly started program, so stale
// texts, padding and carried-only fields do not survive into the new project.
TEST(TableDefaults, NewProjectOverwritesEveryByteOfTheseTables) {
    const Project fresh;
    Project edited;
    ProjectBlocks& blocks = edited.Blocks();
    const struct {
        const char* block;
        size_t offset;
        size_t size;
    } ranges[] = {
        {"timers", offsetof(ProjectBlocks, timers), sizeof(blocks.timers)},
        {"counters", offsetof(ProjectBlocks, counters), sizeof(blocks.counters)},
        {"counter comparators", offsetof(ProjectBlocks, counterComparators),
         sizeof(blocks.counterComparators)},
        {"fast counters", offsetof(ProjectBlocks, fastCounters), sizeof(blocks.fastCounters)},
        {"analog inputs", offsetof(ProjectBlocks, analogInputs), sizeof(blocks.analogInputs)},
        {"timer ticks", offsetof(ProjectBlocks, timerTicks), sizeof(blocks.timerTicks)},
        {"analog comparators", offsetof(ProjectBlocks, analogComparators), sizeof(blocks.analogComparators)},
        {"weekly alarms", offsetof(ProjectBlocks, weeklyAlarms), sizeof(blocks.weeklyAlarms)},
        {"yearly alarms", offsetof(ProjectBlocks, yearlyAlarms), sizeof(blocks.yearlyAlarms)},
        {"network inputs", offsetof(ProjectBlocks, netInputs), sizeof(blocks.netInputs)},
        {"MODBUS slave settings", offsetof(ProjectBlocks, modbusSlave), sizeof(blocks.modbusSlave)},
    };
    for (const auto& r : ranges) std::memset(edited.Bytes() + r.offset, 0xA5, r.size);
    Initialize_All(edited);
    for (const auto& r : ranges) {
        EXPECT_EQ(std::memcmp(edited.Bytes() + r.offset, fresh.Bytes() + r.offset, r.size), 0) << r.block;
    }
}

TEST(TableDefaults, UnitMaximumAndTBUseFollowTheVocabulary) {
    const struct {
        int32_t unit;
        int32_t maximum;
    } units[] = {{kUnitHundredths, 9999}, {kUnitTenths, 9999},   {kUnitMinSec, 5999},    {kUnitHrMin, 5999},
                 {kUnitHours, 9999},      {kUnitFstCnt1, 65535}, {kUnitTmrTick2, 65535}, {-1, 0},
                 {kTimeUnitCount, 0}};  // units from a damaged file allow nothing
    for (const auto& u : units) EXPECT_EQ(UnitMaximum(u.unit), u.maximum) << u.unit;

    EXPECT_FALSE(UsesTB(-1));
    EXPECT_FALSE(UsesTB(7));  // H
    EXPECT_TRUE(UsesTB(8));   // I
    EXPECT_TRUE(UsesTB(11));  // L
    EXPECT_FALSE(UsesTB(12));
}

}  // namespace
}  // namespace kt7
