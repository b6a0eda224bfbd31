#pragma once
// While simulating: the state diagram of machine A or B with the state the machine is in
// highlighted, following every refresh of the simulation panel. Non-modal; it closes when the
// simulation stops.

#include <QWidget>

class QRadioButton;

namespace kt7 {

class StateDiagramView;
class TMainForm;

class StateDiagramWindow : public QWidget {
    Q_OBJECT
  public:
    // Shows the running simulation's window, creating it when none is open.
    static StateDiagramWindow* Open(TMainForm& form);

    QRadioButton* MachineButton(int machine) const { return machineButtons_[machine]; }
    StateDiagramView* View() const { return view_; }

  private:
    explicit StateDiagramWindow(TMainForm& form);
    void ShowMachine(int machine);
    void UpdateLanguage();
    void UpdateCurrentState();

    TMainForm& form_;
    int machine_ = 0;
    QRadioButton* machineButtons_[2] = {};
    StateDiagramView* view_;
};

}  // namespace kt7
