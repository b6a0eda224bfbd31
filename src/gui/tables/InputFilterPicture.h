#pragma once
// The on/off filter of a discrete input or key: the filtered contact follows the raw input FtON
// after it turned ON and FtOFF after it turned OFF; shorter bounces never reach it.

#include <QString>

#include "gui/tables/TimingDiagramPicture.h"

namespace kt7 {

class InputFilterPicture : public TimingDiagramPicture {
  public:
    // `element` names the traces: "DIn" draws DIn and DInFlt, "Key" draws Key and KeyFlt.
    explicit InputFilterPicture(QWidget* parent = nullptr, const char* element = "DIn")
        : TimingDiagramPicture(sim::InputFilterDiagram(), parent), element_(QString::fromLatin1(element)) {}

  protected:
    QString SignalLabel(sim::TimingSignal signal) const override {
        if (signal == sim::TimingSignal::RawInput) return element_;
        if (signal == sim::TimingSignal::FilteredInput) return element_ + "Flt";
        return TimingDiagramPicture::SignalLabel(signal);
    }

  private:
    QString element_;
};

}  // namespace kt7
