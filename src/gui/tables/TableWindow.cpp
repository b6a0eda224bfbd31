#include "gui/tables/TableWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/Project.h"

namespace kt7 {

TTableForm::TTableForm(Project& project, const TableWindowDescription& description, DialogRunner run,
                       QWidget* parent)
    : QDialog(parent),
      project_(project),
      description_(description),
      dialogs_(
          this, [&project] { return project.CurrentLanguage(); }, std::move(run)) {
    setModal(true);
    TitleLabel = new QLabel(this);
    QFont headingFont = TitleLabel->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 2);
    TitleLabel->setFont(headingFont);

    model_ = new TableGridModel(project, *FindTableElement(description.table)->table, description.columns,
                                description.rowName, this);
    grid_ = new TableGridView(model_, this);
    // The message of a committed entry waits until its editor has closed, so the dialog never
    // takes the focus from an editor in the middle of its commit.
    model_->onEdit = [this](const TableEdit& edit) {
        if (!edit.HasMessage()) return;
        if (grid_->Delegate()->Committing())
            pendingMessage_ = edit;
        else
            ShowEditMessage(edit);
    };
    TabSet = new QTabBar(this);
    TabSet->setDrawBase(false);
    TabSet->hide();
    connect(grid_->Delegate(), &TableCellDelegate::editorOpened, this, [this] { TabSet->setEnabled(false); });
    connect(grid_->Delegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        TabSet->setEnabled(true);
        if (!pendingMessage_) return;
        const TableEdit edit = *std::move(pendingMessage_);
        pendingMessage_.reset();
        ShowEditMessage(edit);
    });
    grid_->setFixedSize(grid_->SizeFor(description.visibleRows));

    DoneButton = new QPushButton(this);
    DoneButton->setAutoDefault(false);
    connect(DoneButton, &QPushButton::clicked, this, &QDialog::accept);

    extras_ = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addWidget(TabSet);
    layout->addWidget(grid_);
    layout->addLayout(extras_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    grid_->setCurrentIndex(model_->index(0, 1));
    UpdateCells();
}

void TTableForm::SelectRow(int number) {
    if (number < 1 || number > model_->rowCount()) return;
    const QModelIndex cell = model_->index(number - 1, 1);
    grid_->setCurrentIndex(cell);
    grid_->scrollTo(cell);
}

void TTableForm::UpdateCells() {
    const Language language = CurrentLanguage();
    const QString title = QString::fromUtf8(MessageString(description_.title, language));
    setWindowTitle(title);
    TitleLabel->setText(title);
    DoneButton->setText(QString::fromUtf8(MessageString(MessageId::Done, language)));
    model_->UpdateCells();
}

bool TTableForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) UpdateCells();
    if (event->type() == QEvent::Show) {
        // Centred on the screen, whatever the parent.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    return QDialog::event(event);
}

void TTableForm::ShowEditMessage(const TableEdit& edit) {
    dialogs_.Show(edit.message, edit.kind, kButtonOk, kDefaultFirst);
}

}  // namespace kt7
