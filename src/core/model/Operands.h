#pragma once
// The operand vocabulary shared by the diagram and every table: element kind codes (stored in the
// project file and never renumbered), counts, short names, picker captions, contact variants and
// coil types.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"

namespace kt7 {

// One numbering for contact and coil cells. Codes 10 and 11 are state machine outputs in a contact
// cell and state machine inputs in a coil cell.
enum ElementKind : int32_t {
    kEmpty = 0,
    kLink = 1,
    kDIn = 2,
    kDQ = 3,
    kAux = 4,
    kTmr = 5,
    kCnt = 6,
    kInverter = 7,
    kDInFlt = 8,
    kScr = 9,
    kSmA = 10,
    kSmB = 11,
    kKey = 12,
    kKeyFlt = 13,
    kCntCmp = 14,
    kFstCnt = 15,
    kSys = 16,
    kTmrTick = 17,
    kAnCmp = 18,
    kPswd = 19,
    kCfgFlg = 20,
    kRTCWA = 21,
    kRTCYA = 22,
    kNetIn = 23,
};

enum ContactVariant : int32_t {
    kNormallyOpen = 0,
    kNormallyClosed = 1,
    kRisingEdge = 2,
    kFallingEdge = 3,
};

struct Operand {
    int32_t kind = kEmpty;
    int32_t number = 0;
    friend bool operator==(const Operand&, const Operand&) = default;
};

// One entry of the contact or coil picker.
struct KindInfo {
    ElementKind kind;
    const char* kindCode;  // five-character code of the picker item, "" for Link and Inverter
    const char* shortName;
    int count;  // highest number offered; 0 for kinds without numbers
    const char* captionEnglish;
    const char* captionTurkish;
};

// The kinds in the order of the contact picker and of the coil picker.
std::span<const KindInfo> ContactKinds();
std::span<const KindInfo> CoilKinds();

// nullptr when the code is not legal in that cell position.
const KindInfo* ContactKindInfo(int32_t kind);
const KindInfo* CoilKindInfo(int32_t kind);

// Maps a picker item's five-character code to its kind (kEmpty when unknown).
ElementKind ContactKindFromCode(std::string_view kindCode);
ElementKind CoilKindFromCode(std::string_view kindCode);

// True when (kind, number) names an existing element in a contact / coil cell.
bool IsValidContactOperand(int32_t kind, int32_t number);
bool IsValidCoilOperand(int32_t kind, int32_t number);

constexpr int kSystemFlagCount = 8;
// "PowerONRst" … "ErrCommMBus" for 1 … 8, nullptr otherwise.
const char* SystemFlagName(int32_t number);

// State machine input coil names for machine 'A' or 'B': "SmARst", "SmAJmp", "SmAInt", "SmAEn",
// "SmAIn1" … "SmAIn16" for numbers 1 … 20.
std::string StateMachineInputName(char machine, int32_t number);

// Label of a contact cell: kind short name and number, the flag name for Sys, "" for Link,
// Inverter and empty. Unknown kinds or numbers give a readable placeholder, never a crash.
std::string ContactShortName(int32_t kind, int32_t number);
std::string CoilShortName(int32_t kind, int32_t number);

const char* ContactVariantCaption(int32_t variant, Language language);

// Caption of coil type `type` for a coil of `kind`; nullptr where the kind has no such type.
const char* CoilTypeCaption(int32_t kind, int32_t type, Language language);
// Number of coil types of a coil kind (6 for DQ/Aux/Scr, 3 for Tmr/Cnt, 1 for the others).
int CoilTypeCount(int32_t kind);

}  // namespace kt7
