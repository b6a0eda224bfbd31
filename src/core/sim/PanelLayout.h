#pragma once
// Which controls the simulation panel shows and where: only the elements that the diagram uses get
// controls, packed left to right in number order. Plain data; the GUI only applies it.

#include <cstdint>

#include "model/DiagramDisplay.h"
#include "model/OperandKinds.h"
#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

constexpr int kPanelMaxElements = 48;  // the largest group (NetIn, Aux)

// Elements a group can hold (state machines: the longer of the output row and the input row).
int PanelGroupElementCount(PanelGroup group);
// Horizontal distance between two shown elements.
int PanelPitch(PanelGroup group);
// Width added to pitch × shown count, and the smallest width of the group.
int PanelMargin(PanelGroup group);
int PanelMinimumWidth(PanelGroup group);

struct PanelGroupLayout {
    int shownCount = 0;
    // Position 0, 1, … of element n at [n - 1]; -1 when the element is not shown. For the state
    // machine groups this is the output row; the input row is in PanelLayout::machineInputSlot.
    int16_t slot[kPanelMaxElements];
    int width = 0;
    bool menuEnabled = false;  // the group's View menu item
};

struct PanelLayout {
    PanelGroupLayout groups[kPanelGroupCount];
    int16_t machineInputSlot[kSmMachineCount][kSmInputRowCount];
    int machineOutputCount[kSmMachineCount] = {};
    int machineInputCount[kSmMachineCount] = {};
    bool fastCounterInUse[kFastCounterCount] = {};
    // The "Analog Inputs" item is ticked exactly when an analog comparator is shown.
    bool analogInputsTicked = false;

    const PanelGroupLayout& Group(PanelGroup group) const { return groups[static_cast<int>(group)]; }
};

// Scans every contact and coil cell of the diagram (kinds and numbers are range-checked).
PanelLayout ComputePanelLayout(const ProjectBlocks& project);

// Power and operand states of diagram line 1 … 256 for the live diagram colours: link power from
// the column power, operand states from what each contact read in the last pass, the coil
// energised when power reaches it. A line outside 1 … 256 gives an all-off state.
LineSimulationState SimulatedLineState(const SimulationImage& image, int line);

}  // namespace kt7
