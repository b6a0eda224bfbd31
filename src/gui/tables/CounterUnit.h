#pragma once
// The counters: direction, retentive setting, preset with its limits and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class CounterPicture;

class TCounterForm : public TTableForm {
    Q_OBJECT
  public:
    TCounterForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    // How a counter counts, in the current language.
    CounterPicture* CountPicture = nullptr;
};

}  // namespace kt7
