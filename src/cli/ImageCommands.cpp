// kt7 image: the program and parameter images of a project, exactly as a download would build
// them before it fills in the header.

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "device/DeviceImage.h"

namespace kt7::cli {

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Strict YYYY-MM-DD of a real calendar day.
bool ParseDate(std::string_view text, CalendarDate& date) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    auto number = [&](size_t from, size_t count, int& value) {
        value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        return true;
    };
    int year = 0, month = 0, day = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day)) return false;
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    const int monthDays[] = {31, IsLeapYear(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > monthDays[month - 1]) return false;
    date = {year, month, day};
    return true;
}

template <size_t N>
bool WriteImage(const std::string& path, const std::array<uint8_t, N>& image) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    out.close();
    if (out) return true;
    PrintError("cannot write " + path);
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
    if (arguments.Has("date") && !ParseDate(arguments.Option("date"), date)) {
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
    if (!WriteImage(programPath, images->program) || !WriteImage(parametersPath, images->parameters))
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
