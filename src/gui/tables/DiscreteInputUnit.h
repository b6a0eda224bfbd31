#pragma once
// The discrete inputs and the front-panel keys: filter times and comments.

#include "gui/tables/TableWindow.h"

class QLabel;

namespace kt7 {

class InputFilterPicture;

// The columns of both filter-time windows.
std::span<const TableColumn> FilterTimeColumns();

// The filter-time window of the inputs and of the keys share everything but the table.
class TFilterTimeForm : public TTableForm {
    Q_OBJECT
  public:
    TFilterTimeForm(Project& project, const TableWindowDescription& description, DialogRunner run,
                    QWidget* parent);
    void UpdateCells() override;

    InputFilterPicture* FilterPicture = nullptr;
    QLabel* FtOnLabel = nullptr;
    QLabel* FtOffLabel = nullptr;
};

class TDiscreteInputForm : public TFilterTimeForm {
    Q_OBJECT
  public:
    TDiscreteInputForm(Project& project, DialogRunner run, QWidget* parent);
};

}  // namespace kt7
