/*
 * Validates typed diagram row numbers and splits a row range into printed pages. RowNumber parses
 * at most three digits between blanks, and AcceptedRow limits the result to 1 … kLineCount.
 * EnterStartRow and EnterEndRow store an accepted value and move the other end to match.
 * ParseRowRange applies both to "START-END". DiagramPages cuts the range into pages of
 * kDiagramLinesPerPage lines.
 */
#include "print/PrintRowRange.h"

#include <algorithm>

#include "model/LadderDiagram.h"
#include "print/PageGeometry.h"

namespace kt7 {

namespace {

// The row edits hold three digits; anything else (letters, a sign, digits split by blanks) is no
// row number. Blanks around the digits are the edit's empty places.
std::optional<int> RowNumber(std::string_view typed) {
    const size_t first = typed.find_first_not_of(' ');
    // An all-blank entry gives 0, which AcceptedRow then refuses.
    if (first == std::string_view::npos) return 0;
    const size_t last = typed.find_last_not_of(' ');
    const std::string_view digits = typed.substr(first, last - first + 1);
    // " 12 " gives 12. "1 2", "-5" and "0042" are refused, the last for having four characters.
    // Three digits at most keep std::stoi in range.
    if (digits.size() > 3 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(digits));
}

std::optional<int> AcceptedRow(std::string_view typed) {
    const auto row = RowNumber(typed);
    if (!row || *row <= 0 || *row > kLineCount) return std::nullopt;
    return row;
}

}  // namespace

bool EnterStartRow(PrintRowRange& range, std::string_view typed) {
    const auto row = AcceptedRow(typed);
    if (!row) return false;
    range.start = *row;
    // For example, a range 10–20 with a new start of 30 becomes 30–30.
    if (range.end < range.start) range.end = range.start;
    return true;
}

bool EnterEndRow(PrintRowRange& range, std::string_view typed) {
    const auto row = AcceptedRow(typed);
    if (!row) return false;
    range.end = *row;
    if (range.start > range.end) range.start = range.end;
    return true;
}

std::optional<PrintRowRange> ParseRowRange(std::string_view text, std::string& error) {
    // The text is split at the first dash, and the start is entered first. "50-10" sets start 50,
    // then end 10 pulls the start down, giving 10–10.
    const size_t dash = text.find('-');
    PrintRowRange range;
    if (dash == std::string_view::npos || !EnterStartRow(range, text.substr(0, dash)) ||
        !EnterEndRow(range, text.substr(dash + 1))) {
        error = "rows must be START-END with lines 1 ... " + std::to_string(kLineCount) + ": '" +
                std::string(text) + "'";
        return std::nullopt;
    }
    return range;
}

std::vector<DiagramPage> DiagramPages(const PrintRowRange& range) {
    std::vector<DiagramPage> pages;
    // Clamping keeps even an out-of-range range at one page or more. With 24 lines per page, 1–50
    // gives 1–24, 25–48 and 49–50.
    const int start = std::clamp(range.start, 1, kLineCount);
    const int end = std::clamp(range.end, start, kLineCount);
    for (int first = start; first <= end; first += kDiagramLinesPerPage)
        pages.push_back({first, std::min(end, first + kDiagramLinesPerPage - 1)});
    return pages;
}

}  // namespace kt7
