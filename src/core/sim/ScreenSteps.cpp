// Run-time screens: the Scr coils in every pass, sub-screen cycling, loops and backlight flashing
// in every tick, and which screen the LCD shows.

#include "model/RunTimeScreenRecords.h"
#include "sim/SimulationSteps.h"

namespace kt7::sim {

namespace {

// A sub-screen number outside 1 … kSubScreenCount reads sub-screen 1; for example, 0 or 5 gives
// index 0.
const RunTimeSubScreen& SubScreen(const ProjectBlocks& project, int screen, int32_t subScreen) {
    if (subScreen < 1 || subScreen > kSubScreenCount) subScreen = 1;
    return project.runTimeScreens[screen][subScreen - 1];
}

int32_t Duration(const ProjectBlocks& project, int screen, int32_t subScreen) {
    const int32_t duration = SubScreen(project, screen, subScreen).duration;
    return duration > 0 ? duration : 0;  // a broken duration stops the cycling
}

int32_t Loops(const ProjectBlocks& project, int screen) {
    // Loops are stored only in the record of sub-screen 1; a value of 0 or below gives 0.
    const int32_t loops = project.runTimeScreens[screen][0].loops;
    return loops > 0 ? loops : 0;
}

// Flashing times outside their range still flash, at least one tick per half.
int32_t FlashTime(int32_t tenths) {
    return tenths > 0 ? tenths : 1;
}

void RestartFlashing(SimulationImage& image, const ProjectBlocks& project) {
    // A new flash cycle starts with its ON half.
    image.display.flashCountdown = FlashTime(project.lcdBacklight.flashingOnTime);
    image.display.flashPhase = 1;
}

}  // namespace

// Every screen starts hidden on sub-screen 1. Only the welcome screen starts shown, for one cycle,
// with a full second of 10 ticks ahead.
void InitializeScreens(SimulationImage& image, const ProjectBlocks& project) {
    for (ScreenState& screen : image.screens) {
        screen = ScreenState{};
        screen.subScreen = 1;
    }
    ScreenState& welcome = image.screens[kWelcomeScreen];
    welcome.secondsLeft = Duration(project, kWelcomeScreen, 1);
    welcome.loopsLeft = 1;
    welcome.shown = 1;
    DisplayState& display = image.display;
    display.displayedScreen = kWelcomeScreen;
    display.secondDivider = 10;
    RestartFlashing(image, project);
    display.backlightOn = 1;
    display.lastWritten = 0;
}

void ScreenPassStep(SimulationImage& image, const ProjectBlocks& project) {
    const bool first = image.firstPass;
    // Starts at 1: the welcome screen (0) has no coil.
    for (int s = 1; s < kScreenStateCount; ++s) {
        ScreenState& screen = image.screens[s];
        CoilElementState& coil = screen.coil;
        const uint8_t p = coil.setInput, r = coil.resetInput;
        const uint8_t* t = coil.typeDriven;
        const bool setRose = !first && !coil.previousSet && p;
        const bool resetRose = !first && !coil.previousReset && r;
        // Only a coil that drove the screen in this pass changes it. The rules run in type order,
        // so a reset rule (3, 5) applied after a set rule wins.
        if (t[0] | t[1] | t[2] | t[3] | t[4] | t[5]) {
            auto show = [&](uint8_t value) { coil.value = screen.shown = value; };
            if (t[0]) show(p);
            if (t[1] && setRose) show(1);
            if (t[2] && p) show(1);
            if (t[4] && setRose) show(1);
            if (t[3] && r) show(0);
            if (t[5] && resetRose) show(0);
        }
        // A pass that still carries edges from the last one also counts as changed, so another
        // pass runs and clears them.
        if (coil.value != coil.previous || coil.rising || coil.falling) image.changeFlag = 1;
        coil.rising = !coil.previous && coil.value;
        coil.falling = coil.previous && !coil.value;
        // A rising coil restarts the screen's cycle from sub-screen 1 with its full duration.
        if (coil.rising) {
            screen.subScreen = 1;
            screen.secondsLeft = Duration(project, s, 1);
            if (coil.typeDriven[1]) {
                // A timed screen is carried by Shown and its loops, no longer by the coil's level.
                screen.loopsLeft = Loops(project, s);
                // The coil drops back to 0 while Shown stays 1; the next pass then sees no level
                // to hold.
                coil.value = 0;
            } else {
                screen.loopsLeft = 0;
            }
            const int32_t displayed = image.display.displayedScreen;
            // The screen keeps or takes the display when it ranks at least as high as the
            // displayed one, since the highest shown screen wins. It then restarts the second and
            // the flashing, unless the welcome screen is up.
            if (s >= displayed && displayed != kWelcomeScreen) {
                image.display.secondDivider = 10;
                RestartFlashing(image, project);
            }
        }
        coil.previous = coil.value;
        coil.previousSet = p;
        coil.previousReset = r;
    }
}

void ScreenTimingTickStep(SimulationImage& image, const ProjectBlocks& project) {
    DisplayState& display = image.display;
    // Countdowns are in 100 ms ticks. Example: ON 5 and OFF 3 give 5 ticks lit, then 3 ticks dark.
    if (--display.flashCountdown <= 0) {
        if (display.flashPhase) {
            display.flashCountdown = FlashTime(project.lcdBacklight.flashingOffTime);
            display.flashPhase = 0;
        } else {
            display.flashCountdown = FlashTime(project.lcdBacklight.flashingOnTime);
            display.flashPhase = 1;
        }
    }
    // Every 10 ticks, one second has passed for the sub-screen timers.
    if (--display.secondDivider <= 0) {
        display.secondDivider = 10;
        for (int s = 0; s < kScreenStateCount; ++s) {
            ScreenState& screen = image.screens[s];
            if (screen.secondsLeft <= 0) continue;
            if (--screen.secondsLeft > 0) continue;
            int32_t next = screen.subScreen + 1;
            // After the last sub-screen, or before an inactive one, the cycle wraps. Example: on
            // sub-screen 2 with sub-screen 3 inactive, next is 1.
            if (screen.subScreen >= kSubScreenCount || SubScreen(project, s, next).active != 1) next = 1;
            screen.subScreen = next;
            screen.secondsLeft = Duration(project, s, next);
            if (s == display.displayedScreen) RestartFlashing(image, project);
            // A wrap ends one cycle. The welcome screen then hands over to the I/O states.
            if (next == 1) {
                if (s == kWelcomeScreen && display.displayedScreen == kWelcomeScreen)
                    display.displayedScreen = kIoStatesScreen;
                // loopsLeft 0 means the screen cycles without end. With 2 loops, the first wrap
                // leaves 1, and the second hides the screen.
                if (screen.loopsLeft != 0 && --screen.loopsLeft == 0) {
                    screen.shown = 0;
                    screen.coil.value = 0;
                }
            }
        }
    }
    // Outside the welcome screen, the highest-numbered shown screen is displayed, or the I/O
    // states when none is shown.
    if (display.displayedScreen != kWelcomeScreen) {
        display.displayedScreen = kIoStatesScreen;
        for (int s = kScreenStateCount - 1; s >= 1; --s) {
            if (image.screens[s].shown) {
                display.displayedScreen = s;
                break;
            }
        }
    }
}

}  // namespace kt7::sim
