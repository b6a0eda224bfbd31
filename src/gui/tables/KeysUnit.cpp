#include "gui/tables/KeysUnit.h"

namespace kt7 {

namespace {
const TableWindowSpec& KeysSpec() {
    static const TableWindowSpec spec{MessageId::FrontPanelFKeys, "Key", FilterTimeColumns()};
    return spec;
}
}  // namespace

TKeysForm::TKeysForm(Project& project, DialogRunner run, QWidget* parent)
    : TFilterTimeForm(project, KeysSpec(), std::move(run), parent) {}

}  // namespace kt7
