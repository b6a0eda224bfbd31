#pragma once
// The timer ticks: ladder comments and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class TimerTickPicture;

class TTimerTickForm : public TTableForm {
    Q_OBJECT
  public:
    TTimerTickForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    // How a tick drives a timer, in the current language.
    TimerTickPicture* TickPicture = nullptr;
};

}  // namespace kt7
