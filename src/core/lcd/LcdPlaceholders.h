#pragma once
// The cells a live parameter reserves on the LCD, drawn as placeholders ("#####", "##:##") in the
// designers' previews. A timer's placeholder follows the unit of that timer, an analog value's its
// LCD format.

#include <cstdint>
#include <string_view>

#include "model/ProjectBlocks.h"

namespace kt7 {

// Placeholder of a run-time screen parameter; empty for kind 0 (no parameter) or a kind from a
// file that names none. A number outside its range gives the widest placeholder of the kind.
std::string_view ScreenPlaceholder(const ProjectBlocks& blocks, int32_t kind, int32_t number);

// Placeholder of a menu line's parameter; "#####" for a kind from a file that names none.
std::string_view MenuPlaceholder(const ProjectBlocks& blocks, int32_t kind, int32_t number);

// The entry-password field of a menu level.
inline constexpr std::string_view kPasswordPlaceholder = "####";

}  // namespace kt7
