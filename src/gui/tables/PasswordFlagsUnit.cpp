#include "gui/tables/PasswordFlagsUnit.h"

#include <QLabel>
#include <QVBoxLayout>

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 40},
    // Each keystroke is checked and stored at once, so a wrong character never stays in the field.
    {{"Password", "Şifre"}, 55, "Password", 4, nullptr, nullptr, true},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::SpecialPasswordFlagSettings, "Pswd", kColumns};

}  // namespace

TPasswordFlagsForm::TPasswordFlagsForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    NoteLabel = new QLabel(this);
    Extras()->addWidget(NoteLabel);
    UpdateCells();
}

void TPasswordFlagsForm::UpdateCells() {
    TTableForm::UpdateCells();
    NoteLabel->setText(
        QString::fromUtf8(MessageString(MessageId::PasswordCharactersNote, CurrentLanguage())));
}

}  // namespace kt7
