#pragma once
// A small bench for simulator tests: a project whose lines are written as contact lists and one
// coil, started the way the Simulation button starts it and driven like the panel.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "model/Operands.h"
#include "model/Project.h"
#include "sim/PanelActions.h"
#include "sim/SimulationEngine.h"
#include "support/DiagramLines.h"

namespace kt7::test {

inline ContactCell C(int32_t kind, int32_t number, int32_t variant = kNormallyOpen) {
    return {kind, number, variant};
}
inline ContactCell NC(int32_t kind, int32_t number) {
    return {kind, number, kNormallyClosed};
}
inline ContactCell Rise(int32_t kind, int32_t number) {
    return {kind, number, kRisingEdge};
}
inline ContactCell Fall(int32_t kind, int32_t number) {
    return {kind, number, kFallingEdge};
}
inline CoilCell Coil(int32_t kind, int32_t number, int32_t type = 0) {
    return {kind, number, type};
}

class SimTest : public ::testing::Test {
  protected:
    Project project;
    std::unique_ptr<SimulationImage> imagePointer = std::make_unique<SimulationImage>();
    SimulationImage& image = *imagePointer;

    ProjectBlocks& Blocks() { return project.Blocks(); }
    LadderDiagram& Diagram() { return project.Diagram(); }

    void Line(int line, std::initializer_list<ContactCell> contacts, CoilCell coil) {
        PutLine(Diagram(), line, contacts, coil);
    }

    void Start() { StartSimulation(image, Blocks()); }
    // Start and let PowerONRst run out, as after half a second of simulation.
    void StartSettled() {
        Start();
        Ticks(kPowerOnResetTicks);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick(image, Blocks());
    }
    void Press(int din) {
        InputButtonDown(image, Blocks(), InputGroup::DiscreteInput, din, MouseButton::Left, false);
    }
    void Release(int din) { InputButtonUp(image, Blocks(), InputGroup::DiscreteInput, din, false); }
    void SetInput(int din, bool on) { on ? Press(din) : Release(din); }
    uint8_t Read(int32_t kind, int32_t number) const { return ContactValue(image, kind, number); }
    uint8_t Dq(int n) const { return Read(kDQ, n); }
    uint8_t Aux(int n) const { return Read(kAux, n); }
};

}  // namespace kt7::test
