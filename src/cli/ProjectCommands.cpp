// kt7 new, info, convert: project files from the command line.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "lang/CodePage1254.h"
#include "model/Operands.h"
#include "model/ProjectBlockList.h"
#include "model/ProjectFile.h"
#include "model/VersionFeatures.h"

namespace kt7::cli {

// Open messages go to the terminal through TerminalDialogs in the given language. Succeeded
// reduces the open outcome to accepted or not.
bool LoadProject(const std::string& path, Project& project, Language language) {
    TerminalDialogs dialogs(language);
    return Succeeded(OpenLadderFile(project, path, dialogs));
}

// The error text is filled in only when SaveFile fails. It is rendered in the command's language
// and printed to stderr through PrintError.
bool WriteProject(Project& project, const std::string& path, int32_t version, Language language) {
    MessageText error;
    if (SaveFile(project, path, version, &error)) return true;
    PrintError(error.Render(language));
    return false;
}

namespace {

// Prefix that marks a contact's variant. Any value outside the four known variants shows as "?",
// so a stray value is still visible in the output.
const char* VariantMark(int32_t variant) {
    switch (variant) {
        case kNormallyOpen:
            return "";
        case kNormallyClosed:
            return "/";
        case kRisingEdge:
            return "^";
        case kFallingEdge:
            return "v";
        default:
            return "?";
    }
}

// Gives one line as text in the form "line N: C<col>=<mark><name> L<col>=<link> coil=<name>
// type=<n> comment=\"...\"". Empty contacts, kLinkNone links, an empty coil and an empty comment
// are all left out.
std::string DescribeLine(const LadderDiagram& diagram, int line) {
    std::string text = "line " + std::to_string(line) + ":";
    for (int column = 1; column <= kContactColumns; ++column) {
        const ContactCell& contact = diagram.Contact(column, line);
        if (contact.kind != kEmpty) {
            // Links and inverters have no number, so they get fixed names. Every other kind goes
            // through ContactShortName.
            std::string name = contact.kind == kLink       ? "Link"
                               : contact.kind == kInverter ? "Inverter"
                                                           : ContactShortName(contact.kind, contact.number);
            text += " C" + std::to_string(column) + "=" + VariantMark(contact.variant) + name;
        }
        // The link is printed as its raw number, not as a name.
        if (diagram.Link(column, line) != kLinkNone)
            text += " L" + std::to_string(column) + "=" + std::to_string(diagram.Link(column, line));
    }
    const CoilCell& coil = diagram.Coil(line);
    if (coil.kind != kEmpty)
        text += " coil=" + CoilShortName(coil.kind, coil.number) + " type=" + std::to_string(coil.coilType);
    if (!diagram.Comment(line).Empty())
        text += " comment=\"" + Cp1254ToUtf8(diagram.Comment(line).View()) + "\"";
    return text;
}

// For example, 3 gives "COM3".
std::string ComPortName(int32_t port) {
    return "COM" + std::to_string(port);
}

// Saves a default project with kVersion24. A failed write exits with kExitBadInput.
int RunNew(const Arguments& arguments) {
    Project project;
    if (!WriteProject(project, arguments.positional[0], kVersion24, arguments.language)) return kExitBadInput;
    return kExitOk;
}

int RunInfo(const Arguments& arguments) {
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    const ProjectBlocks& blocks = project.Blocks();
    std::printf("format version: %d (%s)\n", blocks.formatVersion,
                FormatVersionText(blocks.formatVersion).c_str());
    // 0 means English, and any other value is printed as Turkish.
    std::printf("language: %s\n", blocks.language == 0 ? "English" : "Turkish");
    std::printf("COM port: %s\n", ComPortName(blocks.comPort).c_str());
    // 1 is fast and 2 is normal. Any other value prints "unknown" instead of failing.
    std::printf("communication speed: %s\n", blocks.communicationSpeed == 1   ? "fast"
                                             : blocks.communicationSpeed == 2 ? "normal"
                                                                              : "unknown");
    std::printf("diagram symbols: %s\n", blocks.diagramSymbols == 0 ? "ladder" : "electrical");
    std::printf("daylight saving: %d\n", blocks.daylightSaving);
    std::printf("time zone: GMT+%d\n", blocks.timeZone);

    std::vector<int> used;
    for (int line = 1; line <= kLineCount; ++line)
        if (!blocks.diagram.IsLineEmpty(line)) used.push_back(line);
    std::printf("used lines: %zu\n", used.size());
    for (int line : used) std::printf("  %s\n", DescribeLine(blocks.diagram, line).c_str());

    // Records that differ from a new project, block by block.
    const Project fresh;
    // Each record of each table block is compared byte for byte with the same offset in a default
    // Project. Records are numbered from 1, so differing records 0 and 2 print "changed NAME: 1,
    // 3". Blocks with no change print nothing.
    for (const ProjectBlockInfo& block : TableBlocks()) {
        std::string changed;
        for (int i = 0; i < block.recordCount; ++i) {
            const size_t at = block.offset + static_cast<size_t>(i) * block.recordSize;
            if (std::memcmp(project.Bytes() + at, fresh.Bytes() + at, block.recordSize) != 0)
                changed += (changed.empty() ? "" : ", ") + std::to_string(i + 1);
        }
        if (!changed.empty()) std::printf("changed %s: %s\n", block.name, changed.c_str());
    }
    return kExitOk;
}

int RunConvert(const Arguments& arguments) {
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    if (!WriteProject(project, arguments.positional[1], kVersion24, arguments.language)) return kExitBadInput;
    return kExitOk;
}

// The version-22 check runs before any write. A refusal goes to stdout with kExitRefused, and
// OUT.ldr is not created.
int RunSaveAs22(const Arguments& arguments) {
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    if (auto refusal = SaveAsVersion22Check(project, arguments.language)) {
        std::printf("%s\n", refusal->Render(arguments.language).c_str());
        return kExitRefused;
    }
    if (!WriteProject(project, arguments.positional[1], kVersion22, arguments.language)) return kExitBadInput;
    return kExitOk;
}

const CommandRegistration kNew({"new", "kt7 new OUT.ldr", 1, {}, {}, RunNew});
const CommandRegistration kInfo({"info", "kt7 info FILE.ldr", 1, {}, {}, RunInfo});
const CommandRegistration kConvert({"convert", "kt7 convert IN.ldr OUT.ldr", 2, {}, {}, RunConvert});
const CommandRegistration kSaveAs22({"save-as-22", "kt7 save-as-22 IN.ldr OUT.ldr", 2, {}, {}, RunSaveAs22});

}  // namespace
}  // namespace kt7::cli
