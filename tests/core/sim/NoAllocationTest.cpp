// ScanPass and Tick must not allocate: this test binary counts every operator new while a flag is
// set and runs a busy hour of simulation (including the panel actions) under it.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "core/sim/BusyDiagram.h"
#include "model/Project.h"
#include "sim/SimulationEngine.h"

// The replacements pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace kt7::test {
namespace {

CalendarDateTime FixedClock() {
    return {2024, 1, 1, 12, 0, 0};
}

TEST(NoAllocationTest, CountingWorks) {
    gAllocations = 0;
    gCounting = true;
    auto probe = std::make_unique<int>(5);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 1);
}

TEST(NoAllocationTest, BusySimulatedHourAllocatesNothing) {
    Project project;
    BuildBusyDiagram(project.Blocks());
    auto image = std::make_unique<SimulationImage>();
    image->wallClock = &FixedClock;  // the computer's clock is the caller's business
    StartSimulation(*image, project.Blocks());
    gAllocations = 0;
    gCounting = true;
    long unsettledScans = 0;
    for (int64_t tick = 0; tick < 36000; ++tick) {
        DriveBusyInputs(*image, project.Blocks(), tick);
        Tick(*image, project.Blocks());
        // The diagram is stable: a Scan only runs to the pass limit while an input filter or an
        // analog comparator delay holds a value back (those report a change in every pass).
        bool delayPending = false;
        for (const AnalogComparatorState& cmp : image->analogComparators)
            delayPending |= cmp.raw != cmp.output;
        for (const FilteredInputState& input : image->discreteInputs)
            delayPending |= input.raw != input.filtered;
        if (image->lastScanPasses >= static_cast<uint32_t>(kSimPassLimit) && !delayPending) ++unsettledScans;
        ScanPass(*image, project.Blocks());
    }
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_EQ(unsettledScans, 0);
    EXPECT_GT(image->scanCount, 40000u);  // busy: more Scans than ticks
}

}  // namespace
}  // namespace kt7::test
