#pragma once
// The auxiliary relays: retentive setting and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class TAuxiliaryForm : public TTableForm {
    Q_OBJECT
  public:
    TAuxiliaryForm(Project& project, DialogRunner run, QWidget* parent);
};

}  // namespace kt7
