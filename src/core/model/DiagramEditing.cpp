/*
 * Applies the editor's changes to a LadderDiagram and works out what the pickers and searches
 * show. Cell setters check the contact/link index and line first and return false, leaving the
 * diagram untouched, when a request is refused. DeleteRange translates grid columns into contact,
 * link, coil and comment operations, while InsertLine and DeleteLine ask through UserDialogs
 * before shifting lines. WireDrawing keeps the last two selected cells between calls to choose or
 * extend link shapes as the cursor moves, and the two searches walk the diagram cyclically from a
 * grid position.
 */
#include "model/DiagramEditing.h"

#include <algorithm>

namespace kt7 {

namespace {

// Contact and link indices 1 … kContactColumns, not grid columns.
bool ValidColumn(int column) {
    return column >= 1 && column <= kContactColumns;
}
bool ValidLine(int line) {
    return line >= 1 && line <= kLineCount;
}

// Maps a shape through a table of (from, to) pairs; other shapes stay.
int32_t MapShape(int32_t shape, std::initializer_list<std::pair<int32_t, int32_t>> table) {
    // The first matching pair wins: shape 6 with {{4, 7}, {6, 5}, …} becomes 5.
    for (const auto& [from, to] : table)
        if (shape == from) return to;
    return shape;
}

}  // namespace

bool KindAllowsEdgeVariants(int32_t kind) {
    return !OperandKindOf(kind).refusesEdgeVariants;
}

bool SetContact(LadderDiagram& diagram, int column, int line, int32_t kind, int32_t number) {
    if (!ValidColumn(column) || !ValidLine(line)) return false;
    if (kind == kLink || kind == kInverter) {
        // Link and Inverter carry no operand, so any number passed with them is stored as 0.
        number = 0;
    } else if (!IsValidContactOperand(kind, number)) {
        return false;
    }
    ContactCell& cell = diagram.Contact(column, line);
    // Setting the same kind and number again keeps the chosen variant, such as a falling edge;
    // only a change of operand drops it back to normally open.
    if (cell.kind != kind || cell.number != number) cell.variant = kNormallyOpen;
    cell.kind = kind;
    cell.number = number;
    return true;
}

bool SetContactVariant(LadderDiagram& diagram, int column, int line, int32_t variant) {
    if (!ValidColumn(column) || !ValidLine(line) || variant < kNormallyOpen || variant > kFallingEdge)
        return false;
    ContactCell& cell = diagram.Contact(column, line);
    // Empty cells, links and inverters have no variant to change.
    if (cell.kind == kEmpty || cell.kind == kLink || cell.kind == kInverter) return false;
    // The edge variants are the values from kRisingEdge up to kFallingEdge, refused for kinds that
    // do not allow them.
    if (variant >= kRisingEdge && !KindAllowsEdgeVariants(cell.kind)) return false;
    cell.variant = variant;
    return true;
}

void DeleteContact(LadderDiagram& diagram, int column, int line) {
    if (!ValidColumn(column) || !ValidLine(line)) return;
    // Kind, number and variant all become 0.
    diagram.Contact(column, line) = ContactCell{0, 0, 0};
}

bool SetLink(LadderDiagram& diagram, int column, int line, int32_t shape) {
    if (!ValidColumn(column) || !ValidLine(line) || shape < 0 || shape >= kLinkShapeCount) return false;
    diagram.Link(column, line) = shape;
    return true;
}

bool SetCoil(LadderDiagram& diagram, int line, int32_t kind, int32_t number) {
    if (!ValidLine(line) || !IsValidCoilOperand(kind, number)) return false;
    // Unlike SetContact, the coil type goes back to 0 even when the same operand is set again.
    diagram.Coil(line) = CoilCell{kind, number, 0};
    return true;
}

bool SetCoilType(LadderDiagram& diagram, int line, int32_t kind, int32_t type) {
    if (!ValidLine(line)) return false;
    CoilCell& coil = diagram.Coil(line);
    // The caller names the kind whose type list was used; when it does not match the line's coil,
    // nothing changes. The type must lie in 0 … CoilTypeCount(kind) - 1.
    if (coil.kind == kEmpty || coil.kind != kind || type < 0 || type >= CoilTypeCount(kind)) return false;
    coil.coilType = type;
    return true;
}

void DeleteCoil(LadderDiagram& diagram, int line) {
    if (!ValidLine(line)) return;
    diagram.Coil(line) = CoilCell{0, 0, 0};
}

void SetLineComment(LadderDiagram& diagram, int line, std::string_view cp1254Text) {
    if (!ValidLine(line)) return;
    // Cuts by bytes: a 50-byte text keeps its first 38 bytes, a shorter one is stored whole.
    diagram.Comment(line).Set(cp1254Text.substr(0, kCommentMaxLength));
}

void DeleteRange(LadderDiagram& diagram, GridPosition from, GridPosition to) {
    const int firstColumn = std::max(1, std::min(from.column, to.column));
    const int lastColumn = std::min(kCommentColumn, std::max(from.column, to.column));
    const int firstRow = std::max(1, std::min(from.row, to.row));
    const int lastRow = std::min(kLineCount, std::max(from.row, to.row));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (IsContactColumn(column)) {
                DeleteContact(diagram, ContactIndexOfColumn(column), row);
            } else if (IsLinkColumn(column)) {
                // Links are cleared by writing the empty shape directly rather than through
                // SetLink.
                diagram.Link(LinkIndexOfColumn(column), row) = kLinkNone;
            } else if (column == kCoilColumn) {
                DeleteCoil(diagram, row);
            } else if (column == kCommentColumn) {
                diagram.Comment(row).Clear();
            }
        }
    }
}

bool InsertLine(LadderDiagram& diagram, int line, UserDialogs& dialogs) {
    if (!ValidLine(line)) return false;
    if (!diagram.IsLineEmpty(kLineCount) &&
        dialogs.Show(MessageText::Of(MessageId::LastLineNotEmptyInsertLine), MessageKind::Warning,
                     kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst)
        return false;
    // Runs bottom up so each line is copied down before it is itself overwritten; line `line`
    // still holds its old content afterwards and is cleared by the next two steps.
    for (int target = kLineCount; target > line; --target) diagram.CopyLine(target - 1, target);
    for (int column = 1; column <= kContactColumns; ++column) diagram.ClearContact_Link(column, line);
    diagram.ClearCoil_Comment(line);
    return true;
}

bool DeleteLine(LadderDiagram& diagram, int line, UserDialogs& dialogs) {
    if (!ValidLine(line)) return false;
    // Always asks; only the first button (OK) goes ahead.
    if (dialogs.Show(MessageText::Of(MessageId::LineWillBeDeleted), MessageKind::Warning,
                     kButtonOk | kButtonCancel, kDefaultSecond) != kResultFirst)
        return false;
    for (int target = line; target < kLineCount; ++target) diagram.CopyLine(target + 1, target);
    for (int column = 1; column <= kContactColumns; ++column) diagram.ClearContact_Link(column, kLineCount);
    diagram.ClearCoil_Comment(kLineCount);
    return true;
}

ContactPickerState ContactPickerStateFor(const ContactCell& cell, bool findMode) {
    ContactPickerState state;
    // While searching, the picker only chooses an operand to look for: nothing is checked and the
    // link and line items are disabled.
    if (findMode) {
        state.inverterLinkEnabled = false;
        state.lineItemsEnabled = false;
        return state;  // nothing checked, variants and Delete Contact disabled
    }
    state.checkedKind = cell.kind;
    state.checkedNumber = cell.number;
    state.deleteEnabled = cell.kind != kEmpty;
    // Empty, link and inverter cells leave every variant disabled and checkedVariant at -1.
    if (cell.kind == kEmpty || cell.kind == kLink || cell.kind == kInverter) return state;
    const bool edges = KindAllowsEdgeVariants(cell.kind);
    state.variantEnabled[kNormallyOpen] = true;
    state.variantEnabled[kNormallyClosed] = true;
    state.variantEnabled[kRisingEdge] = edges;
    state.variantEnabled[kFallingEdge] = edges;
    // A stored variant outside the four choices leaves no variant item checked.
    state.checkedVariant = cell.variant >= kNormallyOpen && cell.variant <= kFallingEdge ? cell.variant : -1;
    return state;
}

CoilPickerState CoilPickerStateFor(const CoilCell& cell, bool findMode) {
    CoilPickerState state;
    // Find mode returns the defaults: nothing checked, no coil types enabled, Delete disabled.
    if (findMode) return state;
    state.checkedKind = cell.kind;
    state.checkedNumber = cell.number;
    state.typesEnabledKind = cell.kind;
    state.checkedType = cell.kind != kEmpty ? cell.coilType : -1;
    state.deleteEnabled = cell.kind != kEmpty;
    return state;
}

bool CoilPickerItemEnabled(int32_t kind, int32_t number) {
    // Item 3 of either state-machine kind is refused; every other item is enabled.
    return !((kind == kSmA || kind == kSmB) && number == 3);
}

int ContactPickerColumnLength(int32_t kind) {
    const KindInfo* info = ContactKindInfo(kind);
    // Kinds without info give 0, a single column.
    return info != nullptr ? info->pickerColumnLength : 0;
}

int CoilPickerColumnLength(int32_t kind) {
    const KindInfo* info = CoilKindInfo(kind);
    return info != nullptr ? info->pickerColumnLength : 0;
}

// p is the previously selected cell and q the one before it; with the new cell c they give the
// move's direction and where the wire came from. A link still empty takes its shape from q, the
// last matching test winning; a link already drawn gains a side through MapShape. Example: cursor
// on contact column 5, then link column 4, then contact column 3 on one row: q.column == 3 + 2, so
// link 2 becomes horizontal.
void WireDrawing::Select(LadderDiagram& diagram, GridPosition c, bool drawing) {
    const GridPosition p = previous_;
    const GridPosition q = beforePrevious_;
    if (drawing && c.IsValid() && p.IsValid()) {
        // Only moves along the same row touch a contact column, and an empty contact crossed by
        // the wire becomes a Link cell.
        if (IsContactColumn(c.column) && c.row == p.row) {
            ContactCell& contact = diagram.Contact(ContactIndexOfColumn(c.column), c.row);
            if (contact.kind == kEmpty) contact = ContactCell{kLink, 0, 0};
            // c is odd here, so p at c + 1 is always a link column.
            if (p.column == c.column + 1) {
                // Moving left: the link on the right gains Left.
                int32_t& shape = diagram.Link(LinkIndexOfColumn(p.column), p.row);
                if (shape == kLinkNone) {
                    int32_t next = kLinkNone;
                    if (q.IsValid() && q.row == c.row - 1) next = kLinkLeftUp;
                    if (q.IsValid() && q.row == c.row + 1) next = kLinkLeftDown;
                    if (q.IsValid() && q.column == c.column + 2) next = kLinkHorizontal;
                    shape = next;
                } else {
                    shape = MapShape(shape, {{4, 7}, {6, 5}, {9, 2}, {11, 3}});
                }
            }
            // The link-column test keeps c = 1 from reaching back to the number column 0.
            if (p.column == c.column - 1 && IsLinkColumn(p.column)) {
                // Moving right: the link on the left gains Right.
                int32_t& shape = diagram.Link(LinkIndexOfColumn(p.column), p.row);
                if (shape == kLinkNone) {
                    int32_t next = kLinkNone;
                    if (q.IsValid() && q.row == c.row - 1) next = kLinkUpRight;
                    if (q.IsValid() && q.row == c.row + 1) next = kLinkDownRight;
                    if (q.IsValid() && q.column == c.column - 2) next = kLinkHorizontal;
                    shape = next;
                } else {
                    shape = MapShape(shape, {{5, 7}, {6, 4}, {8, 2}, {10, 3}});
                }
            }
        } else if (IsLinkColumn(c.column)) {
            const int k = LinkIndexOfColumn(c.column);
            int32_t& here = diagram.Link(k, c.row);
            // A link already drawn at c gains the side facing p, rows of p being tested before its
            // columns.
            if (here != kLinkNone) {
                if (p.row == c.row - 1)
                    here = MapShape(here, {{1, 3}, {2, 7}, {8, 5}, {9, 4}});
                else if (p.row == c.row + 1)
                    here = MapShape(here, {{1, 2}, {3, 7}, {10, 5}, {11, 4}});
                else if (p.column == c.column - 1)
                    here = MapShape(here, {{4, 7}, {6, 5}, {9, 2}, {11, 3}});
                else if (p.column == c.column + 1)
                    here = MapShape(here, {{5, 7}, {6, 4}, {8, 2}, {10, 3}});
            }
            // These tests compare rows only; the link changed is the one at p.row in c's link
            // column.
            if (p.row == c.row + 1) {
                // Moving up: the link below gains Up.
                int32_t& shape = diagram.Link(k, p.row);
                if (shape == kLinkNone) {
                    int32_t next = kLinkNone;
                    if (q.IsValid() && q.column == c.column - 1) next = kLinkLeftUp;
                    if (q.IsValid() && q.column == c.column + 1) next = kLinkUpRight;
                    if (q.IsValid() && q.row == c.row + 2) next = kLinkVertical;
                    shape = next;
                } else {
                    shape = MapShape(shape, {{1, 3}, {2, 7}, {8, 5}, {9, 4}});
                }
            } else if (p.row == c.row - 1) {
                // Moving down: the link above gains Down.
                int32_t& shape = diagram.Link(k, p.row);
                if (shape == kLinkNone) {
                    int32_t next = kLinkNone;
                    if (q.IsValid() && q.column == c.column - 1) next = kLinkLeftDown;
                    if (q.IsValid() && q.column == c.column + 1) next = kLinkDownRight;
                    if (q.IsValid() && q.row == c.row - 2) next = kLinkVertical;
                    shape = next;
                } else {
                    shape = MapShape(shape, {{1, 2}, {3, 7}, {10, 5}, {11, 4}});
                }
            }
        } else if (c.column == kCoilColumn) {
            // The coil is reached through the last link column, whose link on c.row gains a right
            // side; the shape for an empty link comes from q alone.
            int32_t& shape = diagram.Link(kContactColumns, c.row);
            if (shape == kLinkNone) {
                int32_t next = kLinkNone;
                if (q.IsValid() && q.column == c.column - 2) next = kLinkHorizontal;
                if (q.IsValid() && q.row == c.row - 1) next = kLinkUpRight;
                if (q.IsValid() && q.row == c.row + 1) next = kLinkDownRight;
                shape = next;
            } else {
                shape = MapShape(shape, {{5, 7}, {6, 4}, {8, 2}, {10, 3}});
            }
        }
    }
    // The history shifts on every call, drawing or not and even for an invalid cell, so the next
    // drawn move compares with the cell actually left.
    beforePrevious_ = previous_;
    previous_ = c;
}

std::optional<GridPosition> FindNextContact(const LadderDiagram& diagram, Operand operand,
                                            GridPosition from) {
    // An empty operand is never searched for.
    if (operand.kind == kEmpty) return std::nullopt;
    // Position index over (line, contact column): the position after the selected cell.
    int line = std::clamp(from.row, 1, kLineCount);
    int index = 1;  // contact column 1 … 5
    const int column = std::clamp(from.column, 0, kCommentColumn);
    if (column >= ContactColumnOf(kContactColumns)) {
        line = line % kLineCount + 1;
        index = 1;
    } else {
        index = IsContactColumn(column) ? ContactIndexOfColumn(column) + 1 : ContactIndexOfColumn(column + 1);
    }
    for (int step = 0; step < kContactSearchPositions; ++step) {
        const ContactCell& cell = diagram.Contact(index, line);
        if (cell.kind == operand.kind && cell.number == operand.number)
            return GridPosition{ContactColumnOf(index), line};
        if (++index > kContactColumns) {
            index = 1;
            line = line % kLineCount + 1;
        }
    }
    return std::nullopt;
}

std::optional<GridPosition> FindNextCoil(const LadderDiagram& diagram, Operand operand, GridPosition from) {
    if (operand.kind == kEmpty) return std::nullopt;
    int line = std::clamp(from.row, 1, kLineCount) % kLineCount + 1;
    for (int step = 0; step < kCoilSearchLines; ++step) {
        const CoilCell& coil = diagram.Coil(line);
        if (coil.kind == operand.kind && coil.number == operand.number)
            return GridPosition{kCoilColumn, line};
        line = line % kLineCount + 1;
    }
    return std::nullopt;
}

}  // namespace kt7
