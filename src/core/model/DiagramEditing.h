#pragma once
// Editing rules of the ladder diagram as the editor grid applies them: setting and clearing cells,
// the picker states, Delete over a range, line insertion and deletion, wire drawing with the
// cursor and the contact/coil searches. Cells are addressed in grid numbering: column 0 is the
// line number, 2k-1 contact k, 2k link k, 11 the coil, 12 the comment; rows 1 … 256 are lines.

#include <optional>
#include <string_view>

#include "lang/Messages.h"
#include "model/LadderDiagram.h"
#include "model/Operands.h"

namespace kt7 {

constexpr int kGridColumnCount = 13;
constexpr int kGridRowCount = kLineCount + 1;  // header row and 256 lines
constexpr int kNumberColumn = 0;
constexpr int kCoilColumn = 11;
constexpr int kCommentColumn = 12;
constexpr int kCommentMaxLength = 38;

struct GridPosition {
    int column = -1;
    int row = 0;
    bool IsValid() const { return column >= 0 && column < kGridColumnCount && row >= 1 && row <= kLineCount; }
    friend bool operator==(const GridPosition&, const GridPosition&) = default;
};

// Grid columns of contact column c and link column c (c = 1 … 5).
constexpr int ContactGridColumn(int column) {
    return 2 * column - 1;
}
constexpr int LinkGridColumn(int column) {
    return 2 * column;
}

inline bool IsContactColumn(int column) {
    return column >= 1 && column <= 9 && column % 2 == 1;
}
inline bool IsLinkColumn(int column) {
    return column >= 2 && column <= 10 && column % 2 == 0;
}
// Contact or link column index 1 … 5 of a grid column.
inline int ContactIndexOfColumn(int column) {
    return (column + 1) / 2;
}
inline int LinkIndexOfColumn(int column) {
    return column / 2;
}
inline int ContactColumnOf(int index) {
    return 2 * index - 1;
}
inline int LinkColumnOf(int index) {
    return 2 * index;
}

// --- cell operations (line 1 … 256, column 1 … 5; out-of-range requests change nothing) -------

// Stores kind and number; a different operand resets the variant to normally open. Only Link,
// Inverter and existing (kind, number) pairs are accepted.
bool SetContact(LadderDiagram& diagram, int column, int line, int32_t kind, int32_t number);
// Variants apply to real operands only; the edge variants not to Pswd, CfgFlg, RTCWA, RTCYA.
bool SetContactVariant(LadderDiagram& diagram, int column, int line, int32_t variant);
void DeleteContact(LadderDiagram& diagram, int column, int line);
bool SetLink(LadderDiagram& diagram, int column, int line, int32_t shape);
// Stores kind and number of a coil; the coil type becomes 0.
bool SetCoil(LadderDiagram& diagram, int line, int32_t kind, int32_t number);
// The type is stored only when the line's coil already has `kind` and the type exists for it.
bool SetCoilType(LadderDiagram& diagram, int line, int32_t kind, int32_t type);
void DeleteCoil(LadderDiagram& diagram, int line);
// Stores code page 1254 bytes, cut to 38 characters.
void SetLineComment(LadderDiagram& diagram, int line, std::string_view cp1254Text);

// True when the edge variants may be chosen for the kind.
bool KindAllowsEdgeVariants(int32_t kind);

// Delete key over a selected range (inclusive, any corner order): contacts cleared, links set to
// shape 0, coils cleared, comments emptied; the number column is ignored.
void DeleteRange(LadderDiagram& diagram, GridPosition from, GridPosition to);

// Insert Line at `line`: asks (LastLineNotEmptyInsertLine) when line 256 holds anything; returns false when
// the user declined or the line is out of range.
bool InsertLine(LadderDiagram& diagram, int line, UserDialogs& dialogs);
// Delete Line at `line` after the question (LineWillBeDeleted).
bool DeleteLine(LadderDiagram& diagram, int line, UserDialogs& dialogs);

// --- picker states ------------------------------------------------------------------------------

struct ContactPickerState {
    int32_t checkedKind = kEmpty;  // submenu to check (also Link / Inverter)
    int32_t checkedNumber = 0;     // item inside it
    bool variantEnabled[4] = {};
    int32_t checkedVariant = -1;  // -1: none
    bool deleteEnabled = false;
    bool inverterLinkEnabled = true;
    bool lineItemsEnabled = true;  // Insert Line, Delete Line
};
ContactPickerState ContactPickerStateFor(const ContactCell& cell, bool findMode);

struct CoilPickerState {
    int32_t checkedKind = kEmpty;
    int32_t checkedNumber = 0;
    int32_t typesEnabledKind = kEmpty;  // coil-type items are enabled only in this kind's submenu
    int32_t checkedType = -1;
    bool deleteEnabled = false;
};
CoilPickerState CoilPickerStateFor(const CoilCell& cell, bool findMode);

// The state machine "Int" input is listed in the coil picker but cannot be chosen.
bool CoilPickerItemEnabled(int32_t kind, int32_t number);

// Where a picker submenu starts a new column (items per column); 0 for a single column.
int ContactPickerColumnLength(int32_t kind);
int CoilPickerColumnLength(int32_t kind);

// --- wire drawing -------------------------------------------------------------------------------

// Remembers the last two selected cells; every selection change goes through Select.
class WireDrawing {
  public:
    // Applies the wire rules when `drawing` is set, then shifts the history.
    void Select(LadderDiagram& diagram, GridPosition cell, bool drawing);
    void Reset() { previous_ = beforePrevious_ = GridPosition{}; }
    GridPosition Previous() const { return previous_; }

  private:
    GridPosition previous_;
    GridPosition beforePrevious_;
};

// --- searches -----------------------------------------------------------------------------------

constexpr int kContactSearchPositions = 1283;
constexpr int kCoilSearchLines = 259;

// Next contact cell holding (kind, number), any variant, after `from`; nullopt when none.
std::optional<GridPosition> FindNextContact(const LadderDiagram& diagram, Operand operand, GridPosition from);
// Next coil cell holding (kind, number), starting at the line after `from`.
std::optional<GridPosition> FindNextCoil(const LadderDiagram& diagram, Operand operand, GridPosition from);

}  // namespace kt7
