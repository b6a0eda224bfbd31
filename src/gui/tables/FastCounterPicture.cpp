/*
 * Fast-counter timing diagram: the base class draws the simulated fast-counter diagram, and this
 * subclass only supplies its caption in the current language.
 */
#include "gui/tables/FastCounterPicture.h"

namespace kt7 {

FastCounterPicture::FastCounterPicture(QWidget* parent)
    : TimingDiagramPicture(sim::FastCounterDiagram(), parent) {}

QString FastCounterPicture::Note() const {
    static constexpr BilingualText kNote{
        "FstCnt1, Preset 3: ON for one scan at every 3rd rising edge of In1.",
        "FstCnt1, Preset 3: In1'in her 3. yükselen kenarında bir tarama süresince ON olur."};
    return QString::fromUtf8(kNote.In(CurrentLanguage()));
}

}  // namespace kt7
