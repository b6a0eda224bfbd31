#pragma once
// The system settings: comments of the system flags and the two clock settings.

#include "gui/tables/TableWindow.h"

class QButtonGroup;
class QGroupBox;

namespace kt7 {

class TSystemFlagCommentsForm : public TTableForm {
    Q_OBJECT
  public:
    TSystemFlagCommentsForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    QGroupBox* DaylightSavingGroup = nullptr;
    QGroupBox* TimeZoneGroup = nullptr;
    QButtonGroup* DaylightSavingButtons = nullptr;
    QButtonGroup* TimeZoneButtons = nullptr;

  private:
    // The radio groups of the clock settings: captions in the language, the stored item checked.
    void ShowSettings();
};

}  // namespace kt7
