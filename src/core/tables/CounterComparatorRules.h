#pragma once
// Counter comparators: CntCmp n is ON while (parameter A + offset) operator (parameter B) holds.
// The presets CntCmpPrst n keep their limits by the counter rule; the ladder-comment triple
// follows LadderCommentRules.

#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/CounterComparatorRecords.h"
#include "model/ProjectBlocks.h"
#include "tables/CellColour.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

enum class CntCmpParameter { A, B };

// Kind labels in kind order, the same in both languages.
inline constexpr BilingualText kCntCmpKindItems[kCntCmpParameterKindCount] = {
    {"Cnt", "Cnt"}, {"CntPrst", "CntPrst"}, {"CntCmpPrst", "CntCmpPrst"}};
// Operator labels as the table shows them; the equation writes "<>, !=" as "!=".
inline constexpr BilingualText kCntCmpOperatorItems[kCntCmpOperatorCount] = {
    {">", ">"}, {">=", ">="}, {"=", "="}, {"<>, !=", "<>, !="}, {"<", "<"}, {"<=", "<="}};
// "1" … "32": the parameter numbers a list offers.
extern const BilingualText kCntCmpNumberItems[kCounterComparatorCount];

// Labels of the stored codes (one text for both languages); a code from a file that names no
// item shows as its number.
std::string CntCmpKindText(const CntCmpRecord& record, CntCmpParameter which);
std::string CntCmpOperatorText(const CntCmpRecord& record);
int32_t CntCmpNumberOf(const CntCmpRecord& record, CntCmpParameter which);

// Colours tell the values apart: the kinds "Cnt" black, "CntPrst" blue, "CntCmpPrst" red; a
// positive offset red, a negative one blue; ">" and ">=" red, "=" and "<>, !=" black, "<" and "<="
// blue.
CellColour CntCmpKindColour(const CntCmpRecord& record, CntCmpParameter which);
CellColour CntCmpOffsetColour(const CntCmpRecord& record);
CellColour CntCmpOperatorColour(const CntCmpRecord& record);

// A new kind resets the parameter number to 1; the same kind again changes nothing.
TableEdit SetCntCmpKind(CntCmpRecord& record, CntCmpParameter which, int kind);
// `item` is the list index: 0 for "1".
TableEdit SetCntCmpNumber(CntCmpRecord& record, CntCmpParameter which, int item);
TableEdit SetCntCmpOperator(CntCmpRecord& record, int item);

// The offset edit: a sign or a digit, then four digits.
inline constexpr EditMask kCntCmpOffsetMask = {4, 0, 0, true};
// The offset as its edit shows it: a negative one as "-" and four digits ("-0005"), others plain.
std::string CntCmpOffsetEditText(int32_t offset);
// Reads a signed offset (blanks count as 0, empty as 0) and refuses it outside -9999 … 9999.
TableEdit SetCntCmpOffset(CntCmpRecord& record, std::string_view typed);

// The equation under the table for comparator `number` (1-based):
// "CntCmp1 = ON, if;   (Cnt1 - 5) != (CntCmpPrst1)".
std::string CntCmpEquationText(const ProjectBlocks& blocks, int number, Language language);

}  // namespace kt7
