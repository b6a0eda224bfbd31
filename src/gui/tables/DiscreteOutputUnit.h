#pragma once
// The discrete outputs: ladder comments and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class TDiscreteOutputForm : public TTableForm {
    Q_OBJECT
  public:
    TDiscreteOutputForm(Project& project, DialogRunner run, QWidget* parent);
};

}  // namespace kt7
