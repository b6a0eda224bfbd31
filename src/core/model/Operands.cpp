/*
 * Turns operands into the labels the diagram shows and gives the captions of the four contact
 * variants. System flags and state machine input coils get fixed names. Every other kind gets its
 * picker description's short name followed by the number.
 */
#include "model/Operands.h"

#include <array>

namespace kt7 {

namespace {

constexpr std::array<const char*, kSystemFlagCount> kSystemFlagNames = {
    "PowerONRst", "ErrRetention", "ErrPTC1", "ErrPTC2", "ErrCommAny", "ErrCommG1", "ErrRTC", "ErrCommMBus"};

constexpr BilingualText kContactVariantCaptions[] = {
    {"Normally Open", "Normalde Açık"},
    {"Normally Closed", "Normalde Kapalı"},
    {"Rising Edge", "Yükselen Kenar"},
    {"Falling Edge", "Düşen Kenar"},
};

}  // namespace

const char* SystemFlagName(int32_t number) {
    return number >= 1 && number <= kSystemFlagCount ? kSystemFlagNames[number - 1] : nullptr;
}

std::string StateMachineInputName(char machine, int32_t number) {
    const std::string prefix = std::string("Sm") + machine;
    // Numbers 1 … 4 are the control inputs, and above that the count restarts, so 5 gives "SmAIn1"
    // and 20 gives "SmAIn16".
    switch (number) {
        case 1:
            return prefix + "Rst";
        case 2:
            return prefix + "Jmp";
        case 3:
            return prefix + "Int";
        case 4:
            return prefix + "En";
        default:
            return prefix + "In" + std::to_string(number - 4);
    }
}

std::string ContactShortName(int32_t kind, int32_t number) {
    if (kind == kEmpty || kind == kLink || kind == kInverter) return {};
    if (kind == kSys) {
        if (const char* name = SystemFlagName(number)) return name;
        // A Sys number with no flag name, such as 9, still gets a label: "Sys9".
        return "Sys" + std::to_string(number);
    }
    const KindInfo* info = ContactKindInfo(kind);
    // A kind not legal in a contact cell gives a placeholder such as "?99:3" instead of reading
    // through null.
    if (info == nullptr) return "?" + std::to_string(kind) + ":" + std::to_string(number);
    return info->shortName + std::to_string(number);
}

std::string CoilShortName(int32_t kind, int32_t number) {
    if (kind == kEmpty) return {};
    // Only 1 … 20 use the input names, and other numbers fall through to the coil description's
    // short name.
    if (kind == kSmA || kind == kSmB) {
        if (number >= 1 && number <= 20) return StateMachineInputName(kind == kSmA ? 'A' : 'B', number);
    }
    const KindInfo* info = CoilKindInfo(kind);
    if (info == nullptr) return "?" + std::to_string(kind) + ":" + std::to_string(number);
    return info->shortName + std::to_string(number);
}

const char* ContactVariantCaption(int32_t variant, Language language) {
    if (variant < kNormallyOpen || variant > kFallingEdge) return "";
    // The enum values 0 … 3 double as indices into the caption table, so both must keep the same
    // order.
    return kContactVariantCaptions[variant].In(language);
}

}  // namespace kt7
