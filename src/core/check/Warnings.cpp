/*
 * Finds the warning situations of a project and returns them as numbered, translated lines.
 * CheckWarnings first builds a DiagramUse, which records for each element kind and number whether
 * the ladder diagram uses it as a contact, as a coil and with which coil types. It then runs the
 * rule groups (outputs, auxiliary relays, timers, counters, screens, state machines, tick units,
 * analog comparators, clock, retention, extension module) in a fixed order, and each group feeds
 * one WarningCollector. The collector substitutes the placeholders and numbers the lines in the
 * order found. Finish puts the total line in front.
 */
#include "check/Warnings.h"

#include <array>
#include <string>

#include "model/Operands.h"

namespace kt7 {

namespace {

// On a state machine's coil side, element numbers 1 … 4 are the shared control coils and 4 is the
// enable coil. The condition inputs In1 … In16 start at element number 5.
constexpr int kSmEnableInput = 4;   // SmAEn / SmBEn
constexpr int kSmFirstInInput = 5;  // SmAIn1 / SmBIn1
// An Aux48 coil that is never read as a contact is not warned about when Aux48 drives a backlight
// setting.
constexpr int kBacklightAux48Relay = 48;
constexpr int kPtc1 = 1;
constexpr int kPtc2 = 2;

// Sys flag numbers the warnings look for.
constexpr int kSysErrRetention = 2;
// These system flags are looked up as contacts only. A rule counts as handled when the diagram
// reads the flag anywhere.
constexpr int kSysErrPtc1 = 3;
constexpr int kSysErrPtc2 = 4;
constexpr int kSysErrCommG1 = 6;
constexpr int kSysErrRtc = 7;

// Extension module I/O.
constexpr int kFirstExtensionInput = 15;
// An input in the range 15 … 28 or an output in the range 11 … 20 belongs to the extension module.
// Using any one of them, even once, brings up the ErrCommG1 check.
constexpr int kLastExtensionInput = 28;
constexpr int kFirstExtensionOutput = 11;
constexpr int kLastExtensionOutput = 20;
constexpr int kFirstExtensionAnIn = 3;
constexpr int kLastExtensionAnIn = 4;
// PTC2 and analog inputs 3 … 4 count as extension I/O when an analog comparator that the diagram
// uses reads them.
constexpr int kExtensionPtc = kPtc2;

// How the diagram uses one element: as a contact, as a coil and with which coil types.
struct ElementUse {
    // This is set when at least one contact cell of the element is in the diagram, whatever its
    // variant.
    bool contact = false;
    bool coil = false;
    // DQ/Aux/Scr: plain, toggle/timed, SET latch, RESET latch, SET pulse, RESET pulse;
    // Tmr/Cnt: START / Count IN, RESET / Reset IN, GATE / Direction IN.
    std::array<bool, 6> type{};

    // A SET latch (type 2) or a SET pulse (type 4) counts as SET. Types 0 and 1 count as neither
    // SET nor RESET.
    bool Set() const { return type[2] || type[4]; }
    bool Reset() const { return type[3] || type[5]; }
};

// Scans the diagram once and records the use of each element, so every rule can ask about a kind
// and number without scanning again. The object is built once per check and is only read after
// that.
class DiagramUse {
  public:
    // Contact cells are scanned column by column and line by line, then the single coil of each
    // line. Any cell with a kind in range marks kindUsed_, even when its number is invalid.
    explicit DiagramUse(const LadderDiagram& diagram) {
        for (int c = 1; c <= kContactColumns; ++c)
            for (int l = 1; l <= kLineCount; ++l) {
                const ContactCell& cell = diagram.Contact(c, l);
                // Cells whose kind code is outside the table, such as empty cells with a negative
                // code, are skipped. This keeps the index into kindUsed_ and elements_ in bounds.
                if (cell.kind < 0 || cell.kind >= kElementKindCount) continue;
                kindUsed_[cell.kind] = true;
                // The number is checked against the kind's own limits before it is recorded. An
                // invalid cell still counts for KindUsed.
                if (!IsValidContactOperand(cell.kind, cell.number)) continue;
                // Link and Inverter cells are valid with any number: they have no element to mark.
                if (InRange(cell.kind, cell.number)) elements_[cell.kind][cell.number].contact = true;
            }
        for (int l = 1; l <= kLineCount; ++l) {
            const CoilCell& coil = diagram.Coil(l);
            if (coil.kind < 0 || coil.kind >= kElementKindCount) continue;
            kindUsed_[coil.kind] = true;
            // A coil with a bad number is skipped after marking its kind. An unknown coil type
            // still sets coil = true but marks no type. For example, a DQ coil of type 7 counts as
            // driven but neither SET nor RESET.
            if (!IsValidCoilOperand(coil.kind, coil.number) || !InRange(coil.kind, coil.number)) continue;
            ElementUse& use = elements_[coil.kind][coil.number];
            use.coil = true;
            if (coil.coilType >= 0 && coil.coilType < CoilTypeCount(coil.kind))
                use.type[coil.coilType] = true;
        }
    }

    // Returns a shared empty record for any kind or number outside the table, so callers can ask
    // about, for example, Sys 7 or Tmr 40 without checking bounds first.
    const ElementUse& Of(int32_t kind, int number) const {
        static const ElementUse kUnused;
        return InRange(kind, number) ? elements_[kind][number] : kUnused;
    }
    // Any cell of the kind, whatever its number.
    bool KindUsed(int32_t kind) const { return kindUsed_[kind]; }
    // An extension module element: DIn 15 … 28 as a contact, DQ 11 … 20 as a contact or a coil.
    bool ExtensionUsed() const {
        // Extension inputs count only as contacts, because the diagram can only read them.
        // Extension outputs count whether they are read or driven.
        for (int n = kFirstExtensionInput; n <= kLastExtensionInput; ++n)
            if (Of(kDIn, n).contact) return true;
        for (int n = kFirstExtensionOutput; n <= kLastExtensionOutput; ++n)
            if (Of(kDQ, n).contact || Of(kDQ, n).coil) return true;
        return false;
    }

  private:
    // Every kind gets kAuxiliaryCount + 1 slots, and slot 0 is never used. A number above
    // kAuxiliaryCount is not recorded and reads as unused through Of.
    static constexpr int kMostNumbers = kAuxiliaryCount;
    static bool InRange(int32_t kind, int32_t number) {
        return kind >= 0 && kind < kElementKindCount && number >= 1 && number <= kMostNumbers;
    }
    std::array<std::array<ElementUse, kMostNumbers + 1>, kElementKindCount> elements_{};
    std::array<bool, kElementKindCount> kindUsed_{};
};

// Accumulates warnings in order and numbers them as they come. Finish moves the list out, so the
// collector must not be used after Finish.
class WarningCollector {
  public:
    explicit WarningCollector(Language language) : language_(language) {}

    void Add(int number, int textIndex) { Append(number, false, -1, textIndex); }
    // Only timer texts get "~" replaced by the mode letter. With Add, a "~" in a text stays as it
    // is.
    void AddTimer(int number, int32_t mode, int textIndex) { Append(number, true, mode, textIndex); }

    // The total counts only the warning entries, not the two header lines. For example, three
    // warnings give "Total 3 Warning(s)...", an empty line, then lines "1." to "3.".
    WarningList Finish() {
        const int count = list_.Count();
        std::string total = language_ == Language::English
                                ? "Total " + std::to_string(count) + " Warning(s)..."
                                : "Toplam " + std::to_string(count) + " uyarı...";
        list_.lines.insert(list_.lines.begin(), {std::move(total), std::string()});
        list_.hasWarnings = count > 0;
        return std::move(list_);
    }

  private:
    // Each "|" becomes the decimal number and each "~" becomes the mode letter. For example, text
    // 10 with number 3 and mode 1 reads "Timer (Tmr3) (Function B) START input is not used...".
    void Append(int number, bool timer, int32_t mode, int textIndex) {
        WarningEntry entry;
        entry.textIndex = textIndex;
        entry.number = number;
        entry.mode = mode;
        const std::string digits = std::to_string(number);
        for (const char* p = WarningText(textIndex, language_); *p != '\0'; ++p) {
            if (*p == '|')
                entry.text += digits;
            else if (*p == '~' && timer)
                entry.text += TimerModeLetter(mode);
            else
                entry.text += *p;
        }
        // Count() is read before the entry is pushed, so the first warning gets "1. " and
        // numbering follows the order in which the rules run.
        list_.lines.push_back(std::to_string(list_.Count() + 1) + ". " + entry.text);
        list_.entries.push_back(std::move(entry));
    }

    Language language_;
    WarningList list_;
};

// Aux48 counts as driving a backlight if any sub-screen of any run-time screen selects it, or if
// the LCD I/O-state backlight setting does.
bool Aux48DrivesBacklight(const ProjectBlocks& blocks) {
    for (const auto& screen : blocks.runTimeScreens)
        for (const RunTimeSubScreen& sub : screen)
            if (sub.backlight == kBacklightAux48) return true;
    return blocks.lcdBacklight.ioStatesBacklight == kIoBacklightAux48;
}

// These rules apply to DQ1 … DQ20: a DQ that is read but never driven, and a latch or pulse that
// has only SET or only RESET coils.
void OutputWarnings(const DiagramUse& use, WarningCollector& out) {
    for (int n = 1; n <= kDiscreteOutputCount; ++n) {
        const ElementUse& dq = use.Of(kDQ, n);
        if (dq.contact && !dq.coil) out.Add(n, 1);
        if (dq.Set() && !dq.Reset()) out.Add(n, 2);
        if (dq.Reset() && !dq.Set()) out.Add(n, 3);
    }
}

void AuxWarnings(const DiagramUse& use, bool aux48Backlight, WarningCollector& out) {
    for (int n = 1; n <= kAuxiliaryCount; ++n) {
        const ElementUse& aux = use.Of(kAux, n);
        if (aux.contact && !aux.coil) out.Add(n, 4);
        // An Aux coil that is never read gets text 5, except Aux48 while it drives a backlight.
        if (aux.coil && !aux.contact && !(n == kBacklightAux48Relay && aux48Backlight)) out.Add(n, 5);
        if (aux.Set() && !aux.Reset()) out.Add(n, 6);
        if (aux.Reset() && !aux.Set()) out.Add(n, 7);
    }
}

// The timer's stored function (mode) comes from blocks.timers[n - 1] and selects which input rules
// apply. Type 0 is START, 1 is RESET and 2 is GATE.
void TimerWarnings(const ProjectBlocks& blocks, const DiagramUse& use, WarningCollector& out) {
    for (int n = 1; n <= kTimerCount; ++n) {
        const ElementUse& tmr = use.Of(kTmr, n);
        const int32_t mode = blocks.timers[n - 1].function;
        const bool start = tmr.type[0], reset = tmr.type[1], gate = tmr.type[2];
        if (tmr.contact && !tmr.coil) out.Add(n, 8);
        // A mode E timer that is driven but never read gets no text 9.
        if (tmr.coil && !tmr.contact && mode != kTimerModeE) out.Add(n, 9);
        // Modes B and J check START and RESET against each other. A lone GATE with neither START
        // nor RESET gives text 11.
        if (mode == kTimerModeB || mode == kTimerModeJ) {
            if (gate && !start && !reset) out.AddTimer(n, mode, 11);
            if (reset && !start) out.AddTimer(n, mode, 12);
            if (start && !reset) out.AddTimer(n, mode, 13);
        } else if (mode == kTimerModeE) {
            // Mode E reports any START or RESET coil as undefined for that mode.
            if (start) out.Add(n, 14);
            if (reset) out.Add(n, 15);
        } else if ((gate || reset) && !start) {
            out.AddTimer(n, mode, 10);
        }
    }
}

void CounterWarnings(const DiagramUse& use, WarningCollector& out) {
    for (int n = 1; n <= kCounterCount; ++n) {
        const ElementUse& cnt = use.Of(kCnt, n);
        const bool count = cnt.type[0], reset = cnt.type[1], direction = cnt.type[2];
        if (cnt.contact && !cnt.coil) out.Add(n, 16);
        if (cnt.coil && !cnt.contact) out.Add(n, 17);
        // Type 0 is COUNT, 1 is RESET and 2 is direction. A direction coil alone gives only text
        // 18, not also 19 or 20.
        if (direction && !count && !reset) out.Add(n, 18);
        if (reset && !count) out.Add(n, 19);
        if (count && !reset) out.Add(n, 20);
    }
}

// The loop stops one below kRunTimeScreenCount. Screens are never checked for contact/coil
// mismatch.
void ScreenWarnings(const DiagramUse& use, WarningCollector& out) {
    for (int n = 1; n < kRunTimeScreenCount; ++n) {  // Scr1 … Scr32
        const ElementUse& scr = use.Of(kScr, n);
        if (scr.Set() && !scr.Reset()) out.Add(n, 21);
        // A RESET-only screen is not reported when the same screen also has a type 1
        // (toggle/timed) coil.
        if (scr.Reset() && !scr.Set() && !scr.type[1]) out.Add(n, 22);
    }
}

// Holds the warning text numbers for one machine. Row 0 of kMachineTexts holds machine A's texts
// and row 1 holds machine B's, indexed by machine.
struct MachineTexts {
    int noEnable, state1NoNext, selfC1, selfC2, noNext, inputC1, inputC2;
};
constexpr MachineTexts kMachineTexts[kSmMachineCount] = {{35, 33, 23, 24, 27, 29, 30},
                                                         {36, 34, 25, 26, 28, 31, 32}};

bool Active(const SmCondition& condition) {
    return condition.input != kSmConditionNone;
}

// In k (1 … 16) watched by a condition, 0 when it watches no input.
int WatchedInput(const SmCondition& condition) {
    if (condition.input < kSmConditionFirstInput || condition.input > kSmConditionLastInput) return 0;
    return condition.input - kSmConditionFirstInput + 1;
}

// Does nothing for a machine that has no cell of its kind in the diagram. Its states' tick units
// are then not added either. The checks run in this order: enable coil, state 1 exits, tick units,
// self-loops, reached states without exits, and condition inputs without coils.
void MachineWarnings(const ProjectBlocks& blocks, int machine, const DiagramUse& use,
                     std::array<bool, kTimerTickCount + 1>& tickUnitUsed, WarningCollector& out) {
    const int32_t kind = machine == kSmMachineA ? kSmA : kSmB;
    if (!use.KindUsed(kind)) return;
    const MachineTexts& texts = kMachineTexts[machine];
    const StateMachineBlock& sm = blocks.stateMachines;
    if (!use.Of(kind, kSmEnableInput).coil) out.Add(1, texts.noEnable);
    const SmState& first = sm.State(machine, 1);
    // State 1 is the start state, so it is checked even if no condition leads to it. If another
    // state also jumps to it, a state 1 with no exits gets both this text and the noNext text.
    if (!Active(first.conditions[0]) && !Active(first.conditions[1])) out.Add(1, texts.state1NoNext);
    for (int s = 1; s <= kSmStateCount; ++s) {
        const int32_t unit = sm.State(machine, s).timeUnit;
        if (unit == kUnitTmrTick1) tickUnitUsed[1] = true;
        if (unit == kUnitTmrTick2) tickUnitUsed[2] = true;
    }
    for (int s = 1; s <= kSmStateCount; ++s) {
        const SmState& state = sm.State(machine, s);
        if (Active(state.conditions[0]) && state.conditions[0].nextState == s) out.Add(s, texts.selfC1);
        if (Active(state.conditions[1]) && state.conditions[1].nextState == s) out.Add(s, texts.selfC2);
    }
    // A state counts as reached when any active condition of any state names it as the next state.
    // Targets outside 1 … kSmStateCount are ignored.
    std::array<bool, kSmStateCount + 1> reached{};
    for (int s = 1; s <= kSmStateCount; ++s)
        for (const SmCondition& condition : sm.State(machine, s).conditions)
            if (Active(condition) && condition.nextState >= 1 && condition.nextState <= kSmStateCount)
                reached[condition.nextState] = true;
    for (int s = 1; s <= kSmStateCount; ++s) {
        const SmState& state = sm.State(machine, s);
        if (reached[s] && !Active(state.conditions[0]) && !Active(state.conditions[1]))
            out.Add(s, texts.noNext);
    }
    for (int s = 1; s <= kSmStateCount; ++s) {
        const SmState& state = sm.State(machine, s);
        const int in1 = WatchedInput(state.conditions[0]);
        const int in2 = WatchedInput(state.conditions[1]);
        // Input k maps to element number kSmFirstInInput + k - 1. For example, In1 maps to 5 and
        // In16 to 20. A warning is raised when that input is never driven as a coil.
        if (in1 != 0 && !use.Of(kind, kSmFirstInInput + in1 - 1).coil) out.Add(s, texts.inputC1);
        if (in2 != 0 && !use.Of(kind, kSmFirstInInput + in2 - 1).coil) out.Add(s, texts.inputC2);
    }
}

// Matches if either of the comparator's two parameters has this type and number.
bool ParameterIs(const AnalogComparatorRecord& record, int32_t type, int32_t number) {
    return (record.parameterAType == type && record.parameterANumber == number) ||
           (record.parameterBType == type && record.parameterBNumber == number);
}

bool UsesExtensionAnalog(const AnalogComparatorRecord& record) {
    if (ParameterIs(record, kAnalogParameterPtc, kExtensionPtc)) return true;
    for (int n = kFirstExtensionAnIn; n <= kLastExtensionAnIn; ++n)
        if (ParameterIs(record, kAnalogParameterAnIn, n)) return true;
    return false;
}

// Any retentive timer or counter, any auxiliary relay record with a nonzero value, or either
// machine marked retentive makes retention active.
bool RetentionActive(const ProjectBlocks& blocks) {
    for (const TimerParams& timer : blocks.timers)
        if (timer.retentive != 0) return true;
    for (const CounterParams& counter : blocks.counters)
        if (counter.retentive != 0) return true;
    for (const FlagRecord& aux : blocks.auxiliaryRelays)
        if (aux.value != 0) return true;
    return blocks.stateMachines.retentive[kSmMachineA] != 0 ||
           blocks.stateMachines.retentive[kSmMachineB] != 0;
}

}  // namespace

std::string WarningList::Text() const {
    std::string text;
    // Every line, the empty second line included, gets its own "\n". The result ends with a
    // newline.
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

char TimerModeLetter(int32_t mode) {
    // For example, 0 gives 'A' and 11 gives 'L'. A negative mode or a mode of kTimerModeCount or
    // more gives '?'.
    return mode >= 0 && mode < kTimerModeCount ? static_cast<char>('A' + mode) : '?';
}

// Looks only at contact cells. Any RTCWA or RTCYA cell counts, whatever its number, but ErrRTC
// must be Sys number 7.
RtcUsage CheckRTCUsage(const LadderDiagram& diagram) {
    RtcUsage usage;
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 1; l <= kLineCount; ++l) {
            const ContactCell& cell = diagram.Contact(c, l);
            if (cell.kind == kRTCWA) usage.weeklyAlarm = true;
            if (cell.kind == kRTCYA) usage.yearlyAlarm = true;
            if (cell.kind == kSys && cell.number == kSysErrRtc) usage.errRtc = true;
        }
    return usage;
}

// The order of the calls fixes the numbering of the warnings. Moving a rule group changes where
// its lines appear in the window.
WarningList CheckWarnings(const Project& project, Language language) {
    const ProjectBlocks& blocks = project.Blocks();
    const DiagramUse use(blocks.diagram);
    WarningCollector out(language);

    OutputWarnings(use, out);
    AuxWarnings(use, Aux48DrivesBacklight(blocks), out);
    TimerWarnings(blocks, use, out);
    CounterWarnings(use, out);
    ScreenWarnings(use, out);

    // Timer tick units: every timer counts, used or not; states only of a used machine.
    std::array<bool, kTimerTickCount + 1> tickUnitUsed{};
    // Tick units come from every timer's parameters, even timers the diagram never uses. Slot 0 of
    // tickUnitUsed stays unused.
    for (const TimerParams& timer : blocks.timers) {
        if (timer.timeUnit == kUnitTmrTick1) tickUnitUsed[1] = true;
        if (timer.timeUnit == kUnitTmrTick2) tickUnitUsed[2] = true;
    }
    // The machines add their states' tick units here, so both calls must run before the TmrTick
    // check below.
    MachineWarnings(blocks, kSmMachineA, use, tickUnitUsed, out);
    MachineWarnings(blocks, kSmMachineB, use, tickUnitUsed, out);
    for (int t = 1; t <= kTimerTickCount; ++t)
        if (tickUnitUsed[t] && !use.Of(kTmrTick, t).coil) out.Add(t, 37);

    bool extensionAnalog = false;
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        // Only comparators that the diagram reads as contacts are checked, both for the PTC error
        // flags and for extension analog use.
        if (!use.Of(kAnCmp, n).contact) continue;
        const AnalogComparatorRecord& record = blocks.analogComparators[n - 1];
        if (ParameterIs(record, kAnalogParameterPtc, kPtc1) && !use.Of(kSys, kSysErrPtc1).contact)
            out.Add(n, 38);
        if (ParameterIs(record, kAnalogParameterPtc, kPtc2) && !use.Of(kSys, kSysErrPtc2).contact)
            out.Add(n, 39);
        if (UsesExtensionAnalog(record)) extensionAnalog = true;
    }

    const RtcUsage rtc = CheckRTCUsage(blocks.diagram);
    // Texts 42 and 43 have no "|", so the number 0 is only stored in the entry.
    if ((rtc.weeklyAlarm || rtc.yearlyAlarm) && !rtc.errRtc) out.Add(0, 43);

    // Exactly one retention text appears. Text 40 is the reminder when ErrRetention is read, and
    // text 41 is used when it is not.
    if (RetentionActive(blocks)) out.Add(1, use.Of(kSys, kSysErrRetention).contact ? 40 : 41);

    if ((use.ExtensionUsed() || extensionAnalog) && !use.Of(kSys, kSysErrCommG1).contact) out.Add(0, 42);

    return out.Finish();
}

}  // namespace kt7
