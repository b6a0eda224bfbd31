#pragma once
// The analog comparators: the comparator table with the condition lines of the current row above
// it and a picture of its function below, the presets and the hysteresis values. Rows whose
// parameters do not share one display format are red, and closing the window says so.

#include "gui/tables/TableWindow.h"

class QLabel;
class QStackedWidget;

namespace kt7 {

class ComparatorFunctionPicture;

class TAnalogComparatorForm : public TTableForm {
    Q_OBJECT
  public:
    TAnalogComparatorForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;
    void done(int result) override;

    // Above the table page only; the second line only for the hysteresis functions.
    QLabel* OnEquationLabel = nullptr;
    QLabel* OffEquationLabel = nullptr;
    ComparatorFunctionPicture* FunctionPicture = nullptr;
    // The ranges of the preset or hysteresis page.
    QLabel* RangeInfoLabel = nullptr;

  private:
    void DescribeComparator();
    void ShowPage(int page);

    QWidget* equations_ = nullptr;
    QStackedWidget* notes_ = nullptr;
};

}  // namespace kt7
