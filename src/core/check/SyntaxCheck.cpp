/*
 * Checks a project's ladder diagram and analog comparator table against an ordered chain of rules
 * and reports the first rule that fails. CheckSyntax runs the drawing rules, then the coil-use
 * rules, then the comparator format rule, then the unknown-element rule; each returns an empty
 * optional on success, so the first filled one becomes the result. Drawing faults and unknown
 * elements carry the grid cell to show, while coil-use faults name the operand in the message
 * instead. SyntaxCheckLine turns any result into one text line.
 */
#include "check/SyntaxCheck.h"

#include <array>
#include <string>

#include "model/Operands.h"
#include "tables/AnalogComparatorRules.h"

namespace kt7 {

namespace {

// Every kind's count array has this many slots; the timer and counter loops read only the first
// kUnitCoilTypes of them.
constexpr int kBitCoilTypes = 6;   // DQ, Aux, Scr
constexpr int kUnitCoilTypes = 3;  // Tmr, Cnt

// The kind stays Error; only the comparator format branch changes it afterwards.
SyntaxCheckResult Fail(SyntaxRule rule, MessageText message, std::optional<GridPosition> cell) {
    SyntaxCheckResult result;
    result.ok = false;
    result.rule = rule;
    result.message = std::move(message);
    result.cell = cell;
    return result;
}

// Callers pass the line before the grid column, but the position is built column first.
SyntaxCheckResult FailAt(SyntaxRule rule, MessageId message, int line, int gridColumn) {
    return Fail(rule, MessageText::Of(message), GridPosition{gridColumn, line});
}

bool Has(const LadderDiagram& diagram, int column, int line, uint32_t connection) {
    return LinkHas(diagram.Link(column, line), connection);
}

std::optional<SyntaxCheckResult> CheckDrawing(const LadderDiagram& d) {
    for (int c = 1; c <= kContactColumns; ++c) {
        if (Has(d, c, 1, kLinkUp))
            return FailAt(SyntaxRule::LinkAtTop, MessageId::NoUpperConnection, 1, LinkGridColumn(c));
        if (Has(d, c, kLineCount, kLinkDown))
            return FailAt(SyntaxRule::LinkAtBottom, MessageId::NoLowerConnection, kLineCount,
                          LinkGridColumn(c));
    }
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 2; l <= kLineCount; ++l)
            if (Has(d, c, l, kLinkUp) && !Has(d, c, l - 1, kLinkDown))
                return FailAt(SyntaxRule::LinkUpUnmatched, MessageId::MissingLink, l, LinkGridColumn(c));
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 1; l < kLineCount; ++l)
            if (Has(d, c, l, kLinkDown) && !Has(d, c, l + 1, kLinkUp))
                return FailAt(SyntaxRule::LinkDownUnmatched, MessageId::MissingLink, l, LinkGridColumn(c));
    // A contact in column c needs its output, the left side of link column c, and, past column 1,
    // its input from the right side of link column c - 1.
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 1; l <= kLineCount; ++l) {
            if (d.Contact(c, l).kind == kEmpty) continue;
            if ((c > 1 && !Has(d, c - 1, l, kLinkRight)) || !Has(d, c, l, kLinkLeft))
                return FailAt(SyntaxRule::ContactLinks, MessageId::MissingLink, l, ContactGridColumn(c));
        }
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 1; l <= kLineCount; ++l) {
            // A link column's left side ends at the contact in the same column, and its right side
            // feeds the next contact or, after the last column, the coil.
            if (Has(d, c, l, kLinkLeft) && d.Contact(c, l).kind == kEmpty)
                return FailAt(SyntaxRule::LinkContacts, MessageId::MissingLink, l, LinkGridColumn(c));
            if (Has(d, c, l, kLinkRight)) {
                const bool fed =
                    c < kContactColumns ? d.Contact(c + 1, l).kind != kEmpty : d.Coil(l).kind != kEmpty;
                if (!fed)
                    return FailAt(SyntaxRule::LinkContacts, MessageId::MissingLink, l, LinkGridColumn(c));
            }
        }
    // A coil takes its power only from the right side of the last link column.
    for (int l = 1; l <= kLineCount; ++l)
        if (d.Coil(l).kind != kEmpty && !Has(d, kContactColumns, l, kLinkRight))
            return FailAt(SyntaxRule::CoilLink, MessageId::MissingLink, l, kCoilColumn);
    return std::nullopt;
}

// How many coil cells drive each (kind, number, coil type). Coils whose number or type does not
// exist are left out here; the unknown-element rule reports them.
class CoilCounts {
  public:
    using TypeCounts = std::array<int, kBitCoilTypes>;

    // Indexed by kind, number and coil type; the filter here matches CoilExists, so a coil skipped
    // in the counts is refused later by the unknown-element rule instead of indexing out of range.
    explicit CoilCounts(const LadderDiagram& d) {
        for (int l = 1; l <= kLineCount; ++l) {
            const CoilCell& coil = d.Coil(l);
            if (IsValidCoilOperand(coil.kind, coil.number) && coil.coilType >= 0 &&
                coil.coilType < CoilTypeCount(coil.kind))
                ++counts_[coil.kind][coil.number][coil.coilType];
        }
    }
    const TypeCounts& Of(int32_t kind, int number) const { return counts_[kind][number]; }

  private:
    // Numbers are 1-based, so slot 0 of each kind stays zero.
    static constexpr int kMostNumbers = kAuxiliaryCount;
    std::array<std::array<TypeCounts, kMostNumbers + 1>, kElementKindCount> counts_{};
};

// Any type driven by two or more coils is a clash, whatever the other types hold.
bool AnyAbove1(const std::array<int, kBitCoilTypes>& k) {
    for (int count : k)
        if (count > 1) return true;
    return false;
}

// A plain or toggle coil stands alone; one SET coil (latch or pulse) may pair with one RESET coil.
bool BitCoilsClash(const std::array<int, kBitCoilTypes>& k) {
    // For example {0,0,1,0,0,1} passes, while {0,0,1,0,1,0} clashes through the k[2] and k[4]
    // pair, and {0,1,0,0,0,1} clashes because k[1] tolerates no other type.
    return AnyAbove1(k) || (k[0] == 1 && (k[1] || k[2] || k[3] || k[4] || k[5])) ||
           (k[1] == 1 && (k[2] || k[3] || k[4] || k[5])) || (k[2] == 1 && k[4] != 0) ||
           (k[3] == 1 && k[5] != 0);
}

// As for outputs, except that a timed screen coil may pair with a RESET coil.
bool ScreenCoilsClash(const std::array<int, kBitCoilTypes>& k) {
    // Only the k[1] clause differs: here k[1] may sit with k[3] or k[5], so {0,1,0,0,0,1} passes
    // for a screen but clashes for an output.
    return AnyAbove1(k) || (k[0] == 1 && (k[1] || k[2] || k[3] || k[4] || k[5])) ||
           (k[1] == 1 && (k[2] || k[4])) || (k[2] == 1 && k[4] != 0) || (k[3] == 1 && k[5] != 0);
}

// No cell is given, because a clash spans several lines; the operand name goes before the table
// message.
SyntaxCheckResult UseFault(SyntaxRule rule, const std::string& name, MessageId message) {
    return Fail(rule, MessageText::Literal(name).Add(message), std::nullopt);
}

// Kinds are checked in a fixed order and the first clash wins; a timer or counter may use several
// input types, but each type only once.
std::optional<SyntaxCheckResult> CheckUse(const LadderDiagram& d, Language language) {
    const CoilCounts counts(d);
    for (int n = 1; n <= kDiscreteOutputCount; ++n)
        if (BitCoilsClash(counts.Of(kDQ, n)))
            return UseFault(SyntaxRule::DQUse, "DQ" + std::to_string(n),
                            MessageId::UsedMoreThanOnceAsOutputCoil);
    for (int n = 1; n <= kAuxiliaryCount; ++n)
        if (BitCoilsClash(counts.Of(kAux, n)))
            return UseFault(SyntaxRule::AuxUse, "Aux" + std::to_string(n),
                            MessageId::UsedMoreThanOnceAsOutputCoil);
    for (int n = 1; n <= kTimerCount; ++n)
        for (int type = 0; type < kUnitCoilTypes; ++type)
            if (counts.Of(kTmr, n)[type] > 1)
                return UseFault(SyntaxRule::TimerUse,
                                "Tmr" + std::to_string(n) + ", " + CoilTypeCaption(kTmr, type, language),
                                MessageId::TimerInputUsedMoreThanOnce);
    for (int n = 1; n <= kCounterCount; ++n)
        for (int type = 0; type < kUnitCoilTypes; ++type)
            if (counts.Of(kCnt, n)[type] > 1)
                return UseFault(SyntaxRule::CounterUse,
                                "Cnt" + std::to_string(n) + ", " + CoilTypeCaption(kCnt, type, language),
                                MessageId::CounterInputUsedMoreThanOnce);
    for (int n = 1; n < kRunTimeScreenCount; ++n)  // Scr1 … Scr32
        if (ScreenCoilsClash(counts.Of(kScr, n)))
            return UseFault(SyntaxRule::ScreenUse, "Scr" + std::to_string(n),
                            MessageId::UsedMoreThanOnceAsOutputCoil);
    // State machine inputs and timer ticks have a single coil type, so only slot 0 is counted.
    for (int n = 1; n <= kSmInputRowCount; ++n)
        if (counts.Of(kSmA, n)[0] > 1)
            return UseFault(SyntaxRule::SmAUse, StateMachineInputName('A', n),
                            MessageId::UsedMoreThanOnceAsOutputCoil);
    for (int n = 1; n <= kSmInputRowCount; ++n)
        if (counts.Of(kSmB, n)[0] > 1)
            return UseFault(SyntaxRule::SmBUse, StateMachineInputName('B', n),
                            MessageId::UsedMoreThanOnceAsOutputCoil);
    for (int n = 1; n <= kTimerTickCount; ++n)
        if (counts.Of(kTmrTick, n)[0] > 1)
            return UseFault(SyntaxRule::TimerTickUse, "TmrTick" + std::to_string(n),
                            MessageId::UsedMoreThanOnceAsOutputCoil);
    return std::nullopt;
}

// An empty cell counts as existing; an unknown kind has no info and fails.
bool ContactExists(const ContactCell& cell) {
    if (cell.kind == kEmpty) return true;
    const KindInfo* info = ContactKindInfo(cell.kind);
    if (info == nullptr) return false;
    if (info->count == 0) return true;  // Link and Inverter read neither number nor variant
    return cell.number >= 1 && cell.number <= info->count && cell.variant >= kNormallyOpen &&
           cell.variant <= kFallingEdge;
}

// The same test as the CoilCounts filter.
bool CoilExists(const CoilCell& cell) {
    if (cell.kind == kEmpty) return true;
    return IsValidCoilOperand(cell.kind, cell.number) && cell.coilType >= 0 &&
           cell.coilType < CoilTypeCount(cell.kind);
}

// Returned as a literal, so the text is fixed in the language given here rather than at render
// time.
MessageText UnknownElementText(Language language) {
    constexpr BilingualText kText{
        "This cell holds an element that does not exist (the file may be damaged). "
        "Clear the cell or choose its element again...",
        "Bu hücrede tanımsız bir eleman var (dosya bozuk olabilir). "
        "Hücreyi silin veya elemanını yeniden seçin..."};
    return MessageText::Literal(kText.In(language));
}

// Files may carry any values; the rules above read such cells safely, but the simulator and the
// device image have no meaning for them, so they are refused at their cell.
std::optional<SyntaxCheckResult> CheckElementsExist(const LadderDiagram& d, Language language) {
    // Contacts are checked before links and coils, so that is where the cursor goes when several
    // cells are bad.
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 1; l <= kLineCount; ++l)
            if (!ContactExists(d.Contact(c, l)))
                return Fail(SyntaxRule::UnknownElement, UnknownElementText(language),
                            GridPosition{ContactGridColumn(c), l});
    for (int c = 1; c <= kContactColumns; ++c)
        for (int l = 1; l <= kLineCount; ++l) {
            const int32_t shape = d.Link(c, l);
            // A link shape is valid only in [0, kLinkShapeCount).
            if (shape < 0 || shape >= kLinkShapeCount)
                return Fail(SyntaxRule::UnknownElement, UnknownElementText(language),
                            GridPosition{LinkGridColumn(c), l});
        }
    for (int l = 1; l <= kLineCount; ++l)
        if (!CoilExists(d.Coil(l)))
            return Fail(SyntaxRule::UnknownElement, UnknownElementText(language),
                        GridPosition{kCoilColumn, l});
    return std::nullopt;
}

}  // namespace

SyntaxCheckResult CheckSyntax(const Project& project, Language language) {
    const ProjectBlocks& blocks = project.Blocks();
    // Computed before the chain so its per-comparator flags can be attached even when an earlier
    // rule is the one reported.
    const AnCmpFormatCheck formats = CheckAnCmpLCDFormats(blocks);
    SyntaxCheckResult result;
    // The drawing and use rules run before the unknown-element rule; they read bad values without
    // going out of range.
    if (auto fault = CheckDrawing(blocks.diagram)) {
        result = std::move(*fault);
    } else if (auto useFault = CheckUse(blocks.diagram, language)) {
        result = std::move(*useFault);
    } else if (formats.anyInconsistent) {
        result = Fail(SyntaxRule::AnalogFormats, MessageText::Of(MessageId::AnalogFormatsInconsistent),
                      std::nullopt);
        // A mixed-format comparator is reported as a warning but still sets ok to false.
        result.kind = MessageKind::Warning;
    } else if (auto unknown = CheckElementsExist(blocks.diagram, language)) {
        result = std::move(*unknown);
    }
    // The red rows only appear once the check has got as far as the comparator rule.
    if (result.ok || result.rule == SyntaxRule::AnalogFormats || result.rule == SyntaxRule::UnknownElement)
        result.inconsistentComparators = formats.inconsistent;
    return result;
}

// Uses the project's current language for the literal message parts.
SyntaxCheckResult CheckSyntax(const Project& project) {
    return CheckSyntax(project, project.CurrentLanguage());
}

std::string SyntaxCheckLine(const SyntaxCheckResult& result, Language language) {
    if (result.ok) return "ok";
    const std::string text = result.message.Render(language);
    if (result.cell)
        return "error line " + std::to_string(result.cell->row) + " column " +
               std::to_string(result.cell->column) + ": " + text;
    return "error: " + text;
}

}  // namespace kt7
