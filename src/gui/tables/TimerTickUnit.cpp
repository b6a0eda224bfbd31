/*
 * Defines the timer-tick table window: number and comment columns, with the tick diagram below the
 * grid. On each refresh, the diagram takes the window's language.
 */
#include "gui/tables/TimerTickUnit.h"

#include <QVBoxLayout>

#include "gui/tables/TimerTickPicture.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 60},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::TimerTickNotes, "TmrTick", kColumns};

}  // namespace

TTimerTickForm::TTimerTickForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    TickPicture = new TimerTickPicture(this);
    TickPicture->setObjectName("TickPicture");
    Extras()->addWidget(TickPicture);
    // The base constructor's call reached only TTableForm::UpdateCells, so this call is what sets
    // the picture's language.
    UpdateCells();
}

void TTimerTickForm::UpdateCells() {
    TTableForm::UpdateCells();
    TickPicture->SetLanguage(CurrentLanguage());
}

}  // namespace kt7
