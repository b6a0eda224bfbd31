#pragma once
// The range of diagram lines the diagram printout covers, kept for the whole program run, and the
// rules of the two row edits: a refused entry keeps the old value, an accepted one pulls the other
// end along so the range is never empty or reversed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt7 {

struct PrintRowRange {
    int start = 1;
    int end = 256;
};

// False when the entry is refused (not a number, 0 or less, above the last line): the range stays.
// A blank entry counts as 0.
bool EnterStartRow(PrintRowRange& range, std::string_view typed);
bool EnterEndRow(PrintRowRange& range, std::string_view typed);

// "START-END" as the command line takes it, through the same rules (start first); nullopt with
// the reason in `error` when either end is refused.
std::optional<PrintRowRange> ParseRowRange(std::string_view text, std::string& error);

// The lines of each printed page of the diagram: first and last line, 1-based.
struct DiagramPage {
    int first = 0;
    int last = 0;
};
std::vector<DiagramPage> DiagramPages(const PrintRowRange& range);

}  // namespace kt7
