/*
 * Builds the 2 × 16 preview of a run-time sub-screen, a menu line or a menu password screen. Blank
 * fills every cell with spaces, WriteLcdLines copies the two texts over it, and WriteLcdField then
 * overwrites the parameter's cells and returns them as the marked bits. Because the field is
 * written last, a placeholder covers any text beneath it. Each public preview checks its indexes
 * and returns a blank preview when they fall outside their range.
 */
#include "lcd/LcdPreview.h"

#include <cstring>

#include "lcd/LcdPlaceholders.h"

namespace kt7 {

namespace {

LcdPreview Blank() {
    LcdPreview preview;
    std::memset(preview.cells, ' ', sizeof preview.cells);
    return preview;
}

LcdPreview WithField(const PackedText<16>& line1, const PackedText<16>& line2, int32_t row, int32_t column,
                     std::string_view placeholder) {
    LcdPreview preview = Blank();
    WriteLcdLines(preview.cells, line1, line2);
    preview.marked = WriteLcdField(preview.cells, row, column, placeholder);
    return preview;
}

}  // namespace

uint32_t WriteLcdField(char (&cells)[kLcdCells], int32_t row, int32_t column, std::string_view text) {
    const int64_t start = (int64_t{row} - 1) * kLcdLineLength + column;
    uint32_t written = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int64_t cell = start + static_cast<int64_t>(i);
        // The 64-bit arithmetic keeps a huge row or column from a file from overflowing; cells
        // outside 1 … 32 are skipped one by one.
        if (cell < 1 || cell > kLcdCells) continue;
        cells[cell - 1] = text[i];
        // A cell is at most 32, so the shift never goes past bit 31.
        written |= uint32_t{1} << (cell - 1);
    }
    return written;
}

void WriteLcdLines(char (&cells)[kLcdCells], const PackedText<16>& line1, const PackedText<16>& line2) {
    // Only Length() characters are copied; the rest of each line keeps the blanks from Blank.
    std::memcpy(cells, line1.chars, static_cast<size_t>(line1.Length()));
    std::memcpy(cells + kLcdLineLength, line2.chars, static_cast<size_t>(line2.Length()));
}

LcdPreview ScreenPreview(const ProjectBlocks& blocks, int screen, int sub) {
    // Screens count from 0, sub-screens from 1.
    if (screen < 0 || screen >= kRunTimeScreenCount || sub < 1 || sub > kSubScreenCount) return Blank();
    const RunTimeSubScreen& record = blocks.runTimeScreens[screen][sub - 1];
    return WithField(record.line1, record.line2, record.parameterRow, record.parameterColumn,
                     ScreenPlaceholder(blocks, record.parameterKind, record.parameterNumber));
}

LcdPreview MenuLinePreview(const ProjectBlocks& blocks, int level, int line) {
    if (level < 1 || level > kMenuLevelCount || line < 1 || line > kMenuLineCount) return Blank();
    const MenuLine& record = blocks.menuLines[level - 1][line - 1];
    // A line carrying the end mark is outside the menu, so its preview stays blank.
    if (record.endMark == kMenuLineEndMark) return Blank();
    return WithField(record.line1, record.line2, record.parameterRow, record.parameterColumn,
                     MenuPlaceholder(blocks, record.parameterKind, record.parameterNumber));
}

LcdPreview MenuPasswordPreview(const ProjectBlocks& blocks, int level) {
    if (level < 1 || level > kMenuLevelCount) return Blank();
    const MenuPasswordScreen& screen = blocks.menuPasswords[level - 1];
    // An inactive password screen shows nothing.
    if (screen.passwordActive == 0) return Blank();
    return WithField(screen.line1, screen.line2, screen.passwordRow, screen.passwordColumn,
                     kPasswordPlaceholder);
}

}  // namespace kt7
