// kt7 check: the syntax check and the warning list of a project file.

#include <cstdio>
#include <string>

#include "check/SyntaxCheck.h"
#include "check/Warnings.h"
#include "cli/CliCommand.h"
#include "cli/CliProject.h"

namespace kt7::cli {

namespace {

// The result line, then the warning list as the warnings window shows it. The warnings only read
// the project, so they are listed after a syntax error as well.
int RunCheck(const Arguments& arguments) {
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    const SyntaxCheckResult syntax = CheckSyntax(project, arguments.language);
    const WarningList warnings = CheckWarnings(project, arguments.language);
    std::string output = SyntaxCheckLine(syntax, arguments.language) + "\n" + warnings.Text();
    std::fwrite(output.data(), 1, output.size(), stdout);
    return syntax.ok ? kExitOk : kExitRefused;
}

const CommandRegistration kCheck({"check", "kt7 check FILE.ldr", 1, {}, {}, RunCheck});

}  // namespace

}  // namespace kt7::cli
