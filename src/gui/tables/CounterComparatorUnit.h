#pragma once
// The counter comparators: the comparator table with the equation of the current row under it,
// and the page of the comparator presets with their limits.

#include "gui/tables/TableWindow.h"

class QLabel;

namespace kt7 {

class TCounterComparatorForm : public TTableForm {
    Q_OBJECT
  public:
    TCounterComparatorForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    // Under the table page only.
    QLabel* FormatLabel = nullptr;
    QLabel* EquationLabel = nullptr;
    QLabel* OffsetRangeLabel = nullptr;

  private:
    void DescribeComparator();

    QWidget* tableNotes_ = nullptr;
};

}  // namespace kt7
