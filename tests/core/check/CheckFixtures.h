#pragma once
// Small well-formed diagram lines and warning comparisons for the check tests.

#include <ostream>
#include <vector>

#include "check/Warnings.h"
#include "model/LadderDiagram.h"
#include "model/Operands.h"
#include "support/DiagramLines.h"

namespace kt7::test::check {

// A line that drives the coil from DIn1.
inline void PutCoil(LadderDiagram& diagram, int line, int32_t kind, int32_t number, int32_t type = 0) {
    PutLine(diagram, line, {{kDIn, 1, kNormallyOpen}}, {kind, number, type});
}

// A line that reads the contact in column 1. It drives the plain coil of screen ((line - 1) mod 32)
// + 1, which neither the use rules (one coil per line up to 32 lines) nor the warnings object to.
inline void PutContact(LadderDiagram& diagram, int line, int32_t kind, int32_t number,
                       int32_t variant = kNormallyOpen) {
    PutLine(diagram, line, {{kind, number, variant}}, {kScr, (line - 1) % 32 + 1, 0});
}

// A warning as the tests compare it: text index and the number put in for "|".
struct W {
    int text;
    int number;
    friend bool operator==(const W&, const W&) = default;
    friend std::ostream& operator<<(std::ostream& out, const W& w) {
        return out << "[" << w.text << "](" << w.number << ")";
    }
};

inline std::vector<W> Found(const WarningList& list) {
    std::vector<W> found;
    for (const WarningEntry& entry : list.entries) found.push_back({entry.textIndex, entry.number});
    return found;
}

}  // namespace kt7::test::check
