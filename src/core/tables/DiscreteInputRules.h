#pragma once
// Filter times of the discrete inputs and front-panel keys (both use DiscreteInputRecord).

#include <cstdint>
#include <string>
#include <string_view>

#include "model/InputRecords.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

constexpr EditMask kFilterTimeMask = {1, 2, '.'};  // d.dd seconds

enum class FilterEdge { On, Off };  // FtON (OFF -> ON), FtOFF (ON -> OFF)

// Hundredths as seconds with two decimals: 5 shows "0.05", 250 "2.50".
std::string FilterTimeText(uint8_t hundredths);

// Stores the typed d.dd when it is at most 2.50 seconds; refuses anything else.
TableEdit SetFilterTime(DiscreteInputRecord& record, FilterEdge edge, std::string_view typed);

}  // namespace kt7
