#pragma once
// How a timer tick drives a timer: a timer of unit TmrTick1 counts the coil's pulses, not time.

#include "gui/tables/TimingDiagramPicture.h"

namespace kt7 {

class TimerTickPicture : public TimingDiagramPicture {
  public:
    explicit TimerTickPicture(QWidget* parent = nullptr);

  protected:
    QString Note() const override;
};

}  // namespace kt7
