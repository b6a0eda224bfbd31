/*
 * Decides which simulation panel controls to show by scanning the ladder diagram. Contact and coil
 * cells mark the elements they name in a Usage table. Timers and shown state machines whose time
 * unit is a fast counter add that counter's discrete input. Each group's marked elements are then
 * packed into consecutive slots that set its width and its View menu item. SimulatedLineState
 * separately copies one diagram line's power and contact readings out of the image.
 */
#include "sim/PanelLayout.h"

#include <algorithm>

#include "model/Operands.h"

namespace kt7 {

namespace {

struct GroupMetrics {
    int elements;
    int pitch;
    int margin;
    int minimumWidth;
};

// Indexed by PanelGroup. The network input group has no prescribed minimum; it takes the one of
// the discrete inputs, whose controls it repeats. Clock, analog inputs and LCD have fixed widths.
constexpr GroupMetrics kMetrics[kPanelGroupCount] = {
    {kDiscreteInputCount, 25, 39, 240},
    {kKeyCount, 25, 39, 225},
    {kNetInputCount, 25, 39, 240},
    {kPasswordFlagCount, 25, 39, 300},
    {kDiscreteOutputCount, 25, 20, 225},
    {kAuxiliaryCount, 25, 20, 235},
    {kTimerCount, 34, 25, 225},
    {kCounterCount, 36, 25, 170},
    {kCounterComparatorCount, 25, 20, 312},
    {kAnalogComparatorCount, 25, 20, 302},
    {kSmInputRowCount, 25, 45, 275},
    {kSmInputRowCount, 25, 45, 275},
    {0, 0, 285, 285},
    {0, 0, 330, 330},
    {0, 0, 274, 274},
};

const GroupMetrics& Metrics(PanelGroup group) {
    const int index = static_cast<int>(group);
    // A group outside the table falls back to the first row instead of reading past the end.
    return kMetrics[index >= 0 && index < kPanelGroupCount ? index : 0];
}

// Holds the marks from one diagram pass; the state machines' input row, which their coils drive,
// is kept in machineInputs, apart from the output row kept in used.
struct Usage {
    bool used[kPanelGroupCount][kPanelMaxElements] = {};
    bool machineInputs[kSmMachineCount][kSmInputRowCount] = {};
    bool clock = false;
};

void Mark(Usage& usage, PanelGroup group, int32_t number) {
    // A number below 1, past the group's count or past the array width marks nothing.
    if (number >= 1 && number <= Metrics(group).elements && number <= kPanelMaxElements)
        usage.used[static_cast<int>(group)][number - 1] = true;
}

void MarkContact(Usage& usage, const ContactCell& cell, bool fastCounter[]) {
    // A fast-counter contact is only flagged here; its discrete input is marked after the whole
    // diagram and the time units have been checked.
    if (cell.kind == kFstCnt) {
        if (cell.number >= 1 && cell.number <= kFastCounterCount) fastCounter[cell.number - 1] = true;
        return;
    }
    const KindInfo* info = ContactKindInfo(cell.kind);
    if (info == nullptr || !info->panel) return;
    // Clock contacts have no per-element controls; any one of them enables the clock group.
    if (*info->panel == PanelGroup::Clock) {
        usage.clock = true;
        return;
    }
    // A state machine's contacts are its outputs, the shorter row of its group.
    if (cell.number <= info->count) Mark(usage, *info->panel, cell.number);
}

void MarkCoil(Usage& usage, const CoilCell& cell) {
    const KindInfo* info = CoilKindInfo(cell.kind);
    if (info == nullptr || !info->panel) return;
    const PanelGroup group = *info->panel;
    // State machine coils drive the input row, so they are marked in machineInputs rather than in
    // used.
    if (group == PanelGroup::MachineA || group == PanelGroup::MachineB) {
        if (cell.number >= 1 && cell.number <= kSmInputRowCount)
            usage.machineInputs[group == PanelGroup::MachineA ? kSmMachineA : kSmMachineB][cell.number - 1] =
                true;
        return;
    }
    Mark(usage, group, cell.number);
}

// Time unit 5 counts pulses of fast counter 1, unit 6 those of fast counter 2.
void MarkFastCounterUnit(int32_t timeUnit, bool fastCounter[]) {
    if (timeUnit == kUnitFstCnt1) fastCounter[0] = true;
    if (timeUnit == kUnitFstCnt2) fastCounter[1] = true;
}

// Gives each used element the next free position and each unused one -1: used {no, yes, no, yes}
// gives slots {-1, 0, -1, 1} and returns 2.
int16_t PackRow(const bool* used, int count, int16_t* slots) {
    int16_t shown = 0;
    for (int i = 0; i < count; ++i) slots[i] = used[i] ? shown++ : int16_t{-1};
    return shown;
}

}  // namespace

int PanelGroupElementCount(PanelGroup group) {
    return Metrics(group).elements;
}
int PanelPitch(PanelGroup group) {
    return Metrics(group).pitch;
}
int PanelMargin(PanelGroup group) {
    return Metrics(group).margin;
}
int PanelMinimumWidth(PanelGroup group) {
    return Metrics(group).minimumWidth;
}

PanelLayout ComputePanelLayout(const ProjectBlocks& project) {
    Usage usage;
    bool fastCounter[kFastCounterCount] = {};
    const LadderDiagram& diagram = project.diagram;
    for (int column = 0; column < kContactColumns; ++column)
        for (int line = 0; line < kLineCount; ++line)
            MarkContact(usage, diagram.contacts[column][line], fastCounter);
    for (int line = 0; line < kLineCount; ++line) MarkCoil(usage, diagram.coils[line]);

    // Fast counters also count for the timers and the shown state machines that use them as unit.
    const int timers = static_cast<int>(PanelGroup::Timers);
    // This must follow the diagram scan, because only the timers the diagram marked contribute
    // their time unit.
    for (int t = 0; t < kTimerCount; ++t)
        if (usage.used[timers][t]) MarkFastCounterUnit(project.timers[t].timeUnit, fastCounter);
    for (int m = 0; m < kSmMachineCount; ++m) {
        const int group = static_cast<int>(m == kSmMachineA ? PanelGroup::MachineA : PanelGroup::MachineB);
        // A machine counts as shown when any of its outputs or inputs is used; only then are the
        // time units of all its states checked.
        const bool shown =
            std::any_of(usage.used[group], usage.used[group] + kSmOutputCount, [](bool b) { return b; }) ||
            std::any_of(usage.machineInputs[m], usage.machineInputs[m] + kSmInputRowCount,
                        [](bool b) { return b; });
        if (!shown) continue;
        for (int s = 1; s <= kSmStateCount; ++s)
            MarkFastCounterUnit(project.stateMachines.State(m, s).timeUnit, fastCounter);
    }
    // A fast counter in use shows the discrete input with the same number, DIn1 or DIn2.
    for (int f = 0; f < kFastCounterCount; ++f)
        if (fastCounter[f]) Mark(usage, PanelGroup::DiscreteInputs, f + 1);

    PanelLayout layout;
    for (int g = 0; g < kPanelGroupCount; ++g) {
        const PanelGroup group = static_cast<PanelGroup>(g);
        const GroupMetrics& metrics = Metrics(group);
        PanelGroupLayout& out = layout.groups[g];
        std::fill(std::begin(out.slot), std::end(out.slot), int16_t{-1});
        if (group == PanelGroup::MachineA || group == PanelGroup::MachineB) {
            const int m = group == PanelGroup::MachineA ? kSmMachineA : kSmMachineB;
            layout.machineOutputCount[m] = PackRow(usage.used[g], kSmOutputCount, out.slot);
            layout.machineInputCount[m] =
                PackRow(usage.machineInputs[m], kSmInputRowCount, layout.machineInputSlot[m]);
            out.shownCount = std::max(layout.machineOutputCount[m], layout.machineInputCount[m]);
        } else {
            out.shownCount = PackRow(usage.used[g], metrics.elements, out.slot);
        }
        // The width grows with the shown count but never drops below the minimum: Timers with 5
        // shown gives 34 × 5 + 25 = 195, raised to 225, and with 10 shown it gives 365. Groups
        // with pitch 0 always get their fixed width.
        out.width = std::max(metrics.minimumWidth, metrics.pitch * out.shownCount + metrics.margin);
        out.menuEnabled = out.shownCount > 0;
    }
    // These override the shown-count rule: the clock group has no elements, so its item follows
    // usage.clock, and the analog inputs and LCD items are always enabled.
    layout.groups[static_cast<int>(PanelGroup::Clock)].menuEnabled = usage.clock;
    layout.groups[static_cast<int>(PanelGroup::AnalogInputs)].menuEnabled = true;
    layout.groups[static_cast<int>(PanelGroup::Lcd)].menuEnabled = true;
    std::copy(std::begin(fastCounter), std::end(fastCounter), std::begin(layout.fastCounterInUse));
    layout.analogInputsTicked = layout.Group(PanelGroup::AnalogComparators).shownCount > 0;
    return layout;
}

LineSimulationState SimulatedLineState(const SimulationImage& image, int line) {
    LineSimulationState state;
    if (line < 1 || line > kLineCount) return state;
    const int l = line - 1;
    // columnPower holds kContactColumns + 1 entries per line, one per link; the last entry is the
    // power at the coil, which also sets coilEnergised.
    for (int c = 0; c <= kContactColumns; ++c) state.linkPower[c] = image.columnPower[c][l] != 0;
    for (int c = 0; c < kContactColumns; ++c) state.operandOn[c] = image.contactReading[c][l] != 0;
    state.coilEnergised = image.columnPower[kContactColumns][l] != 0;
    return state;
}

}  // namespace kt7
