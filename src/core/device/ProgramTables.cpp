/*
 * Encodes the project blocks into the program-table area of the program image. This covers input
 * and key filters, timer modes, run-time screens and their texts, menus, state machines, set
 * limits, analog settings, retention bit maps, alarm summaries, time zone, end marker and Modbus
 * settings. Every region starts at a fixed offset chained from kProgramTablesOffset, and each step
 * opens a writer per region, so the order of the steps changes no byte as long as each region
 * stays within its span. Texts pass through ToLcdCharacters, 1-based element numbers are stored
 * 0-based, and analog values are shifted by 2000.
 */
#include "device/ProgramTables.h"

#include "device/FormatClasses.h"
#include "device/ImageFields.h"
#include "device/LcdCharacters.h"

namespace kt7 {

namespace {

// Start of every region; each follows the one before it without gaps (a region of one zero byte
// is written as such).
constexpr size_t kInputFilters = kProgramTablesOffset;  // 28 words
// The offsets are sizes in bytes: 28 words are 56 bytes, and each + 1 leaves one byte between two
// regions.
constexpr size_t kCounterDirections = kInputFilters + 56 + 1;
constexpr size_t kTimerModes = kCounterDirections + 4 + 1;
constexpr size_t kWelcomeActive = kTimerModes + 64 + 1;
constexpr size_t kWelcomeDurations = kWelcomeActive + 4 + 1;
constexpr size_t kScreenActive = kWelcomeDurations + 4 + 1;
constexpr size_t kScreenDurations = kScreenActive + 128 + 1;
// Loops follow the durations directly, with one byte per screen and no gap.
constexpr size_t kScreenLoops = kScreenDurations + 128;
constexpr size_t kBacklight = kScreenLoops + 32;
constexpr size_t kWelcomeTexts = kBacklight + 3 + 1;
// Each sub-screen's text region holds 32 bytes per screen, two 16-cell lines.
constexpr size_t kScreenTexts = kWelcomeTexts + 128;           // per sub-screen 1 024
constexpr size_t kScreenParameters = kScreenTexts + 4 * 1024;  // per sub-screen 160
constexpr size_t kMenuPasswords = kScreenParameters + 4 * 160;
constexpr size_t kMenuPasswordTexts = kMenuPasswords + 18;
constexpr size_t kMenuItems = kMenuPasswordTexts + 96;  // per list 128
constexpr size_t kMenuItemCounts = kMenuItems + 3 * 128;
constexpr size_t kMenuTexts = kMenuItemCounts + 3;  // per list 1 024
constexpr size_t kStates = kMenuTexts + 3 * 1024;   // per machine 432
constexpr size_t kStateUnitClasses = kStates + 2 * 432;
constexpr size_t kKeyFilters = kStateUnitClasses + 2 * 48;
constexpr size_t kCounterComparators = kKeyFilters + 6;
constexpr size_t kFastCounterPresets = kCounterComparators + 224;
constexpr size_t kTimerALimits = kFastCounterPresets + 2;
constexpr size_t kTimerBLimits = kTimerALimits + 128;
constexpr size_t kCounterLimits = kTimerBLimits + 128;
constexpr size_t kCounterComparatorLimits = kCounterLimits + 128;
constexpr size_t kStateLimits = kCounterComparatorLimits + 128;  // per machine 192
constexpr size_t kAnalogPresetLimits = kStateLimits + 2 * 192;
constexpr size_t kAnalogHysteresisLimits = kAnalogPresetLimits + 64;
constexpr size_t kAnalogInputs = kAnalogHysteresisLimits + 64;
constexpr size_t kAnalogComparators = kAnalogInputs + 24;
constexpr size_t kAnalogFilters = kAnalogComparators + 96;
constexpr size_t kAuxRetentive = kAnalogFilters + 32;
constexpr size_t kTimerRetentive = kAuxRetentive + 6;
constexpr size_t kCounterRetentive = kTimerRetentive + 4;
constexpr size_t kMachineRetentive = kCounterRetentive + 4;
constexpr size_t kPasswordDigits = kMachineRetentive + 2;
constexpr size_t kWeeklySummaries = kPasswordDigits + 16;
constexpr size_t kYearlySummaries = kWeeklySummaries + 24;

// These asserts pin the absolute offsets, so any change to a region size fails to compile until
// the chain is checked again; for example kScreenTexts 4253 equals kWelcomeTexts + 128.
static_assert(kScreenTexts == 4253 && kScreenParameters == 8349 && kMenuPasswords == 8989);
static_assert(kMenuTexts == 9490 && kStates == 12562 && kKeyFilters == 13522);
static_assert(kTimerALimits == 13754 && kStateLimits == 14266 && kAnalogInputs == 14778);
static_assert(kAuxRetentive == 14930 && kPasswordDigits == 14946);
// The tail is laid out as 8 bytes of yearly summaries, 1 time-zone byte, a 4-byte end marker, then
// 7 Modbus bytes up to kProgramTablesEnd.
static_assert(kYearlySummaries + 8 == kTimeZoneOffset && kTimeZoneOffset + 1 == kEndMarkerOffset);
static_assert(kEndMarkerOffset + 4 == kModbusSettingsOffset &&
              kModbusSettingsOffset + 7 == kProgramTablesEnd);

constexpr int kFirstScreen = 1;  // Scr1 is record 1 of the screen block; record 0 is the welcome screen

ImageWriter At(ProgramImage& image, size_t offset) {
    return ImageWriter(image.data(), image.size(), offset);
}

void WriteTwoLines(ImageWriter& out, const PackedText<16>& line1, const PackedText<16>& line2) {
    out.Bytes(ToLcdCharacters(line1.View()));
    out.Bytes(ToLcdCharacters(line2.View()));
}

// Low byte FtON, high byte FtOFF.
void WriteFilters(ImageWriter& out, const DiscreteInputRecord& record) {
    // Two bytes per input, so the 56-byte region holds 28 inputs.
    out.Byte(record.filterOn);
    out.Byte(record.filterOff);
}

void EncodeInputsAndTimers(const ProjectBlocks& blocks, ProgramImage& image) {
    ImageWriter inputs = At(image, kInputFilters);
    for (const DiscreteInputRecord& record : blocks.discreteInputs) WriteFilters(inputs, record);

    // A bit is set only for down-counting counters; counter n goes in bit (n − 1) mod 8 of byte (n
    // − 1) div 8.
    At(image, kCounterDirections).BitMap(kCounterCount, [&](int n) {
        return blocks.counters[n - 1].countDirection == kCountDown;
    });

    ImageWriter modes = At(image, kTimerModes);
    for (const TimerParams& timer : blocks.timers) {
        // Two bytes per timer, time unit then function.
        modes.Byte(timer.timeUnit);
        modes.Byte(timer.function);
    }
}

void EncodeScreens(const ProjectBlocks& blocks, ProgramImage& image) {
    const auto& screens = blocks.runTimeScreens;
    ImageWriter welcomeActive = At(image, kWelcomeActive);
    ImageWriter welcomeDurations = At(image, kWelcomeDurations);
    ImageWriter welcomeTexts = At(image, kWelcomeTexts);
    // Each welcome sub-screen gets one active byte, one duration byte and 32 text bytes, each in
    // its own region.
    for (const RunTimeSubScreen& sub : screens[kWelcomeScreen]) {
        welcomeActive.Byte(sub.active);
        welcomeDurations.Byte(sub.duration);
        WriteTwoLines(welcomeTexts, sub.line1, sub.line2);
    }

    ImageWriter active = At(image, kScreenActive);
    ImageWriter durations = At(image, kScreenDurations);
    ImageWriter loops = At(image, kScreenLoops);
    // Screen records from 1 on each get one active byte and one duration byte per sub-screen; the
    // loop count is taken only from sub-screen 0 of each screen.
    for (int screen = kFirstScreen; screen < kRunTimeScreenCount; ++screen) {
        for (const RunTimeSubScreen& sub : screens[screen]) {
            active.Byte(sub.active);
            durations.Byte(sub.duration);
        }
        loops.Byte(screens[screen][0].loops);
    }

    const LcdBacklightSettings& backlight = blocks.lcdBacklight;
    ImageWriter backlightOut = At(image, kBacklight);
    backlightOut.Byte(backlight.flashingOnTime);
    backlightOut.Byte(backlight.flashingOffTime);
    backlightOut.Byte(backlight.ioStatesBacklight);

    // Texts and parameter records are grouped by sub-screen: all screens' sub-screen 1 first.
    for (int sub = 0; sub < kSubScreenCount; ++sub) {
        // Sub-screen 2, for example, starts its texts at kScreenTexts + 2048 and its parameters at
        // kScreenParameters + 320, with the screens in order inside each.
        ImageWriter texts = At(image, kScreenTexts + static_cast<size_t>(sub) * 1024);
        ImageWriter parameters = At(image, kScreenParameters + static_cast<size_t>(sub) * 160);
        for (int screen = kFirstScreen; screen < kRunTimeScreenCount; ++screen) {
            const RunTimeSubScreen& s = screens[screen][sub];
            WriteTwoLines(texts, s.line1, s.line2);
            // Five bytes per screen: backlight, parameter kind, 0-based number, LCD cell, and a
            // format class derived from kind and number.
            parameters.Byte(s.backlight);
            parameters.Byte(s.parameterKind);
            parameters.Byte(MinusOne(s.parameterNumber));
            // Example: row 2, column 5 gives 16 + 4 = cell 20.
            parameters.Byte(LcdPosition(s.parameterRow, s.parameterColumn));
            parameters.Byte(ScreenFormatClass(blocks, s.parameterKind, s.parameterNumber));
        }
    }
}

void EncodeMenus(const ProjectBlocks& blocks, ProgramImage& image) {
    ImageWriter passwords = At(image, kMenuPasswords);
    ImageWriter passwordTexts = At(image, kMenuPasswordTexts);
    for (const MenuPasswordScreen& screen : blocks.menuPasswords) {
        // Six bytes per password screen (active, cell, four digit values), with its 32 text bytes
        // in a separate region.
        passwords.Byte(screen.passwordActive);
        passwords.Byte(LcdPosition(screen.passwordRow, screen.passwordColumn));
        // The digits are stored last character first: "12AF" becomes 15, 10, 2, 1.
        passwords.Bytes(CodeDigits(screen.password.chars));
        WriteTwoLines(passwordTexts, screen.line1, screen.line2);
    }

    // The count comes from the end mark, not from how many lines the loop below writes; that loop
    // writes every line of the level.
    ImageWriter counts = At(image, kMenuItemCounts);
    for (int level = 0; level < kMenuLevelCount; ++level) {
        // Per level, the items take 4 bytes per line within 128 bytes, and the texts take 32 bytes
        // per line within 1 024.
        ImageWriter items = At(image, kMenuItems + static_cast<size_t>(level) * 128);
        ImageWriter texts = At(image, kMenuTexts + static_cast<size_t>(level) * 1024);
        for (const MenuLine& line : blocks.menuLines[level]) {
            items.Byte(line.parameterKind);
            items.Byte(MinusOne(line.parameterNumber));
            items.Byte(LcdPosition(line.parameterRow, line.parameterColumn));
            items.Byte(MenuFormatClass(blocks, line.parameterKind, line.parameterNumber));
            WriteTwoLines(texts, line.line1, line.line2);
        }
        // MenuItemCount takes 1-based levels, hence level + 1.
        counts.Byte(MenuItemCount(blocks, level + 1));
    }
}

void EncodeStateMachines(const ProjectBlocks& blocks, ProgramImage& image) {
    for (int machine = 0; machine < kSmMachineCount; ++machine) {
        // Each machine has its own three regions: transitions and outputs, unit classes, and timer
        // limits.
        ImageWriter states = At(image, kStates + static_cast<size_t>(machine) * 432);
        ImageWriter units = At(image, kStateUnitClasses + static_cast<size_t>(machine) * 48);
        ImageWriter limits = At(image, kStateLimits + static_cast<size_t>(machine) * 192);
        for (const SmState& state : blocks.stateMachines.states[machine]) {
            for (const SmCondition& condition : state.conditions) {
                // Three bytes per condition: input, status, and the 0-based next state.
                states.Byte(condition.input);
                states.Byte(condition.status);
                states.Byte(MinusOne(condition.nextState));
            }
            int outputs = 0;  // ON and PLS both set the output's bit
            for (int q = 0; q < kSmOutputCount; ++q)
                if (state.outputs[q] != kSmOutputOff) outputs |= 1 << q;
            states.Word(outputs);
            states.Byte(state.timeUnit);
            // The unit class goes to a separate region, one byte per state.
            units.Byte(UnitClass(state.timeUnit));
            // Minimum then maximum, four bytes per state.
            limits.Word(state.timerMin);
            limits.Word(state.timerMax);
        }
    }
}

void EncodeLimits(const ProjectBlocks& blocks, ProgramImage& image) {
    ImageWriter keys = At(image, kKeyFilters);
    // Keys use the same two-byte FtON/FtOFF layout as the discrete inputs.
    for (const DiscreteInputRecord& record : blocks.keys) WriteFilters(keys, record);

    ImageWriter comparators = At(image, kCounterComparators);
    ImageWriter comparatorLimits = At(image, kCounterComparatorLimits);
    for (const CntCmpRecord& record : blocks.counterComparators) {
        comparators.Byte(record.parameterAKind);
        comparators.Byte(MinusOne(record.parameterANumber));
        comparators.Byte(record.operatorCode);
        comparators.Byte(record.parameterBKind);
        comparators.Byte(MinusOne(record.parameterBNumber));
        // The offset is shifted by 10000 so a negative offset fits a word: −250 is stored as 9750.
        comparators.Word(static_cast<int64_t>(record.offset) + 10000);
        comparatorLimits.Word(record.minSet);
        comparatorLimits.Word(record.maxSet);
    }

    ImageWriter fast = At(image, kFastCounterPresets);
    // One byte per fast counter, so a value above 255 keeps only its low byte.
    for (const FastCounterParams& counter : blocks.fastCounters) fast.Byte(counter.preset);

    // A and B limits go to separate regions, each with minimum then maximum, four bytes per timer.
    ImageWriter timerA = At(image, kTimerALimits);
    ImageWriter timerB = At(image, kTimerBLimits);
    for (const TimerParams& timer : blocks.timers) {
        timerA.Word(timer.tAMin);
        timerA.Word(timer.tAMax);
        timerB.Word(timer.tBMin);
        timerB.Word(timer.tBMax);
    }

    ImageWriter counters = At(image, kCounterLimits);
    for (const CounterParams& counter : blocks.counters) {
        counters.Word(counter.minSet);
        counters.Word(counter.maxSet);
    }
}

void EncodeAnalog(const ProjectBlocks& blocks, ProgramImage& image) {
    constexpr int64_t kAnalogBias = 2000;  // the device stores analog values shifted to be positive
    ImageWriter presetLimits = At(image, kAnalogPresetLimits);
    ImageWriter hysteresisLimits = At(image, kAnalogHysteresisLimits);
    ImageWriter records = At(image, kAnalogComparators);
    ImageWriter filters = At(image, kAnalogFilters);
    for (const AnalogComparatorRecord& record : blocks.analogComparators) {
        // Both limits carry the same bias as the presets: −100 is stored as 1900. The hysteresis
        // limits are not biased.
        presetLimits.Word(record.presetMinSet + kAnalogBias);
        presetLimits.Word(record.presetMaxSet + kAnalogBias);
        hysteresisLimits.Word(record.hysteresisMinSet);
        hysteresisLimits.Word(record.hysteresisMaxSet);
        // Six bytes per comparator, with the three numbers stored 0-based.
        records.Byte(record.parameterAType);
        records.Byte(MinusOne(record.parameterANumber));
        records.Byte(record.function);
        records.Byte(record.parameterBType);
        records.Byte(MinusOne(record.parameterBNumber));
        records.Byte(MinusOne(record.hysteresisNumber));
        // Two filter bytes per comparator, FtON then FtOFF.
        filters.Byte(record.ftOn);
        filters.Byte(record.ftOff);
    }

    ImageWriter inputs = At(image, kAnalogInputs);
    for (const AnalogInputParams& input : blocks.analogInputs) {
        // Six bytes per input: two biased readings, then samples and LCD format.
        inputs.Word(input.reading0V + kAnalogBias);
        inputs.Word(input.reading10V + kAnalogBias);
        inputs.Byte(input.samples);
        inputs.Byte(input.lcdFormat);
    }
}

// Bit k is set when channel k has on or off set and lcdProg set, and bit 7 marks that any channel
// qualified: channels 0 and 2 give 0x85.
uint8_t WeeklyAlarmSummaryLcd(const WeeklyAlarmChannel (&channels)[kAlarmChannelCount]) {
    uint8_t byte = 0;
    for (int k = 0; k < kAlarmChannelCount; ++k)
        if ((channels[k].on != 0 || channels[k].off != 0) && channels[k].lcdProg != 0)
            byte |= static_cast<uint8_t>(1u << k);
    if (byte != 0) byte |= 0x80;
    return byte;
}

// Bits 0 … 2 flag the on-date parts and bits 4 … 6 the off-date parts; bit 7 is added only when
// some part is set and lcdProg is set, for example onDay, onMonth and lcdProg give 0x86.
uint8_t YearlyAlarmSummary(const YearlyAlarmRecord& alarm) {
    uint8_t byte = 0;
    if (alarm.onYear != 0) byte |= 0x01;
    if (alarm.onMonth != 0) byte |= 0x02;
    if (alarm.onDay != 0) byte |= 0x04;
    if (alarm.offYear != 0) byte |= 0x10;
    if (alarm.offMonth != 0) byte |= 0x20;
    if (alarm.offDay != 0) byte |= 0x40;
    if (byte != 0 && alarm.lcdProg != 0) byte |= 0x80;
    return byte;
}

void EncodeFlagsAndClock(const ProjectBlocks& blocks, ProgramImage& image) {
    // Retention bit maps use the same bit layout as the counter directions; any non-zero value
    // counts as set.
    At(image, kAuxRetentive).BitMap(kAuxiliaryCount, [&](int n) {
        return blocks.auxiliaryRelays[n - 1].value != 0;
    });
    At(image, kTimerRetentive).BitMap(kTimerCount, [&](int n) {
        return blocks.timers[n - 1].retentive != 0;
    });
    At(image, kCounterRetentive).BitMap(kCounterCount, [&](int n) {
        return blocks.counters[n - 1].retentive != 0;
    });
    ImageWriter machines = At(image, kMachineRetentive);
    // One byte per machine, A then B, taken as stored.
    machines.Byte(blocks.stateMachines.retentive[kSmMachineA]);
    machines.Byte(blocks.stateMachines.retentive[kSmMachineB]);

    ImageWriter digits = At(image, kPasswordDigits);
    // Four digit bytes per password flag, last character first.
    for (const PasswordFlagRecord& flag : blocks.passwordFlags) digits.Bytes(CodeDigits(flag.password.chars));

    ImageWriter weekly = At(image, kWeeklySummaries);
    // Three bytes per weekly alarm: the LCD summary, then the on bits and the off bits by channel.
    for (const auto& channels : blocks.weeklyAlarms) {
        uint8_t on = 0, off = 0;
        for (int k = 0; k < kAlarmChannelCount; ++k) {
            if (channels[k].on != 0) on |= static_cast<uint8_t>(1u << k);
            if (channels[k].off != 0) off |= static_cast<uint8_t>(1u << k);
        }
        weekly.Byte(WeeklyAlarmSummaryLcd(channels));
        weekly.Byte(on);
        weekly.Byte(off);
    }

    ImageWriter yearly = At(image, kYearlySummaries);
    // As in the parameter image, only the first record of each yearly alarm is summarised.
    for (const auto& records : blocks.yearlyAlarms) yearly.Byte(YearlyAlarmSummary(records[0]));

    ImageWriter zone = At(image, kTimeZoneOffset);
    // The time zone plus 1 goes in the low bits and bit 7 flags daylight saving only when it
    // equals 1: time zone 2 with daylight saving gives 0x83.
    zone.Byte(static_cast<int64_t>(blocks.timeZone) + 1 + (blocks.daylightSaving == 1 ? 0x80 : 0));

    ImageWriter marker = At(image, kEndMarkerOffset);
    for (int b : {0x55, 0xAA, 0x88, 0xE2}) marker.Byte(b);

    const ModbusSlaveSettings& slave = blocks.modbusSlave;
    ImageWriter modbus = At(image, kModbusSettingsOffset);
    modbus.Byte(slave.slaveAddress);
    modbus.Byte(slave.baudRate);
    modbus.Byte(slave.stopBitsParity);
    // Bit 0 allows the master to read and bit 1 to write, so both give 0x03.
    modbus.Byte((slave.masterCanRead != 0 ? 0x01 : 0) | (slave.masterCanWrite != 0 ? 0x02 : 0));
    modbus.Byte(slave.responseDelay);
    modbus.Byte(0x41);
    modbus.Byte(0xC3);
}

}  // namespace

int MenuItemCount(const ProjectBlocks& blocks, int level) {
    if (level < 1 || level > kMenuLevelCount) return 0;
    for (int i = 0; i < kMenuLineCount; ++i)
        if (blocks.menuLines[level - 1][i].endMark == kMenuLineEndMark) return i;
    return kMenuLineCount;
}

// Each step writes only its own regions, and no step fills the image, so bytes outside these
// regions keep whatever the image held.
void EncodeProgramTables(const ProjectBlocks& blocks, ProgramImage& image) {
    EncodeInputsAndTimers(blocks, image);
    EncodeScreens(blocks, image);
    EncodeMenus(blocks, image);
    EncodeStateMachines(blocks, image);
    EncodeLimits(blocks, image);
    EncodeAnalog(blocks, image);
    EncodeFlagsAndClock(blocks, image);
}

}  // namespace kt7
