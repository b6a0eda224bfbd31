#pragma once
// The timing diagram of one timer mode (A … L): START, RESET (POWER for mode E) and the output Tx,
// with tA and tB dimensioned, as the simulator runs it.

#include "gui/tables/TimingDiagramPicture.h"

namespace kt7 {

class TimerModePicture : public TimingDiagramPicture {
  public:
    explicit TimerModePicture(QWidget* parent = nullptr);
    // Mode 0 … 11 = A … L; any other mode shows an empty picture.
    void SetMode(int mode);
    int Mode() const { return mode_; }

  private:
    int mode_ = 0;
};

}  // namespace kt7
