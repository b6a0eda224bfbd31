// Undo and redo of the main window: every command that changes the project records one step,
// and the Undo and Redo items name the step they would take back or do again.
#include <QAction>

#include "gui/editor/LadderMain.h"

namespace kt7 {

namespace {

// "&Undo Insert Line", "&Geri Al: Satır Ekle"; the bare caption when there is no step.
QString StepCaption(MenuId id, const StepName& step, Language language) {
    QString caption = QString::fromUtf8(FindMenuEntry(id)->caption.In(language));
    const std::string& name = step.In(language);
    if (name.empty()) return caption;
    QString shown = QString::fromStdString(name).replace('\n', ' ').replace("&", "&&");
    return caption + (language == Language::English ? " " : ": ") + shown;
}

}  // namespace

void TMainForm::RecordEdit(const StepName& name, const std::string& mergeKey) {
    if (undo_->Record(name, mergeKey)) UpdateMainFormCaption();
}

void TMainForm::UndoClick() {
    if (simulation_ || busy_ || !undo_->CanUndo()) return;
    undo_->Undo();
    ShowUndoneProject();
}

void TMainForm::RedoClick() {
    if (simulation_ || busy_ || !undo_->CanRedo()) return;
    undo_->Redo();
    ShowUndoneProject();
}

void TMainForm::ShowUndoneProject() {
    // A wire walk goes on from the cell where the cursor is, never from before the undo.
    wire_.Reset();
    ++wireStroke_;
    UpdateMainFormCaption();
    RefreshDiagram();
}

void TMainForm::UpdateUndoItems() {
    const Language language = project_.CurrentLanguage();
    for (const auto& [id, name] :
         {std::pair{MenuId::EditUndo, undo_->UndoName()}, std::pair{MenuId::EditRedo, undo_->RedoName()}}) {
        QAction* action = Action(id);
        if (action == nullptr) continue;  // the menu is still being built
        action->setText(StepCaption(id, name, language));
        ApplyEntryState(*FindMenuEntry(id), action);
    }
}

}  // namespace kt7
