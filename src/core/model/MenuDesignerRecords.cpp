#include "model/MenuDesignerRecords.h"

#include <cstring>
#include <string>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetMenuLine(MenuLine& line, uint8_t endMark) {
    // Zero first so stale text bytes and padding do not survive a reset.
    std::memset(&line, 0, sizeof(line));
    line.endMark = endMark;
    line.line1.Clear();
    line.line2.Clear();
    line.parameterColumn = kMenuLineDefaultColumn;
    line.parameterRow = kMenuLineDefaultRow;
    line.parameterKind = kMenuParamTimerA;
    line.parameterNumber = 1;
    line.comment.Clear();
}

void ResetMenuDesigner(ProjectBlocks& project) {
    for (int level = 1; level <= kMenuLevelCount; ++level) {
        const std::string levelName = "L" + std::to_string(level);
        // Every line carries the end mark, so each list starts empty; the texts are placeholders
        // the user sees once a line is taken into the menu.
        for (int number = 1; number <= kMenuLineCount; ++number) {
            MenuLine& line = project.menuLines[level - 1][number - 1];
            ResetMenuLine(line, kMenuLineEndMark);
            line.line1.Set("  Parameter " + std::to_string(number));
            line.line2.Set(levelName);
        }

        MenuPasswordScreen& screen = project.menuPasswords[level - 1];
        std::memset(&screen, 0, sizeof(screen));
        screen.line1.Set(
            "\xDE"
            "ifre / Password");  // "Şifre / Password" in code page 1254
        screen.line2.Set(levelName + ":");
        screen.passwordColumn = 7;
        screen.passwordRow = 2;
        screen.passwordActive = level == kMenuLevelWithForcedPassword ? 1 : 0;
        screen.password.Set(kDefaultMenuPassword);
    }
}

}  // namespace kt7
