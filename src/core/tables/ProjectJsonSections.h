#pragma once
// The sections of the project's JSON form. Each exports what differs from the new project
// `defaults` and imports into blocks that start as a new project; a bad value throws the
// JsonRefusal that ImportProjectJson returns.

#include <nlohmann/json.hpp>
#include <string>

#include "model/ProjectBlocks.h"
#include "tables/ProjectJson.h"

namespace kt7::json {

using Json = nlohmann::json;

[[noreturn]] void Refuse(const std::string& path, MessageText message);
[[noreturn]] void Refuse(const std::string& path, std::string text);

// The JSON pointer of `key` inside `path`.
std::string Child(const std::string& path, const std::string& key);
// The value as an object or a text; anything else is refused at `path`.
const Json& ObjectAt(const Json& value, const std::string& path);
const std::string& TextAt(const Json& value, const std::string& path);

// A project text (code page 1254 bytes) as UTF-8, and back: a character the code page cannot hold
// or a text longer than `capacity` is refused at `path`.
std::string TextOf(std::string_view cp1254);
std::string StoredText(const Json& value, const std::string& path, int capacity);

Json ExportSettings(const ProjectBlocks& blocks, const ProjectBlocks& defaults);
void ImportSettings(const Json& section, ProjectBlocks& blocks, const std::string& path);

Json ExportDiagram(const LadderDiagram& diagram, const LadderDiagram& defaults);
void ImportDiagram(const Json& section, LadderDiagram& diagram, const std::string& path);

// Needs writable blocks: a value the window hides is read with its switch turned on for a moment.
Json ExportTables(ProjectBlocks& blocks);
void ImportTables(const Json& section, ProjectBlocks& blocks, const std::string& path);

Json ExportLegacyMenu(const ProjectBlocks& blocks, const ProjectBlocks& defaults);
void ImportLegacyMenu(const Json& section, ProjectBlocks& blocks, const std::string& path);

}  // namespace kt7::json
