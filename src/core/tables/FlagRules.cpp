/*
 * Editing rules for configuration flags, four-character hex passwords and the daylight-saving and
 * time-zone settings. Passwords pass through ReadEnteredText, then NormalizedPassword, then a hex
 * check. The two clock settings store an item index and show that item's message, or the bare
 * number when the stored index names no item.
 */
#include "tables/FlagRules.h"

#include "tables/EnteredText.h"

namespace kt7 {

namespace {

// Only upper-case letters are accepted, because NormalizedPassword has already raised a-z.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Same fallback as ListItemText, but the items here are message ids rather than bilingual
// captions.
template <size_t N>
std::string ItemText(const std::array<MessageId, N>& items, int32_t stored, Language language) {
    if (stored < 0 || stored >= static_cast<int32_t>(N)) return std::to_string(stored);
    return MessageString(items[static_cast<size_t>(stored)], language);
}

}  // namespace

const char* ConfigurationFlagText(const FlagRecord& flag) {
    // Always the English caption; both captions of kOffOnItems are the same.
    return kOffOnItems[flag.value != 0 ? 1 : 0].english;
}

TableEdit SetConfigurationFlag(FlagRecord& flag, bool on) {
    flag.value = on ? 1 : 0;
    return TableEdit::Stored();
}

// Blanks become "0" before the letter check, and only ASCII a-z are raised. Example: "b 1" becomes
// "B01", then is padded to "0B01".
std::string NormalizedPassword(std::string_view typed) {
    const size_t capacity = PackedText<4>::kCapacity;
    std::string text(typed.substr(0, capacity));
    for (char& c : text) {
        if (c == ' ') c = '0';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    text.insert(0, capacity - text.size(), '0');
    return text;
}

std::optional<std::string> ReadPassword(std::string_view typed) {
    // A character the code page cannot hold is no hex digit either.
    const auto text = ReadEnteredText(typed, PackedText<4>::kCapacity, nullptr);
    if (!text) return std::nullopt;
    std::string password = NormalizedPassword(*text);
    for (char c : password)
        if (!IsHexDigit(c)) return std::nullopt;
    return password;
}

TableEdit SetPassword(PasswordFlagRecord& flag, std::string_view typed) {
    const auto password = ReadPassword(typed);
    if (!password) return TableEdit::Refused(MessageText::Of(MessageId::ValidPasswordCharacters));
    flag.password.Set(*password);
    return TableEdit::Stored();
}

std::string DaylightSavingText(const ProjectBlocks& blocks, Language language) {
    return ItemText(kDaylightSavingItems, blocks.daylightSaving, language);
}

std::string TimeZoneText(const ProjectBlocks& blocks, Language language) {
    return ItemText(kTimeZoneItems, blocks.timeZone, language);
}

// An out-of-range index returns Ignored and leaves the stored setting as it was.
TableEdit SetDaylightSaving(ProjectBlocks& blocks, int item) {
    if (item < 0 || item >= static_cast<int>(kDaylightSavingItems.size())) return TableEdit::Ignored();
    blocks.daylightSaving = item;
    return TableEdit::Stored();
}

TableEdit SetTimeZone(ProjectBlocks& blocks, int item) {
    if (item < 0 || item >= static_cast<int>(kTimeZoneItems.size())) return TableEdit::Ignored();
    blocks.timeZone = item;
    return TableEdit::Stored();
}

}  // namespace kt7
