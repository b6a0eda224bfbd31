// kt7 export, import: a project as readable JSON and back.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "model/AtomicFile.h"
#include "tables/ProjectJson.h"

namespace kt7::cli {

namespace {

// Shared by the registration and by the usage error for too many arguments.
constexpr const char* kExportUsage = "kt7 export FILE.ldr [OUT.json]";

// With only FILE.ldr the JSON goes to stdout; with OUT.json as well it goes to that file. A third
// positional is a usage error, reported before the project is loaded.
int RunExport(const Arguments& arguments) {
    if (arguments.positional.size() > 2) {
        PrintError(std::string("usage: ") + kExportUsage);
        return kExitBadInput;
    }
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    const std::string text = ExportProjectJson(project);
    if (arguments.positional.size() == 1) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        // A failed flush of stdout turns into kExitBadInput, so a broken output reports failure.
        return std::fflush(stdout) == 0 ? kExitOk : kExitBadInput;
    }
    const std::string& out = arguments.positional[1];
    std::string reason;
    // The write-failure reason is filled in by WriteFileAtomically and rendered in the command's
    // language.
    if (WriteFileAtomically(out, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reason))
        return kExitOk;
    PrintError(FileNotWrittenMessage(out, reason).Render(arguments.language));
    return kExitBadInput;
}

// Reads IN.json whole before parsing. A file that cannot be opened is reported without any parse
// being attempted.
int RunImport(const Arguments& arguments) {
    const std::string& in = arguments.positional[0];
    std::ifstream file(in, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    if (!file) {
        PrintError("cannot read '" + in + "'");
        return kExitBadInput;
    }
    Project project;
    // On any refusal nothing is written, because WriteProject is reached only without one. Input
    // that is not JSON at all exits with kExitBadInput. A value that is refused exits with
    // kExitRefused.
    if (const auto refusal = ImportProjectJson(text.str(), project)) {
        PrintError(in + ": " + refusal->Render(arguments.language));
        return refusal->notJson ? kExitBadInput : kExitRefused;
    }
    // The new project is saved with kVersion24.
    return WriteProject(project, arguments.positional[1], kVersion24, arguments.language) ? kExitOk
                                                                                          : kExitBadInput;
}

const char kExportDetails[] =
    "Writes the project as JSON to OUT.json, or to standard output without it: sorted keys, one\n"
    "value per line, only what differs from a new project, table fields under the names and in the\n"
    "texts of kt7 get. The format is described in the README.\n";
const char kImportDetails[] =
    "Builds a new project from IN.json (as kt7 export writes it) and saves it as OUT.ldr. Every\n"
    "value is typed into its cell through the rule of its window. The first value refused is\n"
    "printed with its JSON path (/tables/Tmr3/tA: ...) and nothing is written (exit 1); a file that\n"
    "is not JSON at all exits with 2.\n";

const CommandRegistration kExport({"export", kExportUsage, 1, {}, {}, RunExport, kExportDetails, true});
const CommandRegistration kImport(
    {"import", "kt7 import IN.json OUT.ldr", 2, {}, {}, RunImport, kImportDetails});

}  // namespace
}  // namespace kt7::cli
