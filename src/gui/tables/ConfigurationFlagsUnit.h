#pragma once
// The configuration flags: power-on values and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class TConfigurationFlagsForm : public TTableForm {
    Q_OBJECT
  public:
    TConfigurationFlagsForm(Project& project, DialogRunner run, QWidget* parent);
};

}  // namespace kt7
