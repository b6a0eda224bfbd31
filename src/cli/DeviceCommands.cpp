// kt7 download, erase, device-info, reset: the device conversations on a serial port.

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "check/SyntaxCheck.h"
#include "check/Warnings.h"
#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "device/DeviceConversation.h"
#include "serial/QtSerialLink.h"

namespace kt7::cli {

namespace {

// QSerialPort wants an application object for its notifiers; the command line has none otherwise.
// It lives for the command only: Qt must not outlive it at exit.
std::unique_ptr<QCoreApplication> EnsureApplication() {
    static int argc = 1;
    static char name[] = "kt7";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) return nullptr;
    return std::make_unique<QCoreApplication>(argc, argv);
}

// --speed wins over the project's setting.
bool ParseSpeed(const Arguments& arguments, const Project& project, TransferSpeed& speed) {
    speed = SpeedFromSetting(project.Blocks().communicationSpeed);
    if (!arguments.Has("speed")) return true;
    const std::string value = arguments.Option("speed");
    if (value != "fast" && value != "normal") {
        PrintError("--speed must be fast or normal");
        return false;
    }
    speed = value == "fast" ? TransferSpeed::Fast : TransferSpeed::Normal;
    return true;
}

// --port wins; otherwise the project's COM setting (or KT7_PORT).
std::string PortOf(const Arguments& arguments, const Project& project) {
    return arguments.Has("port") ? arguments.Option("port") : DevicePortName(project.Blocks().comPort);
}

int ExitOf(const DownloadReport& report) {
    return report.imagesBuilt && (report.result == kResultDownloaded || report.result == kResultErased)
               ? kExitOk
               : kExitRefused;
}

int RunTransfer(int mode, const Arguments& arguments, Project& project) {
    std::vector<bool> answers;
    TransferSpeed speed;
    if (!ParseAnswers(arguments, answers) || !ParseSpeed(arguments, project, speed)) return kExitBadInput;
    const auto application = EnsureApplication();
    TerminalDialogs dialogs(arguments.language, answers);
    QtSerialLink port;
    DownloadOptions options;
    options.speed = speed;
    options.language = arguments.language;
    options.deviceNamed = [&](const std::string& model) {
        std::printf("%s%s\n", MessageString(MessageId::DownloadingToDevice, arguments.language),
                    model.c_str());
        std::fflush(stdout);
    };
    const DownloadReport report =
        HandleDownloadAll(mode, project, port, PortOf(arguments, project), dialogs, options);
    return ExitOf(report);
}

int RunDownload(const Arguments& arguments) {
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    const SyntaxCheckResult syntax = CheckSyntax(project, arguments.language);
    if (!syntax.ok) {
        std::fprintf(stderr, "%s\n", SyntaxCheckLine(syntax, arguments.language).c_str());
        return kExitRefused;
    }
    // The command line lists the warnings and goes on; it does not offer to review them.
    const WarningList warnings = CheckWarnings(project, arguments.language);
    if (warnings.hasWarnings) std::printf("%s", warnings.Text().c_str());
    return RunTransfer(kDownloadMode, arguments, project);
}

// The command itself is the confirmation: no question before the erase.
int RunErase(const Arguments& arguments) {
    Project project;
    return RunTransfer(kEraseMode, arguments, project);
}

int RunDeviceInfo(const Arguments& arguments) {
    Project project;
    const auto application = EnsureApplication();
    TerminalDialogs dialogs(arguments.language);
    QtSerialLink port;
    const CheckDeviceReport report = CheckDevice(port, PortOf(arguments, project), dialogs);
    return report.outcome == CheckOutcome::Success ? kExitOk : kExitRefused;
}

// The command itself is the confirmation: no reset question.
int RunReset(const Arguments& arguments) {
    Project project;
    const auto application = EnsureApplication();
    TerminalDialogs dialogs(arguments.language);
    QtSerialLink port;
    return ResetDevice(port, PortOf(arguments, project), dialogs) ? kExitOk : kExitRefused;
}

const CommandRegistration kDownload(
    {"download",
     "kt7 download FILE.ldr --port DEV [--speed fast|normal] [--answer yes|no]...",
     1,
     {"port", "speed", "answer"},
     {},
     RunDownload});
const CommandRegistration kErase({"erase",
                                  "kt7 erase --port DEV [--speed fast|normal] [--answer yes|no]...",
                                  0,
                                  {"port", "speed", "answer"},
                                  {},
                                  RunErase});
const CommandRegistration kDeviceInfo(
    {"device-info", "kt7 device-info --port DEV", 0, {"port"}, {}, RunDeviceInfo});
const CommandRegistration kReset({"reset", "kt7 reset --port DEV", 0, {"port"}, {}, RunReset});

}  // namespace

}  // namespace kt7::cli
