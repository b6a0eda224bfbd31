/*
 * Keeps a single top-level window per main form that shows a chosen machine's diagram during
 * simulation, with radio buttons to switch machine. Open reuses the form's existing child window
 * and reloads the project's block and the machine's current state. After that, each refresh of the
 * simulation panel updates the highlight and a language change retitles the window. Stopping the
 * simulation hides the window, and the next Open reuses it.
 */
#include "gui/statemachine/StateDiagramWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/editor/LadderMain.h"
#include "gui/sim/SimulationPanel.h"
#include "gui/statemachine/StateDiagramView.h"
#include "model/Project.h"

namespace kt7 {

namespace {
// The panel's names of the machines, the same in both languages.
const char* const kMachineNames[kSmMachineCount] = {"SmA", "SmB"};
}  // namespace

StateDiagramWindow* StateDiagramWindow::Open(TMainForm& form) {
    // Only direct children are searched, which is enough because the window is parented to the
    // form; it is reused rather than created twice.
    auto* window = form.findChild<StateDiagramWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) window = new StateDiagramWindow(form);
    // The project may have changed in the editor since the window was last shown.
    window->ShowMachine(window->machine_);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

StateDiagramWindow::StateDiagramWindow(TMainForm& form)
    : QWidget(&form, Qt::Window), form_(form), view_(new StateDiagramView(this)) {
    setObjectName("StateDiagramWindow");
    view_->setObjectName("StateDiagram");
    auto* machines = new QButtonGroup(this);
    auto* switchRow = new QHBoxLayout;
    for (int m = 0; m < kSmMachineCount; ++m) {
        machineButtons_[m] = new QRadioButton(QString::fromLatin1(kMachineNames[m]), this);
        // Button ids equal machine indices, so idClicked passes the machine straight to
        // ShowMachine.
        machines->addButton(machineButtons_[m], m);
        switchRow->addWidget(machineButtons_[m]);
    }
    switchRow->addStretch(1);
    machineButtons_[kSmMachineA]->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(switchRow);
    layout->addWidget(view_, 1);
    resize(640, 480);

    connect(machines, &QButtonGroup::idClicked, this, &StateDiagramWindow::ShowMachine);
    connect(form.Panel(), &SimulationPanel::Refreshed, this, &StateDiagramWindow::UpdateCurrentState);
    // Hiding rather than deleting keeps the window for the next Open.
    connect(&form, &TMainForm::SimulationStopped, this, &QWidget::hide);
    connect(&form, &TMainForm::LanguageChanged, this, &StateDiagramWindow::UpdateLanguage);
    UpdateLanguage();
}

void StateDiagramWindow::ShowMachine(int machine) {
    machine_ = machine;
    view_->SetMachine(form_.CurrentProject().Blocks().stateMachines, machine);
    // Set after SetMachine, so the highlight and the scroll into view use the newly loaded
    // diagram.
    view_->SetCurrentState(form_.Simulation().machines[machine].state);
}

void StateDiagramWindow::UpdateLanguage() {
    const Language language = form_.CurrentLanguage();
    setWindowTitle(QString::fromUtf8(kStateDiagramName.In(language)));
    view_->SetLanguage(language);
}

// Every refresh of the panel; the view moves only when the machine entered another state.
void StateDiagramWindow::UpdateCurrentState() {
    const int state = form_.Simulation().machines[machine_].state;
    // Skipped while hidden, because Open sets the state again when the window is shown.
    if (isVisible() && view_->CurrentState() != state) view_->SetCurrentState(state);
}

}  // namespace kt7
