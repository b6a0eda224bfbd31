// New-project defaults of the timer, counter, comparator, analog, alarm and network tables, checked
// through the typed records (NewProjectImageTest checks the same defaults as raw file bytes).
#include <gtest/gtest.h>

#include <cstdint>

#include "model/AlarmRecords.h"
#include "model/AnalogRecords.h"
#include "model/CounterComparatorRecords.h"
#include "model/CounterRecords.h"
#include "model/NetworkRecords.h"
#include "model/Project.h"
#include "model/TimerRecords.h"

namespace kt7 {
namespace {

// Every timer starts in mode A with tenths as the unit and tA 10, and every counter counts up with
// preset 10. The timer maximum 9999 is the value UnitMaximum gives for tenths, tested below.
TEST(TableDefaults, EveryTimerAndCounterRecordCarriesItsDefaults) {
    const Project project;
    const ProjectBlocks& blocks = project.Blocks();
    for (int n = 0; n < kTimerCount; ++n) {
        // Reports the one-based record number on failure.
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
    // Timer ticks and fast counters are walked by range-for, so their counts come from the array
    // sizes. Only their comment fields and the fast-counter preset of 15 are checked.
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

// Counter comparators compare counter value 1 against counter value 1 with the greater operator,
// preset 10 within 0 to 65535. Analog comparators use PTC reading 1 on both sides, with preset 100
// within 0 to 1000 and hysteresis 10 within 1 to 250.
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
        // samples holds an index into kAnalogSampleCounts, not the count itself, so the test
        // checks the count the index selects, 8.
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

// The zero blocks are scanned byte by byte instead of field by field, so every field and every
// padding byte must be zero.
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
        // Counting every non-zero byte, rather than stopping at the first, reports how many bytes
        // differ in a single message.
        for (size_t i = 0; i < z.size; ++i) nonZero += bytes[i] != 0;
        EXPECT_EQ(nonZero, 0u) << z.block;
    }
    // The Modbus slave settings are the one group here with non-zero defaults: address 10, 9600
    // baud, one stop bit with even parity, no master read or write access and no response delay.
    const ModbusSlaveSettings& slave = blocks.modbusSlave;
    EXPECT_EQ(slave.slaveAddress, 10);
    EXPECT_EQ(slave.baudRate, kBaud9600);
    EXPECT_EQ(slave.stopBitsParity, kOneStopBitEvenParity);
    EXPECT_EQ(slave.masterCanRead, 0);
    EXPECT_EQ(slave.masterCanWrite, 0);
    EXPECT_EQ(slave.responseDelay, 0);
}

// UnitMaximum gives the largest value allowed for a time unit. Hundredths, tenths and hours give
// 9999, the minute-second and hour-minute units give 5999, and the fast-counter and timer-tick
// units give 65535. A unit below 0 or equal to kTimeUnitCount gives 0.
TEST(TableDefaults, UnitMaximumAndTBUseFollowTheVocabulary) {
    const struct {
        int32_t unit;
        int32_t maximum;
    } units[] = {{kUnitHundredths, 9999}, {kUnitTenths, 9999},   {kUnitMinSec, 5999},    {kUnitHrMin, 5999},
                 {kUnitHours, 9999},      {kUnitFstCnt1, 65535}, {kUnitTmrTick2, 65535}, {-1, 0},
                 {kTimeUnitCount, 0}};  // units from a damaged file allow nothing
    // Streaming the unit into the failure message makes a mismatch name its unit.
    for (const auto& u : units) EXPECT_EQ(UnitMaximum(u.unit), u.maximum) << u.unit;

    // Among the tested values UsesTB is true only for 8 and 11. The values 7 and 12 sit just
    // outside that span, and -1 covers a negative index.
    EXPECT_FALSE(UsesTB(-1));
    EXPECT_FALSE(UsesTB(7));  // H
    EXPECT_TRUE(UsesTB(8));   // I
    EXPECT_TRUE(UsesTB(11));  // L
    EXPECT_FALSE(UsesTB(12));
}

}  // namespace
}  // namespace kt7
