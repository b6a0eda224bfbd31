#pragma once
// What the weekly and the yearly alarm windows share: a tab per alarm choosing what the grid shows,
// the alarm's ladder comment with its No/Yes switch, the note on front-panel editing, and room for
// the overview, which repaints after every change.

#include <vector>

#include "gui/tables/TableWindow.h"

class QButtonGroup;
class QLineEdit;

namespace kt7 {

struct ClockAlarmWindow {
    const char* prefix;  // "RTCWA": the tab captions and the ladder comment's label
    BilingualText information;
    // The grid rows of alarm 1 … 8.
    std::vector<TableGridRow> (*rows)(int alarm);
};

class TClockAlarmForm : public TTableForm {
    Q_OBJECT
  public:
    void UpdateCells() override;
    // Shows alarm `number` (1 … 8), the tab of a double-clicked contact; other numbers keep the
    // first alarm.
    void SelectRow(int number);
    // The alarm shown, 1 … 8.
    int Alarm() const;

    QLabel* LadderCommentLabel = nullptr;
    QLineEdit* LadderCommentEdit = nullptr;
    QButtonGroup* LadderCommentButtons = nullptr;  // ids 0 = No, 1 = Yes
    QLabel* InformationLabel = nullptr;

  protected:
    TClockAlarmForm(Project& project, const TableWindowDescription& description,
                    const ClockAlarmWindow& window, DialogRunner run, QWidget* parent);
    // Puts the overview under the note; it repaints whenever a cell changes.
    void AddOverview(QWidget* overview);

  private:
    void ShowAlarmRows();
    // Hands a field's rule the text for the shown alarm; a message goes where the grid's go.
    void Store(const char* field, const std::string& typed);

    const ClockAlarmWindow& window_;
};

}  // namespace kt7
