#pragma once
// The syntax check that gates simulation and download. It reads the diagram and the analog
// comparator table, stops at the first rule that fails and says what to show: the message, its
// dialog kind and, for drawing faults, the grid cell to put the cursor on. It changes nothing.
//
// Usage:
//     const SyntaxCheckResult result = CheckSyntax(project, language);
//     if (!result.ok) dialogs.Show(result.message, result.kind, kButtonOk, kDefaultFirst);
// and, when result.cell is set, move the grid cursor to (cell->row, cell->column) first.

#include <array>
#include <optional>
#include <string>

#include "lang/Language.h"
#include "lang/Messages.h"
#include "model/DiagramEditing.h"
#include "model/Project.h"

namespace kt7 {

// The rule that failed, in the order the check tests them.
enum class SyntaxRule {
    None,
    LinkAtTop,          // an Up connection on line 1
    LinkAtBottom,       // a Down connection on line 256
    LinkUpUnmatched,    // Up without Down on the line above
    LinkDownUnmatched,  // Down without Up on the line below
    ContactLinks,       // a contact without its link in and out
    LinkContacts,       // a link without the contact (or coil) it connects
    CoilLink,           // a coil that link column 5 does not feed
    DQUse,
    AuxUse,
    TimerUse,
    CounterUse,
    ScreenUse,
    SmAUse,
    SmBUse,
    TimerTickUse,
    AnalogFormats,   // a comparator mixes display formats
    UnknownElement,  // a cell holds a kind, number, variant, coil type or link shape that does not exist
};

struct SyntaxCheckResult {
    bool ok = true;
    SyntaxRule rule = SyntaxRule::None;
    // Table messages and composed parts; literal parts (timer and counter input names, the
    // unknown-element text) are already in the language the check was given.
    MessageText message;
    MessageKind kind = MessageKind::Error;  // Warning for the comparator format rule
    std::optional<GridPosition> cell;       // empty for the rules that name no cell
    // Comparators whose formats are inconsistent (index n - 1), for the red rows of their table.
    std::array<bool, kAnalogComparatorCount> inconsistentComparators{};
};

// Runs every rule in order and stops at the first failure. The literal parts of the message are
// composed in `language`; the first overload uses the project's language.
SyntaxCheckResult CheckSyntax(const Project& project, Language language);
SyntaxCheckResult CheckSyntax(const Project& project);

// One line for the command line: "ok", "error line L column C: <text>" or "error: <text>".
std::string SyntaxCheckLine(const SyntaxCheckResult& result, Language language);

}  // namespace kt7
