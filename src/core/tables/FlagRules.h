#pragma once
// Configuration flags (power-on value), password flags (four hex characters) and the two clock
// settings of the system settings window. Their ladder comments follow LadderCommentRules; the
// system flags carry nothing else.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "lang/MessageIds.h"
#include "model/OutputRecords.h"
#include "model/ProjectBlocks.h"
#include "tables/TableEdit.h"

namespace kt7 {

// Power-on value of a configuration flag: "OFF" / "ON" in both languages.
inline constexpr BilingualText kOffOnItems[2] = {{"OFF", "OFF"}, {"ON", "ON"}};
const char* ConfigurationFlagText(const FlagRecord& flag);
TableEdit SetConfigurationFlag(FlagRecord& flag, bool on);

// The typed password made whole: cut to four characters, blanks become "0", padded on the left
// with "0", letters upper case ("a" gives "000A").
std::string NormalizedPassword(std::string_view typed);
// The grid draws every password but this one red.
inline constexpr std::string_view kUnmarkedPassword = "7294";

// The typed password normalised, when every character then is 0-9 or A-F; nothing otherwise.
std::optional<std::string> ReadPassword(std::string_view typed);
// Stores the normalised password when every character is 0-9 or A-F; refuses anything else.
TableEdit SetPassword(PasswordFlagRecord& flag, std::string_view typed);

// Radio items of the two clock settings, as messages in item order.
inline constexpr std::array<MessageId, 2> kDaylightSavingItems = {MessageId::Manual,
                                                                  MessageId::AutomaticEuropean};
inline constexpr std::array<MessageId, 5> kTimeZoneItems = {MessageId::Gmt0London, MessageId::Gmt1Paris,
                                                            MessageId::Gmt2Istanbul, MessageId::Gmt3Baghdad,
                                                            MessageId::Gmt4Baku};
// The item text of the stored setting; the number itself when it names no item.
std::string DaylightSavingText(const ProjectBlocks& blocks, Language language);
std::string TimeZoneText(const ProjectBlocks& blocks, Language language);
// Stores the chosen item's index; an index that names no item changes nothing.
TableEdit SetDaylightSaving(ProjectBlocks& blocks, int item);
TableEdit SetTimeZone(ProjectBlocks& blocks, int item);

}  // namespace kt7
