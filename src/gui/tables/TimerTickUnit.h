#pragma once
// The timer ticks: ladder comments and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class TTimerTickForm : public TTableForm {
    Q_OBJECT
  public:
    TTimerTickForm(Project& project, DialogRunner run, QWidget* parent);
};

}  // namespace kt7
