/*
 * Runs every reader of an opened or edited project over it once, so a fuzz target can follow a bad
 * value from a file or a table edit through the checks, the version rules, the download images,
 * the diagram, table and LCD views and a short simulation. RunProjectConsumers copies the
 * project's raw block bytes first, then calls each consumer in turn and ignores what it returns.
 * Afterwards it aborts if those bytes changed, so any consumer that writes into the project shows
 * up as a crash. The helpers walk whole index ranges, so each lookup is tried at every position.
 */
#include "ProjectConsumers.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "check/SyntaxCheck.h"
#include "check/Warnings.h"
#include "device/DeviceImage.h"
#include "lcd/LcdPreview.h"
#include "model/DiagramDisplay.h"
#include "model/Operands.h"
#include "model/VersionFeatures.h"
#include "sim/LcdComposer.h"
#include "sim/PanelView.h"
#include "sim/SimulationEngine.h"
#include "statemachine/StateDiagram.h"
#include "tables/TableFields.h"

namespace kt7::fuzz {

namespace {

// Ticks run between StartSimulation and the panel read-out; a fixed count keeps the time of each
// run bounded.
constexpr int kSimulatedTicks = 20;

void ShowDiagram(const ProjectBlocks& blocks) {
    for (int line = 1; line <= kLineCount; ++line) {
        const CoilCell& coil = blocks.diagram.Coil(line);
        CoilLadderComment(blocks, coil.kind, coil.number);
        CoilIconFor(coil);
        CoilPictureIndex(coil, true, true);
        CoilShortName(coil.kind, coil.number);
        for (int column = 1; column <= kContactColumns; ++column) {
            const ContactCell& contact = blocks.diagram.Contact(column, line);
            ContactLadderComment(blocks, contact.kind, contact.number);
            ContactPictureIndex(contact, true, true, true, false);
            LinkPictureIndex(blocks.diagram.Link(column, line), true, true);
            ContactShortName(contact.kind, contact.number);
        }
    }
}

// Rows are numbered from 1 to table.count; the optional callbacks are null where a table lacks
// them, hence each check before the call.
void ShowTables(const ProjectBlocks& blocks) {
    for (const TableFields& table : AllTableFields()) {
        for (int number = 1; number <= table.count; ++number) {
            if (table.rowName != nullptr) table.rowName(number);
            for (const TableField& field : table.fields) {
                field.get(blocks, number, Language::English);
                if (field.colour != nullptr) field.colour(blocks, number);
                if (field.editText != nullptr) field.editText(blocks, number);
                if (field.rowChoices != nullptr) field.rowChoices(blocks, number);
                if (field.inUse != nullptr) field.inUse(blocks, number);
            }
        }
        // Settings are read as row 0, and in Turkish, so both languages' texts get rendered.
        for (const TableField& field : table.settings) field.get(blocks, 0, Language::Turkish);
    }
}

void ShowLcdDesigners(const ProjectBlocks& blocks) {
    for (int screen = 0; screen <= 32; ++screen)
        for (int sub = 1; sub <= 4; ++sub) ScreenPreview(blocks, screen, sub);
    for (int level = 1; level <= 3; ++level) {
        MenuPasswordPreview(blocks, level);
        for (int line = 1; line <= 32; ++line) MenuLinePreview(blocks, level, line);
    }
    for (const auto& machine : blocks.stateMachines.states) DescribeStateDiagram(machine, Language::English);
}

}  // namespace

void RunProjectConsumers(const Project& project) {
    const ProjectBlocks& blocks = project.Blocks();
    // Snapshot of the first sizeof(ProjectBlocks) bytes, compared with the project after every
    // consumer has run.
    const std::vector<uint8_t> before(project.Bytes(), project.Bytes() + sizeof(ProjectBlocks));

    const SyntaxCheckResult syntax = CheckSyntax(project, Language::English);
    SyntaxCheckLine(syntax, Language::Turkish);
    CheckWarnings(project, Language::Turkish);
    CheckVer2_3(project, Language::English);
    CheckVer2_4(project, true);
    SaveAsVersion22Check(project, Language::Turkish);

    auto images = std::make_unique<DeviceImages>();
    // A fixed date makes the images the same for the same input, so a crash replays exactly.
    PrepareDownload(blocks, CalendarDate{2026, 3, 29}, *images);

    ShowDiagram(blocks);
    ShowTables(blocks);
    ShowLcdDesigners(blocks);

    // The editor starts the simulation only on a project that passes the check, but the engine
    // must not depend on that.
    auto image = std::make_unique<SimulationImage>();
    // Start, ticks, panel view, LCD text, then stop: the same order as a real session.
    StartSimulation(*image, blocks);
    for (int tick = 0; tick < kSimulatedTicks; ++tick) Tick(*image, blocks);
    BuildPanelView(*image, blocks, Language::English);
    LcdTextUtf8(*image);
    StopSimulation(*image);

    // Every consumer only reads the project.
    if (std::memcmp(before.data(), project.Bytes(), before.size()) != 0) std::abort();
}

}  // namespace kt7::fuzz
