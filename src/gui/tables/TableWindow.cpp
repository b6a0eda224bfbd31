/*
 * Builds the modal dialog shared by the parameter tables. It holds a bold heading, then either one
 * grid or a stack of grids switched by a tab bar, then two layouts that subclasses fill, and a
 * Done button that accepts the dialog. AddGrid wires each grid model's edit and operation
 * callbacks back into the dialog. Messages and operations raised while a cell editor is committing
 * wait in pendingMessage_ and pendingOperation_ until the delegate closes the editor. UpdateCells
 * sets every caption in the project's current language and then refreshes every grid model; it
 * runs at construction and on each window activation.
 */
#include "gui/tables/TableWindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <utility>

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

    QWidget* grids = nullptr;
    // Without pages, the description's own table, columns and row names make the only grid, placed
    // straight in the layout with no stack.
    if (description.pages.empty()) {
        grids = AddGrid({MessageId{}, description.table, description.columns, description.rowName});
    } else {
        // The window keeps the size of its largest page.
        pages_ = new QStackedWidget(this);
        // QSize() starts invalid, so expandedTo first takes the first grid's already fixed size
        // and then the larger width and height: grids of 400x300 and 500x200 give 500x300.
        QSize largest;
        for (const TableWindowPage& page : description.pages) {
            TableGridView* grid = AddGrid(page);
            pages_->addWidget(grid);
            largest = largest.expandedTo(grid->size());
        }
        pages_->setFixedSize(largest);
        grids = pages_;
    }
    // The tab bar exists in every window so subclasses can use it, but it starts hidden; a window
    // with pages shows it here.
    TabSet = new QTabBar(this);
    TabSet->setDrawBase(false);
    TabSet->setExpanding(false);
    TabSet->hide();
    if (pages_) {
        for (size_t page = 0; page < description.pages.size(); ++page) TabSet->addTab(QString());
        connect(TabSet, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
        TabSet->show();
    }

    DoneButton = new QPushButton(this);
    // The button is not auto-default, so pressing Enter in the grid does not press Done and close
    // the dialog.
    DoneButton->setAutoDefault(false);
    connect(DoneButton, &QPushButton::clicked, this, &QDialog::accept);

    aboveGrid_ = new QVBoxLayout;
    extras_ = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addWidget(TabSet);
    layout->addLayout(aboveGrid_);
    layout->addWidget(grids);
    layout->addLayout(extras_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Inside a constructor this reaches TTableForm's own UpdateCells even in subclasses, which is
    // why they repeat the call at the end of their constructors.
    UpdateCells();
}

TableGridView* TTableForm::AddGrid(const TableWindowPage& page) {
    auto* model =
        new TableGridModel(project_, *FindTableElement(page.table)->table, page.columns, page.rowName, this);
    model->rowRed = page.rowRed;
    auto* grid = new TableGridView(model, this);
    // The message of a committed entry waits until its editor has closed, so the dialog never
    // takes the focus from an editor in the middle of its commit.
    model->onEdit = [this, grid](const TableEdit& edit) {
        if (!edit.HasMessage()) return;
        if (grid->Delegate()->Committing())
            pendingMessage_ = edit;
        else
            ShowEditMessage(edit);
    };
    // An operation chosen from a list asks its questions once the list has gone.
    model->onOperation = [this, grid](int number, const RowOperation& operation) {
        if (grid->Delegate()->Committing())
            pendingOperation_ = [this, number, &operation] { OperationChosen(number, operation); };
        else
            OperationChosen(number, operation);
    };
    // While an editor is open, the tabs cannot switch the page away from it.
    connect(grid->Delegate(), &TableCellDelegate::editorOpened, this, [this] { TabSet->setEnabled(false); });
    connect(grid->Delegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        TabSet->setEnabled(true);
        // std::exchange empties the member before the call, so an operation queued again during
        // that call is kept. A queued operation runs before a queued message.
        if (pendingOperation_) std::exchange(pendingOperation_, nullptr)();
        if (!pendingMessage_) return;
        // A moved-from optional still holds a value, so reset empties it before the message's
        // dialog opens.
        const TableEdit edit = *std::move(pendingMessage_);
        pendingMessage_.reset();
        ShowEditMessage(edit);
    });
    grid->setFixedSize(grid->SizeFor(description_.visibleRows));
    grid->setCurrentIndex(model->index(0, 1));
    grids_.push_back(grid);
    return grid;
}

// Tabs and stack pages are added in step, so the returned index is also the tab's index. Grid()
// returns nullptr there because the index lies past grids_.
int TTableForm::AddViewPage(QWidget* view) {
    TabSet->addTab(QString());
    return pages_->addWidget(view);
}

void TTableForm::RunOperation(int number, const RowOperation& operation, std::string_view argument) {
    operation.run(project_.Blocks(), number, argument, dialogs_);
    project_.NoteEdit(OperationCaption(operation));
    UpdateCells();
}

TableGridView* TTableForm::Grid() const {
    const int page = CurrentPage();
    return page < static_cast<int>(grids_.size()) ? grids_[page] : nullptr;
}

int TTableForm::CurrentPage() const {
    return pages_ ? pages_->currentIndex() : 0;
}

void TTableForm::SelectRow(int number) {
    TableGridView* grid = Grid();
    // Numbers are 1-based: 3 selects model row 2, while 0 or one past the row count leaves the
    // current cell as it was.
    if (grid == nullptr || number < 1 || number > grid->Model()->rowCount()) return;
    const QModelIndex cell = grid->Model()->index(number - 1, 1);
    grid->setCurrentIndex(cell);
    grid->scrollTo(cell);
}

void TTableForm::UpdateCells() {
    const Language language = CurrentLanguage();
    const QString title = QString::fromUtf8(MessageString(description_.title, language));
    setWindowTitle(title);
    TitleLabel->setText(title);
    DoneButton->setText(QString::fromUtf8(MessageString(MessageId::Done, language)));
    for (size_t page = 0; page < description_.pages.size(); ++page) {
        const TableWindowPage& shown = description_.pages[page];
        // A page's name from a text table takes precedence over its message caption.
        TabSet->setTabText(static_cast<int>(page),
                           QString::fromUtf8(shown.name ? shown.name->In(language)
                                                        : MessageString(shown.caption, language)));
    }
    for (TableGridView* grid : grids_) grid->Model()->UpdateCells();
}

bool TTableForm::event(QEvent* event) {
    // Refreshing on activation picks up project changes made while the window was inactive.
    if (event->type() == QEvent::WindowActivate) UpdateCells();
    if (event->type() == QEvent::Show) {
        // Centred on the screen, whatever the parent.
        adjustSize();
        // The frame is read after adjustSize, so the centring uses the final size. With no primary
        // screen, the position is left unchanged.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    return QDialog::event(event);
}

void TTableForm::ShowMessage(const MessageText& text, MessageKind kind) {
    dialogs_.Show(text, kind, kButtonOk, kDefaultFirst);
}

void TTableForm::ShowEditMessage(const TableEdit& edit) {
    for (int shown = 0; shown < edit.times; ++shown) ShowMessage(edit.message, edit.kind);
}

QButtonGroup* TTableForm::AddSettingChoices(QGroupBox* box, const TableField& setting) {
    auto* buttons = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    for (int item = 0; item < static_cast<int>(setting.choices.size()); ++item) {
        auto* radio = new QRadioButton(box);
        // Each button's id is its index in choices, and idClicked passes that index back.
        buttons->addButton(radio, item);
        layout->addWidget(radio);
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this, &setting](int item) {
        // The choice's English text is stored for element number 0. The setting is held by
        // reference, so it must outlive the dialog.
        setting.set(project_.Blocks(), 0, setting.choices[item].english);
        UpdateCells();
    });
    return buttons;
}

}  // namespace kt7
