#pragma once
// Whole diagram lines as readable text, for the clipboard: a header line naming the format and
// its version, then one text line per diagram line. A line holds its five contacts and five links
// in diagram order, the coil and the line comment in quotes, separated by spaces:
//
//   KT7 ladder lines, format 1
//   DIn1 ┬ DIn2:NC ─ Link ─ Link ─ Link ─ DQ1    "Pump"
//   DQ1  ┘ .       . .    . .    . .    . .      ""
//
// Contacts and coils use the names the diagram shows ("DIn3", "PowerONRst", "SmAEn"); an empty
// cell is ".". A contact variant follows as ":NC", ":RISE" or ":FALL"; a coil type as
// ":TOGGLE", ":SET", ... (the words of CoilTypeWord). Links are drawn with box characters. The
// comment is UTF-8 with \" \\ and \xHH (a code page byte) as the only escapes.
//
// Reading is strict: any fault refuses the whole text with a message naming the text line, so
// text from another editor or typed by hand either pastes exactly or changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Messages.h"
#include "model/LadderDiagram.h"

namespace kt7 {

inline constexpr std::string_view kLineTextHeader = "KT7 ladder lines, format ";
inline constexpr int kLineTextFormat = 1;

// One diagram line as the text carries it; the comment in code page 1254.
struct DiagramLine {
    ContactCell contacts[kContactColumns] = {};
    int32_t links[kContactColumns] = {};
    CoilCell coil = {};
    std::string comment;

    bool IsEmpty() const;
};

// The word of coil type `type` for a coil of `kind` ("" for the plain type that needs none);
// nullptr where the kind has no such type.
const char* CoilTypeWord(int32_t kind, int32_t type);

// Text of lines first … last (1 … 256, first <= last; other requests give the header only).
// Cells holding values no editor rule produces are written so that reading refuses them.
std::string LinesToText(const LadderDiagram& diagram, int firstLine, int lastLine);

struct ParsedLines {
    std::vector<DiagramLine> lines;
    std::optional<MessageText> error;  // set when the text was refused; `lines` is then empty
};
ParsedLines ParseLinesText(std::string_view text);

// Paste at `line`: reads the text (a refusal is shown as an error and nothing changes), then
// inserts its lines at `line`, moving the following lines down. When non-empty lines would be
// pushed past line 256 it asks as Insert Line does (LastLineNotEmptyInsertLine) and stops unless
// Yes. Returns the number of lines inserted, 0 when nothing changed.
int PasteLines(LadderDiagram& diagram, int line, std::string_view text, UserDialogs& dialogs);

// Removes lines first … last; the following lines move up and empty lines fill the end.
void RemoveLines(LadderDiagram& diagram, int firstLine, int lastLine);

}  // namespace kt7
