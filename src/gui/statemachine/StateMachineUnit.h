#pragma once
// The state machine designer: for each machine the table of its 48 states and the comments of its
// inputs and outputs, and a drawing of the states and transitions of the machine shown last. Under
// a table the machine's fixed rules and its retentive choice.

#include <array>

#include "gui/tables/TableWindow.h"
#include "statemachine/StateMachinePages.h"

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace kt7 {

class StateDiagramView;

class TStateMachineForm : public TTableForm {
    Q_OBJECT
  public:
    TStateMachineForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;
    // The opener's request: machine 0 (A) or 1 (B) shows that machine's table, as a double click on
    // one of its operands asks; anything else keeps the page the window showed when it last closed.
    void SelectRow(int machine);
    void done(int result) override;

    static constexpr int kDiagramPage = kSmPageCount;

    QLabel* MachineLabel = nullptr;  // "A:" or "B:"
    // Table pages only: the information lines, their picture and the retentive choice.
    QWidget* TableNotes = nullptr;
    std::array<QLabel*, 6> InformationLabels{};
    QGroupBox* RetentiveGroup = nullptr;
    QButtonGroup* RetentiveButtons = nullptr;
    StateDiagramView* Diagram = nullptr;

  private:
    void ShowPage(int page);

    int machine_ = kSmMachineA;  // of the page shown; the diagram keeps the one shown before it
};

}  // namespace kt7
