#pragma once
// A project that fills every printout: all 256 diagram lines used, a shown ladder comment, line
// comments and a timer preset that the tests look for in the printed text.

#include <string>

#include "model/Project.h"
#include "support/DiagramLines.h"
#include "tables/TableFields.h"

namespace kt7::test {

inline constexpr const char* kPrintedLadderComment = "PUMP START";
inline constexpr const char* kPrintedLineComment = "Fill the tank";

inline void FillForPrinting(Project& project, bool electricalSymbols = false) {
    ProjectBlocks& blocks = project.Blocks();
    for (int line = 1; line <= kLineCount; ++line)
        PutLine(blocks.diagram, line,
                {{kDIn, 1 + line % 16, kNormallyOpen}, {kAux, 1 + line % 32, 1}, {kTmr, 1 + line % 16, 0}},
                {kDQ, 1 + line % 8, 0});
    for (int line = 1; line <= kLineCount; line += 3) blocks.diagram.Comment(line).Set(kPrintedLineComment);
    blocks.discreteInputs[0].ladderComment.Set(kPrintedLadderComment);
    blocks.discreteInputs[0].showLadderComment = 1;
    blocks.timers[0].tA = 1234;
    blocks.diagramSymbols = electricalSymbols ? 1 : 0;
    blocks.language = 0;
    blocks.lineCount = kLineCount;
}

// The text the timers' grid shows for timer 1's preset.
inline std::string PrintedTimerPreset(const Project& project) {
    const auto element = FindTableElement("Tmr1");
    return FindTableField(*element, "tA")->get(project.Blocks(), 1, Language::English);
}

}  // namespace kt7::test
