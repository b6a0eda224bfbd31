#pragma once
// Every editable field of the parameter tables under the name that `kt7 get` / `kt7 set` and the
// project export use ("Tmr3.tA", "DIn5.FtON", "Sys.TimeZone"), with its cell text and its value
// rule. A table's element short name ("Tmr") with a number names one row, without one the table.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lang/Language.h"
#include "model/ProjectBlocks.h"
#include "tables/CellColour.h"
#include "tables/EnteredText.h"
#include "tables/TableEdit.h"

namespace kt7 {

struct TableField {
    const char* name;
    // The cell text of row `number` (1-based; 0 for a setting of the whole table).
    std::string (*get)(const ProjectBlocks& blocks, int number, Language language);
    // The value rule, given what the user types or chooses in the cell.
    TableEdit (*set)(ProjectBlocks& blocks, int number, std::string_view typed);
    // List and toggle fields: the items a value is chosen from; empty for typed fields.
    std::span<const BilingualText> choices = {};
    // Why a refusal without message happened (the window passes it over in silence).
    const char* silentRefusal = nullptr;
    // The colour of the cell's text; nullptr: always black.
    CellColour (*colour)(const ProjectBlocks& blocks, int number) = nullptr;
    // The text an edit over the cell starts with where it differs from the cell's; nullptr: the same.
    std::string (*editText)(const ProjectBlocks& blocks, int number) = nullptr;
    // Lists whose items depend on the row, used instead of `choices`; no items: nothing to choose
    // in that row.
    std::span<const BilingualText> (*rowChoices)(const ProjectBlocks& blocks, int number) = nullptr;
    // Whether the value is used at present; one that is not offers no editor (its rule ignores
    // it too). nullptr: always.
    bool (*inUse)(const ProjectBlocks& blocks, int number) = nullptr;
    // A double click's own rule where it does more than switch between two items (a state output
    // goes OFF -> ON and ON or PLS -> OFF); nullptr: none.
    TableEdit (*toggle)(ProjectBlocks& blocks, int number) = nullptr;
};

// A structural operation that a row takes as its value ("SmA.5=insert", "MenuL2.5=move 9"). It asks
// its own questions and shows its own messages through `dialogs`.
struct RowOperation {
    const char* name;
    // false: not done. `argument` is what follows the name ("9"); empty when it takes none.
    bool (*run)(ProjectBlocks& blocks, int number, std::string_view argument, UserDialogs& dialogs);
    const char* silentRefusal;              // why it was not done when it showed nothing
    const char* argument = nullptr;         // what it takes after its name, for usage texts; nullptr: nothing
    std::optional<MessageId> caption = {};  // the item that chooses it in a window; none: `label`
    const BilingualText* label = nullptr;   // the item where no message names it; nullptr: its name
};

struct TableFields {
    const char* name;                      // element short name, e.g. "Tmr"
    int count;                             // rows 1 … count
    std::span<const TableField> fields;    // of each row
    std::span<const TableField> settings;  // of the table as a whole (number 0)
    // The name of row n when it is not the table's name followed by n ("SmA.3", "SmARst").
    std::string (*rowName)(int number) = nullptr;
    std::span<const RowOperation> operations = {};
};

std::span<const TableFields> AllTableFields();

// A list or toggle value: the rule gets the index of the chosen item; a text that names no item
// changes nothing.
template <class Apply>
TableEdit Choose(std::string_view typed, std::span<const BilingualText> items, Apply apply) {
    const auto item = ReadListItem(typed, items);
    return item ? apply(*item) : TableEdit::Ignored();
}

inline constexpr const char* kLcNeedsLadderComment =
    "LC can be Yes only while the ladder comment is not empty";

// A table, or one row of it: "Tmr" (number 0) or "Tmr3" (or the row's own name). Letters compare
// without case.
struct TableElement {
    const TableFields* table = nullptr;
    int number = 0;  // 0: the whole table
};
std::optional<TableElement> FindTableElement(std::string_view name);

// The field of a row (number >= 1) or a setting of the table (number 0); nullptr when unknown.
const TableField* FindTableField(const TableElement& element, std::string_view field);

// "Tmr3" (or the row's own name), or "Tmr" for the table itself.
std::string ElementName(const TableElement& element);

// Why the rule of `field` refused `typed` without a message of its own.
std::string SilentRefusalReason(const TableField& field, std::string_view typed, Language language);

}  // namespace kt7
