// A project file may carry any bytes behind a valid checksum. Every consumer of the project must
// cope with them: the checks refuse or report, the images encode within their fields, the
// simulator runs, the display and version rules answer, and nothing reads out of bounds (this
// test is meant to be run under the address sanitizer as well).

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "check/SyntaxCheck.h"
#include "check/Warnings.h"
#include "device/DeviceImage.h"
#include "model/DiagramDisplay.h"
#include "model/Operands.h"
#include "model/Project.h"
#include "model/VersionFeatures.h"
#include "sim/PanelView.h"
#include "sim/SimulationEngine.h"

namespace kt7 {
namespace {

// Random bytes everywhere, or random values drawn near the edges of the valid ranges.
void Damage(Project& project, std::mt19937& generator, bool nearValidRanges) {
    uint8_t* bytes = project.Bytes();
    if (!nearValidRanges) {
        for (size_t i = 0; i < sizeof(ProjectBlocks); ++i) bytes[i] = static_cast<uint8_t>(generator());
        return;
    }
    std::uniform_int_distribution<int> small(-2, 60);
    LadderDiagram& diagram = project.Diagram();
    for (int column = 1; column <= kContactColumns; ++column)
        for (int line = 1; line <= kLineCount; ++line) {
            diagram.Contact(column, line) = {small(generator) % 26, small(generator), small(generator) % 6};
            diagram.Link(column, line) = small(generator) % 14;
        }
    for (int line = 1; line <= kLineCount; ++line)
        diagram.Coil(line) = {small(generator) % 20, small(generator), small(generator) % 8};
    // Table fields: every fourth byte range of int32 values around the edges.
    for (size_t i = offsetof(ProjectBlocks, timers); i + 4 <= sizeof(ProjectBlocks); i += 4) {
        const int32_t value = small(generator) - 1;
        std::memcpy(bytes + i, &value, 4);
    }
}

TEST(DamagedProject, EveryRuleCopesWithAnyBytes) {
    std::mt19937 generator(516);
    auto image = std::make_unique<SimulationImage>();
    auto images = std::make_unique<DeviceImages>();
    auto again = std::make_unique<DeviceImages>();
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        Project project;
        Damage(project, generator, round % 2 == 1);
        const ProjectBlocks& blocks = project.Blocks();
        const std::vector<uint8_t> before(project.Bytes(), project.Bytes() + sizeof(ProjectBlocks));

        // Cells of unknown kinds, numbers and shapes are everywhere: the check must refuse, and a
        // cell it names lies in the grid.
        const SyntaxCheckResult syntax = CheckSyntax(project, Language::English);
        EXPECT_FALSE(syntax.ok);
        EXPECT_FALSE(syntax.message.Render(Language::English).empty());
        if (syntax.cell) {
            EXPECT_GE(syntax.cell->row, 1);
            EXPECT_LE(syntax.cell->row, kLineCount);
            EXPECT_GE(syntax.cell->column, 1);
            EXPECT_LE(syntax.cell->column, kCoilColumn);
        }
        const WarningList warnings = CheckWarnings(project, Language::Turkish);
        ASSERT_EQ(warnings.lines.size(), warnings.entries.size() + 2);
        EXPECT_EQ(warnings.lines[0], "Toplam " + std::to_string(warnings.Count()) + " uyarı...");
        EXPECT_EQ(warnings.hasWarnings, warnings.Count() > 0);

        // The images depend on the project alone: a second build over scribbled buffers gives the
        // same bytes.
        const PrepareDownloadResult built = PrepareDownload(blocks, CalendarDate{2026, 3, 29}, *images);
        EXPECT_EQ(built.ok, built.errors.empty());
        again->program.fill(0xA5);
        again->parameters.fill(0x5A);
        PrepareDownload(blocks, CalendarDate{2026, 3, 29}, *again);
        EXPECT_TRUE(images->program == again->program && images->parameters == again->parameters);
        CheckVer2_3(project, Language::English);
        CheckVer2_4(project, true);
        SaveAsVersion22Check(project, Language::Turkish);

        for (int line = 1; line <= kLineCount; ++line) {
            const CoilCell& coil = blocks.diagram.Coil(line);
            CoilLadderComment(blocks, coil.kind, coil.number);
            CoilIconFor(coil);
            CoilShortName(coil.kind, coil.number);
            for (int column = 1; column <= kContactColumns; ++column) {
                const ContactCell& contact = blocks.diagram.Contact(column, line);
                ContactLadderComment(blocks, contact.kind, contact.number);
                ContactPictureIndex(contact, true, true, true, false);
                LinkPictureIndex(blocks.diagram.Link(column, line), true, true);
                ContactShortName(contact.kind, contact.number);
            }
        }

        // The simulator runs whatever the check said (the GUI never starts it on a refused
        // project, but the engine must not depend on that).
        StartSimulation(*image, blocks);
        for (int tick = 0; tick < 50; ++tick) Tick(*image, blocks);
        BuildPanelView(*image, blocks, Language::English);
        StopSimulation(*image);

        // Every rule above only reads the project.
        EXPECT_EQ(std::vector<uint8_t>(project.Bytes(), project.Bytes() + sizeof(ProjectBlocks)), before);
    }
}

}  // namespace
}  // namespace kt7
