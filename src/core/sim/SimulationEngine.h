#pragma once
// The scan engine: start, one evaluation of the diagram until it is stable (`Scan`, made of
// `ScanPass`es), the 100 ms clock (`Tick`) and how contacts read elements.
//
// Usage (what the Simulation button and the main window's timer do):
//     SimulationImage image;                     // keep it: the track bars live in it
//     StartSimulation(image, project.Blocks());  // after CheckSyntax and CheckWarnings
//     every 100 ms: Tick(image, project.Blocks());
//     panel events: see PanelActions.h (each runs a Scan).
// The project's tables must not change while simulating; the diagram is compiled at start.
// Nothing here allocates after InitializeSimulation.

#include <cstdint>

#include "model/LadderDiagram.h"
#include "model/ProjectBlocks.h"
#include "sim/SimulationImage.h"

namespace kt7 {

// Clears and presets the image from the tables; keeps the track bar positions.
void InitializeSimulation(SimulationImage& image, const ProjectBlocks& project);

// InitializeSimulation, simulation mode and FirstPass on, then the first Scan.
void StartSimulation(SimulationImage& image, const ProjectBlocks& project);
void StopSimulation(SimulationImage& image);

// Passes until nothing changes, at most kSimPassLimit, then the display refresh (clock values and
// the LCD). Returns the number of passes run.
int Scan(SimulationImage& image, const ProjectBlocks& project);

// One evaluation of the whole diagram and every element; returns its ChangeFlag.
bool ScanPass(SimulationImage& image, const ProjectBlocks& project);

// One 100 ms tick; runs a Scan when anything changed. Returns true when it did.
bool Tick(SimulationImage& image, const ProjectBlocks& project);

// The conduction of a contact cell at (column 1 … 5, line 1 … 256) for the current state; records
// what it read in ContactReading. Any kind, number or variant is accepted (unknown ones read 0).
uint8_t ContactState(SimulationImage& image, const ProjectBlocks& project, const ContactCell& cell,
                     int column, int line);

// What a contact of (kind, number) reads with NormallyOpen, without recording anything.
uint8_t ContactValue(const SimulationImage& image, int32_t kind, int32_t number);

}  // namespace kt7
