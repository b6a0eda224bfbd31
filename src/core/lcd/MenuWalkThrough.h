#pragma once
// What the front panel shows when the operator goes through the menu levels one after the other: a
// level's password screen when it asks for one, then its lines in order up to the end mark. The
// designer plays these steps in its preview.

#include <vector>

#include "lang/Language.h"
#include "lcd/LcdPreview.h"
#include "model/ProjectBlocks.h"

namespace kt7 {

struct MenuWalkStep {
    int level = 1;  // 1 … 3
    int line = 0;   // 1 … 32; 0: the level's password screen
    LcdPreview preview;
};

// The operator's pace: one key press per step.
inline constexpr int kMenuWalkStepMilliseconds = 1500;

// Levels with neither a password screen nor a line are passed over.
std::vector<MenuWalkStep> MenuWalkThrough(const ProjectBlocks& blocks);

inline constexpr BilingualText kLcdWalkThroughCaption = {"LCD walk-through", "LCD Gezinti"};
inline constexpr BilingualText kStopWalkThroughCaption = {"Stop", "Durdur"};

}  // namespace kt7
