#pragma once
// What the diagram grid shows: column headers, which picture (editor or simulation state) each
// cell uses, the ladder comments of operands and the main window title. Printing uses the same
// rules.

#include <optional>
#include <string>

#include "lang/Language.h"
#include "model/LadderDiagram.h"
#include "model/OperandKinds.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

// Header text of grid column 0 … 12 ("No", "Contact1", "Link1", … "Coil", "Comment").
std::string GridColumnHeader(int column, Language language);

// Power and operand states of one line as the simulator reports them.
struct LineSimulationState {
    bool linkPower[kContactColumns + 1] = {};  // [0] left rail, [k] link column k
    bool operandOn[kContactColumns] = {};      // contact column k at [k - 1]
    bool coilEnergised = false;
};

// Picture index of a contact cell: 0 in editor mode; in simulation by power and operand state.
int ContactPictureIndex(const ContactCell& cell, bool simulation, bool powerIn, bool operandOn,
                        bool powerOut);
// 0 no coil / 1 coil (editor); 2 not energised, 3 energised, 4 no coil (simulation).
int CoilPictureIndex(const CoilCell& cell, bool simulation, bool energised);
// Shape (editor); shape + 12 without power, shape + 24 with power (simulation). Shapes outside
// 0 … 11 give -1 (nothing is drawn).
int LinkPictureIndex(int32_t shape, bool simulation, bool powered);

struct CoilIconChoice {
    CoilIcon icon = CoilIcon::None;
    int index = 0;
};
CoilIconChoice CoilIconFor(const CoilCell& cell);

// The ladder comment (code page 1254 bytes) of a contact or coil operand when its record has the
// show flag set and the text is not empty; nullopt otherwise (also for kinds without a table and
// numbers out of range).
std::optional<std::string> ContactLadderComment(const ProjectBlocks& blocks, int32_t kind, int32_t number);
std::optional<std::string> CoilLadderComment(const ProjectBlocks& blocks, int32_t kind, int32_t number);

// Title of the edition, and the main window title: the edition title, then " - " and the file
// name without its directory when the project has a file name.
const char* EditionTitle(int edition);
std::string MainFormCaption(int edition, const std::string& fileName);

// Words of the warnings indicator, cycled once a second: index 1 … 4.
const char* WarningIndicatorWord(int index, Language language);

}  // namespace kt7
