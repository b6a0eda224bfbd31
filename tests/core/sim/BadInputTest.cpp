// Projects holding arbitrary bytes (as a file may after its checksum) never crash the simulator or
// make it read outside its arrays: every kind, number, type, shape, unit and index is checked.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/sim/BusyDiagram.h"
#include "model/Project.h"
#include "sim/LcdComposer.h"
#include "sim/PanelActions.h"
#include "sim/PanelView.h"
#include "sim/SimulationEngine.h"

namespace kt7::test {
namespace {

struct Random {
    uint64_t state;
    uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 11);
    }
};

// Every 32-bit word gets either a small value (to reach the paths behind the range checks) or
// random bits.
void Scramble(ProjectBlocks& blocks, uint64_t seed, size_t from, size_t to) {
    Random random{seed * 2654435761u + 1};
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&blocks);
    for (size_t at = from; at + 4 <= to; at += 4) {
        const uint32_t r = random.Next();
        const int32_t value =
            r % 4 == 0 ? static_cast<int32_t>(random.Next()) : static_cast<int32_t>(r % 70) - 5;
        std::memcpy(bytes + at, &value, 4);
    }
}

void Exercise(const ProjectBlocks& blocks) {
    auto image = std::make_unique<SimulationImage>();
    image->wallClock = [] { return CalendarDateTime{2030, 12, 31, 23, 59, 59}; };
    StartSimulation(*image, blocks);
    for (int64_t tick = 0; tick < 400; ++tick) {
        DriveBusyInputs(*image, blocks, tick);
        Tick(*image, blocks);
    }
    for (int n = -1; n <= 50; ++n) {
        InputButtonDown(*image, blocks, InputGroup::DiscreteInput, n, MouseButton::Left, n % 2 == 0);
        InputButtonUp(*image, blocks, InputGroup::NetIn, n, false);
        PasswordButtonDown(*image, blocks, n);
    }
    SetClockTrackBars(*image, blocks, 99, 99, 99999, -5);
    SetAnalogTrackBar(*image, blocks, AnalogBar::Ptc1, 100000);
    const PanelView view = BuildPanelView(*image, blocks, Language::Turkish);
    EXPECT_EQ(view.lcdText[0].empty(), false);
    for (int c = 0; c <= kContactColumns + 1; ++c)
        ContactState(*image, blocks, blocks.diagram.contacts[0][0], c, c * 100 - 1);
}

TEST(BadInputTest, RandomDiagramsAndTables) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Project project;
        Scramble(project.Blocks(), seed, 0, sizeof(ProjectBlocks));
        Exercise(project.Blocks());
    }
}

TEST(BadInputTest, RandomTablesUnderAValidBusyDiagram) {
    for (uint64_t seed = 100; seed <= 112; ++seed) {
        Project project;
        BuildBusyDiagram(project.Blocks());
        Scramble(project.Blocks(), seed, offsetof(ProjectBlocks, timers), sizeof(ProjectBlocks));
        Exercise(project.Blocks());
    }
}

TEST(BadInputTest, ExtremeValuesInTheFieldsTheSimulatorComputesWith) {
    Project project;
    BuildBusyDiagram(project.Blocks());
    ProjectBlocks& blocks = project.Blocks();
    for (int32_t extreme : {INT32_MIN, INT32_MAX, -1, 0}) {
        for (TimerParams& timer : blocks.timers) timer.tA = timer.tB = extreme;
        for (CounterParams& counter : blocks.counters) counter.preset = extreme;
        for (CntCmpRecord& cmp : blocks.counterComparators) cmp.offset = cmp.preset = extreme;
        for (AnalogComparatorRecord& cmp : blocks.analogComparators)
            cmp.preset = cmp.hysteresis = cmp.ftOn = cmp.ftOff = extreme;
        for (AnalogInputParams& input : blocks.analogInputs) input.reading0V = input.reading10V = extreme;
        for (auto& screen : blocks.runTimeScreens)
            for (RunTimeSubScreen& sub : screen)
                sub.duration = sub.loops = sub.parameterRow = sub.parameterColumn = extreme;
        blocks.lcdBacklight.flashingOnTime = blocks.lcdBacklight.flashingOffTime = extreme;
        for (FastCounterParams& fast : blocks.fastCounters) fast.preset = extreme;
        for (int m = 0; m < kSmMachineCount; ++m)
            for (SmState& state : blocks.stateMachines.states[m]) state.timerSet = extreme;
        Exercise(blocks);
    }
}

}  // namespace
}  // namespace kt7::test
