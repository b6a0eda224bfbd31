/*
 * Binds the shared filter-time form to the "Key" table, reusing the discrete-input columns. The
 * description is a function-local static, so the reference handed to each form stays valid.
 */
#include "gui/tables/KeysUnit.h"

namespace kt7 {

namespace {
const TableWindowDescription& KeysDescription() {
    static const TableWindowDescription description{MessageId::FrontPanelFKeys, "Key", FilterTimeColumns()};
    return description;
}
}  // namespace

TKeysForm::TKeysForm(Project& project, DialogRunner run, QWidget* parent)
    : TFilterTimeForm(project, KeysDescription(), std::move(run), parent) {}

}  // namespace kt7
