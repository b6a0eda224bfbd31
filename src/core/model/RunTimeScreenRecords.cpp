/*
 * Fills the run-time screen block and the LCD backlight settings with new-project values.
 * ResetRunTimeScreens zeroes the whole block, gives every sub-screen the same defaults with only
 * the first active, then writes default text into each screen's first sub-screen. The welcome
 * screen takes its lines from DefaultWelcomeScreenLines for the build's edition, and the others
 * get a numbered title.
 */
#include "model/RunTimeScreenRecords.h"

#include <cstring>
#include <string>

#include "model/Project.h"
#include "model/ProjectBlocks.h"
#include "model/TableDefaults.h"

namespace kt7 {

// Any edition other than 2 or 3 falls to the default lines.
WelcomeScreenLines DefaultWelcomeScreenLines(int brandEdition) {
    switch (brandEdition) {
        case 2:
            return {"     PELAR", " www.pelar.com"};
        case 3:
            return {"     TOLVI", "www.tolvi.com.tr"};
        default:
            return {"   ZEVO - KT7", "www.zevo.com.tr"};
    }
}

void ResetRunTimeScreens(ProjectBlocks& project) {
    // Zero first so stale text bytes and padding do not survive a reset.
    std::memset(&project.runTimeScreens, 0, sizeof(project.runTimeScreens));
    for (int screen = 0; screen < kRunTimeScreenCount; ++screen) {
        for (int sub = 0; sub < kSubScreenCount; ++sub) {
            RunTimeSubScreen& record = project.runTimeScreens[screen][sub];
            // Only sub-screen 0 is active, which keeps the active sub-screens a run starting at
            // the first.
            record.active = sub == 0 ? 1 : 0;
            record.parameterColumn = 12;
            record.parameterRow = 1;
            record.duration = 3;
            record.backlight = kBacklightOn;
            record.parameterKind = kScreenParamNone;
            // 1 even though the kind is None, as the field's range asks for kinds that take no
            // number.
            record.parameterNumber = 1;
            record.loops = 10;
            record.showLadderComment = 0;
            record.line1.Clear();
            record.line2.Clear();
            record.ladderComment.Clear();
            record.comment.Clear();
        }
        RunTimeSubScreen& first = project.runTimeScreens[screen][0];
        if (screen == kWelcomeScreen) {
            const WelcomeScreenLines lines = DefaultWelcomeScreenLines(kBrandEdition);
            first.line1.Set(lines.line1);
            first.line2.Set(lines.line2);
        } else {
            // Screen 5, for example, gets "5. Ekran" over "5. Screen".
            first.line1.Set(std::to_string(screen) + ". Ekran");
            first.line2.Set(std::to_string(screen) + ". Screen");
        }
    }
}

void ResetRunTimeScreenSettings(ProjectBlocks& project) {
    // 5 tenths is 0.5 s on and 0.5 s off, inside the 2 … 20 range.
    project.lcdBacklight.flashingOnTime = 5;
    project.lcdBacklight.flashingOffTime = 5;
    project.lcdBacklight.ioStatesBacklight = kIoBacklightOn;
}

}  // namespace kt7
