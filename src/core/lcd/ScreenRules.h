#pragma once
// Value rules of the run-time screens: the welcome screen (0) and Scr1 … Scr32, each up to four
// sub-screens (1 … 4), and the LCD backlight settings. Each rule stores, adjusts or refuses and
// names the message to show.

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

// List items of the sub-screen table and the I/O states screen backlight.
extern const BilingualText kScreenParameterKindItems[kScreenParameterKindCount];
inline constexpr BilingualText kBacklightItems[kBacklightModeCount] = {{"OFF", "Kapal\xC4\xB1"},
                                                                       {"ON", "A\xC3\xA7\xC4\xB1k"},
                                                                       {"Flashing", "Fla\xC5\x9F\xC3\xB6r"},
                                                                       {"Aux48", "Aux48"}};
inline constexpr BilingualText kIoBacklightItems[3] = {
    {"OFF", "Kapal\xC4\xB1"}, {"ON", "A\xC3\xA7\xC4\xB1k"}, {"Aux48", "Aux48"}};
inline constexpr BilingualText kActiveItems[2] = {{"No", "Hay\xC4\xB1r"}, {"Yes", "Evet"}};

// The welcome screen shows fixed texts only: no parameter, no backlight choice, no loops.
constexpr bool ScreenTakesParameter(int screen) {
    return screen != kWelcomeScreen;
}

// Double click on "Active" of sub-screen `sub`: an inactive one becomes active when it is the first
// or follows an active one; an active one after the first takes the rest down with it. Ignored
// when nothing changes.
TableEdit ToggleSubScreenActive(ProjectBlocks& blocks, int screen, int sub);

// A new kind starts at number 1; choosing the stored kind keeps the number.
TableEdit SetScreenParameterKind(ProjectBlocks& blocks, int screen, int sub, int kind);
// Parameter number, row and column by item index (0-based); only while the kind takes them.
TableEdit SetScreenParameterNumber(ProjectBlocks& blocks, int screen, int sub, int item);
TableEdit SetScreenParameterRow(ProjectBlocks& blocks, int screen, int sub, int item);
TableEdit SetScreenParameterColumn(ProjectBlocks& blocks, int screen, int sub, int item);
TableEdit SetScreenBacklight(ProjectBlocks& blocks, int screen, int sub, int item);

// The masks of the typed durations and loops ("999") and flashing times ("9.9").
inline constexpr EditMask kScreenSecondsMask{3, 0, 0};
inline constexpr EditMask kFlashingTimeMask{1, 1, '.'};

// Typed seconds 1 … 240 (message 87; the cell's "3 sec." reads as 3) and loops 1 … 250
// (message 99); blanks count as 0.
TableEdit SetScreenDuration(RunTimeSubScreen& record, std::string_view typed);
TableEdit SetScreenLoops(RunTimeSubScreen& record, std::string_view typed);
// Flashing ON/OFF time typed as "0.5" (tenths of a second, 0.2 … 2.0; message 95).
TableEdit SetFlashingTime(int32_t& tenths, std::string_view typed);
std::string FlashingTimeText(int32_t tenths);

// A screen's ladder-comment flag is chosen freely, whatever the text.
TableEdit SetScreenShowLadderComment(RunTimeSubScreen& first, bool show);

// The refresh of a screen's table: parameters on row 2 move left until their placeholder fits.
void FitScreenParameters(ProjectBlocks& blocks, int screen);

// m of the active sub-screens 1 … m: sub-screen 1 always counts, the others while they follow on.
int ActiveSubScreenCount(const ProjectBlocks& blocks, int screen);
// Loops × the durations of the active sub-screens 1 … m, in seconds.
int64_t ScreenTotalSeconds(const ProjectBlocks& blocks, int screen);
// "Total Duration: 00:30 min:sec"; more minute digits from 100 minutes on.
std::string TotalDurationText(int64_t seconds, Language language);

// What the designer calls a screen and its sub-screens: "Screen No: 5  -  Scr5" or
// "Welcome Screen", and that text followed by "    -    2. Sub Screen".
std::string ScreenLabel(int screen, Language language);
std::string SubScreenLabel(int screen, int sub, Language language);

// Cell texts of the sub-screen table: "3 sec.", a kind's label, the number ("---" when the kind
// takes none), row and column ("---" for kind 0).
std::string ScreenDurationText(const RunTimeSubScreen& record, Language language);
std::string ScreenParameterNumberText(const RunTimeSubScreen& record);
std::string ScreenParameterPlaceText(const RunTimeSubScreen& record, int32_t value);

}  // namespace kt7
