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
#include "tables/TableEdit.h"

namespace kt7 {

// The text colour of a cell. Values that differ from the usual one are red; some tables tell kinds
// of values apart by colour, and show a value that is not in use in silver.
enum class CellColour { Black, Red, Blue, Fuchsia, Silver };

constexpr CellColour RedWhen(bool red) {
    return red ? CellColour::Red : CellColour::Black;
}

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
    // Whether the value is used at present; one that is not offers no editor (its rule ignores
    // it too). nullptr: always.
    bool (*inUse)(const ProjectBlocks& blocks, int number) = nullptr;
};

struct TableFields {
    const char* name;                      // element short name, e.g. "Tmr"
    int count;                             // rows 1 … count
    std::span<const TableField> fields;    // of each row
    std::span<const TableField> settings;  // of the table as a whole (number 0)
};

std::span<const TableFields> AllTableFields();

// A table, or one row of it: "Tmr" (number 0) or "Tmr3". Letters compare without case.
struct TableElement {
    const TableFields* table = nullptr;
    int number = 0;  // 0: the whole table
};
std::optional<TableElement> FindTableElement(std::string_view name);

// The field of a row (number >= 1) or a setting of the table (number 0); nullptr when unknown.
const TableField* FindTableField(const TableElement& element, std::string_view field);

// "Tmr3", or "Tmr" for the table itself.
std::string ElementName(const TableElement& element);

}  // namespace kt7
