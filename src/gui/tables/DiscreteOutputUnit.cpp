/*
 * Discrete-output window: a plain table form over "DQ" with a number column and the shared comment
 * columns, and no extra widgets.
 */
#include "gui/tables/DiscreteOutputUnit.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 40},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::DiscreteOutputNotes, "DQ", kColumns};

}  // namespace

TDiscreteOutputForm::TDiscreteOutputForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {}

}  // namespace kt7
