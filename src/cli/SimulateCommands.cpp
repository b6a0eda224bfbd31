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

// Holds the simulation image, the tick count since the last start and the last traced 0/1 value of
// each trace probe. It executes parsed script commands against the loaded project's blocks.
class ScriptRunner {
  public:
    // traced_ starts at all zeros, so the first trace line lists only the probes that read
    // nonzero.
    ScriptRunner(Project& project, Language language, bool trace)
        : project_(project),
          blocks_(project.Blocks()),
          language_(language),
          trace_(trace),
          image_(std::make_unique<SimulationImage>()),
          traced_(TraceProbes().size(), 0) {}

    // Returns the exit code.
    int Run(const std::vector<ScriptCommand>& commands) {
        // A script that does not begin with start is started implicitly. An empty script therefore
        // still runs the syntax check and the first scan, and then exits with kExitOk.
        if (commands.empty() || commands.front().kind != ScriptCommand::Kind::Start) {
            if (!Start()) return kExitRefused;
        }
        // Execution stops at the first command that does not return kExitOk, for example a failed
        // expect.
        for (const ScriptCommand& command : commands) {
            const int result = Execute(command);
            if (result != kExitOk) return result;
        }
        return kExitOk;
    }

  private:
    // What the Simulation button does: the checks, then the start.
    bool Start() {
        // A syntax refusal goes to stderr, and Run then returns kExitRefused.
        const SyntaxCheckResult syntax = CheckSyntax(project_, language_);
        if (!syntax.ok) {
            std::fprintf(stderr, "%s\n", SyntaxCheckLine(syntax, language_).c_str());
            return false;
        }
        // The warning result is discarded. It is called only to keep the button's sequence.
        CheckWarnings(project_, language_);  // the panel only shows the indicator
        StartSimulation(*image_, blocks_);
        // Time restarts at 0, and the trace prints a "T=0" line for the fresh state.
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
                // Any probe kind other than DIn or Key is treated as a network input.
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
                // For pswd, `count` carries the password button number.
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
                // Each tick is traced on its own line. The early return skips the trace at the
                // end, which would repeat the last tick's line.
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
        // Every command other than start and tick traces once afterwards. Start traces inside
        // Start().
        TraceLine();
        return kExitOk;
    }

    bool Expect(const ScriptCommand& command) {
        const Probe& probe = command.probe;
        std::string got;
        bool ok;
        // The LCD text is its first 16 cells, a '|', and then the remaining cells. The result is
        // compared exactly with expectedText.
        if (probe.kind == Probe::Kind::Lcd) {
            const std::string actual(image_->display.text, kLcdCellCount);
            ok = actual.substr(0, 16) + "|" + actual.substr(16) == command.expectedText;
            got = ProbeText(*image_, probe);
        } else {
            // A numeric probe is compared as a 64-bit value. A contact reads 0 or 1, and counts
            // are read as numbers.
            const int64_t value = ProbeNumber(*image_, probe);
            ok = value == command.expectedNumber;
            got = std::to_string(value);
        }
        // The message quotes the expected value as written in the script, not as parsed.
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
        // Written through the stdout buffer. RunSimulate flushes it once at the end.
        std::fwrite(line.data(), 1, line.size(), stdout);
    }

    Project& project_;
    // Refers into project_, so it reads the blocks the simulation was started with.
    const ProjectBlocks& blocks_;
    Language language_;
    bool trace_;
    std::unique_ptr<SimulationImage> image_;
    std::vector<uint8_t> traced_;
    // Reset by Start() and advanced only by tick.
    int64_t ticks_ = 0;
};

// "-" reads all of standard input and always succeeds. A file fails only when it cannot be opened.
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

// Without --script the script is empty, so the project is only started. The whole script is parsed
// before the project is loaded, and a bad line exits with kExitBadInput before anything runs.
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
    // The trace and print lines are flushed before the exit code is returned.
    std::fflush(stdout);
    return result;
}

constexpr const char* kSimulateHelp =
    "Runs the project in the simulator, driven by a script (a file, or - for standard input).\n"
    "One command per line; # starts a comment. The whole script is read first; the simulation\n"
    "starts (syntax check, first scan) before the first command unless that command is start.\n"
    "\n"
    "  start                       start again: time 0, every element reset\n"
    "  on IN                       press the button of an input: DIn1-28, Key1-3, NetIn1-48\n"
    "  off IN                      release it\n"
    "  rclick DIn1|DIn2 [N]        N right-button presses: fast-counter edges only\n"
    "  pswd N                      press the button of Pswd1-4\n"
    "  analog BAR VALUE            PTC1, PTC2 -50...150; AnIn1-4 0...100 (tenths of a volt)\n"
    "  clock YYYY-MM-DD HH:MM      set the simulated clock (years 2009...2099)\n"
    "  tick [N]                    N ticks of 100 ms (default 1)\n"
    "  wait SECONDS                ticks for that long, in steps of 0.1\n"
    "  expect OP 0|1               the contact OP must read that value\n"
    "  expect Tmr3.count N         also Cnt4.count, SmA.state, SmB.state\n"
    "  expect lcd \"line 1|line 2\"  the LCD text (trailing blanks may be left out)\n"
    "  print OP...                 one line OP=VALUE ...\n"
    "\n"
    "OP is a contact name (DIn5, DQ3, Tmr12, AnCmp2, SmAQ3, RTCWA1, PowerONRst, ...), a state\n"
    "machine input (SmAEn, SmBIn16, ...), Scr1-32 or TmrTick1-2; names ignore case.\n"
    "--trace writes \"T=<ticks> OP=VALUE ...\" after every command and tick: the contacts that changed.\n"
    "A failed expect writes \"line N: expect OP: wanted X, got Y\" to stderr.\n"
    "Exit codes: 0 every expect held; 1 an expect failed or the syntax check refused the\n"
    "project; 2 bad usage, unreadable script line or file.\n";

// "script" takes a value. "trace" is in the second list and is only tested with Has.
const CommandRegistration kSimulate({"simulate",
                                     "kt7 simulate FILE.ldr [--script S|-] [--trace]",
                                     1,
                                     {"script"},
                                     {"trace"},
                                     RunSimulate,
                                     kSimulateHelp});

}  // namespace

}  // namespace kt7::cli
