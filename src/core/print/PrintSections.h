#pragma once
// The printouts a user can choose: the diagram and every parameter table, each with its caption,
// the job (portrait or landscape) it belongs to, its design width and where its grid starts. The
// list is in printing order: the portrait job's sections first, then the landscape job's.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Language.h"
#include "lang/MessageIds.h"

namespace kt7 {

enum class PrintSection {
    LadderDiagram,
    DiscreteInputs,
    DiscreteOutputs,
    Auxiliaries,
    TimerTicks,
    Counters,
    CounterComparatorPresets,
    FastInputCounters,
    SmAInputs,
    SmAOutputs,
    SmBInputs,
    SmBOutputs,
    FKeys,
    AnalogInputs,
    AnalogComparatorPresets,
    AnalogComparatorHysteresis,
    SystemFlags,
    MenuDesign,
    PasswordFlags,
    ConfigurationFlags,
    WeeklyAlarms,
    YearlyAlarms,
    NetIns,
    Timers,
    CounterComparatorTable,
    SmATable,
    SmBTable,
    AnalogComparatorTable,
    RunTimeScreens,
    Count
};
constexpr int kPrintSectionCount = static_cast<int>(PrintSection::Count);

struct PrintSectionInfo {
    PrintSection section;
    const char* name;  // on the command line
    bool landscape;
    MessageId caption;
    // A page name that follows the caption after " - ": a message, or a window's page caption.
    std::optional<MessageId> pageMessage;
    const BilingualText* pageName;
    int designWidth;
    int gridY;  // design units below the top margin; 0 where the section places its grids itself
};

// Every section in printing order.
std::span<const PrintSectionInfo> PrintSections();
const PrintSectionInfo& SectionInfo(PrintSection section);

// The check box caption and the printed title: the caption, and " - " and the page name when the
// section is one page of a window.
std::string SectionCaption(PrintSection section, Language language);

// A comma-separated list of section names; "all" stands for every section. nullopt with the unknown
// name in `error`.
std::optional<std::vector<PrintSection>> ParseSectionList(std::string_view list, std::string& error);

// The two print jobs: the chosen sections of each orientation, in printing order.
struct PrintJobs {
    std::vector<PrintSection> portrait;
    std::vector<PrintSection> landscape;
};
PrintJobs PlanPrintJobs(std::span<const PrintSection> chosen);

// The title of both jobs: the main window title with its fifth character made a blank.
std::string PrintJobTitle(std::string_view mainTitle);
// "13-12-2026".
std::string PrintDateText(int year, int month, int day);
// "3. Page".
std::string PageNumberText(int page, Language language);

}  // namespace kt7
