#pragma once
// Well-formed diagram lines for tests: the given contacts from column 1 on, Link cells after
// them, horizontal wires in all five link columns, then the coil.

#include <initializer_list>

#include "model/LadderDiagram.h"
#include "model/Operands.h"

namespace kt7::test {

inline void PutLine(LadderDiagram& diagram, int line, std::initializer_list<ContactCell> contacts,
                    CoilCell coil) {
    int column = 1;
    for (const ContactCell& contact : contacts) diagram.Contact(column++, line) = contact;
    for (; column <= kContactColumns; ++column) diagram.Contact(column, line) = {kLink, 0, 0};
    for (int c = 1; c <= kContactColumns; ++c) diagram.Link(c, line) = kLinkHorizontal;
    diagram.Coil(line) = coil;
}

}  // namespace kt7::test
