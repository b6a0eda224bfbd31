// kt7 print: the printouts of a project into one PDF, as the two print jobs would print them, with
// no display needed.

#include <QApplication>
#include <memory>
#include <string>

#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "gui/print/PrintJobs.h"
#include "model/DiagramDisplay.h"

namespace kt7::cli {

namespace {

constexpr const char* kUsage = "kt7 print FILE.ldr --pdf OUT.pdf [--sections LIST] [--rows START-END]";

// The painters need a window system; nothing is shown, so the offscreen one does unless the
// caller chose another.
std::unique_ptr<QApplication> HeadlessApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kt7";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

int RunPrint(const Arguments& arguments) {
    const std::string pdf = arguments.Option("pdf");
    if (pdf.empty()) {
        PrintError(std::string("usage: ") + kUsage);
        return kExitBadInput;
    }
    std::string error;
    const auto sections = ParseSectionList(arguments.Option("sections", "all"), error);
    if (!sections) {
        PrintError(error);
        return kExitBadInput;
    }
    PrintRowRange rows;
    if (arguments.Has("rows")) {
        const auto range = ParseRowRange(arguments.Option("rows"), error);
        if (!range) {
            PrintError(error);
            return kExitBadInput;
        }
        rows = *range;
    }
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    // The printout speaks the command's language; the file itself is not touched.
    project.Blocks().language = LanguageFlag(arguments.language);

    const auto application = HeadlessApplication();
    PrintFrame frame =
        PrintFrameFor(project, QString::fromStdString(MainFormCaption(kBrandEdition, project.FileName())));
    if (!PrintToPdf(pdf, *sections, project, rows, frame, error)) {
        PrintError(error);
        return kExitBadInput;
    }
    return kExitOk;
}

// What `kt7 help print` lists: every section name, portrait job first.
const char* SectionNames() {
    static const std::string names = [] {
        std::string text = "Sections (comma-separated, default all):";
        bool landscape = false;
        for (const PrintSectionInfo& info : PrintSections()) {
            if (info.landscape != landscape || info.section == PrintSection{}) {
                landscape = info.landscape;
                text += landscape ? "\n  landscape job:" : "\n  portrait job:";
            }
            text += std::string(" ") + info.name;
        }
        return text;
    }();
    return names.c_str();
}

const CommandRegistration kPrint(
    {"print", kUsage, 1, {"pdf", "sections", "rows"}, {}, RunPrint, SectionNames()});

}  // namespace

}  // namespace kt7::cli
