#pragma once
// The project as readable JSON, for keeping projects in version control: sorted keys, one value
// per line, only what differs from a new project. Table values are the cell texts of `kt7 get`
// under its names; an import types them into a new project through the same value rules as the
// table windows, and diagram cells through the editor's cell rules.

#include <optional>
#include <string>
#include <string_view>

#include "lang/Messages.h"
#include "model/Project.h"

namespace kt7 {

// The first value an import refused: its JSON pointer ("/tables/Tmr3/tA"; empty when the text
// itself is no JSON) and why.
struct JsonRefusal {
    std::string path;
    MessageText message;
    bool notJson = false;  // the text itself is no JSON

    // "/tables/Tmr3/tA: <message>", or the message alone without a path.
    std::string Render(Language language) const;
};

std::string ExportProjectJson(const Project& project);

// Replaces the blocks of `project` with the project the text describes (a new project with every
// value applied); on a refusal `project` stays unchanged. The file name and reference image are
// the caller's.
std::optional<JsonRefusal> ImportProjectJson(std::string_view text, Project& project);

}  // namespace kt7
