#pragma once
// The front-panel function keys: filter times and comments, as the discrete inputs.

#include "gui/tables/DiscreteInputUnit.h"

namespace kt7 {

class TKeysForm : public TFilterTimeForm {
    Q_OBJECT
  public:
    TKeysForm(Project& project, DialogRunner run, QWidget* parent);
};

}  // namespace kt7
