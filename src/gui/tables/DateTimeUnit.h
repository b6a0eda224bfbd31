#pragma once
// The date/time settings: how the device shows the time, the date and the year. The choices live
// as long as the window; they are neither stored in the project nor used elsewhere, so each
// opening starts from the first choice of every group.

#include <QDialog>

#include "gui/editor/TableWindows.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace kt7 {

class Project;

class TDateTimeSettingsForm : public QDialog {
    Q_OBJECT
  public:
    TDateTimeSettingsForm(const Project& project, QWidget* parent);

    QButtonGroup* TimeFormatButtons = nullptr;
    QButtonGroup* DateFormatButtons = nullptr;
    QButtonGroup* YearFormatButtons = nullptr;
    QPushButton* OKButton = nullptr;
};

// Opens the window modally through `run`.
TableWindowOpener DateTimeSettingsOpener(DialogRunner run);

}  // namespace kt7
