/*
 * Restores the legacy LCD menu records to default contents. Every menu item and run-time note gets
 * the empty item, numbered texts in both LCD languages and no comment. The two level passwords and
 * both prompts are reset to their defaults.
 */
#include "model/LcdMenuSettingsRecords.h"

#include <cstring>
#include <string>

#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

void ResetLcdMenuSettingsItems(ProjectBlocks& project) {
    // Zero first so stale text bytes do not survive a reset.
    std::memset(&project.menuSetItems, 0, sizeof(project.menuSetItems));
    std::memset(&project.menuSetRunTimeItems, 0, sizeof(project.menuSetRunTimeItems));
    for (int k = 1; k <= kMenuSetItemCount; ++k) {
        MenuSetItem& item = project.menuSetItems[k - 1];
        // Items start at level 1 with no preset chosen; only the texts differ from one item to the
        // next.
        item.level = kMenuSetLevel1;
        item.item = kMenuSetEmptyItem;
        // Texts are numbered from 1, so k = 3 gives "Parametre 3" and "Parameter 3".
        item.textA.Set("Parametre " + std::to_string(k));
        item.textB.Set("Parameter " + std::to_string(k));
        item.comment.Clear();
    }
    for (int k = 1; k <= kMenuSetRunTimeItemCount; ++k) {
        MenuSetRunTimeItem& item = project.menuSetRunTimeItems[k - 1];
        item.item = kMenuSetEmptyItem;
        // A duration of kMenuSetLatchDuration keeps each default note shown until it is replaced.
        item.duration = kMenuSetLatchDuration;
        item.textA.Set("Bilgi Notu:" + std::to_string(k));
        item.textB.Set("Info Note: " + std::to_string(k));
        item.comment.Clear();
    }
}

void ResetLcdMenuSettingsPasswords(ProjectBlocks& project) {
    project.menuCodeFlag = 0;
    // Each text is zeroed whole before Set, so no byte past the new text's length keeps an old
    // value.
    std::memset(&project.menuLevel1Password, 0, sizeof(project.menuLevel1Password));
    std::memset(&project.menuLevel2Password, 0, sizeof(project.menuLevel2Password));
    std::memset(&project.passwordPromptTurkish, 0, sizeof(project.passwordPromptTurkish));
    std::memset(&project.passwordPromptEnglish, 0, sizeof(project.passwordPromptEnglish));
    // Both levels start with the same default password.
    project.menuLevel1Password.Set(kDefaultMenuSetPassword);
    project.menuLevel2Password.Set(kDefaultMenuSetPassword);
    project.passwordPromptTurkish.Set(
        "     \xDE"
        "ifre:");  // "     Şifre:" in code page 1254
    project.passwordPromptEnglish.Set("    Password:");
}

}  // namespace kt7
