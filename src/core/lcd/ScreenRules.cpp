/*
 * Implements the edit rules and cell texts of the run-time screen tables. Every record is reached
 * as blocks.runTimeScreens[screen][sub - 1], so screen indexes directly from 0 while sub counts
 * from 1. Setters check the screen, the kind and the item index before they write, and return
 * Stored, Ignored or Refused with a message. Active sub-screens always form an unbroken run from
 * sub-screen 1; ToggleSubScreenActive keeps it that way, and ActiveSubScreenCount and
 * ScreenTotalSeconds rely on it. FitScreenParameters reads each record's kind and number to work
 * out the placeholder width before it moves row-2 fields.
 */
#include "lcd/ScreenRules.h"

#include <cstdlib>
#include <limits>

#include "lang/Messages.h"
#include "lcd/LcdFieldRules.h"
#include "lcd/LcdPlaceholders.h"
#include "tables/EnteredText.h"

namespace kt7 {

// Indexed by the stored parameterKind. The array length is fixed by kScreenParameterKindCount, so
// each new kind needs an entry here.
const BilingualText kScreenParameterKindItems[kScreenParameterKindCount] = {
    {"------", "------"},
    {"Tmr; Timer", "Tmr; Timer"},
    {"Tmr; tA", "Tmr; tA"},
    {"Tmr; tB", "Tmr; tB"},
    {"Tmr; tA-Timer", "Tmr; tA-Timer"},
    {"Tmr; tB-Timer", "Tmr; tB-Timer"},
    {"Cnt; Counter ",
     "Cnt; Say\xC4\xB1"
     "c\xC4\xB1 "},
    {"Cnt; Preset", "Cnt; Preset"},
    {"Cnt; Pst-Counter",
     "Cnt; Pst-Say\xC4\xB1"
     "c\xC4\xB1"},
    {"CntCmp; Preset", "CntCmp; Preset"},
    {"SmA; Timer", "SmA; Timer"},
    {"SmA; t.Set", "SmA; t.Set"},
    {"SmA; t.Set-Timer", "SmA; t.Set-Timer"},
    {"SmB; Timer", "SmB; Timer"},
    {"SmB; t.Set", "SmB; t.Set"},
    {"SmB; t.Set-Timer", "SmB; t.Set-Timer"},
    {"PTC; Reading",
     "PTC; S\xC4\xB1"
     "cakl\xC4\xB1k"},
    {"AnIn; Reading", "AnIn; Giri\xC5\x9F"},
    {"AnCmp; Preset", "AnCmp; Preset"},
    {"Time; HR:MM:SC", "Saat; SA:DA:SN"},
    {"Date; DD/MM/YYYY", "Tarih; GG/AA/YYYY"},
};

namespace {

// Any non-zero flag counts as active, so a value other than 1 read from a file still reads as
// active.
bool IsActive(const RunTimeSubScreen& record) {
    return record.active != 0;
}

// No bounds check: screen must be a valid index and sub must be 1 … kSubScreenCount.
RunTimeSubScreen& Sub(ProjectBlocks& blocks, int screen, int sub) {
    return blocks.runTimeScreens[screen][sub - 1];
}

// The parameter cells of the welcome screen and of kind 0 take no entry.
bool HasParameter(int screen, const RunTimeSubScreen& record) {
    // The welcome screen takes no parameter entry even when a kind is stored in its record.
    return ScreenTakesParameter(screen) && record.parameterKind != kScreenParamNone;
}

}  // namespace

// Example: with sub-screens 1 to 3 active, toggling 2 clears 2, 3 and 4 and leaves only 1 active;
// toggling 4 is then ignored until 3 is active again.
TableEdit ToggleSubScreenActive(ProjectBlocks& blocks, int screen, int sub) {
    // A reference into the block, so the flags set below change the project itself.
    RunTimeSubScreen(&subs)[kSubScreenCount] = blocks.runTimeScreens[screen];
    if (!IsActive(subs[sub - 1])) {
        // Stops a gap from forming, such as 1 and 3 active with 2 off.
        if (sub > 1 && !IsActive(subs[sub - 2])) return TableEdit::Ignored();
        subs[sub - 1].active = 1;
        return TableEdit::Stored();
    }
    // Sub-screen 1 never goes off; ActiveSubScreenCount counts it in any case.
    if (sub == 1) return TableEdit::Ignored();
    // Clears every flag from sub to the last, including flags that are already off.
    for (int k = sub; k <= kSubScreenCount; ++k) subs[k - 1].active = 0;
    return TableEdit::Stored();
}

// The kind is range-checked before the record is touched; the welcome screen refuses every kind.
TableEdit SetScreenParameterKind(ProjectBlocks& blocks, int screen, int sub, int kind) {
    if (!ScreenTakesParameter(screen) || kind < 0 || kind >= kScreenParameterKindCount)
        return TableEdit::Ignored();
    RunTimeSubScreen& record = Sub(blocks, screen, sub);
    // Example: kind 7 with number 5, then kind 7 chosen again, keeps 5; choosing kind 8 stores
    // number 1.
    if (record.parameterKind != kind) {
        record.parameterNumber = 1;
        record.parameterKind = kind;
    }
    return TableEdit::Stored();
}

TableEdit SetScreenParameterNumber(ProjectBlocks& blocks, int screen, int sub, int item) {
    RunTimeSubScreen& record = Sub(blocks, screen, sub);
    // item is the 0-based position in the kind's number list. A kind whose list is empty ignores
    // every item. Item 2 stores number 3.
    if (!HasParameter(screen, record) || item < 0 || item >= ScreenParameterNumberCount(record.parameterKind))
        return TableEdit::Ignored();
    record.parameterNumber = item + 1;
    return TableEdit::Stored();
}

TableEdit SetScreenParameterRow(ProjectBlocks& blocks, int screen, int sub, int item) {
    RunTimeSubScreen& record = Sub(blocks, screen, sub);
    if (!HasParameter(screen, record)) return TableEdit::Ignored();
    // The item's range is checked by SetParameterRow, whose result is passed on unchanged.
    return SetParameterRow(record.parameterRow, item);
}

TableEdit SetScreenParameterColumn(ProjectBlocks& blocks, int screen, int sub, int item) {
    RunTimeSubScreen& record = Sub(blocks, screen, sub);
    if (!HasParameter(screen, record)) return TableEdit::Ignored();
    return SetParameterColumn(record.parameterColumn, item);
}

TableEdit SetScreenBacklight(ProjectBlocks& blocks, int screen, int sub, int item) {
    // item indexes kBacklightItems; the welcome screen has no backlight choice.
    if (!ScreenTakesParameter(screen) || item < 0 || item >= kBacklightModeCount) return TableEdit::Ignored();
    Sub(blocks, screen, sub).backlight = item;
    return TableEdit::Stored();
}

TableEdit SetScreenDuration(RunTimeSubScreen& record, std::string_view typed) {
    // The cell's own text ("3 sec.") reads back as its number.
    for (std::string_view unit : {std::string_view(" sec."), std::string_view(" san.")})
        if (typed.ends_with(unit)) typed.remove_suffix(unit.size());
    // A value that cannot be read fails the same way as one outside kScreenDurationMin …
    // kScreenDurationMax, and the record is left unchanged.
    const auto value = ReadEnteredNumber(typed, kScreenSecondsMask);
    if (!value || *value < kScreenDurationMin || *value > kScreenDurationMax)
        return TableEdit::Refused(MessageText::Of(MessageId::ValidRange1To240Seconds));
    // The range check keeps the value within int32_t.
    record.duration = static_cast<int32_t>(*value);
    return TableEdit::Stored();
}

TableEdit SetScreenLoops(RunTimeSubScreen& record, std::string_view typed) {
    // Loops use the same three-digit mask as the durations, so anything longer than three digits
    // cannot be read.
    const auto value = ReadEnteredNumber(typed, kScreenSecondsMask);
    if (!value || *value < kScreenLoopsMin || *value > kScreenLoopsMax)
        return TableEdit::Refused(MessageText::Of(MessageId::ValidRange1To250));
    record.loops = static_cast<int32_t>(*value);
    return TableEdit::Stored();
}

TableEdit SetFlashingTime(int32_t& tenths, std::string_view typed) {
    // The read value goes straight into the caller's field, which FlashingTimeText later shows as
    // tenths.
    const auto value = ReadEnteredNumber(typed, kFlashingTimeMask);
    if (!value || *value < kFlashingTimeMin || *value > kFlashingTimeMax)
        return TableEdit::Refused(MessageText::Of(MessageId::ValidRangeFlashingTime));
    tenths = static_cast<int32_t>(*value);
    return TableEdit::Stored();
}

std::string FlashingTimeText(int32_t tenths) {
    if (tenths < 0 || tenths > 99) return std::to_string(tenths);  // from a damaged file
    // Example: 5 gives "0.5" and 20 gives "2.0".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

TableEdit SetScreenShowLadderComment(RunTimeSubScreen& first, bool show) {
    // Any bool maps to 1 or 0; the comment text is not checked.
    first.showLadderComment = show ? 1 : 0;
    return TableEdit::Stored();
}

void FitScreenParameters(ProjectBlocks& blocks, int screen) {
    // Runs over all sub-screens, active or not, and over records of every kind.
    for (RunTimeSubScreen& record : blocks.runTimeScreens[screen])
        FitOnRow2(record.parameterRow, record.parameterColumn,
                  ScreenPlaceholder(blocks, record.parameterKind, record.parameterNumber).size());
}

int ActiveSubScreenCount(const ProjectBlocks& blocks, int screen) {
    const RunTimeSubScreen(&subs)[kSubScreenCount] = blocks.runTimeScreens[screen];
    // Sub-screen 1 counts even when its flag is off. Example: flags 1, 1, 0, 1 give 2, because the
    // run stops at the first inactive one.
    int count = 1;
    while (count < kSubScreenCount && IsActive(subs[count])) ++count;
    return count;
}

int64_t ScreenTotalSeconds(const ProjectBlocks& blocks, int screen) {
    const RunTimeSubScreen(&subs)[kSubScreenCount] = blocks.runTimeScreens[screen];
    // Example: sub-screens of 3 and 5 seconds active with 4 loops give (3 + 5) × 4 = 32 seconds.
    int64_t cycle = 0;
    for (int k = 0; k < ActiveSubScreenCount(blocks, screen); ++k) cycle += subs[k].duration;
    // Loops and durations from a damaged file can exceed 64 bits together: the total saturates.
    const int64_t loops = subs[0].loops;
    // Equivalent to |loops × cycle| > INT64_MAX without forming the product. The sign of the
    // saturated value follows the signs of the two factors.
    if (cycle != 0 && std::abs(loops) > std::numeric_limits<int64_t>::max() / std::abs(cycle))
        return (loops < 0) != (cycle < 0) ? std::numeric_limits<int64_t>::min()
                                          : std::numeric_limits<int64_t>::max();
    return loops * cycle;
}

std::string TotalDurationText(int64_t seconds, Language language) {
    // Division truncates, so a negative total gives a negative minute and rest. Only values 0 … 9
    // are zero-padded. Example: 75 gives "01:15"; 6000 gives "100:00".
    const int64_t minutes = seconds / 60, rest = seconds % 60;
    std::string mmss = (minutes < 10 && minutes >= 0 ? "0" : "") + std::to_string(minutes) + ":" +
                       (rest < 10 && rest >= 0 ? "0" : "") + std::to_string(rest);
    return language == Language::English ? "Total Duration: " + mmss + " min:sec"
                                         : "Toplam S\xC3\xBCre: " + mmss + " dak:san";
}

std::string ScreenLabel(int screen, Language language) {
    // Only the welcome screen gets a name of its own; every other screen shows its number twice.
    if (screen == kWelcomeScreen) return MessageString(MessageId::WelcomeScreen, language);
    const std::string number = std::to_string(screen);
    return MessageString(MessageId::ScreenNo, language) + number + "  -  Scr" + number;
}

std::string SubScreenLabel(int screen, int sub, Language language) {
    // The sub-screen number comes straight before the translated sub-screen text.
    return ScreenLabel(screen, language) + "    -    " + std::to_string(sub) +
           MessageString(MessageId::SubScreen, language);
}

std::string ScreenDurationText(const RunTimeSubScreen& record, Language language) {
    // Uses the same units that SetScreenDuration strips, so a cell's own text can be typed back
    // into it.
    return std::to_string(record.duration) + (language == Language::English ? " sec." : " san.");
}

std::string ScreenParameterNumberText(const RunTimeSubScreen& record) {
    // A kind outside the list is never passed to ScreenParameterNumberCount; its stored number is
    // shown as it is.
    const bool known = record.parameterKind >= 0 && record.parameterKind < kScreenParameterKindCount;
    if (known && ScreenParameterNumberCount(record.parameterKind) == 0) return "---";
    return std::to_string(record.parameterNumber);
}

std::string ScreenParameterPlaceText(const RunTimeSubScreen& record, int32_t value) {
    // value is the record's row or column; only kind kScreenParamNone hides it.
    return record.parameterKind == kScreenParamNone ? "---" : std::to_string(value);
}

}  // namespace kt7
