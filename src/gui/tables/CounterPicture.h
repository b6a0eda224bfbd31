#pragma once
// How an up counter counts: CNT pulses, a pulse counted down while DIR is ON, and RESET.

#include "gui/tables/TimingDiagramPicture.h"

namespace kt7 {

class CounterPicture : public TimingDiagramPicture {
  public:
    explicit CounterPicture(QWidget* parent = nullptr);

  protected:
    QString Note() const override;
};

}  // namespace kt7
