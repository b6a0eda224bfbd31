/*
 * Counter timing diagram: the base class draws the simulated counter diagram, and this subclass
 * only supplies the caption in the current language.
 */
#include "gui/tables/CounterPicture.h"

namespace kt7 {

CounterPicture::CounterPicture(QWidget* parent) : TimingDiagramPicture(sim::CounterDiagram(), parent) {}

QString CounterPicture::Note() const {
    static constexpr BilingualText kNote{
        "Up counter, preset 3: Cx is ON from count 3; DIR ON counts down; RESET clears.",
        "İleri sayıcı, preset 3: Cx sayı 3 olunca ON; DIR ON iken geri sayar; RESET sıfırlar."};
    return QString::fromUtf8(kNote.In(CurrentLanguage()));
}

}  // namespace kt7
