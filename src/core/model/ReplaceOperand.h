#pragma once
// Replacing one operand of the diagram by another everywhere it stands: the operands typed as the
// editor names them, the places that would change and why the new operand cannot stand in some of
// them, and the replacement itself (all places or none).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Messages.h"
#include "model/DiagramEditing.h"
#include "model/LadderDiagram.h"
#include "model/Operands.h"

namespace kt7 {

// An operand named as the diagram shows it. A name may stand in contact cells, coil cells or both
// ("DQ3"); the state machine kinds give different elements in the two positions ("SmAQ3" is an
// output read in a contact, "SmAIn1" an input driven by a coil).
struct DiagramOperand {
    std::string name;
    std::optional<Operand> contact;
    std::optional<Operand> coil;
};

struct ParsedOperand {
    std::optional<DiagramOperand> operand;
    MessageText error;  // why the text names no operand
};

// "DIn3", "SmAIn1", "PowerONRst"; ASCII letters in either case ("din3"), blanks around ignored.
// Unknown names and numbers outside the kind's range are refused with a message.
ParsedOperand ParseDiagramOperand(std::string_view text);

// "Diagram line 12, contact 3" or "Diagram line 12, coil" (contactColumn 0).
std::string DiagramPlaceText(int line, int contactColumn, Language language);

struct ReplacePlace {
    GridPosition cell;                   // grid numbering, as DiagramEditing.h describes
    std::optional<MessageText> refusal;  // why the new operand cannot stand in this cell
};

struct ReplacePlan {
    std::vector<ReplacePlace> places;    // contacts line by line, then the coil of each line
    std::optional<MessageText> refusal;  // set when the replacement cannot be applied
};

// The cells that hold `from` and whether `to` may take its place in each: a contact cell needs an
// operand that may be a contact (and reads edges where the cell reads an edge), a coil cell one
// that may be a coil with the cell's coil type meaning the same.
ReplacePlan PlanReplaceOperand(const LadderDiagram& diagram, const DiagramOperand& from,
                               const DiagramOperand& to);

// Plans and, when nothing refuses, puts `to` into every planned cell (variants and coil types
// stay). A refused plan changes nothing.
ReplacePlan ReplaceOperand(LadderDiagram& diagram, const DiagramOperand& from, const DiagramOperand& to);

}  // namespace kt7
