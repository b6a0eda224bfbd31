#pragma once
// The on/off filter of a discrete input or key: the filtered contact follows the raw input FtON
// after it turned ON and FtOFF after it turned OFF; shorter bounces never reach it.

#include "gui/tables/TimingDiagramPicture.h"

namespace kt7 {

class InputFilterPicture : public TimingDiagramPicture {
  public:
    explicit InputFilterPicture(QWidget* parent = nullptr)
        : TimingDiagramPicture(sim::InputFilterDiagram(), parent) {}
};

}  // namespace kt7
