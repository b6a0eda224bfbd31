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
    // One radio group per clock setting of the table, filled from the setting's items.
    QButtonGroup* AddSettingGroup(QGroupBox* box, const TableField& setting);
    void ShowSettings();
};

}  // namespace kt7
