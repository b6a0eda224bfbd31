/*
 * Checks the operand-kind tables. The tests cover which element kinds the contact and coil pickers
 * offer, whether their codes lead back to the kind, and which parameter table a double click on a
 * contact or coil opens with what argument. A last test checks which page of a state machine a
 * contact or coil takes its ladder comment from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/DiagramDisplay.h"
#include "model/Operands.h"
#include "model/Project.h"

namespace kt7 {
namespace {

using PT = ParameterTable;

// Every kind legal in a cell position is offered by that position's picker exactly once, under a
// code that leads back to it.
TEST(OperandKindsTest, PickersOfferEveryLegalKindOnce) {
    // The loop also takes -1 and kElementKindCount, one value outside each end of the valid range.
    // For those, the picker counts must agree with whatever the info lookups return.
    for (int32_t kind = -1; kind <= kElementKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const auto contacts = ContactKinds();
        const auto coils = CoilKinds();
        const auto offered = [kind](const KindInfo& info) { return info.kind == kind; };
        // A kind is offered exactly once when ContactKindInfo knows it and not at all otherwise,
        // so a missing entry or a duplicate both fail.
        EXPECT_EQ(std::count_if(contacts.begin(), contacts.end(), offered), ContactKindInfo(kind) ? 1 : 0);
        EXPECT_EQ(std::count_if(coils.begin(), coils.end(), offered), CoilKindInfo(kind) ? 1 : 0);
        // For contacts, the code round trip is required only for kinds whose count is above zero.
        // Every coil kind with info must map back.
        if (const KindInfo* info = ContactKindInfo(kind); info && info->count > 0) {
            EXPECT_EQ(ContactKindFromCode(info->kindCode), kind);
        }
        if (const KindInfo* info = CoilKindInfo(kind)) {
            EXPECT_EQ(CoilKindFromCode(info->kindCode), kind);
        }
    }
}

// The table a double click opens, and what the opener is told, for every code a cell can hold.
TEST(OperandKindsTest, EachKindOpensItsParameterTable) {
    struct Case {
        int32_t kind;
        PT contactTable;
        int contactArgument;
        PT coilTable;
        int coilArgument;  // for coil number 7
    };
    // -1 stands where the table needs no argument. The state machines pass 0 for A and 1 for B. A
    // kScr coil forwards the coil number, 7, while a kScr contact opens nothing.
    const Case cases[] = {
        {kEmpty, PT::None, -1, PT::None, -1},
        {kLink, PT::None, -1, PT::None, -1},
        {kDIn, PT::DiscreteInputs, -1, PT::None, -1},
        {kDQ, PT::DiscreteOutputs, -1, PT::DiscreteOutputs, -1},
        {kAux, PT::AuxiliaryRelays, -1, PT::AuxiliaryRelays, -1},
        {kTmr, PT::Timers, -1, PT::Timers, -1},
        {kCnt, PT::Counters, -1, PT::Counters, -1},
        {kInverter, PT::None, -1, PT::None, -1},
        {kDInFlt, PT::DiscreteInputs, -1, PT::None, -1},
        {kScr, PT::None, -1, PT::RunTimeScreens, 7},
        {kSmA, PT::StateMachines, 0, PT::StateMachines, 0},
        {kSmB, PT::StateMachines, 1, PT::StateMachines, 1},
        {kKey, PT::Keys, -1, PT::None, -1},
        {kKeyFlt, PT::Keys, -1, PT::None, -1},
        {kCntCmp, PT::CounterComparators, -1, PT::None, -1},
        {kFstCnt, PT::FastCounters, -1, PT::None, -1},
        {kSys, PT::SystemSettings, -1, PT::None, -1},
        {kTmrTick, PT::None, -1, PT::TimerTicks, -1},
        {kAnCmp, PT::AnalogComparators, -1, PT::None, -1},
        {kPswd, PT::PasswordFlags, -1, PT::None, -1},
        {kCfgFlg, PT::ConfigurationFlags, -1, PT::None, -1},
        {kRTCWA, PT::WeeklyAlarms, -1, PT::None, -1},
        {kRTCYA, PT::YearlyAlarms, -1, PT::None, -1},
        {kNetIn, PT::Modbus, -1, PT::None, -1},
        {kElementKindCount, PT::None, -1, PT::None, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ParameterTableTarget contact = ContactParameterTable(c.kind);
        EXPECT_EQ(contact.table, c.contactTable);
        EXPECT_EQ(contact.argument, c.contactArgument);
        // Coil number 7 is passed for every kind, so only the rows that forward it expect 7.
        const ParameterTableTarget coil = CoilParameterTable(c.kind, 7);
        EXPECT_EQ(coil.table, c.coilTable);
        EXPECT_EQ(coil.argument, c.coilArgument);
    }
}

// A state machine's contacts read its outputs and its coils drive its inputs, each page with its
// own comments.
TEST(OperandKindsTest, MachineContactsAndCoilsReadTheirOwnComments) {
    auto project = std::make_unique<Project>();
    ProjectBlocks& blocks = project->Blocks();
    // Index 2 is number 3, the one-based number the lookups below use.
    SmInOutPages& b = blocks.stateMachines.pages[kSmMachineB];
    b.outputs.ladderComment[2].Set("Q3");
    // Both the text and its show flag are set for the outputs page and the inputs page.
    b.outputs.showLadderComment[2] = 1;
    b.inputs.ladderComment[2].Set("In3");
    b.inputs.showLadderComment[2] = 1;
    // The kSmB contact reads the outputs page and the kSmB coil reads the inputs page, so each
    // yields its own text.
    EXPECT_EQ(ContactLadderComment(blocks, kSmB, 3), "Q3");
    EXPECT_EQ(CoilLadderComment(blocks, kSmB, 3), "In3");
    // Machine A's pages were left untouched, so neither lookup gives a comment.
    EXPECT_FALSE(ContactLadderComment(blocks, kSmA, 3));
    EXPECT_FALSE(CoilLadderComment(blocks, kSmA, 3));
}

}  // namespace
}  // namespace kt7
