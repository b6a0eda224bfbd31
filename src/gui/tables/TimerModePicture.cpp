/*
 * Shows the simulator's diagram for one timer mode and rebuilds it only when SetMode receives a
 * different mode.
 */
#include "gui/tables/TimerModePicture.h"

namespace kt7 {

TimerModePicture::TimerModePicture(QWidget* parent)
    : TimingDiagramPicture(sim::TimerModeDiagram(0), parent) {}

void TimerModePicture::SetMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    SetDiagram(sim::TimerModeDiagram(mode));
}

}  // namespace kt7
