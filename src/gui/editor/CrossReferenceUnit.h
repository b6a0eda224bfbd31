#pragma once
// The cross-reference window: every operand the project uses and where, with a filter over all
// columns and sorting by the column headers. A double click goes to the place: a diagram cell
// closes the window and selects the cell, a table place opens its window on the row.

#include <QDialog>
#include <functional>
#include <vector>

#include "check/CrossReference.h"
#include "gui/editor/TableWindows.h"
#include "model/DiagramEditing.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

namespace kt7 {

class Project;

// What the window asks of the main window.
struct CrossReferenceActions {
    std::function<void(GridPosition cell)> goToCell;
    std::function<void(WindowId id, int argument)> openTable;
    // The Replace Operand dialog, with the operand to replace filled in.
    std::function<void(const QString& operand)> replaceOperand;
};

class TCrossReferenceForm : public QDialog {
    Q_OBJECT
  public:
    TCrossReferenceForm(const Project& project, CrossReferenceActions actions, QWidget* parent = nullptr);

    // Rebuilds the list from the project (after a table window or a replacement changed it).
    void Refresh();
    // Goes to the place of the list row `row` as shown (after filter and sort).
    void GoTo(int row);
    int ShownRowCount() const;

    QLabel* FilterLabel = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QTableView* UseTable = nullptr;
    QLabel* CountLabel = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QPushButton* CloseButton = nullptr;

  private:
    void UpdateCaptions();
    void UpdateCount();
    QString SelectedOperand() const;

    const Project& project_;
    CrossReferenceActions actions_;
    std::vector<OperandUse> uses_;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
};

}  // namespace kt7
