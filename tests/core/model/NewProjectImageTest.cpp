// The new-project image byte by byte: record fields at their project-file offsets, and File/New
// after editing giving exactly the image of a freshly started program.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/model/FileOffsets.h"
#include "model/Project.h"

namespace kt7 {
namespace {

// One expected field: an int32, a single byte or a run of characters at a file offset.
struct Field {
    // Width chooses the accessor: a four-byte integer, one byte, or strlen(text) characters.
    enum class Width { Int32, Byte, Text };
    const char* name;
    size_t fileOffset;
    Width width;
    // value holds the Int32 or Byte expectation; text stays null except for Text fields.
    int32_t value = 0;
    const char* text = nullptr;
};

// Aggregate initialisation leaves text null.
Field Int32(const char* name, size_t fileOffset, int32_t value) {
    return {name, fileOffset, Field::Width::Int32, value};
}
// The byte is widened into the int32_t value, so it compares as a number against ByteAtFileOffset.
Field Byte(const char* name, size_t fileOffset, uint8_t value) {
    return {name, fileOffset, Field::Width::Byte, value};
}
// value is 0 here and unused, since Text fields compare only characters.
Field Text(const char* name, size_t fileOffset, const char* text) {
    return {name, fileOffset, Field::Width::Text, 0, text};
}

// File offset = block start + (record number - 1) * record size + field offset.
constexpr size_t kTimers = 33576, kCounters = 37032, kMenuSetItems = 47192, kMenuSetNotes = 50008,
                 kRunTimeScreens = 50757, kLcdBacklight = 69237, kMenuLines = 69249, kMenuPasswords = 78849,
                 kStateMachines = 79017, kCounterComparators = 98957, kFastCounters = 103949,
                 kAnalogInputs = 105253, kAnalogComparators = 105653, kWeeklyAlarms = 109993,
                 kYearlyAlarms = 113961, kModbusSlave = 121713;

// Record sizes follow from the offsets: timers 108, counters 92, fast counters 76, counter
// comparators 156, analog inputs 64, analog comparators 232, weekly alarms 496 with 124 bytes per
// channel, yearly alarms 416. For example, "Tmr32 tAMax" is kTimers + 31 * 108 + 24. Each text is
// a length byte followed by 16 characters, so the English text of a menu item starts 17 bytes
// after the Turkish length (+8 to +25). Each password is a length byte plus four characters: level
// 1 at 50713, level 2 at 50718.
const Field kFields[] = {
    Int32("Tmr1 TimeUnit", kTimers + 8, 1),
    Int32("Tmr1 tA", kTimers + 12, 10),
    Int32("Tmr1 tB", kTimers + 16, 0),
    Int32("Tmr32 tAMax", kTimers + 31 * 108 + 24, 9999),
    Int32("Tmr32 tBMin", kTimers + 31 * 108 + 28, 0),
    Int32("Tmr32 tBMax", kTimers + 31 * 108 + 32, 9999),
    Int32("Cnt1 Preset", kCounters + 8, 10),
    Int32("Cnt32 MinSET", kCounters + 31 * 92 + 12, 0),
    Int32("Cnt32 MaxSET", kCounters + 31 * 92 + 16, 65535),
    Int32("FstCnt1 Preset", kFastCounters, 15),
    Int32("FstCnt2 Preset", kFastCounters + 76, 15),
    Int32("CntCmp1 parameter A number", kCounterComparators + 4, 1),
    Int32("CntCmp1 offset", kCounterComparators + 8, 0),
    Int32("CntCmp32 parameter B number", kCounterComparators + 31 * 156 + 20, 1),
    Int32("CntCmp32 preset", kCounterComparators + 31 * 156 + 24, 10),
    Int32("CntCmp32 Max.SET", kCounterComparators + 31 * 156 + 32, 65535),
    Int32("An10VIn1 Reading10V", kAnalogInputs + 4, 1000),
    Int32("An10VIn4 Reading10V", kAnalogInputs + 3 * 64 + 4, 1000),
    Int32("An10VIn4 Samples", kAnalogInputs + 3 * 64 + 8, 3),
    Int32("AnCmp1 parameter A number", kAnalogComparators + 4, 1),
    Int32("AnCmp1 hysteresis number", kAnalogComparators + 20, 1),
    Int32("AnCmp16 parameter B number", kAnalogComparators + 15 * 232 + 16, 1),
    Int32("AnCmp16 preset", kAnalogComparators + 15 * 232 + 104, 100),
    Int32("AnCmp16 preset Max.SET", kAnalogComparators + 15 * 232 + 112, 1000),
    Int32("AnCmp16 hysteresis", kAnalogComparators + 15 * 232 + 168, 10),
    Int32("AnCmp16 hysteresis Min.SET", kAnalogComparators + 15 * 232 + 172, 1),
    Int32("AnCmp16 hysteresis Max.SET", kAnalogComparators + 15 * 232 + 176, 250),
    Int32("RTCWA8 channel 4 OFF Time", kWeeklyAlarms + 7 * 496 + 3 * 124 + 16, 0),
    Int32("RTCYA8 OFF Year", kYearlyAlarms + 7 * 416 + 24, 0),
    Int32("MODBUS slave address", kModbusSlave, 10),
    Int32("MODBUS baud rate", kModbusSlave + 4, 0),
    Int32("MODBUS response delay", kModbusSlave + 20, 0),

    // LCD menu settings: 32 items of 88 bytes, 8 info notes of 88 bytes, then flag, passwords, prompts.
    Int32("menu item 32 level", kMenuSetItems + 31 * 88, 0),
    Int32("menu item 32 item", kMenuSetItems + 31 * 88 + 4, -1),
    Byte("menu item 32 Turkish text length (\"Parametre 32\")", kMenuSetItems + 31 * 88 + 8, 12),
    Byte("menu item 32 English text length (\"Parameter 32\")", kMenuSetItems + 31 * 88 + 25, 12),
    Byte("menu item 32 English text", kMenuSetItems + 31 * 88 + 26, 'P'),
    Int32("info note 8 item", kMenuSetNotes + 7 * 88, -1),
    Int32("info note 8 duration", kMenuSetNotes + 7 * 88 + 4, 0),
    Byte("info note 8 Turkish text length (\"Bilgi Notu:8\")", kMenuSetNotes + 7 * 88 + 8, 12),
    Byte("info note 8 Turkish text", kMenuSetNotes + 7 * 88 + 19, ':'),
    Byte("menu code flag", 50712, 0),
    Byte("level 1 password length", 50713, 4),
    Text("level 1 password", 50714, "7294"),
    Text("level 2 password", 50719, "7294"),
    Byte("Turkish password prompt length", 50723, 11),
    Byte("Turkish password prompt: \xC5\x9E after five blanks", 50723 + 6, 0xDE),
    Byte("English password prompt length", 50740, 13),

    // Run-time screens: screen s, sub-screen k starts at s * 560 + (k - 1) * 140.
    Int32("screen 32 active", kRunTimeScreens + 32 * 560, 1),
    Byte("screen 32 line 1 length (\"32. Ekran\")", kRunTimeScreens + 32 * 560 + 4, 9),
    Byte("screen 32 line 2 length (\"32. Screen\")", kRunTimeScreens + 32 * 560 + 21, 10),
    Byte("screen 32 line 2", kRunTimeScreens + 32 * 560 + 22, '3'),
    Int32("screen 32 parameter column", kRunTimeScreens + 32 * 560 + 40, 12),
    Int32("screen 32 duration", kRunTimeScreens + 32 * 560 + 48, 3),
    Int32("screen 32 parameter number", kRunTimeScreens + 32 * 560 + 60, 1),
    Int32("screen 32 loops", kRunTimeScreens + 32 * 560 + 64, 10),
    Int32("screen 32 sub-screen 4 inactive", kRunTimeScreens + 32 * 560 + 3 * 140, 0),
    Int32("screen 32 sub-screen 4 backlight", kRunTimeScreens + 32 * 560 + 3 * 140 + 52, 1),
    Int32("screen 0 sub-screen 2 inactive", kRunTimeScreens + 140, 0),
    Byte("welcome line 1 length", kRunTimeScreens + 4, 13),
    Int32("backlight flashing on time", kLcdBacklight, 5),
    Int32("backlight flashing off time", kLcdBacklight + 4, 5),
    Int32("I/O states backlight", kLcdBacklight + 8, 1),

    // Menu designer: line k of level L starts at (L - 1) * 3200 + (k - 1) * 100; the password
    // screens are 56 bytes each.
    Byte("level 3 line 32 end mark", kMenuLines + 2 * 3200 + 31 * 100, 1),
    Byte("level 3 line 32 line 1 length (\"  Parameter 32\")", kMenuLines + 2 * 3200 + 31 * 100 + 1, 14),
    Byte("level 3 line 32 line 2 length (\"L3\")", kMenuLines + 2 * 3200 + 31 * 100 + 18, 2),
    Byte("level 3 line 32 line 2", kMenuLines + 2 * 3200 + 31 * 100 + 19, 'L'),
    Int32("level 3 line 32 parameter column", kMenuLines + 2 * 3200 + 31 * 100 + 36, 6),
    Int32("level 3 line 32 parameter row", kMenuLines + 2 * 3200 + 31 * 100 + 40, 2),
    Int32("level 3 line 32 parameter kind", kMenuLines + 2 * 3200 + 31 * 100 + 44, 0),
    Int32("level 3 line 32 parameter number", kMenuLines + 2 * 3200 + 31 * 100 + 48, 1),
    Byte("level 1 line 2 end mark", kMenuLines + 100, 1),
    Byte("level 1 password screen line 1 length", kMenuPasswords, 16),
    Byte("level 1 password screen line 1: \xC5\x9E", kMenuPasswords + 1, 0xDE),
    Byte("level 1 password screen line 2 length (\"L1:\")", kMenuPasswords + 17, 3),
    Int32("level 1 password column", kMenuPasswords + 36, 7),
    Int32("level 1 password inactive", kMenuPasswords + 44, 0),
    Int32("level 3 password active", kMenuPasswords + 2 * 56 + 44, 1),
    Byte("level 3 password length", kMenuPasswords + 2 * 56 + 48, 4),
    Text("level 3 password", kMenuPasswords + 2 * 56 + 49, "7294"),

    // State machines: machine A's states from block offset 8, machine B's from 7304; 152 bytes
    // per state.
    Int32("A state 1, C1 next state", kStateMachines + 8 + 8, 2),
    Int32("A state 48, C1 next state", kStateMachines + 8 + 47 * 152 + 8, 1),
    Int32("A state 48, C2 next state", kStateMachines + 8 + 47 * 152 + 20, 1),
    Int32("A state 1, t.SET", kStateMachines + 8 + 88, 10),
    Int32("B state 1, time unit", kStateMachines + 7304 + 92, 1),
    Int32("B state 48, t.Max", kStateMachines + 7304 + 47 * 152 + 100, 9999),
    Int32("B state 47, C1 next state", kStateMachines + 7304 + 46 * 152 + 8, 48),
};

// Every field is read through the accessor for its width and compared with its expectation;
// SCOPED_TRACE names the field on failure.
TEST(NewProjectImage, FieldsSitAtTheirFileOffsets) {
    const Project project;
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        switch (field.width) {
            case Field::Width::Int32:
                EXPECT_EQ(Int32AtFileOffset(project, field.fileOffset), field.value);
                break;
            case Field::Width::Byte:
                EXPECT_EQ(ByteAtFileOffset(project, field.fileOffset), field.value);
                break;
            case Field::Width::Text:
                // Only strlen(text) bytes are compared, so the image needs no terminator after a
                // Text field.
                EXPECT_EQ(BytesAtFileOffset(project, field.fileOffset, std::strlen(field.text)), field.text);
                break;
        }
    }
}

// File/New after editing must give exactly the image of a freshly started program, so stale
// texts, padding and carried-only fields do not survive into the new project.
TEST(NewProjectImage, NewProjectOverwritesEveryByteOfEditedBlocks) {
    // fresh is the reference image; edited gets every byte of the listed ranges overwritten before
    // it is reset.
    const Project fresh;
    Project edited;
    const ProjectBlocks& blocks = edited.Blocks();
    // Each range is a body offset and a byte count. Most come from offsetof and sizeof of one
    // ProjectBlocks member. The LCD menu settings span several pieces, so that range runs from the
    // body offset of kMenuSetItems up to that of kRunTimeScreens.
    const struct {
        const char* block;
        size_t offset;
        size_t size;
    } ranges[] = {
        {"timers", offsetof(ProjectBlocks, timers), sizeof(blocks.timers)},
        {"counters", offsetof(ProjectBlocks, counters), sizeof(blocks.counters)},
        // Items, notes, flag, two passwords and two prompts lie back to back.
        {"LCD menu settings", BodyOffset(kMenuSetItems),
         BodyOffset(kRunTimeScreens) - BodyOffset(kMenuSetItems)},
        {"run-time screens", offsetof(ProjectBlocks, runTimeScreens), sizeof(blocks.runTimeScreens)},
        {"LCD backlight", offsetof(ProjectBlocks, lcdBacklight), sizeof(blocks.lcdBacklight)},
        {"menu designer lines", offsetof(ProjectBlocks, menuLines), sizeof(blocks.menuLines)},
        {"menu designer passwords", offsetof(ProjectBlocks, menuPasswords), sizeof(blocks.menuPasswords)},
        {"state machines", offsetof(ProjectBlocks, stateMachines), sizeof(blocks.stateMachines)},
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
    // Any byte that Initialize_All leaves alone keeps 0xA5 and shows as a difference, unless its
    // default happens to be 0xA5.
    for (const auto& r : ranges) std::memset(edited.Bytes() + r.offset, 0xA5, r.size);  // every byte changed
    // The reset happens in place on the same object; bytes outside the listed ranges are not
    // checked.
    Initialize_All(edited);
    for (const auto& r : ranges) {
        // Each range is compared on its own, and the block name tells which one still holds stale
        // bytes.
        EXPECT_EQ(std::memcmp(edited.Bytes() + r.offset, fresh.Bytes() + r.offset, r.size), 0) << r.block;
    }
}

}  // namespace
}  // namespace kt7
