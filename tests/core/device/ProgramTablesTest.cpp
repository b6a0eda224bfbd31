// The table, screen, menu and state machine regions of the program image: one table of cases, each
// changing a few fields of a new project and naming the image bytes they must produce.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/ImageTestSupport.h"
#include "device/LcdCharacters.h"
#include "device/ProgramTables.h"

namespace kt7 {
namespace {

using test::Build;

TEST(ProgramTables, NewProjectTail) {
    Project project;
    const auto built = Build(project);
    // The low bits hold the time zone plus 1 and bit 7 marks automatic daylight saving: GMT+2
    // gives 3 | 0x80 = 0x83, GMT+4 gives 0x85, manual GMT+0 gives 1.
    EXPECT_EQ(built.Program(14994), 0x83);  // GMT+2, automatic daylight saving
    const uint8_t marker[] = {0x55, 0xAA, 0x88, 0xE2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(built.Program(14995 + i), marker[i]);
    const uint8_t modbus[] = {10, 0, 0, 0, 0, 0x41, 0xC3};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(built.Program(14999 + i), modbus[i]);
    // Bytes 15006 to 15039, the end of the image, stay zero.
    for (size_t offset = 15006; offset < 15040; ++offset) EXPECT_EQ(built.Program(offset), 0) << offset;
    // The one-byte gaps between regions stay zero.
    for (size_t offset : {3694u, 3751u, 3756u, 3821u, 3826u, 3831u, 3960u, 4124u})
        EXPECT_EQ(built.Program(offset), 0) << offset;
    // Every menu list of a new project is empty.
    for (size_t offset : {9487u, 9488u, 9489u}) EXPECT_EQ(built.Program(offset), 0) << offset;
    // Pswd1 "3A71": digits last character first.
    const uint8_t digits[] = {1, 7, 10, 3};
    // Pswd1 keeps four digit bytes at 14946, one byte per hex digit, with A as 10.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(built.Program(14946 + i), digits[i]);
}

// One expected byte at an absolute offset of the program image.
struct ByteAt {
    size_t offset;
    uint8_t value;
};

// A named change to a fresh project's blocks and the bytes it must produce; only the listed bytes
// are checked.
struct FieldCase {
    const char* name;
    std::function<void(ProjectBlocks&)> change;
    std::vector<ByteAt> expected;
};

// Takes only PackedText<16>, so a case naming a field of another width does not compile.
void SetText(PackedText<16>& text, const char* value) {
    text.Set(value);
}

// Built once on first use; each change assumes it starts from a new project's defaults.
const std::vector<FieldCase>& FieldCases() {
    static const std::vector<FieldCase> cases = {
        {"DIn28 filters",
         [](ProjectBlocks& b) { b.discreteInputs[27].filterOn = 7, b.discreteInputs[27].filterOff = 250; },
         {{3749, 7}, {3750, 250}}},
        {"Cnt9 and Cnt32 count down",
         [](ProjectBlocks& b) { b.counters[8].countDirection = 1, b.counters[31].countDirection = 1; },
         {{3753, 0x01}, {3755, 0x80}}},
        {"count direction other than 1 is up",
         [](ProjectBlocks& b) { b.counters[0].countDirection = 2; },
         {{3752, 0}}},
        {"Tmr32 unit and mode",
         [](ProjectBlocks& b) { b.timers[31].timeUnit = 4, b.timers[31].function = 11; },
         {{3819, 4}, {3820, 11}}},
        {"welcome sub-screen 4",
         [](ProjectBlocks& b) { b.runTimeScreens[0][3].active = 1, b.runTimeScreens[0][3].duration = 200; },
         {{3825, 1}, {3830, 200}}},
        {"Scr32 sub-screen 4 and loops",
         [](ProjectBlocks& b) {
             // Scr32's fourth sub-screen is flagged at 3959 with its duration at 4088, while the
             // loop count at 4120 comes only from sub-screen 1.
             b.runTimeScreens[32][3].active = 1, b.runTimeScreens[32][3].duration = 240;
             b.runTimeScreens[32][0].loops = 250,
             b.runTimeScreens[32][1].loops = 7;  // only sub-screen 1 counts
         },
         {{3959, 1}, {4088, 240}, {4120, 250}}},
        {"backlight settings",
         [](ProjectBlocks& b) {
             b.lcdBacklight = {5, 20, 2};
         },
         {{4121, 5}, {4122, 20}, {4123, 2}}},
        {"welcome sub-screen 2 line 2",
         [](ProjectBlocks& b) { SetText(b.runTimeScreens[0][1].line2, "AB"); },
         {{4173, 'A'}, {4174, 'B'}, {4175, ' '}}},
        {"Scr1 sub-screen 1 and Scr32 sub-screen 4 texts",
         [](ProjectBlocks& b) {
             // 0xB0 becomes LCD code 0xDF and the rest of the line is spaces.
             SetText(b.runTimeScreens[1][0].line1, "\xB0");
             SetText(b.runTimeScreens[32][3].line2, "0123456789abcdef");
         },
         {{4253, 0xDF}, {4254, ' '}, {7325 + 31 * 32 + 16, '0'}, {7325 + 32 * 32 - 1, 'f'}}},
        {"Scr5 sub-screen 3 parameter record",
         [](ProjectBlocks& b) {
             // Parameter records take five bytes at 8349 + 160 × sub-screen + 5 × (screen − 1):
             // Scr5 sub-screen 3 starts at 8349 + 320 + 20 = 8689. Its bytes hold backlight, kind,
             // number − 1, position and format, where position is (row − 1) × 16 + column − 1, so
             // row 2 column 1 gives 16.
             RunTimeSubScreen& s = b.runTimeScreens[5][2];
             s.backlight = 2, s.parameterKind = 17, s.parameterNumber = 2, s.parameterRow = 2,
             s.parameterColumn = 1;
             b.analogInputs[1].lcdFormat = 1;
         },
         {{8669 + 20, 2}, {8670 + 20, 17}, {8671 + 20, 1}, {8672 + 20, 16}, {8673 + 20, 10}}},
        {"Scr32 sub-screen 1 timer parameter at row 1 column 16",
         [](ProjectBlocks& b) {
             RunTimeSubScreen& s = b.runTimeScreens[32][0];
             // Row 1, column 16 is position 15; number 3 is stored as 2.
             s.parameterKind = 1, s.parameterNumber = 3, s.parameterRow = 1, s.parameterColumn = 16;
             b.timers[2].timeUnit = kUnitMinSec;
         },
         {{8349 + 155 + 1, 1}, {8349 + 155 + 2, 2}, {8349 + 155 + 3, 15}, {8349 + 155 + 4, 3}}},
        {"menu password level 3",
         [](ProjectBlocks& b) {
             MenuPasswordScreen& p = b.menuPasswords[2];
             // Menu passwords take six bytes per level from 8989: active flag, position, then four
             // hex digits last character first. So "1A2F" gives 15, 2, 10, 1. Only 0-9 and
             // uppercase A-F convert; anything else, lowercase included, is 0.
             p.passwordActive = 1, p.passwordRow = 1, p.passwordColumn = 16;
             p.password.Set("1A2F");
         },
         {{9001, 1}, {9002, 15}, {9003, 15}, {9004, 2}, {9005, 10}, {9006, 1}}},
        {"menu password with characters outside 0-9 A-F",
         [](ProjectBlocks& b) { b.menuPasswords[0].password.Set("a9G "); },
         {{8991, 0}, {8992, 0}, {8993, 9}, {8994, 0}}},
        {"menu password level 2 text",
         [](ProjectBlocks& b) { SetText(b.menuPasswords[1].line1, "Pw"); },
         {{9007 + 32, 'P'}, {9007 + 33, 'w'}, {9007 + 34, ' '}}},
        {"menu list 2 item 32",
         [](ProjectBlocks& b) {
             // Menu line records take four bytes from 9103, 32 per list: list 2 item 32 is 9103 +
             // 128 + 124 = 9355, holding kind, number − 1, position (16 + 12 = 28) and format.
             MenuLine& line = b.menuLines[1][31];
             line.parameterKind = 7, line.parameterNumber = 5, line.parameterRow = 2,
             line.parameterColumn = 13;
             b.analogComparators[4].hysteresisLcdFormat = 1;
         },
         {{9355, 7}, {9356, 4}, {9357, 28}, {9358, 12}}},
        {"menu item counts",
         [](ProjectBlocks& b) {
             // Clear every end mark first so each list's count depends only on the marks set
             // below.
             for (int level = 0; level < 3; ++level)
                 for (MenuLine& line : b.menuLines[level]) line.endMark = 0;
             // A list's count is the index of its first line whose end mark is exactly 1, or 32
             // when there is none.
             b.menuLines[0][3].endMark = 1;   // level 1: three lines
             b.menuLines[1][31].endMark = 1;  // level 2: 31 lines
             b.menuLines[2][0].endMark = 2;   // level 3: only an end mark of 1 ends the list
         },
         {{9487, 3}, {9488, 31}, {9489, 32}}},
        {"menu list 3 item 1 text",
         [](ProjectBlocks& b) { SetText(b.menuLines[2][0].line1, "X"); },
         {{11538, 'X'}, {11539, ' '}}},
        {"machine A state 48",
         [](ProjectBlocks& b) {
             // State records take nine bytes each, so machine B's state 1 at 12994 follows machine
             // A's state 48 at 12985.
             SmState& s = b.stateMachines.states[0][47];
             // Each condition is three bytes with its last value stored minus one: {3, 2, 5} gives
             // 3, 2, 4.
             s.conditions[0] = {3, 2, 5};
             s.conditions[1] = {1, 0, 48};
             // The 16 outputs form a mask over two bytes: output 1 is bit 0 of 12991 and output 16
             // is bit 7 of 12992.
             for (int q = 0; q < kSmOutputCount; ++q) s.outputs[q] = 0;
             s.outputs[0] = 2, s.outputs[15] = 1;  // PLS and ON both set their bit
             // The unit lands at +8 of the record and its unit class at 13426 + state; min and max
             // are little-endian words at 14266 + 4 × state.
             s.timeUnit = 6, s.timerMin = 0x1234, s.timerMax = 65535;
         },
         {{12985, 3},
          {12986, 2},
          {12987, 4},
          {12988, 1},
          {12989, 0},
          {12990, 47},
          {12991, 0x01},
          {12992, 0x80},
          {12993, 6},
          {13426 + 47, 6},
          {14266 + 188, 0x34},
          {14266 + 189, 0x12},
          {14266 + 190, 0xFF},
          {14266 + 191, 0xFF}}},
        {"machine B state 1",
         [](ProjectBlocks& b) {
             SmState& s = b.stateMachines.states[1][0];
             s.conditions[0] = {17, 3, 2};
             // Machine B's tables follow machine A's 48 states: unit class at 13474, timer words
             // at 14458, so 300 is 0x2C, 0x01 at +2.
             s.timeUnit = 3, s.timerMax = 300;
         },
         {{12994, 17}, {12995, 3}, {12996, 1}, {13002, 3}, {13474, 4}, {14458 + 2, 0x2C}, {14458 + 3, 0x01}}},
        {"Key3 filters",
         [](ProjectBlocks& b) { b.keys[2].filterOn = 3, b.keys[2].filterOff = 4; },
         {{13526, 3}, {13527, 4}}},
        {"CntCmp32 record and limits",
         [](ProjectBlocks& b) {
             CntCmpRecord& r = b.counterComparators[31];
             // Block numbers are stored minus one (7 as 6, 32 as 31); the offset -250 is written
             // as 0x2616, 9750.
             r.parameterAKind = 1, r.parameterANumber = 7, r.operatorCode = 4;
             r.parameterBKind = 2, r.parameterBNumber = 32, r.offset = -250;
             // Limits are little-endian word pairs at 14138 + 4 × index: 60000 is 0x60, 0xEA.
             r.minSet = 5, r.maxSet = 60000;
         },
         {{13745, 1},
          {13746, 6},
          {13747, 4},
          {13748, 2},
          {13749, 31},
          {13750, 0x16},
          {13751, 0x26},
          {14138 + 124, 5},
          {14138 + 125, 0},
          {14138 + 126, 0x60},
          {14138 + 127, 0xEA}}},
        {"FstCnt2 preset", [](ProjectBlocks& b) { b.fastCounters[1].preset = 200; }, {{13753, 200}}},
        {"Tmr2 limits",
         [](ProjectBlocks& b) {
             TimerParams& t = b.timers[1];
             // Each timer's tA limits take four bytes from 13754 and its tB limits sit 128 bytes
             // later, min then max, little-endian.
             t.tAMin = 1, t.tAMax = 0x0102, t.tBMin = 3, t.tBMax = 0x0405;
         },
         {{13758, 1}, {13760, 2}, {13761, 1}, {13886, 3}, {13888, 5}, {13889, 4}}},
        {"Cnt32 limits",
         [](ProjectBlocks& b) { b.counters[31].minSet = 9, b.counters[31].maxSet = 65535; },
         {{14134, 9}, {14135, 0}, {14136, 0xFF}, {14137, 0xFF}}},
        {"AnCmp16 limits and filters",
         [](ProjectBlocks& b) {
             AnalogComparatorRecord& r = b.analogComparators[15];
             // Preset limits are written shifted up by 2000, -50 as 1950 (0x079E) and 1000 as 3000
             // (0x0BB8); hysteresis limits are written unshifted.
             r.presetMinSet = -50, r.presetMaxSet = 1000, r.hysteresisMinSet = 2, r.hysteresisMaxSet = 300;
             r.ftOn = 12, r.ftOff = 34;
         },
         {{14710, 0x9E},
          {14711, 0x07},
          {14712, 0xB8},
          {14713, 0x0B},
          {14774, 2},
          {14776, 0x2C},
          {14777, 0x01},
          {14928, 12},
          {14929, 34}}},
        {"AnIn4",
         [](ProjectBlocks& b) { b.analogInputs[3] = {-100, 3000, 4, 2, {}, {}}; },
         {{14796, 0x6C}, {14797, 0x07}, {14798, 0x88}, {14799, 0x13}, {14800, 4}, {14801, 2}}},
        {"AnCmp1 record",
         [](ProjectBlocks& b) {
             AnalogComparatorRecord& r = b.analogComparators[0];
             // Numbers are stored minus one, the hysteresis number included: 4, 16 and 3 become 3,
             // 15 and 2.
             r.parameterAType = 1, r.parameterANumber = 4, r.function = 7;
             r.parameterBType = 2, r.parameterBNumber = 16, r.hysteresisNumber = 3;
         },
         {{14802, 1}, {14803, 3}, {14804, 7}, {14805, 2}, {14806, 15}, {14807, 2}}},
        {"retentive maps",
         [](ProjectBlocks& b) {
             // Bit maps of the 48 relays start at 14930, timers at 14936 and counters at 14940; a
             // relay value of 5 sets its bit as 1 does.
             b.auxiliaryRelays[0].value = 1, b.auxiliaryRelays[47].value = 5;
             b.timers[8].retentive = 1, b.counters[31].retentive = 1;
             b.stateMachines.retentive[1] = 1;
         },
         {{14930, 0x01}, {14935, 0x80}, {14937, 0x01}, {14943, 0x80}, {14944, 0}, {14945, 1}}},
        {"Pswd4 digits",
         [](ProjectBlocks& b) { b.passwordFlags[3].password.Set("0a9F"); },
         {{14958, 15}, {14959, 9}, {14960, 0}, {14961, 0}}},
        {"RTCWA2 summary",
         [](ProjectBlocks& b) {
             auto& ch = b.weeklyAlarms[1];
             // Weekly summaries take three bytes per alarm from 14962, so RTCWA2 is at 14965.
             ch[0].on = 1, ch[0].lcdProg = 1;
             ch[2].off = 1;
             ch[3].on = 1, ch[3].off = 1, ch[3].lcdProg = 1;
             ch[1].lcdProg = 1;  // no ON or OFF: not shown
         },
         {{14965, 0x89}, {14966, 0x09}, {14967, 0x0C}}},
        {"RTCYA8 and RTCYA1 summaries",
         [](ProjectBlocks& b) {
             YearlyAlarmRecord& y8 = b.yearlyAlarms[7][0];
             // Yearly summaries take one byte per alarm from 14986, so RTCYA8 is at 14993.
             y8.onDay = 5, y8.offYear = 3, y8.lcdProg = 1;
             b.yearlyAlarms[0][0].lcdProg = 1;  // nothing set: no LCD bit either
             b.yearlyAlarms[1][1].onDay = 9;    // only the first record counts
             YearlyAlarmRecord& y3 = b.yearlyAlarms[2][0];
             y3.onMonth = 1, y3.onYear = 1, y3.offDay = 1, y3.offMonth = 1;
         },
         {{14993, 0x94}, {14986, 0}, {14987, 0}, {14988, 0x63}}},
        {"manual daylight saving, GMT+0",
         [](ProjectBlocks& b) { b.daylightSaving = 0, b.timeZone = 0; },
         {{14994, 1}}},
        {"automatic daylight saving, GMT+4", [](ProjectBlocks& b) { b.timeZone = 4; }, {{14994, 0x85}}},
        {"MODBUS settings",
         [](ProjectBlocks& b) { b.modbusSlave = {247, 2, 3, 1, 0, 250}; },
         {{14999, 247}, {15000, 2}, {15001, 3}, {15002, 1}, {15003, 250}, {15004, 0x41}, {15005, 0xC3}}},
        {"MODBUS write only", [](ProjectBlocks& b) { b.modbusSlave.masterCanWrite = 1; }, {{15002, 2}}},
    };
    return cases;
}

// Each case starts from a new project, so its listed bytes change only through its own fields; the
// message names the case and offset.
TEST(ProgramTables, FieldsLandAtTheirOffsets) {
    for (const FieldCase& c : FieldCases()) {
        Project project;
        c.change(project.Blocks());
        const auto built = Build(project);
        for (const ByteAt& b : c.expected)
            EXPECT_EQ(built.Program(b.offset), b.value) << c.name << " at " << b.offset;
    }
}

// The second image starts filled with 0xA5 and 0x5A, so equal results show none of the earlier
// contents survive. The project's raw bytes are compared before and after to show building leaves
// them as they were.
TEST(ProgramTables, BuildReadsTheProjectOnlyAndStartsFromScratch) {
    Project project;
    project.Blocks().timers[0].tA = 77;
    const std::vector<uint8_t> before(project.Bytes(), project.Bytes() + sizeof(ProjectBlocks));
    const auto first = Build(project);

    test::BuiltImages second;
    second.images->program.fill(0xA5);
    second.images->parameters.fill(0x5A);
    second.result = PrepareDownload(project.Blocks(), test::kWinterDate, *second.images);

    EXPECT_EQ(first.images->program, second.images->program);
    EXPECT_EQ(first.images->parameters, second.images->parameters);
    EXPECT_EQ(0, std::memcmp(before.data(), project.Bytes(), before.size()));
}

TEST(ProgramTables, OutOfRangeValuesStayInsideTheirFields) {
    Project project;
    ProjectBlocks& b = project.Blocks();
    RunTimeSubScreen& s = b.runTimeScreens[1][0];
    // A length of 255 must not read past the 16 stored characters: the line must equal the
    // conversion of exactly those 16.
    s.line1.length = 255;  // longer than the text can be
    s.parameterKind = 18, s.parameterNumber = -2147483647 - 1;
    s.parameterRow = 2147483647, s.parameterColumn = -2147483647 - 1;
    b.menuLines[0][0].parameterKind = 10, b.menuLines[0][0].parameterNumber = 2147483647;
    b.counterComparators[0].offset = 2147483647;
    b.timeZone = 2147483647;
    b.stateMachines.states[0][0].timeUnit = -3;
    const auto built = Build(project);
    const LcdLine line1 = ToLcdCharacters(std::string_view(s.line1.chars, 16));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(built.Program(4253 + i), line1[i]);
    // Unknown kind 18 with a number of INT_MIN leaves Scr1's format byte at 0, as kind 10 with
    // INT_MAX does for list 1's first menu line at 9103 + 3.
    EXPECT_EQ(built.Program(8349 + 4), 0);  // no format for a bad number
    EXPECT_EQ(built.Program(9103 + 3), 0);
    // Unit -3 has no class, so machine A state 1's class byte stays 0.
    EXPECT_EQ(built.Program(13426), 0);     // unit class of an unknown unit
    // A time zone of INT_MAX must not spill from 14994 into the marker at 14995.
    EXPECT_EQ(built.Program(14995), 0x55);  // the neighbours are intact
}

}  // namespace
}  // namespace kt7
