/*
 * Line-level operations on the ladder diagram, built on its 1-based accessors: clearing cells,
 * copying a whole line, testing a line for emptiness and clearing everything.
 */
#include "model/LadderDiagram.h"

#include <cstring>

namespace kt7 {

void LadderDiagram::ClearContact_Link(int column, int line) {
    Contact(column, line) = ContactCell{0, 0, 0};
    Link(column, line) = kLinkNone;
}

void LadderDiagram::ClearCoil_Comment(int line) {
    Coil(line) = CoilCell{0, 0, 0};
    // Only the length byte is reset. The old characters stay in the buffer, and a later CopyLine
    // copies them along.
    Comment(line).length = 0;
}

void LadderDiagram::CopyLine(int from, int to) {
    for (int column = 1; column <= kContactColumns; ++column) {
        Contact(column, to) = Contact(column, from);
        Link(column, to) = Link(column, from);
    }
    Coil(to) = Coil(from);
    // The length byte and all 38 characters, as the line stores them.
    std::memcpy(&Comment(to), &Comment(from), sizeof(LineComment));
}

bool LadderDiagram::IsLineEmpty(int line) const {
    for (int column = 1; column <= kContactColumns; ++column) {
        if (Contact(column, line).kind != 0 || Link(column, line) != 0) return false;
    }
    // Emptiness is judged by kind, link shape and comment length only; numbers, variants, coil
    // types and leftover comment characters are not looked at.
    return Coil(line).kind == 0 && Comment(line).length == 0;
}

void LadderDiagram::Clear() {
    for (int column = 1; column <= kContactColumns; ++column)
        for (int line = 1; line <= kLineCount; ++line) ClearContact_Link(column, line);
    for (int line = 1; line <= kLineCount; ++line) ClearCoil_Comment(line);
}

}  // namespace kt7
