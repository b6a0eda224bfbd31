/*
 * Holds the table of print sections and the functions that read it. Each entry gives the
 * enumeration value, the command-line name, the landscape flag, the caption message, an optional
 * second caption message or state machine page name, and two numeric settings. SectionInfo indexes
 * the table by enumeration value. ParseSectionList turns a comma list of names into sections.
 * PlanPrintJobs splits a choice into portrait and landscape jobs in table order. Small helpers
 * format the job title, the date and the page number.
 */
#include "print/PrintSections.h"

#include <algorithm>
#include <cstdio>

#include "lang/Messages.h"
#include "statemachine/StateMachinePages.h"

namespace kt7 {

namespace {

using M = MessageId;
using S = PrintSection;

// A null page pointer means a caption without a page name. The other pointers refer to entries of
// kSmPageNames by position.
constexpr const BilingualText* kNoPage = nullptr;
const BilingualText* const kSmATable = &kSmPageNames[0];
const BilingualText* const kSmAInputs = &kSmPageNames[1];
const BilingualText* const kSmAOutputs = &kSmPageNames[2];
const BilingualText* const kSmBTable = &kSmPageNames[3];
const BilingualText* const kSmBInputs = &kSmPageNames[4];
const BilingualText* const kSmBOutputs = &kSmPageNames[5];

// Entries must stay in PrintSection order, because SectionInfo indexes this array by enumeration
// value.
const PrintSectionInfo kSections[] = {
    {S::LadderDiagram, "diagram", false, M::LadderDiagram, {}, kNoPage, 800, 0},
    {S::DiscreteInputs, "inputs", false, M::DiscreteInputSettings, {}, kNoPage, 700, 53},
    {S::DiscreteOutputs, "outputs", false, M::DiscreteOutputNotes, {}, kNoPage, 650, 50},
    {S::Auxiliaries, "auxiliaries", false, M::AuxiliaryRelaySettings, {}, kNoPage, 720, 55},
    {S::TimerTicks, "timer-ticks", false, M::TimerTickNotes, {}, kNoPage, 700, 53},
    {S::Counters, "counters", false, M::CounterParameters, {}, kNoPage, 750, 57},
    {S::CounterComparatorPresets, "counter-comparator-presets", false, M::CounterComparatorParameters,
     M::ComparatorPresets, kNoPage, 720, 55},
    {S::FastInputCounters, "fast-counters", false, M::FastInputCounterParameters, {}, kNoPage, 700, 53},
    {S::SmAInputs, "sma-inputs", false, M::StateMachineA, {}, kSmAInputs, 650, 50},
    {S::SmAOutputs, "sma-outputs", false, M::StateMachineA, {}, kSmAOutputs, 650, 50},
    {S::SmBInputs, "smb-inputs", false, M::StateMachineB, {}, kSmBInputs, 650, 50},
    {S::SmBOutputs, "smb-outputs", false, M::StateMachineB, {}, kSmBOutputs, 650, 50},
    {S::FKeys, "keys", false, M::FrontPanelFKeys, {}, kNoPage, 700, 53},
    {S::AnalogInputs, "analog-inputs", false, M::AnalogInputParameters, {}, kNoPage, 750, 57},
    {S::AnalogComparatorPresets, "analog-comparator-presets", false, M::AnalogComparatorParameters,
     M::ComparatorPresets, kNoPage, 700, 53},
    {S::AnalogComparatorHysteresis, "analog-comparator-hysteresis", false, M::AnalogComparatorParameters,
     M::ComparatorHysteresisValues, kNoPage, 700, 53},
    {S::SystemFlags, "system", false, M::SystemSettings, {}, kNoPage, 650, 50},
    {S::MenuDesign, "menu", false, M::MenuDesign, {}, kNoPage, 815, 0},
    {S::PasswordFlags, "password-flags", false, M::SpecialPasswordFlags, {}, kNoPage, 650, 50},
    {S::ConfigurationFlags, "configuration-flags", false, M::ConfigurationFlags, {}, kNoPage, 650, 50},
    {S::WeeklyAlarms, "weekly-alarms", false, M::WeeklyAlarms, {}, kNoPage, 880, 0},
    {S::YearlyAlarms, "yearly-alarms", false, M::YearlyAlarms, {}, kNoPage, 910, 0},
    {S::NetIns, "modbus", false, M::ModbusContacts, {}, kNoPage, 720, 55},
    {S::Timers, "timers", true, M::Timers, {}, kNoPage, 1010, 56},
    {S::CounterComparatorTable, "counter-comparator-table", true, M::CounterComparatorParameters,
     M::ComparatorTable, kNoPage, 1010, 56},
    {S::SmATable, "sma-table", true, M::StateMachineA, {}, kSmATable, 1000, 55},
    {S::SmBTable, "smb-table", true, M::StateMachineB, {}, kSmBTable, 1000, 55},
    {S::AnalogComparatorTable, "analog-comparator-table", true, M::AnalogComparatorParameters,
     M::ComparatorTable, kNoPage, 980, 54},
    {S::RunTimeScreens, "screens", true, M::RunTimeScreens, {}, kNoPage, 970, 0},
};

// This catches a missing or extra entry, but not two entries in swapped order.
static_assert(std::size(kSections) == kPrintSectionCount);

}  // namespace

std::span<const PrintSectionInfo> PrintSections() {
    return kSections;
}

const PrintSectionInfo& SectionInfo(PrintSection section) {
    // The table follows the enumeration's order.
    return kSections[static_cast<int>(section)];
}

std::string SectionCaption(PrintSection section, Language language) {
    const PrintSectionInfo& info = SectionInfo(section);
    std::string caption = MessageString(info.caption, language);
    // A second caption message takes precedence over a page name. For example,
    // CounterComparatorPresets gives its caption, " - ", and the ComparatorPresets text.
    if (info.pageMessage) return caption + " - " + MessageString(*info.pageMessage, language);
    return info.pageName ? caption + " - " + info.pageName->In(language) : caption;
}

std::optional<std::vector<PrintSection>> ParseSectionList(std::string_view list, std::string& error) {
    std::vector<bool> chosen(kPrintSectionCount, false);
    size_t from = 0;
    // The `<=` also reads the piece after the last comma. So "inputs," and an empty list both
    // yield an empty name, refused as unknown.
    while (from <= list.size()) {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view name = list.substr(from, comma - from);
        from = comma + 1;
        if (name == "all") {
            // "all" marks every section. Any further names, and any duplicates, only set flags
            // already set.
            std::fill(chosen.begin(), chosen.end(), true);
            continue;
        }
        const auto it = std::find_if(std::begin(kSections), std::end(kSections),
                                     [&](const PrintSectionInfo& info) { return name == info.name; });
        if (it == std::end(kSections)) {
            error = "unknown print section '" + std::string(name) + "'";
            return std::nullopt;
        }
        chosen[static_cast<int>(it->section)] = true;
    }
    std::vector<PrintSection> sections;
    // The result follows enumeration order, not the order typed.
    for (int i = 0; i < kPrintSectionCount; ++i)
        if (chosen[i]) sections.push_back(static_cast<PrintSection>(i));
    return sections;
}

PrintJobs PlanPrintJobs(std::span<const PrintSection> chosen) {
    PrintJobs jobs;
    // Walking the table means each job follows table order and a section chosen twice appears
    // once.
    for (const PrintSectionInfo& info : kSections) {
        if (std::find(chosen.begin(), chosen.end(), info.section) == chosen.end()) continue;
        (info.landscape ? jobs.landscape : jobs.portrait).push_back(info.section);
    }
    return jobs;
}

std::string PrintJobTitle(std::string_view mainTitle) {
    // Characters, not bytes: the fifth may take several bytes in UTF-8.
    size_t at = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx) and replaces the fifth
    // with a blank. "ABCDEFG" gives "ABCD FG"; titles under five characters come back unchanged.
    for (int character = 1; at < mainTitle.size(); ++character) {
        size_t length = 1;
        while (at + length < mainTitle.size() &&
               (static_cast<unsigned char>(mainTitle[at + length]) & 0xC0) == 0x80)
            ++length;
        if (character == 5)
            return std::string(mainTitle.substr(0, at)) + " " + std::string(mainTitle.substr(at + length));
        at += length;
    }
    return std::string(mainTitle);
}

std::string PrintDateText(int year, int month, int day) {
    char text[16];
    // Day, month and year are zero-padded to 2, 2 and 4 digits. Wider values are cut to fit the
    // 16-byte buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", day, month, year);
    return text;
}

std::string PageNumberText(int page, Language language) {
    // Page 3 gives "3. Page" in English and "3. Sayfa" in any other language.
    return std::to_string(page) + (language == Language::English ? ". Page" : ". Sayfa");
}

}  // namespace kt7
