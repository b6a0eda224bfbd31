#include "gui/tables/TimerTickUnit.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 60},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowSpec kSpec{MessageId::TimerTickNotes, "TmrTick", kColumns};

}  // namespace

TTimerTickForm::TTimerTickForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kSpec, std::move(run), parent) {}

}  // namespace kt7
