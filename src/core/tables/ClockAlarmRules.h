#pragma once
// Whether a clock alarm is ON at a given moment. Shared by the alarm windows' overview graphics and
// the simulator's RTCWA / RTCYA contacts.

#include <cstdint>

#include "model/AlarmRecords.h"
#include "model/ProjectBlocks.h"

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

}  // namespace kt7
