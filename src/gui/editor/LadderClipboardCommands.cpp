// The line clipboard commands of the main window: whole diagram lines travel as readable text on
// the system clipboard, so they paste into another running editor and back.
#include <QClipboard>
#include <QGuiApplication>

#include "gui/editor/EditStepNames.h"
#include "gui/editor/LadderMain.h"
#include "model/LineClipboard.h"

namespace kt7 {

void TMainForm::CopyLinesClick() {
    if (simulation_ || busy_) return;
    const std::string text =
        LinesToText(project_.Diagram(), grid_->FirstSelectedLine(), grid_->LastSelectedLine());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TMainForm::CutLinesClick() {
    if (simulation_ || busy_) return;
    CopyLinesClick();
    const int first = grid_->FirstSelectedLine();
    RemoveLines(project_.Diagram(), first, grid_->LastSelectedLine());
    RecordEdit(step::kCutLines);
    const GridPosition cursor{grid_->CurrentCell().column, first};
    SetLineSelection(cursor, cursor);
}

void TMainForm::PasteLinesClick() {
    if (simulation_ || busy_) return;
    const int line = grid_->CurrentCell().row;
    const QString text = QGuiApplication::clipboard()->text();
    const int pasted = PasteLines(project_.Diagram(), line, text.toStdString(), dialogs_);
    if (pasted == 0) return;
    RecordEdit(step::kPasteLines);
    // The pasted lines stay selected, ready to be copied again.
    SetLineSelection(GridPosition{kCommentColumn, line + pasted - 1}, GridPosition{1, line});
}

void TMainForm::SetLineSelection(GridPosition anchor, GridPosition cursor) {
    grid_->SetSelection(anchor, cursor);
    wire_.Reset();
    wire_.Select(project_.Diagram(), cursor, false);
    RefreshDiagram();
}

}  // namespace kt7
