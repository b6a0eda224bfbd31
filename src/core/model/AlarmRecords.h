#pragma once
// Clock alarms: 8 weekly alarms of 4 switching channels each, and 8 yearly alarms of which each
// uses only the first of its 4 records (the others are carried unchanged).

#include <cstddef>
#include <cstdint>

#include "model/PackedText.h"

namespace kt7 {

constexpr int kWeekdayCount = 7;                // Monday first
constexpr int32_t kMinutesPerDay = 1440;        // times are minutes since midnight, 0 … 1439
constexpr int32_t kYearlyAlarmBaseYear = 2008;  // a year field k stands for 2008 + k (0 = any year)

#pragma pack(push, 1)
struct WeeklyAlarmChannel {
    int32_t lcdProg;  // "LCD Prog.": settings may be changed on the device front panel
    int32_t on;       // the channel switches the alarm ON
    int32_t onTime;
    int32_t off;  // the channel switches the alarm OFF
    int32_t offTime;
    int32_t weekdays[kWeekdayCount];  // Mon … Sun: 0 No, 1 Yes
    PackedText<45> comment;
    uint8_t reserved1[2];
    int32_t showLadderComment;     // alarm level: used in channel 1 only
    PackedText<20> ladderComment;  // alarm level: used in channel 1 only
    uint8_t reserved2[3];
};

struct YearlyAlarmRecord {
    int32_t lcdProg;  // "LCD Prog."
    int32_t onDay;    // 0 = any day, 1 … 31
    int32_t onMonth;  // 0 = any month, 1 … 12
    int32_t onYear;   // 0 = any year, k = 1 … 91 for 2008 + k
    int32_t offDay;
    int32_t offMonth;
    int32_t offYear;
    PackedText<45> comment;
    uint8_t reserved1[2];
    int32_t showLadderComment;
    PackedText<20> ladderComment;
    uint8_t reserved2[3];
};
#pragma pack(pop)

static_assert(sizeof(WeeklyAlarmChannel) == 124);
static_assert(offsetof(WeeklyAlarmChannel, lcdProg) == 0);
static_assert(offsetof(WeeklyAlarmChannel, on) == 4);
static_assert(offsetof(WeeklyAlarmChannel, onTime) == 8);
static_assert(offsetof(WeeklyAlarmChannel, off) == 12);
static_assert(offsetof(WeeklyAlarmChannel, offTime) == 16);
static_assert(offsetof(WeeklyAlarmChannel, weekdays) == 20);
static_assert(offsetof(WeeklyAlarmChannel, comment) == 48);
static_assert(offsetof(WeeklyAlarmChannel, reserved1) == 94);
static_assert(offsetof(WeeklyAlarmChannel, showLadderComment) == 96);
static_assert(offsetof(WeeklyAlarmChannel, ladderComment) == 100);
static_assert(offsetof(WeeklyAlarmChannel, reserved2) == 121);

static_assert(sizeof(YearlyAlarmRecord) == 104);
static_assert(offsetof(YearlyAlarmRecord, lcdProg) == 0);
static_assert(offsetof(YearlyAlarmRecord, onDay) == 4);
static_assert(offsetof(YearlyAlarmRecord, onMonth) == 8);
static_assert(offsetof(YearlyAlarmRecord, onYear) == 12);
static_assert(offsetof(YearlyAlarmRecord, offDay) == 16);
static_assert(offsetof(YearlyAlarmRecord, offMonth) == 20);
static_assert(offsetof(YearlyAlarmRecord, offYear) == 24);
static_assert(offsetof(YearlyAlarmRecord, comment) == 28);
static_assert(offsetof(YearlyAlarmRecord, reserved1) == 74);
static_assert(offsetof(YearlyAlarmRecord, showLadderComment) == 76);
static_assert(offsetof(YearlyAlarmRecord, ladderComment) == 80);
static_assert(offsetof(YearlyAlarmRecord, reserved2) == 101);

}  // namespace kt7
