/*
 * Builds and reads the project's JSON form: the helpers the sections share (refusal, JSON
 * pointers, type checks, code page conversion), the settings section, and the top level that joins
 * the four sections. Any bad value throws a JsonRefusal through Refuse, and ImportProjectJson
 * catches it and returns it. The import fills a new project and copies its blocks over only once
 * every section has been read. The export compares each value with a new project, so only
 * differences appear.
 */
#include "tables/ProjectJson.h"

#include <cstring>
#include <utility>

#include "lang/CodePage1254.h"
#include "tables/EnteredText.h"
#include "tables/ProjectJsonSections.h"

namespace kt7 {

namespace json {

void Refuse(const std::string& path, MessageText message) {
    throw JsonRefusal{path, std::move(message)};
}

void Refuse(const std::string& path, std::string text) {
    Refuse(path, MessageText::Literal(std::move(text)));
}

// Escapes the key as a JSON pointer token, one character at a time so that a '~' is never escaped
// twice: Child("/tables", "a/b~") gives "/tables/a~1b~0".
std::string Child(const std::string& path, const std::string& key) {
    std::string escaped;
    for (char c : key) escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    return path + "/" + escaped;
}

const Json& ObjectAt(const Json& value, const std::string& path) {
    if (!value.is_object()) Refuse(path, "an object {…} is expected here");
    return value;
}

const std::string& TextAt(const Json& value, const std::string& path) {
    if (!value.is_string()) Refuse(path, "a text \"…\" is expected here");
    return value.get_ref<const std::string&>();
}

std::string TextOf(std::string_view cp1254) {
    return Cp1254ToUtf8(cp1254);
}

// Converts one code point at a time; a malformed UTF-8 sequence or a character with no code page
// 1254 byte is refused. The length is checked on the converted bytes, so "ş" counts as one
// character although UTF-8 spends two bytes on it.
std::string StoredText(const Json& value, const std::string& path, int capacity) {
    const std::string& utf8 = TextAt(value, path);
    std::string bytes;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        size_t length = 0;
        unsigned char byte = 0;
        if (!DecodeUtf8(utf8, pos, c, length) || !CodePointToCp1254(c, byte))
            Refuse(path, "the text holds a character that a project text cannot store");
        bytes += static_cast<char>(byte);
        pos += length;
    }
    if (static_cast<int>(bytes.size()) > capacity)
        Refuse(path, "the text is longer than " + std::to_string(capacity) + " characters");
    return bytes;
}

namespace {

// Settings that menus and dialogs choose: the stored value of each text.
struct SettingValue {
    int32_t stored;
    const char* text;
};
struct Setting {
    const char* name;
    int32_t ProjectBlocks::*member;
    std::initializer_list<SettingValue> values;
};

// Each value a setting stores, with the text that names it in JSON; a stored value not listed here
// exports as its number but cannot be imported back.
const Setting kSettings[] = {
    {"ComPort",
     &ProjectBlocks::comPort,
     {{1, "COM1"}, {2, "COM2"}, {3, "COM3"}, {4, "COM4"}, {20, "COM20"}, {21, "COM21"}}},
    {"CommunicationSpeed", &ProjectBlocks::communicationSpeed, {{1, "fast"}, {2, "normal"}}},
    {"DiagramSymbols", &ProjectBlocks::diagramSymbols, {{0, "ladder"}, {1, "electrical"}}},
    {"Language", &ProjectBlocks::language, {{0, "English"}, {1, "Turkish"}}},
};

// Any language flag but 0 means Turkish.
int32_t SettingMeaning(const Setting& setting, int32_t stored) {
    // For the language a stored 5 reads as 1 and so exports as "Turkish"; every other setting
    // keeps its stored value.
    return setting.member == &ProjectBlocks::language && stored != 0 ? 1 : stored;
}

std::string SettingText(const Setting& setting, int32_t stored) {
    for (const SettingValue& value : setting.values)
        if (value.stored == SettingMeaning(setting, stored)) return value.text;
    return std::to_string(stored);
}

}  // namespace

// Compares the texts, not the stored numbers, so two different non-zero language flags count as
// equal and nothing is written.
Json ExportSettings(const ProjectBlocks& blocks, const ProjectBlocks& defaults) {
    Json section = Json::object();
    for (const Setting& setting : kSettings) {
        const std::string text = SettingText(setting, blocks.*setting.member);
        if (text != SettingText(setting, defaults.*setting.member)) section[setting.name] = text;
    }
    return section;
}

void ImportSettings(const Json& section, ProjectBlocks& blocks, const std::string& path) {
    for (const auto& [key, value] : ObjectAt(section, path).items()) {
        const std::string at = Child(path, key);
        const Setting* setting = nullptr;
        for (const Setting& candidate : kSettings)
            if (key == candidate.name) setting = &candidate;
        if (setting == nullptr) Refuse(at, "unknown setting");
        const std::string& text = TextAt(value, at);
        std::string names;
        for (const SettingValue& item : setting->values) {
            // Matches without regard to case, so "com3" picks COM3. On a match the gathered names
            // are cleared and the search stops; otherwise the full list goes into the refusal,
            // e.g. "the value is not one of: fast, normal".
            if (SameIgnoringCase(text, item.text)) {
                blocks.*setting->member = item.stored;
                names.clear();
                break;
            }
            names += (names.empty() ? "" : ", ") + std::string(item.text);
        }
        if (!names.empty()) Refuse(at, "the value is not one of: " + names);
    }
}

}  // namespace json

std::string JsonRefusal::Render(Language language) const {
    return path.empty() ? message.Render(language) : path + ": " + message.Render(language);
}

namespace {

constexpr const char* kSettingsKey = "settings";
constexpr const char* kDiagramKey = "diagram";
constexpr const char* kTablesKey = "tables";
constexpr const char* kLegacyMenuKey = "legacyMenu";

// nlohmann's text starts with its own error code in brackets.
std::string ParseErrorText(const char* what) {
    // Keeps the text after the first "] "; without one the whole text is used.
    const char* end = std::strstr(what, "] ");
    return std::string("not a JSON text: ") + (end != nullptr ? end + 2 : what);
}

}  // namespace

std::string ExportProjectJson(const Project& project) {
    static const Project defaults;
    // ExportTables needs writable blocks, so it works on this copy and the caller's project is not
    // touched; the other sections read the original.
    Project scratch(project);
    const ProjectBlocks& blocks = project.Blocks();
    json::Json root = json::Json::object();
    const auto put = [&](const char* key, json::Json section) {
        if (!section.empty()) root[key] = std::move(section);
    };
    put(kSettingsKey, json::ExportSettings(blocks, defaults.Blocks()));
    put(kDiagramKey, json::ExportDiagram(blocks.diagram, defaults.Diagram()));
    put(kTablesKey, json::ExportTables(scratch.Blocks()));
    put(kLegacyMenuKey, json::ExportLegacyMenu(blocks, defaults.Blocks()));
    // Two spaces of indent and a closing newline; empty sections were left out above, so a new
    // project exports as {}.
    return root.dump(2) + "\n";
}

std::optional<JsonRefusal> ImportProjectJson(std::string_view text, Project& project) {
    json::Json root;
    try {
        root = json::Json::parse(text);
    } catch (const json::Json::parse_error& error) {
        // Only a parse error sets notJson; the path stays empty, so Render shows the message
        // alone.
        return JsonRefusal{"", MessageText::Literal(ParseErrorText(error.what())), true};
    }
    try {
        if (!root.is_object()) json::Refuse("", "the JSON text must be an object {…} of project sections");
        // Unknown top-level keys are refused before any section is read.
        for (const auto& [key, value] : root.items())
            if (key != kSettingsKey && key != kDiagramKey && key != kTablesKey && key != kLegacyMenuKey)
                json::Refuse(json::Child("", key), "unknown section (settings, diagram, tables, legacyMenu)");
        Project imported;
        ProjectBlocks& blocks = imported.Blocks();
        const auto section = [&](const char* key, auto import) {
            if (root.contains(key)) import(root[key], json::Child("", key));
        };
        // Sections are read in this fixed order whatever the order of their keys, each at its own
        // pointer such as "/settings".
        section(kSettingsKey,
                [&](const json::Json& s, const std::string& p) { json::ImportSettings(s, blocks, p); });
        section(kDiagramKey, [&](const json::Json& s, const std::string& p) {
            json::ImportDiagram(s, blocks.diagram, p);
        });
        section(kTablesKey,
                [&](const json::Json& s, const std::string& p) { json::ImportTables(s, blocks, p); });
        section(kLegacyMenuKey,
                [&](const json::Json& s, const std::string& p) { json::ImportLegacyMenu(s, blocks, p); });
        // Reached only when no section threw, so a refused import leaves `project` as it was.
        project.Blocks() = blocks;
    } catch (const JsonRefusal& refusal) {
        return refusal;
    }
    return std::nullopt;
}

}  // namespace kt7
