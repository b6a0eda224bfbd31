// kt7 simulate: runs a project in the simulator, driven by a script of panel actions and ticks.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "check/SyntaxCheck.h"
#include "check/Warnings.h"
#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "cli/SimulationScript.h"
#include "model/Operands.h"
#include "sim/LcdComposer.h"
#include "sim/PanelActions.h"
#include "sim/SimulationEngine.h"

namespace kt7::cli {

namespace {

class ScriptRunner {
  public:
    ScriptRunner(Project& project, Language language, bool trace)
        : project_(project),
          blocks_(project.Blocks()),
          language_(language),
          trace_(trace),
          image_(std::make_unique<SimulationImage>()),
          traced_(TraceProbes().size(), 0) {}

    // Returns the exit code.
    int Run(const std::vector<ScriptCommand>& commands) {
        if (commands.empty() || commands.front().kind != ScriptCommand::Kind::Start) {
            if (!Start()) return kExitRefused;
        }
        for (const ScriptCommand& command : commands) {
            const int result = Execute(command);
            if (result != kExitOk) return result;
        }
        return kExitOk;
    }

  private:
    // What the Simulation button does: the checks, then the start.
    bool Start() {
        const SyntaxCheckResult syntax = CheckSyntax(project_, language_);
        if (!syntax.ok) {
            std::fprintf(stderr, "%s\n", SyntaxCheckLine(syntax, language_).c_str());
            return false;
        }
        CheckWarnings(project_, language_);  // the panel only shows the indicator
        StartSimulation(*image_, blocks_);
        ticks_ = 0;
        TraceLine();
        return true;
    }

    int Execute(const ScriptCommand& command) {
        SimulationImage& image = *image_;
        using Kind = ScriptCommand::Kind;
        switch (command.kind) {
            case Kind::Start:
                if (!Start()) return kExitRefused;
                return kExitOk;
            case Kind::On:
            case Kind::Off: {
                const InputGroup group = command.probe.elementKind == kDIn   ? InputGroup::DiscreteInput
                                         : command.probe.elementKind == kKey ? InputGroup::Key
                                                                             : InputGroup::NetIn;
                if (command.kind == Kind::On)
                    InputButtonDown(image, blocks_, group, command.probe.number, MouseButton::Left, false);
                else
                    InputButtonUp(image, blocks_, group, command.probe.number, false);
                break;
            }
            case Kind::RightClick:
                // A right press counts an edge and leaves the input alone; its release is not
                // replayed, so an input switched on by the script stays on.
                for (int64_t i = 0; i < command.count; ++i)
                    InputButtonDown(image, blocks_, InputGroup::DiscreteInput, command.probe.number,
                                    MouseButton::Right, false);
                break;
            case Kind::Password:
                PasswordButtonDown(image, blocks_, static_cast<int>(command.count));
                break;
            case Kind::Analog:
                SetAnalogTrackBar(image, blocks_, static_cast<AnalogBar>(command.analogBar), command.value);
                break;
            case Kind::Clock:
                SetClockTrackBars(image, blocks_, command.day, command.month, command.year,
                                  command.minuteOfDay);
                break;
            case Kind::Tick:
                for (int64_t i = 0; i < command.count; ++i) {
                    Tick(image, blocks_);
                    ++ticks_;
                    TraceLine();
                }
                return kExitOk;
            case Kind::Expect:
                if (!Expect(command)) return kExitRefused;
                break;
            case Kind::Print: {
                std::string line;
                for (const Probe& probe : command.probes)
                    line += (line.empty() ? "" : " ") + probe.name + "=" + ProbeText(image, probe);
                std::printf("%s\n", line.c_str());
                break;
            }
        }
        TraceLine();
        return kExitOk;
    }

    bool Expect(const ScriptCommand& command) {
        const Probe& probe = command.probe;
        std::string got;
        bool ok;
        if (probe.kind == Probe::Kind::Lcd) {
            const std::string actual(image_->display.text, kLcdCellCount);
            ok = actual.substr(0, 16) + "|" + actual.substr(16) == command.expectedText;
            got = ProbeText(*image_, probe);
        } else {
            const int64_t value = ProbeNumber(*image_, probe);
            ok = value == command.expectedNumber;
            got = std::to_string(value);
        }
        if (!ok)
            std::fprintf(stderr, "line %d: expect %s: wanted %s, got %s\n", command.line, probe.name.c_str(),
                         command.expectedWritten.c_str(), got.c_str());
        return ok;
    }

    // "T=<ticks> OP=V ...": the contact values that changed since the previous trace line.
    void TraceLine() {
        if (!trace_) return;
        std::string line = "T=" + std::to_string(ticks_);
        const std::vector<Probe>& probes = TraceProbes();
        for (size_t i = 0; i < probes.size(); ++i) {
            const uint8_t value = ProbeNumber(*image_, probes[i]) != 0;
            if (value == traced_[i]) continue;
            traced_[i] = value;
            line += " " + probes[i].name + "=" + std::to_string(value);
        }
        line += "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }

    Project& project_;
    const ProjectBlocks& blocks_;
    Language language_;
    bool trace_;
    std::unique_ptr<SimulationImage> image_;
    std::vector<uint8_t> traced_;
    int64_t ticks_ = 0;
};

bool ReadScript(const std::string& source, std::string& script) {
    if (source == "-") {
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    script = content.str();
    return true;
}

int RunSimulate(const Arguments& arguments) {
    std::string script;
    if (arguments.Has("script") && !ReadScript(arguments.Option("script"), script)) {
        PrintError("cannot read script " + arguments.Option("script"));
        return kExitBadInput;
    }
    std::vector<ScriptCommand> commands;
    ScriptError error;
    if (!ParseSimulationScript(script, commands, error)) {
        std::fprintf(stderr, "line %d: %s\n", error.line, error.message.c_str());
        return kExitBadInput;
    }
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    ScriptRunner runner(project, arguments.language, arguments.Has("trace"));
    const int result = runner.Run(commands);
    std::fflush(stdout);
    return result;
}

const CommandRegistration kSimulate(
    {"simulate", "kt7 simulate FILE.ldr [--script S|-] [--trace]", 1, {"script"}, {"trace"}, RunSimulate});

}  // namespace

}  // namespace kt7::cli
