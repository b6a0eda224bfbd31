#pragma once
// The special password flags: four-character passwords and comments.

#include "gui/tables/TableWindow.h"

namespace kt7 {

class TPasswordFlagsForm : public TTableForm {
    Q_OBJECT
  public:
    TPasswordFlagsForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    QLabel* NoteLabel = nullptr;
};

}  // namespace kt7
