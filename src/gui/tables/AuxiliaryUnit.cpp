/*
 * Opens the auxiliary relay table on the shared table form, giving only its columns and
 * description. All of its behaviour comes from TTableForm.
 */
#include "gui/tables/AuxiliaryUnit.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 40}, {{"Retentive", "Rezerv"}, 50, "Retentive"}, kLadderCommentColumn, kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::AuxiliaryRelaySettings, "Aux", kColumns};

}  // namespace

TAuxiliaryForm::TAuxiliaryForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {}

}  // namespace kt7
