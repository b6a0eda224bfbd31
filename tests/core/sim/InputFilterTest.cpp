// The ON/OFF filters of discrete inputs and keys, and what the input lamps show.

#include "core/sim/SimTestSupport.h"
#include "sim/PanelView.h"

namespace kt7::test {
namespace {

using InputFilterTest = SimTest;

// Ticks until the filtered value follows, for filter times in 1/100 s: a countdown of 10 or less
// ends at the next tick, a larger one loses 10 per tick first.
TEST_F(InputFilterTest, FilteredValueFollowsAfterTheFilterTime) {
    struct Case {
        uint8_t filterOn, filterOff;
        int ticksOn, ticksOff;
    };
    // By the countdown rule above, 25 → 15 → 5 ends on tick 3. 250 needs 24 ticks to reach 10 plus
    // one more, 255 needs 26, 11 needs 2, and 0 follows at once.
    const Case cases[] = {{0, 0, 0, 0}, {10, 5, 1, 1}, {20, 11, 2, 2}, {25, 250, 3, 25}, {255, 1, 26, 1}};
    for (const Case& c : cases) {
        Blocks().discreteInputs[6].filterOn = c.filterOn;
        Blocks().discreteInputs[6].filterOff = c.filterOff;
        // The lines are rewritten for each case. DQ2 follows the unfiltered DIn7 at once, which
        // gives a reference for the filtered DQ1.
        Line(1, {C(kDInFlt, 7)}, Coil(kDQ, 1));
        Line(2, {C(kDIn, 7)}, Coil(kDQ, 2));
        StartSettled();
        Press(7);
        EXPECT_EQ(Dq(2), 1);
        int ticks = 0;
        // The cap of 100 ticks ends the loop if the filtered value never follows, and the tick
        // count then fails its check.
        while (!Dq(1) && ticks < 100) {
            // Gold shows a raw input that is on while its filtered value is still off.
            EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).inputsFiltered[6], LampColor::Gold);
            Ticks(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksOn) << int(c.filterOn);
        EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).inputsFiltered[6], LampColor::Green);
        Release(7);
        EXPECT_EQ(Dq(2), 0);
        ticks = 0;
        while (Dq(1) && ticks < 100) {
            Ticks(1);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksOff) << int(c.filterOff);
        EXPECT_EQ(BuildPanelView(image, Blocks(), Language::English).inputsFiltered[6], LampColor::Black);
    }
}

// Key 2 needs three ticks to pass filterOn 30. A pulse of one tick is dropped, and both lamps end
// black.
TEST_F(InputFilterTest, ShortPulseShorterThanTheFilterNeverPasses) {
    Blocks().keys[1].filterOn = 30;
    Line(1, {C(kKeyFlt, 2)}, Coil(kDQ, 1));
    StartSettled();
    InputButtonDown(image, Blocks(), InputGroup::Key, 2, MouseButton::Left, false);
    Ticks(1);
    InputButtonUp(image, Blocks(), InputGroup::Key, 2, false);
    Ticks(5);
    EXPECT_EQ(Dq(1), 0);
    const PanelView view = BuildPanelView(image, Blocks(), Language::English);
    EXPECT_EQ(view.keysFiltered[1], LampColor::Black);
    EXPECT_EQ(view.keysRaw[1], LampColor::Black);
}

// Inputs and network inputs light green when on, outputs and relays light red, and anything off
// stays black.
TEST_F(InputFilterTest, LampsOfInputsOutputsAndRelays) {
    Line(1, {C(kDIn, 3)}, Coil(kAux, 2));
    Line(2, {C(kNetIn, 9)}, Coil(kDQ, 4));
    StartSettled();
    Press(3);
    InputButtonDown(image, Blocks(), InputGroup::NetIn, 9, MouseButton::Left, true);
    const PanelView view = BuildPanelView(image, Blocks(), Language::English);
    EXPECT_EQ(view.inputsRaw[2], LampColor::Green);
    EXPECT_EQ(view.inputsFiltered[2], LampColor::Green);
    EXPECT_EQ(view.netInputs[8], LampColor::Green);
    EXPECT_EQ(view.auxiliaries[1], LampColor::Red);
    EXPECT_EQ(view.outputs[3], LampColor::Red);
    EXPECT_EQ(view.outputs[0], LampColor::Black);
    EXPECT_EQ(LampRgb(LampColor::Green), (Rgb{124, 252, 0}));
    EXPECT_EQ(LampRgb(LampColor::Gold), (Rgb{255, 215, 0}));
    EXPECT_EQ(LcdCellRgb(false), (Rgb{192, 220, 192}));
}

}  // namespace
}  // namespace kt7::test
