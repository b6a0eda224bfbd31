#include "gui/editor/TableWindows.h"

#include "model/Operands.h"

namespace kt7 {

TableWindowOpener BuiltInTableWindow(WindowId id) {
    // Each window's unit adds its opener here as it joins the program.
    switch (id) {
        default:
            return {};
    }
}

TableTarget TableForContact(int32_t kind) {
    switch (kind) {
        case kDIn:
        case kDInFlt:
            return {true, WindowId::DiscreteInputs};
        case kDQ:
            return {true, WindowId::DiscreteOutputs};
        case kAux:
            return {true, WindowId::AuxiliaryRelays};
        case kTmr:
            return {true, WindowId::Timers};
        case kCnt:
            return {true, WindowId::Counters};
        case kSmA:
            return {true, WindowId::StateMachines, 0};
        case kSmB:
            return {true, WindowId::StateMachines, 1};
        case kKey:
        case kKeyFlt:
            return {true, WindowId::Keys};
        case kCntCmp:
            return {true, WindowId::CounterComparators};
        case kFstCnt:
            return {true, WindowId::FastCounters};
        case kSys:
            return {true, WindowId::SystemSettings};
        case kAnCmp:
            return {true, WindowId::AnalogComparators};
        case kPswd:
            return {true, WindowId::PasswordFlags};
        case kCfgFlg:
            return {true, WindowId::ConfigurationFlags};
        case kRTCWA:
            return {true, WindowId::WeeklyAlarms};
        case kRTCYA:
            return {true, WindowId::YearlyAlarms};
        case kNetIn:
            return {true, WindowId::Modbus};
        default:
            return {};  // empty, Link, Inverter
    }
}

TableTarget TableForCoil(int32_t kind, int32_t number) {
    switch (kind) {
        case kDQ:
            return {true, WindowId::DiscreteOutputs};
        case kAux:
            return {true, WindowId::AuxiliaryRelays};
        case kTmr:
            return {true, WindowId::Timers};
        case kCnt:
            return {true, WindowId::Counters};
        case kTmrTick:
            return {true, WindowId::TimerTicks};
        case kScr:
            return {true, WindowId::RunTimeScreens, number};
        case kSmA:
            return {true, WindowId::StateMachines, 0};
        case kSmB:
            return {true, WindowId::StateMachines, 1};
        default:
            return {};
    }
}

}  // namespace kt7
