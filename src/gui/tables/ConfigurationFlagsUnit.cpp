/*
 * Configuration-flag table window: a number column, a power-on value column and the shared comment
 * columns, all laid out and filled by TTableForm from the description.
 */
#include "gui/tables/ConfigurationFlagsUnit.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 45}, {{"Value", "Değer"}, 50, "Value"}, kLadderCommentColumn, kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::ConfigurationFlagsPowerOnValues, "CfgFlg", kColumns};

}  // namespace

TConfigurationFlagsForm::TConfigurationFlagsForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {}

}  // namespace kt7
