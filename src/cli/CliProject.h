#pragma once
// Loading a project for a command: messages go to the terminal in the command's language.

#include <string>

#include "cli/CliCommand.h"
#include "model/Project.h"

namespace kt7::cli {

// Opens `path` into `project`; false (messages printed) when the file was not accepted.
bool LoadProject(const std::string& path, Project& project, Language language);

// Saves with version 516 or 514; false (error printed in `language`) when the file could not be
// written.
bool WriteProject(Project& project, const std::string& path, int32_t version, Language language);

}  // namespace kt7::cli
