#pragma once
// The MODBUS network inputs (notes only) and below them the slave settings: access rights, baud
// rate, character format, slave address and response delay, each stored as soon as it is chosen
// or left.

#include "gui/tables/TableWindow.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace kt7 {

class TNetInsForm : public TTableForm {
    Q_OBJECT
  public:
    TNetInsForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    QCheckBox* MasterWriteCheckBox = nullptr;
    QCheckBox* MasterReadCheckBox = nullptr;
    QGroupBox* BaudRateGroup = nullptr;
    QGroupBox* StopBitParityGroup = nullptr;
    QButtonGroup* BaudRateButtons = nullptr;
    QButtonGroup* StopBitParityButtons = nullptr;
    QLabel* SlaveAddressLabel = nullptr;
    QLineEdit* SlaveAddressEdit = nullptr;
    QLabel* ResponseDelayLabel = nullptr;
    QLineEdit* ResponseDelayEdit = nullptr;
    QLabel* FastestResponseLabel = nullptr;

  private:
    QCheckBox* AddCheckBox(const char* setting);
    QLineEdit* AddNumberEdit(const char* setting);
    // The controls again from the stored settings; an edit the user is typing in keeps its text.
    void ShowSettings();

    GuiDialogs dialogs_;
};

}  // namespace kt7
