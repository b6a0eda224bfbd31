#pragma once
// The print dialog: a check box per printout (portrait job left, landscape job right), the diagram's
// row range, the selected printer and its setup, and Print, which shows each job in a preview
// before it goes to the printer.

#include <QDialog>
#include <QPrinter>
#include <array>

#include "gui/lang/LadderMessage.h"
#include "print/PrintRowRange.h"
#include "print/PrintSections.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kt7 {

class Project;

// What the dialog keeps between openings: the ticked printouts and the diagram's rows.
struct PrintChoices {
    std::array<bool, kPrintSectionCount> ticked{};
    PrintRowRange rows;
};
// The program's choices, read from the settings of the last run when first asked for.
PrintChoices& RememberedPrintChoices();
// Stores the program's choices for the next run.
void KeepRememberedPrintChoices();

class TPrintDocForm : public QDialog {
    Q_OBJECT
  public:
    TPrintDocForm(Project& project, PrintChoices& choices, DialogRunner run, QWidget* parent);

    QCheckBox* SectionBox(PrintSection section) const { return boxes_[static_cast<int>(section)]; }
    QPrinter& Printer() { return printer_; }

    QGroupBox* PrintsGroup = nullptr;
    QLineEdit* StartRowEdit = nullptr;
    QLineEdit* EndRowEdit = nullptr;
    QLabel* StartRowLabel = nullptr;
    QLabel* EndRowLabel = nullptr;
    QLabel* PrinterLabel = nullptr;
    QPushButton* PrinterSetupButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateCaptions();
    void ShowRows();
    void ShowPrinter();
    void PrinterSetupClick();
    void PrintClick();
    // Applies a row edit's entry as it is left; false when it was refused.
    bool LeaveRowEdit(QLineEdit* edit);

    Project& project_;
    PrintChoices& choices_;
    DialogRunner run_;
    QPrinter printer_{QPrinter::HighResolution};
    std::array<QCheckBox*, kPrintSectionCount> boxes_{};
};

}  // namespace kt7
