// The simulation script reader on any text, then the commands it read against a running
// simulation, each read back through its probes as print, expect and the trace do. Long runs
// are cut short: a script may ask for a trillion ticks, which is allowed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cli/SimulationScript.h"
#include "model/Operands.h"
#include "model/Project.h"
#include "sim/PanelActions.h"
#include "sim/SimulationEngine.h"

using namespace kt7;
using namespace kt7::cli;

namespace {

// Cap on tick and right-click repeats, so a script asking for 1000000000000 ticks runs 20; a zero
// or negative count runs none.
constexpr int64_t kMaxRepeats = 20;

// Built once on the first call and shared by every run. There are five lines, each with a normally
// open input in column 1 (DIn1, Key2, NetIn3, DIn4, DIn5), link cells and horizontal links across
// the rest, and a DQ coil with the line's number. This gives the on and off commands a path to an
// output.
const Project& ScriptProject() {
    static const Project project = [] {
        Project p;
        LadderDiagram& diagram = p.Diagram();
        const int32_t inputs[] = {kDIn, kKey, kNetIn, kDIn, kDIn};
        for (int line = 1; line <= 5; ++line) {
            diagram.Contact(1, line) = {inputs[line - 1], line, kNormallyOpen};
            for (int column = 2; column <= kContactColumns; ++column)
                diagram.Contact(column, line) = {kLink, 0, 0};
            for (int column = 1; column <= kContactColumns; ++column)
                diagram.Link(column, line) = kLinkHorizontal;
            diagram.Coil(line) = {kDQ, line, 0};
        }
        return p;
    }();
    return project;
}

// Both readers of a probe, the number and the text, as expect and print use them.
void ReadProbe(const SimulationImage& image, const Probe& probe) {
    ProbeNumber(image, probe);
    ProbeText(image, probe);
}

void Execute(SimulationImage& image, const ProjectBlocks& blocks, const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Start:
            StartSimulation(image, blocks);
            break;
        case Kind::On:
        case Kind::Off: {
            // Any element kind other than DIn or Key is sent to the net input group, keeping the
            // command's number.
            const InputGroup group = command.probe.elementKind == kDIn   ? InputGroup::DiscreteInput
                                     : command.probe.elementKind == kKey ? InputGroup::Key
                                                                         : InputGroup::NetIn;
            if (command.kind == Kind::On)
                InputButtonDown(image, blocks, group, command.probe.number, MouseButton::Left, false);
            else
                InputButtonUp(image, blocks, group, command.probe.number, false);
            break;
        }
        case Kind::RightClick:
            for (int64_t i = 0; i < std::min(command.count, kMaxRepeats); ++i)
                InputButtonDown(image, blocks, InputGroup::DiscreteInput, command.probe.number,
                                MouseButton::Right, false);
            break;
        case Kind::Password:
            // The count is narrowed to int as it stands; PasswordButtonDown sees whatever int that
            // conversion yields.
            PasswordButtonDown(image, blocks, static_cast<int>(command.count));
            break;
        case Kind::Analog:
            // The bar number from the script is cast to the enum without a range check here, so
            // out-of-range bars reach SetAnalogTrackBar.
            SetAnalogTrackBar(image, blocks, static_cast<AnalogBar>(command.analogBar), command.value);
            break;
        case Kind::Clock:
            SetClockTrackBars(image, blocks, command.day, command.month, command.year, command.minuteOfDay);
            break;
        case Kind::Tick:
            for (int64_t i = 0; i < std::min(command.count, kMaxRepeats); ++i) Tick(image, blocks);
            break;
        case Kind::Expect:
            ReadProbe(image, command.probe);
            break;
        case Kind::Print:
            for (const Probe& probe : command.probes) ReadProbe(image, probe);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    ScriptError error;
    // A script that fails to parse ends the run before any simulation is made; the error is not
    // read.
    if (!ParseSimulationScript(script, commands, error)) return 0;

    const ProjectBlocks& blocks = ScriptProject().Blocks();
    auto image = std::make_unique<SimulationImage>();
    // Started before the commands, so a script without "start" still acts on a running image; a
    // Start command then starts it again.
    StartSimulation(*image, blocks);
    for (const ScriptCommand& command : commands) {
        Execute(*image, blocks, command);
        // After each command every trace probe is read, as the trace does, so a command that
        // leaves the image inconsistent fails at that step.
        for (const Probe& probe : TraceProbes()) ProbeNumber(*image, probe);
    }
    return 0;
}
