/*
 * Builds one project that uses operands in the diagram, run-time screens, menu lines, state
 * machines, timers, counter and analog comparators and weekly alarms. It also holds values a file
 * may carry out of range, and settings the cross-reference does not show. The tests check that
 * BuildCrossReference gives the expected uses in the expected order. For each use they check the
 * operand name, the place and detail texts in English and Turkish, and the target from
 * UseTargetOf. Further tests check that a new project yields an empty list, and that a project
 * filled with patterned bytes can be listed and rendered.
 */
#include <gtest/gtest.h>

#include <memory>

#include "check/CrossReference.h"
#include "model/Project.h"

namespace kt7 {
namespace {

using PT = ParameterTable;

// Uses in every place the cross-reference knows, beside values a file may hold out of range and
// settings that are not shown (an inactive sub-screen, lines after a menu's end mark).
std::unique_ptr<Project> BusyProject() {
    auto project = std::make_unique<Project>();
    ProjectBlocks& blocks = project->Blocks();
    LadderDiagram& d = blocks.diagram;
    // Contact(n, line) is contact n of a line; the expected list puts it at grid column 2n - 1
    // (contact 2 at column 3), and puts coils at column 11.
    d.Contact(1, 1) = {kDIn, 3, kNormallyOpen};
    d.Contact(2, 1) = {kCntCmp, 2, kNormallyClosed};
    d.Coil(1) = {kDQ, 1, 2};
    d.Contact(1, 2) = {kSmA, 2, kNormallyOpen};
    d.Coil(2) = {kSmA, 5, 0};
    d.Contact(1, 3) = {kSys, 1, kNormallyOpen};
    d.Contact(2, 3) = {kInverter, 0, 0};
    d.Contact(3, 3) = {99, 1, kNormallyOpen};
    d.Contact(4, 3) = {kLink, 0, 0};
    d.Coil(3) = {kScr, 3, 1};

    // scr3 aliases runTimeScreens[3], whose uses are named Scr3. Sub-screen 1 is listed although
    // its active flag is not set here, sub-screen 2 is listed once set active, and sub-screen 3 is
    // left out.
    RunTimeSubScreen(&scr3)[kSubScreenCount] = blocks.runTimeScreens[3];
    scr3[0].parameterKind = kScreenParamTimerA;
    scr3[0].parameterNumber = 5;
    scr3[1].active = 1;
    scr3[1].parameterKind = kScreenParamAnInReading;
    scr3[1].parameterNumber = 2;
    scr3[2].parameterKind = kScreenParamCounter;  // inactive: not shown
    scr3[2].parameterNumber = 1;
    // Kind 99 on Scr4 and timer number 33 on Scr6 yield no rows, while the SmB timer kind on Scr5
    // is listed as plain "SmB" with no number.
    blocks.runTimeScreens[4][0].parameterKind = 99;
    blocks.runTimeScreens[5][0].parameterKind = kScreenParamSmBTimer;
    blocks.runTimeScreens[6][0].parameterKind = kScreenParamTimer;
    blocks.runTimeScreens[6][0].parameterNumber = 33;

    blocks.menuLines[0][0] = {};
    blocks.menuLines[0][0].parameterKind = kMenuParamTimerA;
    blocks.menuLines[0][0].parameterNumber = 99;
    MenuLine(&level2)[kMenuLineCount] = blocks.menuLines[1];
    ResetMenuLine(level2[0], kMenuLineInMenu);
    level2[0].parameterKind = kMenuParamCounterPreset;
    level2[0].parameterNumber = 4;
    ResetMenuLine(level2[1], kMenuLineInMenu);
    level2[1].parameterKind = kMenuParamSmBTimerSet;
    level2[1].parameterNumber = 7;
    ResetMenuLine(level2[3], kMenuLineInMenu);  // after the end mark of line 3
    level2[3].parameterKind = kMenuParamCfgFlg;

    // Condition 1 gives SmAIn3 with a rising edge, and the second condition's value 500 adds no
    // row. Output 2 and the time unit are listed. For machine B only output 16 of state 1 is
    // listed, not output 1 of state 2 set to 7.
    SmState& a4 = blocks.stateMachines.State(kSmMachineA, 4);
    a4.conditions[0] = {kSmConditionFirstInput + 2, kSmStatusRisingEdge, 5};
    a4.conditions[1] = {500, 0, 1};
    a4.outputs[1] = kSmOutputOn;
    a4.timeUnit = kUnitFstCnt1;
    blocks.stateMachines.State(kSmMachineB, 1).outputs[15] = kSmOutputPulse;
    blocks.stateMachines.State(kSmMachineB, 2).outputs[0] = 7;

    // timers[6] is listed as Tmr7 and counterComparators[4] as CntCmp5, so the name is the index
    // plus one. CntCmp2 is listed with Cnt1 in both parameters though its record is not touched
    // here, and CntCmp7 with kind 5 is not listed.
    blocks.timers[6].timeUnit = kUnitTmrTick2;
    blocks.counterComparators[4].parameterBKind = kCntCmpPreset;
    blocks.counterComparators[4].parameterBNumber = 9;
    blocks.counterComparators[6].parameterAKind = 5;  // set up, but with kinds no file should hold
    blocks.counterComparators[6].parameterBNumber = 0;
    // analogComparators[2] is AnCmp3; its preset number 3 and hysteresis number 4 are listed as
    // AnCmp3 and AnCmp4.
    AnalogComparatorRecord& an3 = blocks.analogComparators[2];
    an3.parameterAType = kAnalogParameterAnIn;
    an3.parameterANumber = 2;
    an3.parameterBType = kAnalogParameterPreset;
    an3.parameterBNumber = 3;
    an3.function = kAnalogHysteresisPlus;
    an3.hysteresisNumber = 4;
    // Turning on the first slot of weeklyAlarms[5] lists RTCWA6 as set up.
    blocks.weeklyAlarms[5][0].on = 1;
    return project;
}

// One expected row: the operand name, the English place and details texts, and the target.
struct ExpectedUse {
    const char* operand;
    const char* place;
    const char* details;
    UseTarget target;
};

// A diagram target; column is the grid column, so contact n is at 2n - 1 and the coil at 11.
UseTarget Cell(int column, int line) {
    return {true, {column, line}};
}
// A parameter-table target with no cell. In the rows below, argument is the element number for
// screens, timers, comparators and alarms, 0 or 1 for state machines A and B, and 33 or 34 for the
// first two lines of menu level 2.
UseTarget Table(PT table, int argument) {
    return {false, {}, table, argument};
}

TEST(CrossReferenceTest, ListsEveryPlaceOfABusyProjectInProjectOrder) {
    // Rows follow project order: diagram line by line, then run-time screens, menu lines, state
    // machines, timers, counter comparators, analog comparators and weekly alarms.
    const ExpectedUse expected[] = {
        {"DIn3", "Diagram line 1, contact 1", "Normally Open", Cell(1, 1)},
        {"CntCmp2", "Diagram line 1, contact 2", "Normally Closed", Cell(3, 1)},
        {"DQ1", "Diagram line 1, coil", "SET, latch", Cell(11, 1)},
        {"SmAQ2", "Diagram line 2, contact 1", "Normally Open", Cell(1, 2)},
        {"SmAIn1", "Diagram line 2, coil", "", Cell(11, 2)},
        {"PowerONRst", "Diagram line 3, contact 1", "Normally Open", Cell(1, 3)},
        {"?99:1", "Diagram line 3, contact 3", "Normally Open", Cell(5, 3)},
        {"Scr3", "Diagram line 3, coil", "Timed - with Ris.Edge", Cell(11, 3)},
        {"Tmr5", "Run-time screen Scr3, sub-screen 1", "Tmr; tA", Table(PT::RunTimeScreens, 3)},
        {"AnIn2", "Run-time screen Scr3, sub-screen 2", "AnIn; Reading", Table(PT::RunTimeScreens, 3)},
        {"SmB", "Run-time screen Scr5, sub-screen 1", "SmB; Timer", Table(PT::RunTimeScreens, 5)},
        {"Cnt4", "Menu level 2, line 1", "Cnt; Preset", Table(PT::MenuDesigner, 33)},
        {"SmB", "Menu level 2, line 2", "SmB; t.Set, state 7", Table(PT::MenuDesigner, 34)},
        {"SmAIn3", "State machine A, state 4", "C1: Ris.Edge", Table(PT::StateMachines, 0)},
        {"SmAQ2", "State machine A, state 4", "ON", Table(PT::StateMachines, 0)},
        {"FstCnt1", "State machine A, state 4", "Time unit", Table(PT::StateMachines, 0)},
        {"SmBQ16", "State machine B, state 1", "PLS", Table(PT::StateMachines, 1)},
        {"TmrTick2", "Timer Tmr7", "Time unit", Table(PT::Timers, 7)},
        {"Cnt1", "Counter comparator CntCmp2", "Parameter A: Cnt", Table(PT::CounterComparators, 2)},
        {"Cnt1", "Counter comparator CntCmp2", "Parameter B: Cnt", Table(PT::CounterComparators, 2)},
        {"Cnt1", "Counter comparator CntCmp5", "Parameter A: Cnt", Table(PT::CounterComparators, 5)},
        {"CntCmp9", "Counter comparator CntCmp5", "Parameter B: CntCmpPrst",
         Table(PT::CounterComparators, 5)},
        {"AnIn2", "Analog comparator AnCmp3", "Parameter A: AnIn", Table(PT::AnalogComparators, 3)},
        {"AnCmp3", "Analog comparator AnCmp3", "Parameter B: AnCmpPrst", Table(PT::AnalogComparators, 3)},
        {"AnCmp4", "Analog comparator AnCmp3", "Hysteresis: AnCmpHys", Table(PT::AnalogComparators, 3)},
        {"RTCWA6", "Weekly alarm RTCWA6", "Set up", Table(PT::WeeklyAlarms, 6)},
    };
    const auto project = BusyProject();
    const std::vector<OperandUse> uses = BuildCrossReference(project->Blocks());
    // The size is asserted first so that the loop cannot read past the end of expected.
    ASSERT_EQ(uses.size(), std::size(expected));
    for (size_t i = 0; i < uses.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(uses[i].operand, expected[i].operand);
        EXPECT_EQ(UsePlaceText(uses[i], Language::English), expected[i].place);
        EXPECT_EQ(UseDetailsText(uses[i], Language::English), expected[i].details);
        const UseTarget target = UseTargetOf(uses[i]);
        EXPECT_EQ(target.inDiagram, expected[i].target.inDiagram);
        EXPECT_EQ(target.cell, expected[i].target.cell);
        EXPECT_EQ(target.table, expected[i].target.table);
        EXPECT_EQ(target.argument, expected[i].target.argument);
    }
}

TEST(CrossReferenceTest, TurkishTexts) {
    const auto project = BusyProject();
    const std::vector<OperandUse> uses = BuildCrossReference(project->Blocks());
    // At least 26 uses must exist before the rows index into uses; the largest index used is 25.
    ASSERT_GE(uses.size(), 26u);
    // The indices follow the same order as the English list, so index 13 is the SmAIn3 condition
    // of state 4.
    const std::pair<size_t, std::pair<const char*, const char*>> rows[] = {
        {0, {"Çizim satır 1, kontak 1", "Normalde Açık"}},
        {2, {"Çizim satır 1, çıkış", "SET, seviye"}},
        {9, {"Güncel ekran Scr3, alt ekran 2", "AnIn; Giriş"}},
        {12, {"Menü seviye 2, satır 2", "SmB; t.Set, durum 7"}},
        {13, {"Durum makinesi A, durum 4", "C1: Yük.Ken."}},
        {17, {"Zaman rölesi Tmr7", "Zaman birimi"}},
        {21, {"Sayıcı karşılaştırıcısı CntCmp5", "Parametre B: CntCmpPrst"}},
        {24, {"Analog karşılaştırıcı AnCmp3", "Histeresiz: AnCmpHys"}},
        {25, {"Haftalık alarm RTCWA6", "Ayarlanmış"}},
    };
    for (const auto& [index, texts] : rows) {
        SCOPED_TRACE(index);
        EXPECT_EQ(UsePlaceText(uses[index], Language::Turkish), texts.first);
        EXPECT_EQ(UseDetailsText(uses[index], Language::Turkish), texts.second);
    }
}

TEST(CrossReferenceTest, NewProjectUsesNothing) {
    const auto project = std::make_unique<Project>();
    EXPECT_TRUE(BuildCrossReference(project->Blocks()).empty());
}

// A file may hold any bytes: nothing read from it is used as an index unchecked.
TEST(CrossReferenceTest, ArbitraryBytesDoNotCrash) {
    auto project = std::make_unique<Project>();
    uint8_t* bytes = project->Bytes();
    // 131 is odd, so i * 131 taken as a byte runs through all 256 values in each 256 bytes. Adding
    // i >> 7 shifts the pattern every 128 bytes, so the blocks are not all alike.
    for (size_t i = 0; i < sizeof(ProjectBlocks); ++i) bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 7));
    // Every use is rendered in both languages, and only diagram targets are checked, for a valid
    // grid cell.
    for (const OperandUse& use : BuildCrossReference(project->Blocks())) {
        UsePlaceText(use, Language::Turkish);
        UseDetailsText(use, Language::English);
        const UseTarget target = UseTargetOf(use);
        if (target.inDiagram) {
            EXPECT_TRUE(target.cell.IsValid());
        }
    }
}

}  // namespace
}  // namespace kt7
