// kt7 image: the program and parameter images of a project, exactly as a download would build
// them before it fills in the header.

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "device/DeviceImage.h"
#include "model/AtomicFile.h"
#include "model/Calendar.h"

namespace kt7::cli {

namespace {

template <size_t N>
bool WriteImage(const std::string& path, const std::array<uint8_t, N>& image, Language language) {
    std::string reason;
    if (WriteFileAtomically(path, image.data(), image.size(), reason)) return true;
    PrintError(FileNotWrittenMessage(path, reason).Render(language));
    return false;
}

int RunImage(const Arguments& arguments) {
    const std::string programPath = arguments.Option("program");
    const std::string parametersPath = arguments.Option("parameters");
    if (programPath.empty() || parametersPath.empty()) {
        PrintError("usage: kt7 image FILE.ldr --program P.bin --parameters Q.bin [--date YYYY-MM-DD]");
        return kExitBadInput;
    }
    CalendarDate date = TodayLocalDate();
    if (arguments.Has("date") && !(ReadIsoDate(arguments.Option("date"), date) && IsCalendarDay(date))) {
        PrintError("--date must be a date written YYYY-MM-DD");
        return kExitBadInput;
    }

    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    auto images = std::make_unique<DeviceImages>();
    const PrepareDownloadResult result = PrepareDownload(project.Blocks(), date, *images);
    if (!result.ok) {
        // As with a download, nothing leaves the editor when a cell is refused.
        for (const ImageError& error : result.errors)
            std::fprintf(stderr, "error line %d column %d: %s\n", error.line, error.column,
                         error.message.Render(arguments.language).c_str());
        return kExitRefused;
    }
    if (!WriteImage(programPath, images->program, arguments.language) ||
        !WriteImage(parametersPath, images->parameters, arguments.language))
        return kExitBadInput;
    return kExitOk;
}

const CommandRegistration kImage({"image",
                                  "kt7 image FILE.ldr --program P.bin --parameters Q.bin [--date YYYY-MM-DD]",
                                  1,
                                  {"program", "parameters", "date"},
                                  {},
                                  RunImage});

}  // namespace

}  // namespace kt7::cli
