#pragma once
// Rules of the analog comparator table: the comparator rows, their presets and hysteresis values,
// the equation lines above the table, and the format consistency that simulation and download
// require. The ladder-comment triple follows LadderCommentRules.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"
#include "tables/CellColour.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

// Display format (AnalogLcdFormat) of a comparator parameter: always the integer format for a PTC,
// the input's format for an analog input, the preset's format for a preset. -1 when the type or
// number names no parameter, or the stored format is not one of the three formats.
int32_t AnalogParameterLcdFormat(const ProjectBlocks& blocks, int32_t type, int32_t number);

// Display format of hysteresis value `number` (1 … 16); -1 when out of range.
int32_t AnalogHysteresisLcdFormat(const ProjectBlocks& blocks, int32_t number);

struct AnCmpFormatCheck {
    bool anyInconsistent = false;
    // Comparator n is at index n - 1; the comparator table draws these rows red.
    std::array<bool, kAnalogComparatorCount> inconsistent{};
};

// Parameters A and B must share one display format; the hysteresis functions also need the
// hysteresis value in that format. A parameter or hysteresis number that names nothing counts as
// inconsistent, so a damaged record is shown red and refused like a format mismatch.
AnCmpFormatCheck CheckAnCmpLCDFormats(const ProjectBlocks& blocks);

// "PTC", "AnIn", "AnCmpPrst" and the eight function labels, as the lists show them.
extern const BilingualText kAnalogParameterTypeItems[kAnalogParameterTypeCount];
extern const BilingualText kAnalogFunctionItems[kAnalogFunctionCount];

constexpr bool IsHysteresisFunction(int32_t function) {
    return function == kAnalogHysteresisPlus || function == kAnalogHysteresisMinus;
}

enum class AnCmpParameter { A, B };

// Cell texts of the comparator table. A code without a label shows the stored number.
std::string AnalogParameterTypeText(int32_t type);
std::string AnalogFunctionText(int32_t function);
// "---" for the plain functions, "AnCmpHys" + number for the hysteresis functions.
std::string HysteresisNumberText(const AnalogComparatorRecord& record);
// Delays in tenths as seconds with one decimal and two integer digits: 5 shows "00.5".
std::string ComparatorDelayText(int32_t tenths);
// ">" and ">=" red, "=" and "<>, !=" black, "<" and "<=" blue, the hysteresis functions fuchsia.
CellColour AnalogFunctionColour(int32_t function);

// The numbers a parameter's list offers: 1-2 for a PTC, 1-4 for an analog input, 1-16 for a
// preset; none for a type without a label.
std::span<const BilingualText> ComparatorNumberItems(const AnalogComparatorRecord& record,
                                                     AnCmpParameter which);
// 1-16 for the hysteresis functions; none for the others, which use no hysteresis value.
std::span<const BilingualText> HysteresisNumberItems(const AnalogComparatorRecord& record);

// Entry masks: delays "99.9"; presets a sign or a digit, then three digits; hysteresis values three
// digits.
inline constexpr EditMask kComparatorDelayMask = {2, 1, '.'};
inline constexpr EditMask kAnalogPresetMask = {3, 0, 0, true};
inline constexpr EditMask kHysteresisMask = {3, 0, 0};

// Another type resets the parameter's number to 1; the same type keeps it. An unknown type changes
// nothing.
TableEdit SetComparatorParameterType(AnalogComparatorRecord& record, AnCmpParameter which, int32_t type);
// The number must name a parameter of the parameter's type (PTC 1-2, AnIn 1-4, AnCmpPrst 1-16).
TableEdit SetComparatorParameterNumber(AnalogComparatorRecord& record, AnCmpParameter which,
                                       std::string_view typed);
TableEdit SetComparatorFunction(AnalogComparatorRecord& record, int32_t function);
// Only the hysteresis functions use a hysteresis number (1-16), typed alone or as the cell shows it.
TableEdit SetComparatorHysteresisNumber(AnalogComparatorRecord& record, std::string_view typed);
// ON or OFF delay typed as seconds "dd.d", stored as tenths 0 … 250.
TableEdit SetComparatorDelay(int32_t& tenths, std::string_view typed);

// Preset n (-999 <= MinSET <= Preset <= MaxSET <= 1000) and hysteresis value n
// (1 <= MinSET <= Hysteresis <= MaxSET <= 250); a limit that passes the value moves the value.
enum class AnalogSetValue { Value, MinSet, MaxSet };
int32_t PresetValueOf(const AnalogComparatorRecord& record, AnalogSetValue which);
int32_t HysteresisValueOf(const AnalogComparatorRecord& record, AnalogSetValue which);
// Values other than those of a new project are drawn red.
bool PresetShownRed(const AnalogComparatorRecord& record, AnalogSetValue which);
bool HysteresisShownRed(const AnalogComparatorRecord& record, AnalogSetValue which);
TableEdit SetPresetValue(AnalogComparatorRecord& record, AnalogSetValue which, std::string_view typed);
TableEdit SetHysteresisValue(AnalogComparatorRecord& record, AnalogSetValue which, std::string_view typed);

// The condition lines shown above the table for comparator `number`; `off` is empty when only the
// first line is shown (the plain functions), both are empty for a function code without a label.
struct AnCmpEquation {
    std::string on;
    std::string off;
};
AnCmpEquation AnalogComparatorEquation(const AnalogComparatorRecord& record, int number, Language language);

}  // namespace kt7
