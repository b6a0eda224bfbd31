#pragma once
// How a fast counter pulses: ON for one pass at every Preset-th rising edge of its input.

#include "gui/tables/TimingDiagramPicture.h"

namespace kt7 {

class FastCounterPicture : public TimingDiagramPicture {
  public:
    explicit FastCounterPicture(QWidget* parent = nullptr);

  protected:
    QString Note() const override;
};

}  // namespace kt7
