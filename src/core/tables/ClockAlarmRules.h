#pragma once
// Whether a clock alarm is ON at a given moment (shared by the alarm windows' overview graphics and
// the simulator's RTCWA / RTCYA contacts), and the value rules of the two alarm tables.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/AlarmRecords.h"
#include "model/ProjectBlocks.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

// Weekly alarm from its four channels at weekday `day` (1 = Monday … 7 = Sunday) and `minute`
// (0 … 1439): the most recent switching event of the week decides; an ON and an OFF event at the
// same minute give OFF; with no OFF event at all, any ON event keeps the alarm ON.
bool WeeklyAlarmState(const WeeklyAlarmChannel (&channels)[kAlarmChannelCount], int day, int minute);
// Alarm n = 1 … 8 of the project; false for any other n.
bool WeeklyAlarmState(const ProjectBlocks& project, int n, int day, int minute);

// Yearly alarm at `yearIndex` (year − 2008), month and day: ON from its ON date through its OFF
// date inclusive, where a zero part of a date matches every value; never ON without an ON date.
bool YearlyAlarmState(const YearlyAlarmRecord& record, int yearIndex, int month, int day);
// Alarm n = 1 … 8 of the project (its first record); false for any other n.
bool YearlyAlarmState(const ProjectBlocks& project, int n, int yearIndex, int month, int day);

// A weekly channel's two switching events.
enum class AlarmSwitch { On, Off };

// A switching time is typed as HHMM on the mask "99:99".
inline constexpr EditMask kAlarmTimeMask{2, 2, ':'};
// A channel's time counts only while its switch is on, its weekdays while either switch is on.
bool AlarmTimeInUse(const WeeklyAlarmChannel& channel, AlarmSwitch which);
bool AlarmWeekdaysInUse(const WeeklyAlarmChannel& channel);

// A switching time as the grid shows it, "HH:MM"; a stored value outside 0 … 1439 (a damaged file)
// is shown as the number itself.
std::string AlarmTimeText(int32_t minutes);
// The time typed on the mask "99:99" ("07:30", "0730", "7:30"): minutes above 59 or a time past 23:59
// are refused. The time is used only while its switch is on; otherwise nothing changes.
TableEdit SetAlarmTime(WeeklyAlarmChannel& channel, AlarmSwitch which, std::string_view typed);
// A weekday counts only for a channel that switches, so it changes only while ON or OFF is on.
TableEdit SetAlarmWeekday(WeeklyAlarmChannel& channel, int weekday, bool on);
// Why SetAlarmTime and SetAlarmWeekday refuse in silence.
inline constexpr const char* kAlarmTimeNeedsSwitch = "the time is used only while its switch is Yes";
inline constexpr const char* kAlarmWeekdayNeedsSwitch = "a weekday is used only while ON or OFF is Yes";

// The three parts of a yearly alarm date; each stores an item index, 0 meaning "any".
enum class DatePart { Day, Month, Year };
// The list items of a part: "---", then "1" … "31", "1" … "12", or the years 2009 … 2099 by their
// last two digits, "9" … "99".
std::span<const BilingualText> DatePartItems(DatePart part);
// The item text of a stored value; a value that names no item (a damaged file) is shown as the
// number itself, a year as its four digits.
std::string DatePartText(DatePart part, int32_t stored);
// Stores the chosen item's index; no check against the other parts (31 February stays as chosen).
TableEdit SetDatePart(int32_t& field, DatePart part, int item);

}  // namespace kt7
