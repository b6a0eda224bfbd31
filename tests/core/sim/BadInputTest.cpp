// Projects holding arbitrary bytes (as a file may after its checksum) never crash the simulator or
// make it read outside its arrays: every kind, number, type, shape, unit and index is checked.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/sim/BusyDiagram.h"
#include "model/Project.h"
#include "sim/PanelActions.h"
#include "sim/PanelView.h"
#include "sim/SimulationEngine.h"
#include "support/DiagramLines.h"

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

// Runs the simulator over the project the way the panel would, then checks what must hold
// whatever the project holds: the project is only read, panel actions outside their ranges are
// refused or clamped, every bit reads 0 or 1, states and the clock stay in range, and no coil
// wrote into the constants that unused contacts read.
void Exercise(const ProjectBlocks& blocks) {
    const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&blocks),
                                      reinterpret_cast<const uint8_t*>(&blocks) + sizeof(ProjectBlocks));
    auto image = std::make_unique<SimulationImage>();
    image->wallClock = [] { return CalendarDateTime{2030, 12, 31, 23, 59, 59}; };
    StartSimulation(*image, blocks);
    for (int64_t tick = 0; tick < 400; ++tick) {
        DriveBusyInputs(*image, blocks, tick);
        Tick(*image, blocks);
    }
    for (int n = -1; n <= 50; ++n) {
        EXPECT_EQ(
            InputButtonDown(*image, blocks, InputGroup::DiscreteInput, n, MouseButton::Left, n % 2 == 0),
            n >= 1 && n <= kDiscreteInputCount);
        EXPECT_EQ(InputButtonUp(*image, blocks, InputGroup::NetIn, n, false), n >= 1 && n <= kNetInputCount);
        EXPECT_EQ(PasswordButtonDown(*image, blocks, n), n >= 1 && n <= kPasswordFlagCount);
    }
    SetClockTrackBars(*image, blocks, 99, 99, 99999, -5);
    SetAnalogTrackBar(*image, blocks, AnalogBar::Ptc1, 100000);
    BuildPanelView(*image, blocks, Language::Turkish);
    for (int c = 0; c <= kContactColumns + 1; ++c)
        ContactState(*image, blocks, blocks.diagram.contacts[0][0], c, c * 100 - 1);

    EXPECT_EQ(std::memcmp(before.data(), &blocks, sizeof(ProjectBlocks)), 0)
        << "the simulator wrote the project";
    EXPECT_EQ(image->constantZero, 0);
    EXPECT_EQ(image->constantOne, 1);
    for (int column = 0; column < kContactColumns; ++column)
        for (int line = 0; line < kLineCount; ++line) {
            ASSERT_LE(image->contactReading[column][line], 1) << column << " " << line;
            ASSERT_LE(image->columnPower[column + 1][line], 1) << column << " " << line;
        }
    for (int m = 1; m <= kSmMachineCount; ++m) {
        EXPECT_GE(image->machines[m - 1].state, 1) << m;
        EXPECT_LE(image->machines[m - 1].state, kSmStateCount) << m;
    }
    const SimulatedClock& clock = image->clock;
    EXPECT_EQ(std::vector<int>({clock.day, clock.month, clock.year, clock.minuteOfDay, clock.weekday}),
              std::vector<int>({31, 12, 2099, 0, 4}));  // 31 December 2099 is a Thursday
    EXPECT_EQ(image->ptc[0], kPtcMaximum);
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

// A coil whose number or type does not exist drives nothing: every element ends as it does
// when that line has no coil at all.
TEST(BadInputTest, CoilsOutsideTheirRangesDriveNothing) {
    const CoilCell cases[] = {{kDQ, 1, 6},   {kDQ, 1, -1},  {kDQ, 0, 0},      {kDQ, 21, 0},
                              {kAux, 1, 6},  {kAux, 49, 0}, {kTmr, 1, 3},     {kTmr, 33, 0},
                              {kCnt, 1, 3},  {kCnt, 0, 0},  {kScr, 1, 6},     {kScr, 33, 0},
                              {kSmA, 21, 0}, {kSmB, 0, 0},  {kTmrTick, 3, 0}, {99, 1, 0}};
    auto run = [](CoilCell coil) {
        Project project;
        PutLine(project.Diagram(), 1, {}, coil);  // Link cells only: the coil is always powered
        auto image = std::make_unique<SimulationImage>();
        StartSimulation(*image, project.Blocks());
        for (int tick = 0; tick < 20; ++tick) Tick(*image, project.Blocks());
        return image;
    };
    const auto plain = run({kEmpty, 0, 0});
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    for (const CoilCell& coil : cases) {
        const auto image = run(coil);
        EXPECT_TRUE(same(image->outputs, plain->outputs) && same(image->auxiliaries, plain->auxiliaries) &&
                    same(image->screens, plain->screens) && same(image->timers, plain->timers) &&
                    same(image->counters, plain->counters) && same(image->machines, plain->machines) &&
                    same(image->timerTicks, plain->timerTicks))
            << coil.kind << " " << coil.number << " " << coil.coilType;
    }
}

}  // namespace
}  // namespace kt7::test
