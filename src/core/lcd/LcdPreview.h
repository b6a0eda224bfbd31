#pragma once
// What the designers' LCD preview shows: 2 × 16 cells, cell c (1 … 32) being column c of line 1
// for c ≤ 16 and column c − 16 of line 2 otherwise, and which cells a parameter's placeholder
// occupies (drawn red on grey).

#include <cstdint>
#include <string_view>

#include "model/PackedText.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

constexpr int kLcdLineLength = 16;
constexpr int kLcdCells = 2 * kLcdLineLength;

struct LcdPreview {
    char cells[kLcdCells];  // code page 1254; blank where nothing is written
    uint32_t marked = 0;    // bit c − 1: cell c shows a placeholder

    bool IsMarked(int cell) const { return cell >= 1 && cell <= kLcdCells && (marked >> (cell - 1)) & 1; }
    std::string_view Line(int row) const { return {cells + (row - 1) * kLcdLineLength, kLcdLineLength}; }
};

// Writes `text` from the cell of (row, column) on; a parameter on line 1 runs on into line 2, and
// cells beyond 32 (or before 1, for a row or column from a file) are dropped. Returns the cells
// written as bits.
uint32_t WriteLcdField(char (&cells)[kLcdCells], int32_t row, int32_t column, std::string_view text);

// The two texts of a screen or menu line, each cut to its line.
void WriteLcdLines(char (&cells)[kLcdCells], const PackedText<16>& line1, const PackedText<16>& line2);

// Sub-screen `sub` (1 … 4) of screen `screen` (0 … 32): its texts and its parameter's placeholder.
LcdPreview ScreenPreview(const ProjectBlocks& blocks, int screen, int sub);

// Line `line` (1 … 32) of menu level `level` (1 … 3); a line with the end mark shows nothing.
LcdPreview MenuLinePreview(const ProjectBlocks& blocks, int level, int line);

// The entry-password screen of a level: its texts and "####" while active, nothing otherwise.
LcdPreview MenuPasswordPreview(const ProjectBlocks& blocks, int level);

}  // namespace kt7
