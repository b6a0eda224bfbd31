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

// Both images or neither: each is written in full beside its target before either is renamed.
bool WriteImages(const std::string& programPath, const std::string& parametersPath,
                 const DeviceImages& images, Language language) {
    StagedFile program(programPath);
    StagedFile parameters(parametersPath);
    std::string reason;
    const auto failed = [&](const StagedFile& file) {
        PrintError(FileNotWrittenMessage(file.Target(), reason).Render(language));
        return false;
    };
    if (!program.Write(images.program.data(), images.program.size(), reason)) return failed(program);
    if (!parameters.Write(images.parameters.data(), images.parameters.size(), reason))
        return failed(parameters);
    if (!program.Commit(reason)) return failed(program);
    if (!parameters.Commit(reason)) return failed(parameters);
    return true;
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
    if (!WriteImages(programPath, parametersPath, *images, arguments.language)) return kExitBadInput;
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
