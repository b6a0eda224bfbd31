/*
 * Describes each parameter block of ProjectBlocks for code that handles tables as raw bytes. Each
 * entry gives a label, the member's byte offset, the size of one element, the element count and
 * the layout value written beside it. Offsets and sizes come from offsetof and sizeof on the
 * member itself, so an entry follows the struct when a member moves or changes type. TableBlocks
 * hands out the list in this order.
 */
#include "model/ProjectBlockList.h"

#include <array>

#include "model/ProjectBlocks.h"

namespace kt7 {

namespace {

// The element size is the member's whole size divided by its element count, so size times count
// always covers the full member.
#define KT7_BLOCK(label, field, layout)                                                                     \
    ProjectBlockInfo {                                                                                      \
        label, offsetof(ProjectBlocks, field), sizeof(ProjectBlocks::field) / Count(&ProjectBlocks::field), \
            Count(&ProjectBlocks::field), layout                                                            \
    }

// An array member counts every innermost element. For type uint8_t[3][5], N = 3 and T =
// uint8_t[5], so the count is 3 × (5 / 1) = 15 and the element size is 15 / 15 = 1 byte. An array
// of records such as FlagRecord[48] gives 48 elements of 76 bytes.
template <typename T, size_t N>
constexpr int Count(T (ProjectBlocks::*)[N]) {
    return static_cast<int>(N * (sizeof(T) / sizeof(std::remove_all_extents_t<T>)));
}
template <typename T>
constexpr int Count(T ProjectBlocks::*) {
    return 1;
}

const std::array kBlocks = {
    KT7_BLOCK("timers", timers, 514),
    KT7_BLOCK("counters", counters, 514),
    KT7_BLOCK("discrete inputs", discreteInputs, 514),
    KT7_BLOCK("discrete outputs", discreteOutputs, 514),
    KT7_BLOCK("auxiliary relays", auxiliaryRelays, 514),
    KT7_BLOCK("LCD menu items", menuSetItems, 514),
    KT7_BLOCK("LCD information notes", menuSetRunTimeItems, 514),
    KT7_BLOCK("LCD menu code flag", menuCodeFlag, 514),
    KT7_BLOCK("LCD level 1 password", menuLevel1Password, 514),
    KT7_BLOCK("LCD level 2 password", menuLevel2Password, 514),
    KT7_BLOCK("LCD password prompt (Turkish)", passwordPromptTurkish, 514),
    KT7_BLOCK("LCD password prompt (English)", passwordPromptEnglish, 514),
    KT7_BLOCK("run-time sub-screens", runTimeScreens, 514),
    KT7_BLOCK("run-time screen settings", lcdBacklight, 514),
    KT7_BLOCK("menu designer lines", menuLines, 514),
    KT7_BLOCK("menu designer passwords", menuPasswords, 514),
    KT7_BLOCK("state machines", stateMachines, 514),
    KT7_BLOCK("front-panel keys", keys, 514),
    KT7_BLOCK("counter comparators", counterComparators, 514),
    KT7_BLOCK("fast counters", fastCounters, 514),
    KT7_BLOCK("system flags", systemFlags, 514),
    KT7_BLOCK("analog inputs", analogInputs, 514),
    KT7_BLOCK("timer ticks", timerTicks, 514),
    KT7_BLOCK("analog comparators", analogComparators, 514),
    KT7_BLOCK("configuration flags", configurationFlags, 515),
    KT7_BLOCK("password flags", passwordFlags, 515),
    KT7_BLOCK("communication speed", communicationSpeed, 515),
    KT7_BLOCK("weekly alarm channels", weeklyAlarms, 515),
    KT7_BLOCK("yearly alarm records", yearlyAlarms, 515),
    KT7_BLOCK("daylight saving", daylightSaving, 515),
    KT7_BLOCK("time zone", timeZone, 515),
    KT7_BLOCK("network inputs", netInputs, 516),
    KT7_BLOCK("MODBUS slave settings", modbusSlave, 516),
};

#undef KT7_BLOCK

}  // namespace

// The span views a namespace-level array, so it stays valid for the whole program.
std::span<const ProjectBlockInfo> TableBlocks() {
    return kBlocks;
}

}  // namespace kt7
