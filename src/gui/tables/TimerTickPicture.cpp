/*
 * Shows the simulator's timer-tick diagram with a fixed bilingual note under it, in the picture's
 * current language.
 */
#include "gui/tables/TimerTickPicture.h"

namespace kt7 {

TimerTickPicture::TimerTickPicture(QWidget* parent) : TimingDiagramPicture(sim::TimerTickDiagram(), parent) {}

QString TimerTickPicture::Note() const {
    static constexpr BilingualText kNote{
        "Timer of unit TmrTick1, mode A, tA = 3: Tx turns ON after the 3rd TmrTick1 pulse.",
        "Birimi TmrTick1, mod A, tA = 3 olan zaman rölesi: Tx, 3. TmrTick1 darbesinden sonra ON olur."};
    return QString::fromUtf8(kNote.In(CurrentLanguage()));
}

}  // namespace kt7
