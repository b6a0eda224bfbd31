/*
 * Describes every parameter table as an array of TableField entries and answers lookups on them.
 * Each field pairs a getter, which shows a row's value as cell text, with a setter, which sends
 * typed text through the table's value rule and returns its TableEdit. Some fields add choice
 * items, a note, a colour and further per-row functions. Fields are made by templates that take
 * member pointers and enums as template arguments, so each getter and setter is a capture-free
 * lambda that fits a plain function pointer. AllTableFields joins kTables with the state machine
 * and LCD tables once, and FindTableElement, FindTableField, ElementName and SilentRefusalReason
 * all work on that joined list; rows count from 1, and number 0 names a table's settings.
 */
#include "tables/TableFields.h"

#include <iterator>
#include <type_traits>
#include <vector>

#include "lang/Messages.h"
#include "lcd/LcdFields.h"
#include "model/OperandKinds.h"
#include "statemachine/StateMachineFields.h"
#include "tables/AnalogComparatorRules.h"
#include "tables/AnalogInputRules.h"
#include "tables/ClockAlarmRules.h"
#include "tables/CounterComparatorRules.h"
#include "tables/CounterRules.h"
#include "tables/DiscreteInputRules.h"
#include "tables/EnteredText.h"
#include "tables/FastCounterRules.h"
#include "tables/FlagRules.h"
#include "tables/LadderCommentRules.h"
#include "tables/ModbusRules.h"
#include "tables/OutputRules.h"
#include "tables/TimerRules.h"

namespace kt7 {

namespace {

using Getter = std::string (*)(const ProjectBlocks&, int, Language);
using Setter = TableEdit (*)(ProjectBlocks&, int, std::string_view);

// Row n of the table that the member `Table` of the blocks holds.
template <auto Table>
auto& Row(ProjectBlocks& blocks, int number) {
    // Rows count from 1 as the element names do, so row 3 is element 2; callers keep number in 1 …
    // count.
    return (blocks.*Table)[number - 1];
}
template <auto Table>
const auto& Row(const ProjectBlocks& blocks, int number) {
    return (blocks.*Table)[number - 1];
}

// The record of row n that carries its ladder comment: the row itself, or the first record of a
// row made of several (a clock alarm's channels).
template <auto Table>
auto& Record(ProjectBlocks& blocks, int number) {
    // A weekly alarm's row is an array of its channels. The check is made at compile time, so one
    // template serves both kinds of table and returns the first channel when the row is an array.
    auto& row = Row<Table>(blocks, number);
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(row)>>)
        return row[0];
    else
        return row;
}
template <auto Table>
const auto& Record(const ProjectBlocks& blocks, int number) {
    // Reuses the writable version; the result is bound as const, so nothing is written through it.
    return Record<Table>(const_cast<ProjectBlocks&>(blocks), number);
}

// The note carried by the tB-side presets of the timers.
const char* const kTbUnused = "tB is used only by the modes I to L";

template <auto Table>
constexpr TableField LadderCommentField() {
    // The ladder comment column; SetLadderComment also switches LC on or off according to whether
    // the text is empty.
    return {
        "LadderComment",
        [](const ProjectBlocks& b, int n, Language) { return TableText(Record<Table>(b, n).ladderComment); },
        [](ProjectBlocks& b, int n, std::string_view typed) {
            return SetLadderComment(Record<Table>(b, n), typed);
        }};
}

template <auto Table>
constexpr TableField LcField() {
    return {
        "LC",
        [](const ProjectBlocks& b, int n, Language l) {
            return std::string(YesNoText(Record<Table>(b, n).showLadderComment, l));
        },
        [](ProjectBlocks& b, int n, std::string_view typed) {
            // The chosen index is 1 for "Yes". SetShowLadderComment refuses LC on without a ladder
            // comment, the field carries kLcNeedsLadderComment as its note, and the cell is red
            // while LC is on.
            return Choose(typed, kYesNoItems,
                          [&](int item) { return SetShowLadderComment(Record<Table>(b, n), item == 1); });
        },
        kYesNoItems,
        kLcNeedsLadderComment,
        [](const ProjectBlocks& b, int n) { return RedWhen(Record<Table>(b, n).showLadderComment == 1); }};
}

template <auto Table>
constexpr TableField CommentField() {
    // The free comment, cut to 45 characters by SetComment.
    return {"Comment",
            [](const ProjectBlocks& b, int n, Language) { return TableText(Record<Table>(b, n).comment); },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetComment(Record<Table>(b, n).comment, typed);
            }};
}

template <auto Table, FilterEdge Edge>
constexpr TableField FilterField(const char* name) {
    // Edge picks filterOn or filterOff at compile time, so FtON and FtOFF share one template; the
    // cell is red for any filter time other than 0.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                const DiscreteInputRecord& record = Row<Table>(b, n);
                return FilterTimeText(Edge == FilterEdge::On ? record.filterOn : record.filterOff);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetFilterTime(Row<Table>(b, n), Edge, typed);
            },
            {},
            nullptr,
            [](const ProjectBlocks& b, int n) {
                const DiscreteInputRecord& record = Row<Table>(b, n);
                return RedWhen((Edge == FilterEdge::On ? record.filterOn : record.filterOff) != 0);
            }};
}

template <TimerPreset Preset>
constexpr TableField TimerPresetField(const char* name) {
    // Presets of the tB side carry the note kTbUnused; the red colour follows TimerPresetShownRed
    // for the row and its preset.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                return TimerPresetText(Row<&ProjectBlocks::timers>(b, n), Preset);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetTimerPreset(Row<&ProjectBlocks::timers>(b, n), Preset, typed);
            },
            {},
            IsTbSide(Preset) ? kTbUnused : nullptr,
            [](const ProjectBlocks& b, int n) {
                return RedWhen(TimerPresetShownRed(Row<&ProjectBlocks::timers>(b, n), Preset));
            }};
}

template <CounterValue Which>
constexpr TableField CounterValueField(const char* name) {
    // The counter value is shown as a plain number, and SetCounterValue applies the counter's rule
    // for Preset, MinSET or MaxSET.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                return std::to_string(CounterValueOf(Row<&ProjectBlocks::counters>(b, n), Which));
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetCounterValue(Row<&ProjectBlocks::counters>(b, n), Which, typed);
            },
            {},
            nullptr,
            [](const ProjectBlocks& b, int n) {
                return RedWhen(CounterValueShownRed(Row<&ProjectBlocks::counters>(b, n), Which));
            }};
}

// Toggle cells (Retentive, Value, Type) are red when their flag is not 0.
template <auto Table, auto Flag>
CellColour FlagShownRed(const ProjectBlocks& blocks, int number) {
    // Flag is a member pointer into the row's record, e.g. &FlagRecord::value, so one function
    // colours every toggle column.
    return RedWhen(Row<Table>(blocks, number).*Flag != 0);
}

// The ladder-comment triple closes the rows of every table.
#define KT7_COMMENT_FIELDS(table) LadderCommentField<table>(), LcField<table>(), CommentField<table>()

// Discrete inputs and keys share the filter columns and differ only in the table they read.
const TableField kDInFields[] = {
    FilterField<&ProjectBlocks::discreteInputs, FilterEdge::On>("FtON"),
    FilterField<&ProjectBlocks::discreteInputs, FilterEdge::Off>("FtOFF"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::discreteInputs),
};

const TableField kKeyFields[] = {
    FilterField<&ProjectBlocks::keys, FilterEdge::On>("FtON"),
    FilterField<&ProjectBlocks::keys, FilterEdge::Off>("FtOFF"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::keys),
};

// Tables whose rows hold nothing but the ladder-comment triple.
const TableField kDQFields[] = {KT7_COMMENT_FIELDS(&ProjectBlocks::discreteOutputs)};

const TableField kAuxFields[] = {
    {"Retentive",
     [](const ProjectBlocks& b, int n, Language l) {
         return std::string(AuxRetentiveText(Row<&ProjectBlocks::auxiliaryRelays>(b, n), l));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         // Index 1, "Yes", makes the relay retentive; index 0 clears the flag.
         return Choose(typed, kYesNoItems, [&](int item) {
             return SetAuxRetentive(Row<&ProjectBlocks::auxiliaryRelays>(b, n), item == 1);
         });
     },
     kYesNoItems, nullptr, FlagShownRed<&ProjectBlocks::auxiliaryRelays, &FlagRecord::value>},
    KT7_COMMENT_FIELDS(&ProjectBlocks::auxiliaryRelays),
};

const TableField kCfgFlgFields[] = {
    {"Value",
     [](const ProjectBlocks& b, int n, Language) {
         return std::string(ConfigurationFlagText(Row<&ProjectBlocks::configurationFlags>(b, n)));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         // Uses kOffOnItems in place of kYesNoItems; index 1 switches the configuration flag on.
         return Choose(typed, kOffOnItems, [&](int item) {
             return SetConfigurationFlag(Row<&ProjectBlocks::configurationFlags>(b, n), item == 1);
         });
     },
     kOffOnItems, nullptr, FlagShownRed<&ProjectBlocks::configurationFlags, &FlagRecord::value>},
    KT7_COMMENT_FIELDS(&ProjectBlocks::configurationFlags),
};

const TableField kPswdFields[] = {
    {"Password",
     [](const ProjectBlocks& b, int n, Language) {
         return TableText(Row<&ProjectBlocks::passwordFlags>(b, n).password);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return SetPassword(Row<&ProjectBlocks::passwordFlags>(b, n), typed);
     },
     {},
     nullptr,
     [](const ProjectBlocks& b, int n) {
         // Red while the password is anything but kUnmarkedPassword.
         return RedWhen(Row<&ProjectBlocks::passwordFlags>(b, n).password.View() != kUnmarkedPassword);
     }},
    KT7_COMMENT_FIELDS(&ProjectBlocks::passwordFlags),
};

const TableField kSysFields[] = {KT7_COMMENT_FIELDS(&ProjectBlocks::systemFlags)};

// Radio items of the clock settings, from the message table.
template <size_t N>
std::array<BilingualText, N> MessageItems(const std::array<MessageId, N>& messages) {
    // Runs once at static initialisation, reading each message in English and in Turkish to make
    // the radio items.
    std::array<BilingualText, N> items;
    for (size_t i = 0; i < N; ++i)
        items[i] = {MessageString(messages[i], Language::English),
                    MessageString(messages[i], Language::Turkish)};
    return items;
}
const auto kDaylightSavingChoices = MessageItems(kDaylightSavingItems);
const auto kTimeZoneChoices = MessageItems(kTimeZoneItems);

// Settings of the whole table: the row number is ignored, and FindTableField reaches these only
// for number 0.
const TableField kSysSettings[] = {
    {"DaylightSaving", [](const ProjectBlocks& b, int, Language l) { return DaylightSavingText(b, l); },
     [](ProjectBlocks& b, int, std::string_view typed) {
         // The index of the chosen item goes to SetDaylightSaving or SetTimeZone on the blocks
         // themselves.
         return Choose(typed, kDaylightSavingChoices, [&](int item) { return SetDaylightSaving(b, item); });
     },
     kDaylightSavingChoices},
    {"TimeZone", [](const ProjectBlocks& b, int, Language l) { return TimeZoneText(b, l); },
     [](ProjectBlocks& b, int, std::string_view typed) {
         return Choose(typed, kTimeZoneChoices, [&](int item) { return SetTimeZone(b, item); });
     },
     kTimeZoneChoices},
};

// A mode is chosen by its name or by its letter alone.
TableEdit SetTimerModeTyped(ProjectBlocks& b, int n, std::string_view typed) {
    TimerParams& timer = Row<&ProjectBlocks::timers>(b, n);
    // A single character is tried as a mode letter first, folded to upper case, so "c" and "C"
    // both give mode index 2. A letter past the last mode, or any longer text, is matched against
    // the mode names by Choose.
    if (typed.size() == 1) {
        const char letter =
            typed[0] >= 'a' && typed[0] <= 'z' ? static_cast<char>(typed[0] - 'a' + 'A') : typed[0];
        if (letter >= 'A' && letter < 'A' + kTimerModeCount) return SetTimerMode(timer, letter - 'A');
    }
    return Choose(typed, kTimerModeNames, [&](int item) { return SetTimerMode(timer, item); });
}

// Timer columns in grid order: mode, retentive, the two presets, unit, the four limits, then the
// comment triple.
const TableField kTmrFields[] = {
    {"Function",
     [](const ProjectBlocks& b, int n, Language l) {
         return TimerModeText(Row<&ProjectBlocks::timers>(b, n), l);
     },
     SetTimerModeTyped, kTimerModeNames},
    {"Retentive",
     [](const ProjectBlocks& b, int n, Language l) {
         return std::string(YesNoText(Row<&ProjectBlocks::timers>(b, n).retentive, l));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kYesNoItems, [&](int item) {
             return SetTimerRetentive(Row<&ProjectBlocks::timers>(b, n), item == 1);
         });
     },
     kYesNoItems, nullptr, FlagShownRed<&ProjectBlocks::timers, &TimerParams::retentive>},
    TimerPresetField<TimerPreset::TA>("tA"),
    TimerPresetField<TimerPreset::TB>("tB"),
    {"Unit",
     [](const ProjectBlocks& b, int n, Language l) {
         return TimeUnitText(Row<&ProjectBlocks::timers>(b, n), l);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kTimeUnitNames,
                       [&](int item) { return SetTimerUnit(Row<&ProjectBlocks::timers>(b, n), item); });
     },
     kTimeUnitNames, nullptr,
     [](const ProjectBlocks& b, int n) {
         // Red for any unit from kUnitFstCnt1 on.
         return RedWhen(Row<&ProjectBlocks::timers>(b, n).timeUnit >= kUnitFstCnt1);
     }},
    TimerPresetField<TimerPreset::TAMin>("tAMin"),
    TimerPresetField<TimerPreset::TAMax>("tAMax"),
    TimerPresetField<TimerPreset::TBMin>("tBMin"),
    TimerPresetField<TimerPreset::TBMax>("tBMax"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::timers),
};

const TableField kTmrTickFields[] = {KT7_COMMENT_FIELDS(&ProjectBlocks::timerTicks)};

const TableField kCntFields[] = {
    {"Type",
     [](const ProjectBlocks& b, int n, Language l) {
         return std::string(CountDirectionText(Row<&ProjectBlocks::counters>(b, n), l));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kCountDirectionItems, [&](int item) {
             // Index 1 of kCountDirectionItems is passed on as true; the cell is red while
             // countDirection is not 0.
             return SetCountDirection(Row<&ProjectBlocks::counters>(b, n), item == 1);
         });
     },
     kCountDirectionItems, nullptr, FlagShownRed<&ProjectBlocks::counters, &CounterParams::countDirection>},
    {"Retentive",
     [](const ProjectBlocks& b, int n, Language l) {
         return std::string(YesNoText(Row<&ProjectBlocks::counters>(b, n).retentive, l));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kYesNoItems, [&](int item) {
             return SetCounterRetentive(Row<&ProjectBlocks::counters>(b, n), item == 1);
         });
     },
     kYesNoItems, nullptr, FlagShownRed<&ProjectBlocks::counters, &CounterParams::retentive>},
    CounterValueField<CounterValue::Preset>("Preset"),
    CounterValueField<CounterValue::MinSet>("MinSET"),
    CounterValueField<CounterValue::MaxSet>("MaxSET"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::counters),
};

// The fast counter preset, shown as a plain number and checked by SetFastCounterPreset.
const TableField kFstCntFields[] = {
    {"Preset",
     [](const ProjectBlocks& b, int n, Language) {
         return std::to_string(Row<&ProjectBlocks::fastCounters>(b, n).preset);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return SetFastCounterPreset(Row<&ProjectBlocks::fastCounters>(b, n), typed);
     }},
    KT7_COMMENT_FIELDS(&ProjectBlocks::fastCounters),
};

// Clock alarms: a weekly alarm's row holds its four channels, fields numbered by channel.
template <int Channel>
WeeklyAlarmChannel& AlarmChannel(ProjectBlocks& b, int n) {
    // Channel counts from 1, so channel 1 is element 0 of the row.
    return Row<&ProjectBlocks::weeklyAlarms>(b, n)[Channel - 1];
}
template <int Channel>
const WeeklyAlarmChannel& AlarmChannel(const ProjectBlocks& b, int n) {
    return Row<&ProjectBlocks::weeklyAlarms>(b, n)[Channel - 1];
}

template <int Channel, auto Flag>
constexpr TableField AlarmFlagField(const char* name) {
    // The setter stores the chosen index, 0 or 1, as it is, with no rule to check and no refusal;
    // the cell is red at 1.
    return {name,
            [](const ProjectBlocks& b, int n, Language l) {
                return std::string(YesNoText(AlarmChannel<Channel>(b, n).*Flag, l));
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, kYesNoItems, [&](int item) {
                    AlarmChannel<Channel>(b, n).*Flag = item;
                    return TableEdit::Stored();
                });
            },
            kYesNoItems,
            nullptr,
            [](const ProjectBlocks& b, int n) { return RedWhen(AlarmChannel<Channel>(b, n).*Flag == 1); }};
}

template <int Channel, AlarmSwitch Which>
bool AlarmTimeUsed(const ProjectBlocks& b, int n) {
    return AlarmTimeInUse(AlarmChannel<Channel>(b, n), Which);
}

template <int Channel, AlarmSwitch Which>
constexpr TableField AlarmTimeField(const char* name) {
    // OnTime and OffTime are shown black while AlarmTimeInUse reports the time in use and silver
    // otherwise; the same predicate goes in as the field's last entry.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                const WeeklyAlarmChannel& channel = AlarmChannel<Channel>(b, n);
                return AlarmTimeText(Which == AlarmSwitch::On ? channel.onTime : channel.offTime);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetAlarmTime(AlarmChannel<Channel>(b, n), Which, typed);
            },
            {},
            kAlarmTimeNeedsSwitch,
            [](const ProjectBlocks& b, int n) {
                return AlarmTimeUsed<Channel, Which>(b, n) ? CellColour::Black : CellColour::Silver;
            },
            nullptr,
            nullptr,
            AlarmTimeUsed<Channel, Which>};
}

template <int Channel>
bool AlarmWeekdaysUsed(const ProjectBlocks& b, int n) {
    return AlarmWeekdaysInUse(AlarmChannel<Channel>(b, n));
}

// A weekday that is not in use is silver whatever its value.
template <int Channel, int Weekday>
constexpr TableField AlarmWeekdayField(const char* name) {
    // Weekday counts 1 … 7 from Mon, so weekday 1 is weekdays[0].
    return {name,
            [](const ProjectBlocks& b, int n, Language l) {
                return std::string(YesNoText(AlarmChannel<Channel>(b, n).weekdays[Weekday - 1], l));
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, kYesNoItems, [&](int item) {
                    return SetAlarmWeekday(AlarmChannel<Channel>(b, n), Weekday, item == 1);
                });
            },
            kYesNoItems,
            kAlarmWeekdayNeedsSwitch,
            [](const ProjectBlocks& b, int n) {
                // Silver is decided first, so a weekday set to "Yes" shows silver rather than red
                // while the weekdays are not in use.
                if (!AlarmWeekdaysUsed<Channel>(b, n)) return CellColour::Silver;
                return RedWhen(AlarmChannel<Channel>(b, n).weekdays[Weekday - 1] == 1);
            },
            nullptr,
            nullptr,
            AlarmWeekdaysUsed<Channel>};
}

template <int Channel>
constexpr TableField AlarmCommentField(const char* name) {
    // Each channel has its own comment, cut to 45 characters.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                return TableText(AlarmChannel<Channel>(b, n).comment);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetComment(AlarmChannel<Channel>(b, n).comment, typed);
            }};
}

// Thirteen fields per channel, each name ending in the channel number, as "OnTime2" or "Mon4".
// With the ladder comment and LC, which Record keeps with channel 1, a weekly alarm row has 54
// fields and no plain Comment.
#define KT7_ALARM_CHANNEL_FIELDS(k)                                                           \
    AlarmFlagField<k, &WeeklyAlarmChannel::lcdProg>("LcdProg" #k),                            \
        AlarmFlagField<k, &WeeklyAlarmChannel::on>("On" #k),                                  \
        AlarmTimeField<k, AlarmSwitch::On>("OnTime" #k),                                      \
        AlarmFlagField<k, &WeeklyAlarmChannel::off>("Off" #k),                                \
        AlarmTimeField<k, AlarmSwitch::Off>("OffTime" #k), AlarmWeekdayField<k, 1>("Mon" #k), \
        AlarmWeekdayField<k, 2>("Tue" #k), AlarmWeekdayField<k, 3>("Wed" #k),                 \
        AlarmWeekdayField<k, 4>("Thr" #k), AlarmWeekdayField<k, 5>("Fri" #k),                 \
        AlarmWeekdayField<k, 6>("Sat" #k), AlarmWeekdayField<k, 7>("Sun" #k),                 \
        AlarmCommentField<k>("Comment" #k)

// The alarm's ladder comment is kept with its first channel.
const TableField kRTCWAFields[] = {
    KT7_ALARM_CHANNEL_FIELDS(1),
    KT7_ALARM_CHANNEL_FIELDS(2),
    KT7_ALARM_CHANNEL_FIELDS(3),
    KT7_ALARM_CHANNEL_FIELDS(4),
    LadderCommentField<&ProjectBlocks::weeklyAlarms>(),
    LcField<&ProjectBlocks::weeklyAlarms>(),
};

#undef KT7_ALARM_CHANNEL_FIELDS

template <auto Part, DatePart Kind>
TableField DatePartField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                // Record returns the yearly alarm row itself because it is not an array; Part is
                // the member holding the day, month or year.
                return DatePartText(Kind, Record<&ProjectBlocks::yearlyAlarms>(b, n).*Part);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                // DatePartItems(Kind) supplies both the choices of the field and the items the
                // typed text is matched against; the index goes to SetDatePart.
                return Choose(typed, DatePartItems(Kind), [&](int item) {
                    return SetDatePart(Record<&ProjectBlocks::yearlyAlarms>(b, n).*Part, Kind, item);
                });
            },
            DatePartItems(Kind)};
}

// lcdProg, then the on and off dates in day, month and year parts, then the comment triple.
const TableField kRTCYAFields[] = {
    {"LcdProg",
     [](const ProjectBlocks& b, int n, Language l) {
         return std::string(YesNoText(Record<&ProjectBlocks::yearlyAlarms>(b, n).lcdProg, l));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kYesNoItems, [&](int item) {
             // The chosen index is stored as it is, as with the weekly alarms' flags.
             Record<&ProjectBlocks::yearlyAlarms>(b, n).lcdProg = item;
             return TableEdit::Stored();
         });
     },
     kYesNoItems, nullptr,
     [](const ProjectBlocks& b, int n) {
         return RedWhen(Record<&ProjectBlocks::yearlyAlarms>(b, n).lcdProg == 1);
     }},
    DatePartField<&YearlyAlarmRecord::onDay, DatePart::Day>("OnDay"),
    DatePartField<&YearlyAlarmRecord::onMonth, DatePart::Month>("OnMonth"),
    DatePartField<&YearlyAlarmRecord::onYear, DatePart::Year>("OnYear"),
    DatePartField<&YearlyAlarmRecord::offDay, DatePart::Day>("OffDay"),
    DatePartField<&YearlyAlarmRecord::offMonth, DatePart::Month>("OffMonth"),
    DatePartField<&YearlyAlarmRecord::offYear, DatePart::Year>("OffYear"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::yearlyAlarms),
};

// Counter comparators: the comparator table's columns, then the preset page's.
template <CntCmpParameter Which>
constexpr TableField CntCmpKindField(const char* name) {
    // The kind of parameter A or B; the cell's colour comes from CntCmpKindColour for the row.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                return CntCmpKindText(Row<&ProjectBlocks::counterComparators>(b, n), Which);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, kCntCmpKindItems, [&](int item) {
                    return SetCntCmpKind(Row<&ProjectBlocks::counterComparators>(b, n), Which, item);
                });
            },
            kCntCmpKindItems,
            nullptr,
            [](const ProjectBlocks& b, int n) {
                return CntCmpKindColour(Row<&ProjectBlocks::counterComparators>(b, n), Which);
            }};
}

// The number of parameter A or B, chosen from kCntCmpNumberItems and stored through
// SetCntCmpNumber.
template <CntCmpParameter Which>
constexpr TableField CntCmpNumberField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                return std::to_string(CntCmpNumberOf(Row<&ProjectBlocks::counterComparators>(b, n), Which));
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, kCntCmpNumberItems, [&](int item) {
                    return SetCntCmpNumber(Row<&ProjectBlocks::counterComparators>(b, n), Which, item);
                });
            },
            kCntCmpNumberItems};
}

template <CounterValue Which>
constexpr TableField CntCmpPresetField(const char* name) {
    // The preset page of a comparator: the value is read from the record's preset, minSet and
    // maxSet, and written through SetCounterValue on PresetLimitsOf, so it shares the counters'
    // rule.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                const CntCmpRecord& record = Row<&ProjectBlocks::counterComparators>(b, n);
                return std::to_string(CounterValueOf(record.preset, record.minSet, record.maxSet, Which));
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetCounterValue(PresetLimitsOf(Row<&ProjectBlocks::counterComparators>(b, n)), Which,
                                       typed);
            },
            {},
            nullptr,
            [](const ProjectBlocks& b, int n) {
                const CntCmpRecord& record = Row<&ProjectBlocks::counterComparators>(b, n);
                return RedWhen(CounterValueShownRed(record.minSet, record.maxSet, Which));
            }};
}

// The comparator's own columns and its comment triple, then the preset page's columns with their
// own comment, PresetComment.
const TableField kCntCmpFields[] = {
    CntCmpKindField<CntCmpParameter::A>("ParameterA"),
    CntCmpNumberField<CntCmpParameter::A>("ParameterANo"),
    {"Offset",
     [](const ProjectBlocks& b, int n, Language) {
         return std::to_string(Row<&ProjectBlocks::counterComparators>(b, n).offset);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return SetCntCmpOffset(Row<&ProjectBlocks::counterComparators>(b, n), typed);
     },
     {},
     nullptr,
     [](const ProjectBlocks& b, int n) {
         return CntCmpOffsetColour(Row<&ProjectBlocks::counterComparators>(b, n));
     },
     [](const ProjectBlocks& b, int n) {
         // The offset also has an edit text from CntCmpOffsetEditText, given after its colour.
         return CntCmpOffsetEditText(Row<&ProjectBlocks::counterComparators>(b, n).offset);
     }},
    {"Operator",
     [](const ProjectBlocks& b, int n, Language) {
         return CntCmpOperatorText(Row<&ProjectBlocks::counterComparators>(b, n));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kCntCmpOperatorItems, [&](int item) {
             return SetCntCmpOperator(Row<&ProjectBlocks::counterComparators>(b, n), item);
         });
     },
     kCntCmpOperatorItems, nullptr,
     [](const ProjectBlocks& b, int n) {
         return CntCmpOperatorColour(Row<&ProjectBlocks::counterComparators>(b, n));
     }},
    CntCmpKindField<CntCmpParameter::B>("ParameterB"),
    CntCmpNumberField<CntCmpParameter::B>("ParameterBNo"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::counterComparators),
    CntCmpPresetField<CounterValue::Preset>("Preset"),
    CntCmpPresetField<CounterValue::MinSet>("MinSET"),
    CntCmpPresetField<CounterValue::MaxSet>("MaxSET"),
    {"PresetComment",
     [](const ProjectBlocks& b, int n, Language) {
         // The preset page's own comment, kept apart from the comparator's free comment and cut to
         // 45 characters.
         return TableText(Row<&ProjectBlocks::counterComparators>(b, n).presetComment);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return SetComment(Row<&ProjectBlocks::counterComparators>(b, n).presetComment, typed);
     }},
};

// MODBUS: the network inputs carry notes only; the slave settings belong to their table.
const TableField kNetInFields[] = {KT7_COMMENT_FIELDS(&ProjectBlocks::netInputs)};

// A check box of the slave settings, as "No" / "Yes".
template <auto Flag>
constexpr TableField ModbusFlagField(const char* name) {
    // A check box of the slave settings: the row number is ignored and the chosen index is stored
    // as it is.
    return {name,
            [](const ProjectBlocks& b, int, Language l) {
                return std::string(YesNoText(b.modbusSlave.*Flag, l));
            },
            [](ProjectBlocks& b, int, std::string_view typed) {
                return Choose(typed, kYesNoItems, [&](int item) {
                    b.modbusSlave.*Flag = item;
                    return TableEdit::Stored();
                });
            },
            kYesNoItems};
}

// The MODBUS slave settings are a table of their own, without rows.
const TableField kModbusSettings[] = {
    {"Address",
     [](const ProjectBlocks& b, int, Language) { return ModbusNumberText(b.modbusSlave.slaveAddress); },
     [](ProjectBlocks& b, int, std::string_view typed) { return SetSlaveAddress(b.modbusSlave, typed); }},
    {"BaudRate", [](const ProjectBlocks& b, int, Language l) { return ModbusBaudRateText(b.modbusSlave, l); },
     [](ProjectBlocks& b, int, std::string_view typed) {
         // Choose matches the label, and SetModbusBaudRate stores the index or ignores one outside
         // the items.
         return Choose(typed, kModbusBaudRateItems,
                       [&](int item) { return SetModbusBaudRate(b.modbusSlave, item); });
     },
     kModbusBaudRateItems},
    {"StopBitsParity",
     [](const ProjectBlocks& b, int, Language l) { return ModbusStopBitsParityText(b.modbusSlave, l); },
     [](ProjectBlocks& b, int, std::string_view typed) {
         return Choose(typed, kModbusStopBitsParityItems,
                       [&](int item) { return SetModbusStopBitsParity(b.modbusSlave, item); });
     },
     kModbusStopBitsParityItems},
    ModbusFlagField<&ModbusSlaveSettings::masterCanRead>("MasterCanRead"),
    ModbusFlagField<&ModbusSlaveSettings::masterCanWrite>("MasterCanWrite"),
    {"ResponseDelay",
     [](const ProjectBlocks& b, int, Language) { return ModbusNumberText(b.modbusSlave.responseDelay); },
     [](ProjectBlocks& b, int, std::string_view typed) { return SetResponseDelay(b.modbusSlave, typed); }},
};

// Analog inputs, analog comparators, their presets and their hysteresis values.
template <auto Table, auto Format>
constexpr TableField AnalogLcdFormatField() {
    // Shared by the analog inputs and the comparator pages; Format is the member holding the
    // format index, shown through AnalogListText.
    return {"LCDFormat",
            [](const ProjectBlocks& b, int n, Language l) {
                return AnalogListText(kAnalogLcdFormatItems, kAnalogLcdFormatCount, Row<Table>(b, n).*Format,
                                      l);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Choose(typed, kAnalogLcdFormatItems,
                              [&](int item) { return SetAnalogLcdFormat(Row<Table>(b, n).*Format, item); });
            },
            kAnalogLcdFormatItems};
}

// On the preset and hysteresis pages every value but that of a new project is red, the format too.
template <auto Format>
constexpr TableField SetValueLcdFormatField() {
    // The field of AnalogLcdFormatField with only its colour replaced: red for any format but
    // kAnalogFormatInteger.
    TableField field = AnalogLcdFormatField<&ProjectBlocks::analogComparators, Format>();
    field.colour = [](const ProjectBlocks& b, int n) {
        return RedWhen(Row<&ProjectBlocks::analogComparators>(b, n).*Format != kAnalogFormatInteger);
    };
    return field;
}

template <auto Text>
constexpr TableField AnalogCommentField() {
    // Text is the page's comment member, presetComment or hysteresisComment.
    return {"Comment",
            [](const ProjectBlocks& b, int n, Language) {
                return TableText(Row<&ProjectBlocks::analogComparators>(b, n).*Text);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetComment(Row<&ProjectBlocks::analogComparators>(b, n).*Text, typed);
            }};
}

template <AnalogReading Which>
constexpr TableField AnalogReadingField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                const AnalogInputParams& input = Row<&ProjectBlocks::analogInputs>(b, n);
                // Which picks reading0V or reading10V; both are shown as plain numbers.
                return std::to_string(Which == AnalogReading::At0V ? input.reading0V : input.reading10V);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetAnalogReading(Row<&ProjectBlocks::analogInputs>(b, n), Which, typed);
            }};
}

// Analog inputs have a free comment only, without the ladder comment and LC.
const TableField kAnInFields[] = {
    AnalogReadingField<AnalogReading::At0V>("Reading0V"),
    AnalogReadingField<AnalogReading::At10V>("Reading10V"),
    {"Samples",
     [](const ProjectBlocks& b, int n, Language l) {
         return AnalogListText(kAnalogSampleItems, kAnalogSampleChoiceCount,
                               Row<&ProjectBlocks::analogInputs>(b, n).samples, l);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kAnalogSampleItems, [&](int item) {
             return SetAnalogSamples(Row<&ProjectBlocks::analogInputs>(b, n), item);
         });
     },
     kAnalogSampleItems},
    AnalogLcdFormatField<&ProjectBlocks::analogInputs, &AnalogInputParams::lcdFormat>(),
    CommentField<&ProjectBlocks::analogInputs>(),
};

template <AnCmpParameter Which>
constexpr TableField ComparatorTypeField(const char* name) {
    return {
        name,
        [](const ProjectBlocks& b, int n, Language) {
            const AnalogComparatorRecord& r = Row<&ProjectBlocks::analogComparators>(b, n);
            // The type of parameter A or B, chosen from kAnalogParameterTypeItems.
            return AnalogParameterTypeText(Which == AnCmpParameter::A ? r.parameterAType : r.parameterBType);
        },
        [](ProjectBlocks& b, int n, std::string_view typed) {
            return Choose(typed, kAnalogParameterTypeItems, [&](int item) {
                return SetComparatorParameterType(Row<&ProjectBlocks::analogComparators>(b, n), Which, item);
            });
        },
        kAnalogParameterTypeItems};
}

template <AnCmpParameter Which>
constexpr TableField ComparatorNumberField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                const AnalogComparatorRecord& r = Row<&ProjectBlocks::analogComparators>(b, n);
                return std::to_string(Which == AnCmpParameter::A ? r.parameterANumber : r.parameterBNumber);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetComparatorParameterNumber(Row<&ProjectBlocks::analogComparators>(b, n), Which,
                                                    typed);
            },
            {},
            "the number must name a parameter of its type: PTC 1-2, AnIn 1-4, AnCmpPrst 1-16",
            nullptr,
            nullptr,
            [](const ProjectBlocks& b, int n) {
                // The items offered are worked out per row, for parameter A or B, by
                // ComparatorNumberItems.
                return ComparatorNumberItems(Row<&ProjectBlocks::analogComparators>(b, n), Which);
            }};
}

template <auto Delay>
constexpr TableField ComparatorDelayField(const char* name) {
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                // FtON and FtOFF share this template through the member pointer Delay.
                return ComparatorDelayText(Row<&ProjectBlocks::analogComparators>(b, n).*Delay);
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return SetComparatorDelay(Row<&ProjectBlocks::analogComparators>(b, n).*Delay, typed);
            }};
}

// Comparator columns in grid order, closed by the comment triple.
const TableField kAnCmpFields[] = {
    ComparatorTypeField<AnCmpParameter::A>("ParamA"),
    ComparatorNumberField<AnCmpParameter::A>("ParamANo"),
    {"Function",
     [](const ProjectBlocks& b, int n, Language) {
         return AnalogFunctionText(Row<&ProjectBlocks::analogComparators>(b, n).function);
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return Choose(typed, kAnalogFunctionItems, [&](int item) {
             return SetComparatorFunction(Row<&ProjectBlocks::analogComparators>(b, n), item);
         });
     },
     kAnalogFunctionItems, nullptr,
     [](const ProjectBlocks& b, int n) {
         return AnalogFunctionColour(Row<&ProjectBlocks::analogComparators>(b, n).function);
     }},
    ComparatorTypeField<AnCmpParameter::B>("ParamB"),
    ComparatorNumberField<AnCmpParameter::B>("ParamBNo"),
    {"HysNo",
     [](const ProjectBlocks& b, int n, Language) {
         // The hysteresis number; the items it offers per row come from HysteresisNumberItems.
         return HysteresisNumberText(Row<&ProjectBlocks::analogComparators>(b, n));
     },
     [](ProjectBlocks& b, int n, std::string_view typed) {
         return SetComparatorHysteresisNumber(Row<&ProjectBlocks::analogComparators>(b, n), typed);
     },
     {},
     "the hysteresis number (1-16) is used only by the functions (+) Hys and (-) Hys",
     nullptr,
     nullptr,
     [](const ProjectBlocks& b, int n) {
         return HysteresisNumberItems(Row<&ProjectBlocks::analogComparators>(b, n));
     }},
    ComparatorDelayField<&AnalogComparatorRecord::ftOn>("FtON"),
    ComparatorDelayField<&AnalogComparatorRecord::ftOff>("FtOFF"),
    KT7_COMMENT_FIELDS(&ProjectBlocks::analogComparators),
};

template <auto Setter, auto ValueOf, auto ShownRed, AnalogSetValue Which>
constexpr TableField AnalogSetValueField(const char* name) {
    // Setter, ValueOf and ShownRed are functions passed as template arguments, so the preset and
    // hysteresis pages share one template; Which picks the value, MinSET or MaxSET.
    return {name,
            [](const ProjectBlocks& b, int n, Language) {
                return std::to_string(ValueOf(Row<&ProjectBlocks::analogComparators>(b, n), Which));
            },
            [](ProjectBlocks& b, int n, std::string_view typed) {
                return Setter(Row<&ProjectBlocks::analogComparators>(b, n), Which, typed);
            },
            {},
            nullptr,
            [](const ProjectBlocks& b, int n) {
                return RedWhen(ShownRed(Row<&ProjectBlocks::analogComparators>(b, n), Which));
            }};
}
// Expand to the preset or the hysteresis functions, so each page lists only the value it shows and
// the column name.
#define KT7_PRESET_FIELD(which, name) \
    AnalogSetValueField<SetPresetValue, PresetValueOf, PresetShownRed, which>(name)
#define KT7_HYSTERESIS_FIELD(which, name) \
    AnalogSetValueField<SetHysteresisValue, HysteresisValueOf, HysteresisShownRed, which>(name)

// Both pages work on the same analogComparators records as kAnCmpFields, one row per comparator.
const TableField kAnCmpPrstFields[] = {
    KT7_PRESET_FIELD(AnalogSetValue::Value, "Preset"),
    KT7_PRESET_FIELD(AnalogSetValue::MinSet, "MinSET"),
    KT7_PRESET_FIELD(AnalogSetValue::MaxSet, "MaxSET"),
    SetValueLcdFormatField<&AnalogComparatorRecord::presetLcdFormat>(),
    AnalogCommentField<&AnalogComparatorRecord::presetComment>(),
};

const TableField kAnCmpHysFields[] = {
    KT7_HYSTERESIS_FIELD(AnalogSetValue::Value, "Hysteresis"),
    KT7_HYSTERESIS_FIELD(AnalogSetValue::MinSet, "MinSET"),
    KT7_HYSTERESIS_FIELD(AnalogSetValue::MaxSet, "MaxSET"),
    SetValueLcdFormatField<&AnalogComparatorRecord::hysteresisLcdFormat>(),
    AnalogCommentField<&AnalogComparatorRecord::hysteresisComment>(),
};

#undef KT7_PRESET_FIELD
#undef KT7_HYSTERESIS_FIELD

#undef KT7_COMMENT_FIELDS

// A table is named and counted as the element kind whose parameters it holds.
TableFields KindTable(ElementKind kind, std::span<const TableField> fields,
                      std::span<const TableField> settings = {}) {
    // Named after the contact side of the kind where it has one, otherwise after its coil side;
    // the count comes from the same side.
    const OperandKind& operand = OperandKindOf(kind);
    const KindInfo& info = operand.contact ? *operand.contact : *operand.coil;
    return {info.shortName, info.count, fields, settings};
}

// Listed in this order first by AllTableFields. MODBUS has count 0, so only its settings exist,
// reached through number 0; AnIn, AnCmpPrst and AnCmpHys are named and counted here by hand.
const TableFields kTables[] = {
    KindTable(kDIn, kDInFields),
    KindTable(kKey, kKeyFields),
    KindTable(kDQ, kDQFields),
    KindTable(kAux, kAuxFields),
    KindTable(kCfgFlg, kCfgFlgFields),
    KindTable(kPswd, kPswdFields),
    KindTable(kSys, kSysFields, kSysSettings),
    KindTable(kTmr, kTmrFields),
    KindTable(kTmrTick, kTmrTickFields),
    KindTable(kCnt, kCntFields),
    KindTable(kFstCnt, kFstCntFields),
    KindTable(kRTCWA, kRTCWAFields),
    KindTable(kRTCYA, kRTCYAFields),
    KindTable(kCntCmp, kCntCmpFields),
    KindTable(kNetIn, kNetInFields),
    {"MODBUS", 0, {}, kModbusSettings},
    {"AnIn", kAnalogInputCount, kAnInFields, {}},
    KindTable(kAnCmp, kAnCmpFields),
    {"AnCmpPrst", kAnalogComparatorCount, kAnCmpPrstFields, {}},
    {"AnCmpHys", kAnalogComparatorCount, kAnCmpHysFields, {}},
};

}  // namespace

std::span<const TableFields> AllTableFields() {
    // Built on the first call and kept, so the span and the table pointers FindTableElement hands
    // out stay valid; the state machine and LCD tables follow kTables.
    static const std::vector<TableFields> tables = [] {
        std::vector<TableFields> all(std::begin(kTables), std::end(kTables));
        const std::span<const TableFields> machines = StateMachineTables();
        all.insert(all.end(), machines.begin(), machines.end());
        const std::span<const TableFields> lcd = LcdTables();
        all.insert(all.end(), lcd.begin(), lcd.end());
        return all;
    }();
    return tables;
}

std::optional<TableElement> FindTableElement(std::string_view name) {
    // First pass: an exact table name selects the table with number 0, and a table with row names
    // is searched row by row, case ignored.
    for (const TableFields& table : AllTableFields()) {
        if (SameIgnoringCase(name, table.name)) return TableElement{&table, 0};
        if (table.rowName == nullptr) continue;
        for (int number = 1; number <= table.count; ++number)
            if (SameIgnoringCase(name, table.rowName(number))) return TableElement{&table, number};
    }
    // Second pass: the trailing digits are split off, "Tmr3" into "Tmr" and "3"; more than three
    // digits are refused, which also keeps number at most 999, and "Tmr003" still reads as 3.
    size_t digitsAt = name.size();
    while (digitsAt > 0 && name[digitsAt - 1] >= '0' && name[digitsAt - 1] <= '9') --digitsAt;
    const std::string_view letters = name.substr(0, digitsAt), digits = name.substr(digitsAt);
    if (digits.size() > 3) return std::nullopt;
    int number = 0;
    for (char c : digits) number = number * 10 + (c - '0');
    for (const TableFields& table : AllTableFields()) {
        // Only tables without row names take a number. The first table whose name matches decides,
        // so "Tmr0" or a number above the count gives nullopt without looking any further.
        if (table.rowName != nullptr || !SameIgnoringCase(letters, table.name)) continue;
        if (number >= 1 && number <= table.count) return TableElement{&table, number};
        return std::nullopt;
    }
    return std::nullopt;
}

const TableField* FindTableField(const TableElement& element, std::string_view field) {
    // Number 0 searches the table's settings, any other number its row fields.
    for (const TableField& candidate : element.number == 0 ? element.table->settings : element.table->fields)
        if (SameIgnoringCase(field, candidate.name)) return &candidate;
    return nullptr;
}

// The reverse of FindTableElement: table "Tmr" with row 3 gives "Tmr3".
std::string ElementName(const TableElement& element) {
    if (element.number == 0) return element.table->name;
    if (element.table->rowName != nullptr) return element.table->rowName(element.number);
    return element.table->name + std::to_string(element.number);
}

std::string SilentRefusalReason(const TableField& field, std::string_view typed, Language language) {
    // A typed text that is none of the choices is explained by listing the choices in the user's
    // language; otherwise the field's own note or a general one is used.
    if (!field.choices.empty() && !ReadListItem(typed, field.choices)) {
        std::string items;
        for (const BilingualText& item : field.choices)
            items += (items.empty() ? "" : ", ") + std::string(item.In(language));
        return "the value is not one of: " + items;
    }
    return field.silentRefusal != nullptr ? field.silentRefusal : "the cell cannot be changed";
}

}  // namespace kt7
