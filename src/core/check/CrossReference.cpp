/*
 * Builds a project's cross reference: every place an operand name is used, as OperandUse records,
 * and turns each record into place text, detail text and a jump target. Collector walks the ladder
 * diagram, run-time screens, menu lines, state machines, timers, counter and analog comparators,
 * and clock alarms, in that order. The diagram pass must come first because it marks which
 * comparators stand in the diagram. Comparators outside the diagram, and every alarm, count only
 * when their record differs byte for byte from a freshly reset default. The text and target
 * functions read the element, row, item and detail fields, whose meaning depends on the use kind.
 */
#include "check/CrossReference.h"

#include <array>
#include <cstring>
#include <memory>

#include "lcd/MenuRules.h"
#include "lcd/ScreenRules.h"
#include "model/Operands.h"
#include "model/ReplaceOperand.h"
#include "model/TableDefaults.h"
#include "statemachine/StateTableRules.h"
#include "tables/AnalogComparatorRules.h"
#include "tables/CounterComparatorRules.h"

namespace kt7 {

namespace {

// Project numbers are 1-based. Zero and negative values are out of range, and a count of 0 accepts
// nothing.
bool InRange(int32_t value, int count) {
    return value >= 1 && value <= count;
}

std::string Numbered(const char* prefix, int32_t number) {
    return prefix + std::to_string(number);
}

// An out-of-range index gives an empty caption instead of reading outside the table.
const char* Caption(const BilingualText* items, int count, int32_t index, Language language) {
    return index >= 0 && index < count ? items[index].In(language) : "";
}

char MachineLetter(int machine) {
    return machine == kSmMachineA ? 'A' : 'B';
}

// The element a screen parameter kind reads: name prefix, "" for the machines and the clock.
const char* ScreenParameterElement(int32_t kind) {
    // Relies on the timer and counter parameter kinds forming contiguous ranges. Machine timer
    // kinds get "" here; RunTimeScreens names them itself.
    if (kind >= kScreenParamTimer && kind <= kScreenParamTimerBMinusTimer) return "Tmr";
    if (kind >= kScreenParamCounter && kind <= kScreenParamCounterPresetMinusCounter) return "Cnt";
    switch (kind) {
        case kScreenParamCntCmpPreset:
            return "CntCmp";
        case kScreenParamPtcReading:
            return "PTC";
        case kScreenParamAnInReading:
            return "AnIn";
        case kScreenParamAnCmpPreset:
            return "AnCmp";
        default:
            return "";
    }
}

// For SmA/SmB timer-set entries the number is a state, not an element, so MenuLines writes those
// prefixes without a number.
const char* MenuParameterElement(int32_t kind) {
    switch (kind) {
        case kMenuParamTimerA:
        case kMenuParamTimerB:
            return "Tmr";
        case kMenuParamCounterPreset:
            return "Cnt";
        case kMenuParamCntCmpPreset:
            return "CntCmp";
        case kMenuParamSmATimerSet:
            return "SmA";
        case kMenuParamSmBTimerSet:
            return "SmB";
        case kMenuParamAnCmpPreset:
        case kMenuParamAnCmpHysteresis:
            return "AnCmp";
        case kMenuParamCfgFlg:
            return "CfgFlg";
        case kMenuParamPtcOffset:
            return "PTC";
        case kMenuParamAnInOffset:
            return "AnIn";
        case kMenuParamSpecialPassword:
            return "Pswd";
        default:
            return "";
    }
}

// Pulses a time unit counts: a fast counter or a timer tick coil.
std::string TimeBaseOperand(int32_t timeUnit) {
    // Example: kUnitFstCnt2 gives the FstCnt contact with number 2. Any other unit gives "", and
    // callers record nothing for it.
    switch (timeUnit) {
        case kUnitFstCnt1:
        case kUnitFstCnt2:
            return ContactShortName(kFstCnt, timeUnit - kUnitFstCnt1 + 1);
        case kUnitTmrTick1:
        case kUnitTmrTick2:
            return CoilShortName(kTmrTick, timeUnit - kUnitTmrTick1 + 1);
        default:
            return {};
    }
}

// A comparator parameter, copied out of the packed record.
struct Parameter {
    int32_t kind;
    int32_t number;
};

// Holds the project by reference, so the blocks must outlive it. The two flag arrays carry results
// from Diagram to the comparator passes.
class Collector {
  public:
    explicit Collector(const ProjectBlocks& blocks)
        : blocks_(blocks), defaults_(std::make_unique<ProjectBlocks>()) {
        // Only these three sections are reset, because only they are compared through Changed.
        ResetCounterComparators(*defaults_);
        ResetAnalogComparators(*defaults_);
        ResetClockAlarms(*defaults_);
    }

    // The order is required: Diagram fills the in-diagram flags that CounterComparators and
    // AnalogComparators read.
    std::vector<OperandUse> Collect() {
        Diagram();
        RunTimeScreens();
        MenuLines();
        StateMachines();
        Timers();
        CounterComparators();
        AnalogComparators();
        ClockAlarms();
        // The list is moved out to the caller.
        return std::move(uses_);
    }

  private:
    // Field meaning depends on kind. A contact stores line, column and variant; a menu line stores
    // level, line, parameter kind and number.
    void Add(std::string operand, UseKind kind, int element, int row = 0, int item = 0, int detail = 0) {
        uses_.push_back({std::move(operand), kind, element, row, item, detail});
    }

    void Diagram() {
        const LadderDiagram& diagram = blocks_.diagram;
        for (int line = 1; line <= kLineCount; ++line) {
            for (int column = 1; column <= kContactColumns; ++column) {
                const ContactCell& cell = diagram.Contact(column, line);
                // An empty name marks an empty cell and is skipped.
                std::string name = ContactShortName(cell.kind, cell.number);
                if (name.empty()) continue;
                if (cell.kind == kCntCmp && InRange(cell.number, kCounterComparatorCount))
                    counterComparatorInDiagram_[cell.number - 1] = true;
                if (cell.kind == kAnCmp && InRange(cell.number, kAnalogComparatorCount))
                    analogComparatorInDiagram_[cell.number - 1] = true;
                // For contacts, row holds the column and item the variant. UseTargetOf and
                // UseDetailsText read them back that way.
                Add(std::move(name), UseKind::Contact, line, column, cell.variant);
            }
            const CoilCell& coil = diagram.Coil(line);
            std::string name = CoilShortName(coil.kind, coil.number);
            // Coils keep row 0, the coil type in item and the coil kind in detail, the pair that
            // CoilTypeCaption takes.
            if (!name.empty()) Add(std::move(name), UseKind::Coil, line, 0, coil.coilType, coil.kind);
        }
    }

    void RunTimeScreens() {
        // Screen 0 is skipped, as in the script's Scr range. Only active sub-screens are read,
        // capped at kSubScreenCount.
        for (int screen = 1; screen < kRunTimeScreenCount; ++screen) {
            const int active = ActiveSubScreenCount(blocks_, screen);
            for (int sub = 1; sub <= active && sub <= kSubScreenCount; ++sub) {
                const RunTimeSubScreen& record = blocks_.runTimeScreens[screen][sub - 1];
                const int32_t kind = record.parameterKind;
                std::string operand;
                // Machine timer kinds name the whole machine, without a number.
                if (kind >= kScreenParamSmATimer && kind <= kScreenParamSmATimerSetMinusTimer)
                    operand = "SmA";
                if (kind >= kScreenParamSmBTimer && kind <= kScreenParamSmBTimerSetMinusTimer)
                    operand = "SmB";
                const char* element = ScreenParameterElement(kind);
                // An element kind whose number is outside its count records nothing. Kinds with no
                // element, other than the machine timers, also record nothing.
                if (*element != '\0' && InRange(record.parameterNumber, ScreenParameterNumberCount(kind)))
                    operand = Numbered(element, record.parameterNumber);
                if (!operand.empty()) Add(std::move(operand), UseKind::RunTimeScreen, screen, sub, kind);
            }
        }
    }

    void MenuLines() {
        for (int level = 1; level <= kMenuLevelCount; ++level) {
            for (int line = 1; line <= kMenuLineCount; ++line) {
                const MenuLine& record = blocks_.menuLines[level - 1][line - 1];
                // The first line not marked as in the menu ends that level, and the lines after it
                // are not read.
                if (record.endMark != kMenuLineInMenu) break;
                const int32_t kind = record.parameterKind;
                // Lines whose number is outside the count for their kind are skipped without a
                // report.
                if (!InRange(record.parameterNumber, MenuParameterNumberCount(kind))) continue;
                const bool machine = kind == kMenuParamSmATimerSet || kind == kMenuParamSmBTimerSet;
                const char* element = MenuParameterElement(kind);
                Add(machine ? std::string(element) : Numbered(element, record.parameterNumber),
                    UseKind::MenuLine, level, line, kind, record.parameterNumber);
            }
        }
    }

    void StateMachines() {
        const StateMachineBlock& machines = blocks_.stateMachines;
        for (int machine = kSmMachineA; machine <= kSmMachineB; ++machine) {
            const int32_t kind = machine == kSmMachineA ? kSmA : kSmB;
            // Every state of both machines is scanned, including unused ones. Only conditions,
            // outputs and time units that pass the checks below add uses.
            for (int number = 1; number <= kSmStateCount; ++number) {
                const SmState& state = machines.State(machine, number);
                for (int c = 0; c < kSmConditionCount; ++c) {
                    const SmCondition& condition = state.conditions[c];
                    if (condition.input < kSmConditionFirstInput || condition.input > kSmConditionLastInput)
                        continue;
                    // Maps the stored condition input code to 1, 2, and so on. The coil name is
                    // taken at row kSmRowIn1 + input of that machine.
                    const int32_t input = condition.input - kSmConditionFirstInput + 1;
                    Add(CoilShortName(kind, kSmRowIn1 + input), UseKind::StateCondition, machine, number, c,
                        condition.status);
                }
                for (int q = 1; q <= kSmOutputCount; ++q) {
                    const int32_t value = state.outputs[q - 1];
                    // Only On and Pulse outputs drive the machine's contact; other values record
                    // no use.
                    if (value == kSmOutputOn || value == kSmOutputPulse)
                        Add(ContactShortName(kind, q), UseKind::StateOutput, machine, number, value);
                }
                // A time unit fed by a fast counter or a timer tick coil is a use of that operand.
                std::string timeBase = TimeBaseOperand(state.timeUnit);
                if (!timeBase.empty()) Add(std::move(timeBase), UseKind::StateTimeUnit, machine, number);
            }
        }
    }

    void Timers() {
        for (int timer = 1; timer <= kTimerCount; ++timer) {
            std::string timeBase = TimeBaseOperand(blocks_.timers[timer - 1].timeUnit);
            if (!timeBase.empty()) Add(std::move(timeBase), UseKind::TimerTimeUnit, timer);
        }
    }

    // A comparator's parameters count once the comparator stands in the diagram or was set up.
    void CounterComparators() {
        for (int n = 1; n <= kCounterComparatorCount; ++n) {
            const CntCmpRecord& record = blocks_.counterComparators[n - 1];
            // A comparator that is neither in the diagram nor changed from its reset default adds
            // no uses.
            if (!counterComparatorInDiagram_[n - 1] && !Changed(record, defaults_->counterComparators[n - 1]))
                continue;
            const Parameter parameters[2] = {{record.parameterAKind, record.parameterANumber},
                                             {record.parameterBKind, record.parameterBNumber}};
            for (int which = 0; which < 2; ++which) {
                const auto [kind, number] = parameters[which];
                // Out-of-range kinds or numbers are skipped. item records which parameter it is (0
                // for A, 1 for B), and detail records the kind.
                if (kind < 0 || kind >= kCntCmpParameterKindCount ||
                    !InRange(number, kCounterComparatorCount))
                    continue;
                // Preset parameters name the comparator itself (CntCmp n); other kinds name the
                // counter (Cnt n).
                Add(Numbered(kind == kCntCmpPreset ? "CntCmp" : "Cnt", number), UseKind::CounterComparator, n,
                    0, which, kind);
            }
        }
    }

    void AnalogComparators() {
        // Indexed by parameter type: 0 is PTC with two inputs, 1 is AnIn, 2 is AnCmp. kPrefixes
        // uses the same order.
        static constexpr int kNumberCounts[kAnalogParameterTypeCount] = {2, kAnalogInputCount,
                                                                         kAnalogComparatorCount};
        static constexpr const char* kPrefixes[kAnalogParameterTypeCount] = {"PTC", "AnIn", "AnCmp"};
        for (int n = 1; n <= kAnalogComparatorCount; ++n) {
            const AnalogComparatorRecord& record = blocks_.analogComparators[n - 1];
            if (!analogComparatorInDiagram_[n - 1] && !Changed(record, defaults_->analogComparators[n - 1]))
                continue;
            const Parameter parameters[2] = {{record.parameterAType, record.parameterANumber},
                                             {record.parameterBType, record.parameterBNumber}};
            for (int which = 0; which < 2; ++which) {
                const auto [type, number] = parameters[which];
                if (type < 0 || type >= kAnalogParameterTypeCount || !InRange(number, kNumberCounts[type]))
                    continue;
                Add(Numbered(kPrefixes[type], number), UseKind::AnalogComparator, n, 0, which, type);
            }
            // Only the two hysteresis functions read a further comparator. It is recorded with
            // item 2, which UseDetailsText shows as AnCmpHys.
            const bool hysteresis =
                record.function == kAnalogHysteresisPlus || record.function == kAnalogHysteresisMinus;
            if (hysteresis && InRange(record.hysteresisNumber, kAnalogComparatorCount))
                Add(Numbered("AnCmp", record.hysteresisNumber), UseKind::AnalogComparator, n, 0, 2);
        }
    }

    void ClockAlarms() {
        for (int alarm = 1; alarm <= kAlarmCount; ++alarm) {
            // Alarms have no diagram check: a record counts only when it differs from its reset
            // default.
            if (Changed(blocks_.weeklyAlarms[alarm - 1], defaults_->weeklyAlarms[alarm - 1]))
                Add(ContactShortName(kRTCWA, alarm), UseKind::WeeklyAlarm, alarm);
            if (Changed(blocks_.yearlyAlarms[alarm - 1], defaults_->yearlyAlarms[alarm - 1]))
                Add(ContactShortName(kRTCYA, alarm), UseKind::YearlyAlarm, alarm);
        }
    }

    template <class Record>
    static bool Changed(const Record& record, const Record& fresh) {
        return std::memcmp(&record, &fresh, sizeof(Record)) != 0;
    }

    const ProjectBlocks& blocks_;
    std::unique_ptr<ProjectBlocks> defaults_;
    std::vector<OperandUse> uses_;
    // Set by Diagram and indexed by comparator number minus one.
    std::array<bool, kCounterComparatorCount> counterComparatorInDiagram_{};
    std::array<bool, kAnalogComparatorCount> analogComparatorInDiagram_{};
};

// Example: element kSmMachineB with row 3 gives "State machine B, state 3" in English.
std::string MachineText(const OperandUse& use, Language language) {
    const bool english = language == Language::English;
    return (english ? "State machine " : "Durum makinesi ") + std::string(1, MachineLetter(use.element)) +
           (english ? ", state " : ", durum ") + std::to_string(use.row);
}

const char* ParameterName(int which, Language language) {
    static constexpr BilingualText kNames[] = {
        {"Parameter A", "Parametre A"}, {"Parameter B", "Parametre B"}, {"Hysteresis", "Histeresiz"}};
    // which 0 is Parameter A, 1 is Parameter B and 2 is the hysteresis comparator; any other value
    // gives "".
    return Caption(kNames, 3, which, language);
}

}  // namespace

// A fresh Collector per call, so no flags or defaults carry over between projects.
std::vector<OperandUse> BuildCrossReference(const ProjectBlocks& blocks) {
    return Collector(blocks).Collect();
}

std::string UsePlaceText(const OperandUse& use, Language language) {
    // Any language other than English gets the Turkish text.
    const bool english = language == Language::English;
    switch (use.kind) {
        case UseKind::Contact:
        case UseKind::Coil:
            return DiagramPlaceText(use.element, use.row, language);
        case UseKind::RunTimeScreen:
            // Example: element 2, row 1 gives "Run-time screen Scr2, sub-screen 1".
            return (english ? "Run-time screen Scr" : "Güncel ekran Scr") + std::to_string(use.element) +
                   (english ? ", sub-screen " : ", alt ekran ") + std::to_string(use.row);
        case UseKind::MenuLine:
            return (english ? "Menu level " : "Menü seviye ") + std::to_string(use.element) +
                   (english ? ", line " : ", satır ") + std::to_string(use.row);
        case UseKind::StateCondition:
        case UseKind::StateOutput:
        case UseKind::StateTimeUnit:
            return MachineText(use, language);
        case UseKind::TimerTimeUnit:
            return (english ? "Timer " : "Zaman rölesi ") + ContactShortName(kTmr, use.element);
        case UseKind::CounterComparator:
            return (english ? "Counter comparator " : "Sayıcı karşılaştırıcısı ") +
                   ContactShortName(kCntCmp, use.element);
        case UseKind::AnalogComparator:
            return (english ? "Analog comparator " : "Analog karşılaştırıcı ") +
                   ContactShortName(kAnCmp, use.element);
        case UseKind::WeeklyAlarm:
            return (english ? "Weekly alarm " : "Haftalık alarm ") + ContactShortName(kRTCWA, use.element);
        case UseKind::YearlyAlarm:
            return (english ? "Yearly alarm " : "Yıllık alarm ") + ContactShortName(kRTCYA, use.element);
    }
    return {};
}

std::string UseDetailsText(const OperandUse& use, Language language) {
    const bool english = language == Language::English;
    switch (use.kind) {
        case UseKind::Contact:
            return ContactVariantCaption(use.item, language);
        case UseKind::Coil: {
            // detail holds the coil kind and item the coil type. A null caption becomes an empty
            // string.
            const char* type = CoilTypeCaption(use.detail, use.item, language);
            return type != nullptr ? type : "";
        }
        case UseKind::RunTimeScreen:
            return Caption(kScreenParameterKindItems, kScreenParameterKindCount, use.item, language);
        case UseKind::MenuLine: {
            std::string text = Caption(kMenuParameterKindItems, kMenuParameterKindCount, use.item, language);
            // Machine timer-set lines add the state number kept in detail.
            if (use.item == kMenuParamSmATimerSet || use.item == kMenuParamSmBTimerSet)
                text += (english ? ", state " : ", durum ") + std::to_string(use.detail);
            return text;
        }
        case UseKind::StateCondition:
            // Conditions are stored 0-based and shown starting from C1.
            return "C" + std::to_string(use.item + 1) + ": " +
                   Caption(kSmStatusItems, 4, use.detail, language);
        case UseKind::StateOutput:
            return Caption(kSmOutputItems, 3, use.item, language);
        case UseKind::StateTimeUnit:
        case UseKind::TimerTimeUnit:
            return english ? "Time unit" : "Zaman birimi";
        case UseKind::CounterComparator:
            return ParameterName(use.item, language) + std::string(": ") +
                   Caption(kCntCmpKindItems, kCntCmpParameterKindCount, use.detail, language);
        case UseKind::AnalogComparator:
            // The hysteresis entry has no parameter type, so it gets a fixed label.
            if (use.item == 2) return ParameterName(use.item, language) + std::string(": AnCmpHys");
            return ParameterName(use.item, language) + std::string(": ") +
                   Caption(kAnalogParameterTypeItems, kAnalogParameterTypeCount, use.detail, language);
        case UseKind::WeeklyAlarm:
        case UseKind::YearlyAlarm:
            return english ? "Set up" : "Ayarlanmış";
    }
    return {};
}

UseTarget UseTargetOf(const OperandUse& use) {
    UseTarget target;
    switch (use.kind) {
        case UseKind::Contact:
            target.inDiagram = true;
            // A contact's row holds its column, which is converted to the grid column. element is
            // the diagram line.
            target.cell = {ContactGridColumn(use.row), use.element};
            return target;
        case UseKind::Coil:
            target.inDiagram = true;
            target.cell = {kCoilColumn, use.element};
            return target;
        case UseKind::RunTimeScreen:
            return {false, {}, ParameterTable::RunTimeScreens, use.element};
        case UseKind::MenuLine:
            // The menu designer numbers its rows through the levels.
            return {false, {}, ParameterTable::MenuDesigner, (use.element - 1) * kMenuLineCount + use.row};
        case UseKind::StateCondition:
        case UseKind::StateOutput:
        case UseKind::StateTimeUnit:
            return {false, {}, ParameterTable::StateMachines, use.element};
        case UseKind::TimerTimeUnit:
            return {false, {}, ParameterTable::Timers, use.element};
        case UseKind::CounterComparator:
            return {false, {}, ParameterTable::CounterComparators, use.element};
        case UseKind::AnalogComparator:
            return {false, {}, ParameterTable::AnalogComparators, use.element};
        case UseKind::WeeklyAlarm:
            return {false, {}, ParameterTable::WeeklyAlarms, use.element};
        case UseKind::YearlyAlarm:
            return {false, {}, ParameterTable::YearlyAlarms, use.element};
    }
    // Reached only for a kind outside the switch, which leaves a default target.
    return target;
}

}  // namespace kt7
