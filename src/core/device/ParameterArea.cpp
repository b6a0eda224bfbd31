/*
 * Fills the parameter memory image from the project blocks. It writes a fixed head with the
 * summer-time byte and biased calibration defaults, then presets, configuration bits and clock
 * alarms at fixed offsets. Each region gets its own ImageWriter placed at its start. A region that
 * writes less than its span therefore keeps the zeros of the initial fill, and the static_asserts
 * tie the offset chain to kParameterAreaEnd.
 */
#include "device/ParameterArea.h"

#include "device/ImageFields.h"
#include "device/SummerTime.h"

namespace kt7 {

namespace {

// Each start is the previous start plus that region's size in bytes, for example counters at 20 +
// 128 = 148.
constexpr size_t kTimerPresets = 20;
constexpr size_t kCounterPresets = kTimerPresets + 128;
constexpr size_t kComparatorPresets = kCounterPresets + 64;
constexpr size_t kStatePresets = kComparatorPresets + 64;  // per machine 96
constexpr size_t kAnalogPresets = kStatePresets + 2 * 96;
constexpr size_t kAnalogHysteresis = kAnalogPresets + 32;
constexpr size_t kConfigurationFlags = kAnalogHysteresis + 16;
constexpr size_t kWeeklyChannels = kConfigurationFlags + 1;
constexpr size_t kYearlyEntries = kWeeklyChannels + 160;
static_assert(kStatePresets == 276 && kAnalogPresets == 468 && kConfigurationFlags == 516);
static_assert(kYearlyEntries == 677 && kYearlyEntries + 48 == kParameterAreaEnd);

constexpr int64_t kAnalogBias = 2000;
constexpr int64_t kPtcBias = 100;
constexpr int32_t kYearlyAlarmYearBias = 8;  // the device counts years from 2000, the project from 2008

// The writer is bounded by the image size, so writes past the end are dropped rather than
// overflowing.
ImageWriter At(ParameterImage& image, size_t offset) {
    return ImageWriter(image.data(), image.size(), offset);
}

void WriteWeeklyChannel(ImageWriter& out, const WeeklyAlarmChannel& channel) {
    // Times are minutes since midnight.
    out.Byte(Bcd(channel.onTime / 60));
    // Example: onTime 495 gives hour 8 and minute 15, stored as 0x08 and 0x15.
    out.Byte(Bcd(channel.onTime % 60));
    out.Byte(Bcd(channel.offTime / 60));
    out.Byte(Bcd(channel.offTime % 60));
    // A weekday counts as set whenever its entry is non-zero.
    uint8_t days = 0;  // bit 0 Monday … bit 6 Sunday
    for (int d = 0; d < kWeekdayCount; ++d)
        if (channel.weekdays[d] != 0) days |= static_cast<uint8_t>(1u << d);
    out.Byte(days);
}

void WriteYearlyEntry(ImageWriter& out, const YearlyAlarmRecord& alarm) {
    out.Byte(Bcd(alarm.onDay));
    out.Byte(Bcd(alarm.onMonth));
    // The bias is added before BCD, so project year 3 becomes 11 and is stored as 0x11.
    out.Byte(Bcd(static_cast<int64_t>(alarm.onYear) + kYearlyAlarmYearBias));
    out.Byte(Bcd(alarm.offDay));
    out.Byte(Bcd(alarm.offMonth));
    out.Byte(Bcd(static_cast<int64_t>(alarm.offYear) + kYearlyAlarmYearBias));
}

}  // namespace

void BuildParameterImage(const ProjectBlocks& blocks, const CalendarDate& today, ParameterImage& image) {
    // Zeroing first leaves everything from kParameterAreaEnd on, and every unwritten byte, at 0.
    image.fill(0);
    ImageWriter head = At(image, 0);
    head.Word(0x0D30);
    head.Word(0x27F6);
    head.Word(0x27F6);
    head.Word(0x55F0);
    // The four head words fill bytes 0 … 7, so this byte lands at kSummerTimeOffset 8 and the zero
    // after it at 9.
    head.Byte(IsEuropeanSummerTime(today) ? 1 : 0);
    head.Byte(0);
    // Calibration offsets as zero; the device keeps its own unless told otherwise.
    head.Byte(kPtcBias);
    head.Byte(kPtcBias);
    for (int i = 0; i < kAnalogInputCount; ++i) head.Word(kAnalogBias);

    ImageWriter timers = At(image, kTimerPresets);
    // Each timer takes two words, tA then tB.
    for (const TimerParams& timer : blocks.timers) {
        timers.Word(timer.tA);
        timers.Word(timer.tB);
    }
    ImageWriter counters = At(image, kCounterPresets);
    for (const CounterParams& counter : blocks.counters) counters.Word(counter.preset);
    ImageWriter comparators = At(image, kComparatorPresets);
    for (const CntCmpRecord& comparator : blocks.counterComparators) comparators.Word(comparator.preset);
    ImageWriter states = At(image, kStatePresets);
    // One timerSet word per state, machine A's states first, then machine B's.
    for (const auto& machine : blocks.stateMachines.states)
        for (const SmState& state : machine) states.Word(state.timerSet);

    ImageWriter presets = At(image, kAnalogPresets);
    ImageWriter hysteresis = At(image, kAnalogHysteresis);
    for (const AnalogComparatorRecord& comparator : blocks.analogComparators) {
        // Presets and hysteresis are written in step through two writers, for example preset −500
        // stored as 1500 and its hysteresis as one byte.
        presets.Word(comparator.preset + kAnalogBias);
        hysteresis.Byte(comparator.hysteresis);
    }

    // Flag n goes in bit (n − 1) mod 8 of byte (n − 1) div 8, so flag 10 is bit 1 of byte 1; only
    // a value of exactly 1 sets the bit.
    At(image, kConfigurationFlags).BitMap(kConfigurationFlagCount, [&](int n) {
        return blocks.configurationFlags[n - 1].value == 1;
    });

    ImageWriter weekly = At(image, kWeeklyChannels);
    // Channels are written back to back, five bytes each, all channels of one alarm before the
    // next alarm.
    for (const auto& alarm : blocks.weeklyAlarms)
        for (const WeeklyAlarmChannel& channel : alarm) WriteWeeklyChannel(weekly, channel);

    ImageWriter yearly = At(image, kYearlyEntries);
    // Only the first record of each yearly alarm is stored, six bytes per alarm.
    for (const auto& alarm : blocks.yearlyAlarms) WriteYearlyEntry(yearly, alarm[0]);
}

}  // namespace kt7
