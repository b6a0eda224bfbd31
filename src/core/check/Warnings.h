#pragma once
// The warnings check: situations the device accepts but that are probably unfinished (an output
// read but never driven, a latch never reset, a state with no way out, ...). Warnings never block
// anything; they are listed in a fixed order as the warnings window shows them.
//
// Usage:
//     const WarningList warnings = CheckWarnings(project, language);
//     for (const std::string& line : warnings.lines) ...   // total line, empty line, "1. ..."
//     indicator.setVisible(warnings.hasWarnings);

#include <string>
#include <vector>

#include "lang/Language.h"
#include "model/LadderDiagram.h"
#include "model/Project.h"

namespace kt7 {

constexpr int kWarningTextCount = 43;  // texts 1 … 43

// Text `index` (1 … 43) with its placeholders: "|" the element number, "~" the timer mode letter.
// "" for any other index.
const char* WarningText(int index, Language language);

struct WarningEntry {
    int textIndex = 0;  // 1 … 43
    int number = 0;     // what replaced "|"
    int mode = -1;      // stored mode of the timer whose letter replaced "~"; -1 for the other texts
    std::string text;   // the filled-in text, without the running number
};

struct WarningList {
    std::vector<WarningEntry> entries;  // in the order found
    // Exactly the lines of the warnings window: "Total N Warning(s)...", an empty line, then
    // "1. <text>", "2. <text>", ...
    std::vector<std::string> lines;
    bool hasWarnings = false;

    int Count() const { return static_cast<int>(entries.size()); }
    // The lines joined with "\n", each line ended by "\n".
    std::string Text() const;
};

// Runs every warning rule in order; texts are taken in `language`. Reads only.
WarningList CheckWarnings(const Project& project, Language language);

// Letter of a timer mode, "A" … "L" for 0 … 11; "?" for a mode that does not exist.
char TimerModeLetter(int32_t mode);

// Which clock features the diagram reads (all 5 × 256 contact cells are searched). The download
// uses it to decide whether the device needs its clock.
struct RtcUsage {
    bool weeklyAlarm = false;  // an RTCWA contact
    bool yearlyAlarm = false;  // an RTCYA contact
    bool errRtc = false;       // a contact Sys 7 "ErrRTC"
};
RtcUsage CheckRTCUsage(const LadderDiagram& diagram);

}  // namespace kt7
