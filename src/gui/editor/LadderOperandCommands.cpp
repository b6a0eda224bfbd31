// The operand commands of the main window: the cross-reference window and Replace Operand.

#include "gui/editor/CrossReferenceUnit.h"
#include "gui/editor/EditStepNames.h"
#include "gui/editor/LadderMain.h"
#include "gui/editor/ReplaceOperandUnit.h"

namespace kt7 {

// Hands the cross-reference window three callbacks into this form, so a choice made there can move
// the grid selection, open a table window, or start Replace Operand with that operand filled in.
// Nothing opens while simulation_ is set.
void TMainForm::CrossReferenceClick() {
    if (simulation_) return;
    CrossReferenceActions actions;
    actions.goToCell = [this](GridPosition cell) { GoToCell(cell); };
    actions.openTable = [this](WindowId id, int argument) { OpenTableWindow(id, argument); };
    actions.replaceOperand = [this](const QString& operand) { ReplaceOperandDialog(operand); };
    TCrossReferenceForm form(project_, std::move(actions), this);
    services_.runDialog(form);
}

void TMainForm::ReplaceOperandClick() {
    ReplaceOperandDialog({});
}

void TMainForm::ReplaceOperandDialog(const QString& operand) {
    if (simulation_) return;
    TReplaceOperandForm form(project_, operand, this);
    // The replacement runs only when the dialog is accepted and the form reports Ready. Cancelling
    // leaves the diagram untouched.
    if (services_.runDialog(form) != QDialog::Accepted || !form.Ready()) return;
    ReplaceOperandEverywhere(form.From(), form.To());
}

bool TMainForm::ReplaceOperandEverywhere(const DiagramOperand& from, const DiagramOperand& to) {
    if (simulation_) return false;
    const ReplacePlan plan = ReplaceOperand(project_.Diagram(), from, to);
    // A refused plan shows its message and records nothing. Otherwise the edit step is recorded
    // before the diagram is redrawn.
    if (plan.refusal) {
        dialogs_.Show(*plan.refusal, MessageKind::Error, kButtonOk, kDefaultFirst);
        return false;
    }
    RecordEdit(step::kReplaceOperand);
    RefreshDiagram();
    return true;
}

void TMainForm::GoToCell(GridPosition cell) {
    grid_->SelectCell(cell);
    grid_->setFocus();
}

}  // namespace kt7
