// The legacy LCD menu settings, which only the conversion of old files fills and nothing edits:
// carried as they are stored, numbers as numbers, texts as text.

#include <cstdint>
#include <limits>
#include <string>

#include "tables/ProjectJsonSections.h"

namespace kt7::json {

namespace {

// One stored value of a legacy record: how it is exported, and how it is read back at a path.
template <class Record>
struct Member {
    // The JSON key of the value. get and set are plain function pointers, so every lambda stored
    // in them must be capture-free, which is why the member pointer travels as a template argument
    // below.
    const char* name;
    Json (*get)(const Record& record);
    void (*set)(Record& record, const Json& value, const std::string& path);
};

// Accepts only a JSON integer within lowest … highest, both ends included: 3.0 or "3" is refused
// as not a whole number, and 256 for CodeFlag is refused as outside 0 … 255.
int64_t NumberAt(const Json& value, const std::string& path, int64_t lowest, int64_t highest) {
    if (!value.is_number_integer()) Refuse(path, "a whole number is expected here");
    const int64_t number = value.get<int64_t>();
    if (number < lowest || number > highest)
        Refuse(path, "the number is outside " + std::to_string(lowest) + " … " + std::to_string(highest));
    return number;
}

// Serves any int32_t member; the range is the full int32_t range, so every integer that fits is
// kept as it is and only a larger one is refused.
template <class Record, int32_t Record::*Field>
Member<Record> NumberMember(const char* name) {
    return {name, [](const Record& r) { return Json(r.*Field); },
            [](Record& r, const Json& value, const std::string& path) {
                r.*Field = static_cast<int32_t>(NumberAt(value, path, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
            }};
}

// Exports the code page 1254 bytes as UTF-8 through TextOf and reads them back through StoredText,
// which refuses a text longer than Capacity characters or one the code page cannot hold.
template <class Record, int Capacity, PackedText<Capacity> Record::*Field>
Member<Record> TextMember(const char* name) {
    return {name, [](const Record& r) { return Json(TextOf((r.*Field).View())); },
            [](Record& r, const Json& value, const std::string& path) {
                (r.*Field).Set(StoredText(value, path, Capacity));
            }};
}

const Member<MenuSetItem> kItemMembers[] = {
    NumberMember<MenuSetItem, &MenuSetItem::level>("Level"),
    NumberMember<MenuSetItem, &MenuSetItem::item>("Item"),
    TextMember<MenuSetItem, 16, &MenuSetItem::textA>("TextA"),
    TextMember<MenuSetItem, 16, &MenuSetItem::textB>("TextB"),
    TextMember<MenuSetItem, 45, &MenuSetItem::comment>("Comment"),
};

const Member<MenuSetRunTimeItem> kRunTimeItemMembers[] = {
    NumberMember<MenuSetRunTimeItem, &MenuSetRunTimeItem::item>("Item"),
    NumberMember<MenuSetRunTimeItem, &MenuSetRunTimeItem::duration>("Duration"),
    TextMember<MenuSetRunTimeItem, 16, &MenuSetRunTimeItem::textA>("TextA"),
    TextMember<MenuSetRunTimeItem, 16, &MenuSetRunTimeItem::textB>("TextB"),
    TextMember<MenuSetRunTimeItem, 45, &MenuSetRunTimeItem::comment>("Comment"),
};

// CodeFlag is a uint8_t and cannot go through NumberMember, whose member pointer must be int32_t,
// so it has its own pair, checked against 0 … 255 before the cast.
const Member<ProjectBlocks> kSingleMembers[] = {
    {"CodeFlag", [](const ProjectBlocks& b) { return Json(b.menuCodeFlag); },
     [](ProjectBlocks& b, const Json& value, const std::string& path) {
         b.menuCodeFlag = static_cast<uint8_t>(NumberAt(value, path, 0, 255));
     }},
    TextMember<ProjectBlocks, 4, &ProjectBlocks::menuLevel1Password>("Level1Password"),
    TextMember<ProjectBlocks, 4, &ProjectBlocks::menuLevel2Password>("Level2Password"),
    TextMember<ProjectBlocks, 16, &ProjectBlocks::passwordPromptEnglish>("PromptEnglish"),
    TextMember<ProjectBlocks, 16, &ProjectBlocks::passwordPromptTurkish>("PromptTurkish"),
};

// The members of `record` whose values differ from `defaults`.
template <class Record, size_t N>
Json ExportRecord(const Record& record, const Record& defaults, const Member<Record> (&members)[N]) {
    // Starts from an empty object, so a record equal to its defaults exports as {}, which the
    // callers then leave out.
    Json values = Json::object();
    for (const Member<Record>& member : members)
        if (Json value = member.get(record); value != member.get(defaults))
            values[member.name] = std::move(value);
    return values;
}

template <class Record, size_t N>
void ImportRecord(const Json& values, Record& record, const Member<Record> (&members)[N],
                  const std::string& path) {
    // A key that no member names is refused at its own pointer; members the object leaves out keep
    // the value the record already has, which on import is that of a new project.
    for (const auto& [key, value] : ObjectAt(values, path).items()) {
        const Member<Record>* member = nullptr;
        for (const Member<Record>& candidate : members)
            if (key == candidate.name) member = &candidate;
        if (member == nullptr) Refuse(Child(path, key), "unknown field");
        member->set(record, value, Child(path, key));
    }
}

// "Item1" … "Item32", "RunTimeItem1" … "RunTimeItem8": 1 … count, 0 for any other key.
int NumberAfter(const std::string& key, std::string_view prefix, int count) {
    // Wants the prefix followed by one or two characters, so at most 99, and the check at the end
    // refuses a leading zero: with a count of 32, "Item12" gives 12, while "Item0", "Item05",
    // "Item33" and "Item123" give 0.
    if (!key.starts_with(prefix) || key.size() == prefix.size() || key.size() > prefix.size() + 2) return 0;
    int number = 0;
    for (char c : key.substr(prefix.size())) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number <= count && key[prefix.size()] != '0' ? number : 0;
}

constexpr std::string_view kItemPrefix = "Item";
constexpr std::string_view kRunTimeItemPrefix = "RunTimeItem";

}  // namespace

// Single values come first, then one object for each item that differs from the new project, keyed
// by its 1-based number, e.g. the third run-time item as "RunTimeItem3"; unchanged items are left
// out.
Json ExportLegacyMenu(const ProjectBlocks& blocks, const ProjectBlocks& defaults) {
    Json section = ExportRecord(blocks, defaults, kSingleMembers);
    for (int n = 1; n <= kMenuSetItemCount; ++n)
        if (Json item = ExportRecord(blocks.menuSetItems[n - 1], defaults.menuSetItems[n - 1], kItemMembers);
            !item.empty())
            section[std::string(kItemPrefix) + std::to_string(n)] = std::move(item);
    for (int n = 1; n <= kMenuSetRunTimeItemCount; ++n)
        if (Json item = ExportRecord(blocks.menuSetRunTimeItems[n - 1], defaults.menuSetRunTimeItems[n - 1],
                                     kRunTimeItemMembers);
            !item.empty())
            section[std::string(kRunTimeItemPrefix) + std::to_string(n)] = std::move(item);
    return section;
}

// Numbered keys go straight to their item record; every other key is collected and imported as a
// single value at the end, so an unknown key such as "Item05" is refused there, under the same
// pointer it would have had here.
void ImportLegacyMenu(const Json& section, ProjectBlocks& blocks, const std::string& path) {
    Json singles = Json::object();
    for (const auto& [key, value] : ObjectAt(section, path).items()) {
        const std::string at = Child(path, key);
        if (const int n = NumberAfter(key, kItemPrefix, kMenuSetItemCount); n != 0)
            ImportRecord(value, blocks.menuSetItems[n - 1], kItemMembers, at);
        else if (const int r = NumberAfter(key, kRunTimeItemPrefix, kMenuSetRunTimeItemCount); r != 0)
            ImportRecord(value, blocks.menuSetRunTimeItems[r - 1], kRunTimeItemMembers, at);
        else
            singles[key] = value;
    }
    ImportRecord(singles, blocks, kSingleMembers, path);
}

}  // namespace kt7::json
