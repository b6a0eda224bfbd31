#pragma once
// The operand vocabulary shared by the diagram and every table: the kinds (see OperandKinds.h),
// contact variants, operands and their names.

#include <cstdint>
#include <string>

#include "lang/Language.h"
#include "model/OperandKinds.h"

namespace kt7 {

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

}  // namespace kt7
