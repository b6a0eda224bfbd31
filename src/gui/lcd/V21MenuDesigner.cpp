/*
 * Designs the device's menu, one tab per level. Each tab holds a one-row table for that level's
 * entry-password screen and the level's menu lines, with an LCD preview beside them. Clicking in
 * either table, and every data change, redraws the preview from the project blocks: the password
 * screen when the preview line is 0, otherwise the chosen line. UpdateCells refits the level's
 * lines, renames the sequence cells and re-sets every caption for the current language. A timed
 * walk-through takes the tabs and both tables, drives them step by step from the steps it
 * precomputes, and hands them back when the last step is done.
 */
#include "gui/lcd/V21MenuDesigner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "gui/lcd/LcdPreviewWidget.h"
#include "lcd/LcdFieldRules.h"
#include "lcd/MenuRules.h"
#include "model/Project.h"

namespace kt7 {

namespace {

constexpr int kVisibleRows = 18;
// One message per level, indexed by level − 1, for the tab captions and the label above the
// preview.
constexpr MessageId kLevelNames[kMenuLevelCount] = {MessageId::Level1, MessageId::Level2, MessageId::Level3};

constexpr BilingualText kLine1Header{"Line 1", "1.Sat\xC4\xB1r"};
constexpr BilingualText kLine2Header{"Line 2", "2.Sat\xC4\xB1r"};
constexpr BilingualText kRowHeader{"Row", "Sat\xC4\xB1r"};
constexpr BilingualText kColumnHeader{"Col.", "Kol."};

// The sequence column carries the row operations; the Line fields are the only ones
// WatchLineEditor touches.
const TableColumn kMenuColumns[] = {
    {.header = {"Seq.No", "S\xC4\xB1ra No"}, .width = 60, .rowOperations = true},
    {kLine1Header, 120, "Line1", 16},
    {kLine2Header, 120, "Line2", 16},
    {{"Parameter", "Parametre"}, 110, "Parameter"},
    {{"Param.No", "Param.No"}, 80, "ParamNo"},
    {kRowHeader, 40, "Row"},
    {kColumnHeader, 40, "Col"},
    kFreeCommentColumn,
};

// The password is handed to its rule on every keystroke (storeWhileTyping), not only when the cell
// is left.
const TableColumn kPasswordColumns[] = {
    {{"Password Active",
      "\xC5\x9E"
      "ifre Aktif"},
     95,
     "PasswordActive"},
    {kLine1Header, 120, "Line1", 16},
    {kLine2Header, 120, "Line2", 16},
    {.header = {"Password",
                "\xC5\x9E"
                "ifre"},
     .width = 60,
     .field = "Password",
     .capacity = 4,
     .storeWhileTyping = true},
    {kRowHeader, 40, "Row"},
    {kColumnHeader, 40, "Col"},
};

const TableWindowDescription kDescription{MessageId::MenuDesign, "MenuLine", kMenuColumns, nullptr,
                                          kVisibleRows};

// Rows of the menu line table count through the levels: line k of level L is row (L − 1) × 32 + k.
int MenuLineRow(int level, int line) {
    return (level - 1) * kMenuLineCount + line;
}

QString Text(const std::string& utf8) {
    // The explicit size keeps any embedded zero byte from ending the text early.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A line with the end mark is drawn red as a whole, in the colour its sequence number takes.
bool EndMarked(const ProjectBlocks& blocks, int number) {
    // Looked up once on the first call and kept for every later row of every level.
    static const TableField* const sequence = FindTableField({FindTableElement("MenuLine")->table, 1}, "Seq");
    return sequence->colour(blocks, number) == CellColour::Red;
}

bool IsLineColumn(const TableGridModel& model, int column) {
    const char* field = model.Column(column).field;
    // Matches Line1 and Line2 in both the menu and password tables; columns with no field, such as
    // the sequence column, never match.
    return field != nullptr && std::string_view(field).starts_with("Line");
}

// The list of target lines under Move Line: it goes once an item is chosen or the list is left.
class TargetLineList : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> onGone;

    // deleteLater defers the deletion, so the list outlives the rest of this event and its
    // activated signal can still fire; exchange clears onGone before calling it, so a second
    // hidePopup cannot re-enable the tabs twice.
    void hidePopup() override {
        QComboBox::hidePopup();
        hide();
        deleteLater();
        if (onGone) std::exchange(onGone, nullptr)();
    }
};

}  // namespace

TV21MenuDesignerForm::TV21MenuDesignerForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    // Tab captions stay empty here; UpdateCells fills them in the current language.
    for (int level = 1; level <= kMenuLevelCount; ++level) TabSet->addTab(QString());
    TabSet->show();

    PasswordGrid = AddGrid({MessageId{}, "MenuPswd", kPasswordColumns});
    PasswordNote = new QLabel(this);
    ReservedNote = new QLabel(this);
    ReservedNote->setWordWrap(true);
    // A fixed width and a size that is kept while hidden stop the layout from shifting when the
    // note appears only on one level.
    ReservedNote->setFixedWidth(PasswordGrid->width());
    QSizePolicy keepRoom = ReservedNote->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ReservedNote->setSizePolicy(keepRoom);
    auto* password = new QVBoxLayout;
    password->addWidget(PasswordGrid);
    password->addWidget(PasswordNote);
    password->addWidget(ReservedNote);
    password->addStretch();

    LevelLabel = new QLabel(this);
    QFont bold = LevelLabel->font();
    bold.setBold(true);
    LevelLabel->setFont(bold);
    Preview = new LcdPreviewWidget(this);
    Preview->setFixedSize(Preview->sizeHint());
    WalkThroughButton = new QPushButton(this);
    // Not auto-default, so Enter in a cell editor does not start or stop the walk-through.
    WalkThroughButton->setAutoDefault(false);
    auto* lcd = new QVBoxLayout;
    lcd->addWidget(LevelLabel);
    lcd->addWidget(Preview);
    lcd->addWidget(WalkThroughButton, 0, Qt::AlignLeft);
    lcd->addStretch();

    auto* above = new QHBoxLayout;
    above->addLayout(password);
    above->addStretch();
    above->addLayout(lcd);
    AboveGrid()->addLayout(above);

    DegreeNote = new QLabel(this);
    // Kept in the layout while hidden, so showing the note during typing does not move the table.
    keepRoom = DegreeNote->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    DegreeNote->setSizePolicy(keepRoom);
    DegreeNote->hide();
    Extras()->addWidget(DegreeNote);

    WalkThroughTimer = new QTimer(this);
    WalkThroughTimer->setInterval(kMenuWalkStepMilliseconds);
    connect(WalkThroughTimer, &QTimer::timeout, this, &TV21MenuDesignerForm::StepWalkThrough);
    connect(WalkThroughButton, &QPushButton::clicked, this, [this] {
        if (WalkingThrough())
            StopWalkThrough();
        else
            StartWalkThrough();
    });

    // The preview follows the line or the password screen last clicked, and every change to it.
    TableGridView* lines = Grid();
    lines->Model()->rowRed = EndMarked;
    connect(lines->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) ShowPreview(current.row() + 1);
            });
    // pressed covers a click on the already-current line after the password grid was clicked, when
    // currentChanged does not fire.
    connect(lines, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& at) { ShowPreview(at.row() + 1); });
    connect(PasswordGrid, &QAbstractItemView::pressed, this, [this] { ShowPreview(0); });
    for (TableGridView* grid : {lines, PasswordGrid}) {
        connect(grid->Model(), &QAbstractItemModel::dataChanged, this, &TV21MenuDesignerForm::RefreshPreview);
        connect(grid->Delegate(), &TableCellDelegate::editorOpened, this,
                [this, grid] { WatchLineEditor(grid); });
        connect(grid->Delegate(), &QAbstractItemDelegate::closeEditor, DegreeNote, &QWidget::hide);
    }

    connect(TabSet, &QTabBar::currentChanged, this, [this](int tab) { ShowLevel(tab + 1); });
    // Fills the tables for level 1 before the window is first shown.
    ShowLevel(1);
}

int TV21MenuDesignerForm::Level() const {
    // With no current tab, currentIndex is −1 and the clamp still gives level 1.
    return std::clamp(TabSet->currentIndex() + 1, 1, kMenuLevelCount);
}

void TV21MenuDesignerForm::SelectRow(int row) {
    if (row < 1 || row > kMenuLevelCount * kMenuLineCount) return;
    TabSet->setCurrentIndex((row - 1) / kMenuLineCount);
    TTableForm::SelectRow((row - 1) % kMenuLineCount + 1);
}

void TV21MenuDesignerForm::ShowLevel(int level) {
    std::vector<TableGridRow> screen = {{level, "", ""}};
    // The password table's single row is numbered by the level it belongs to.
    PasswordGrid->Model()->SetRows(std::move(screen));
    PasswordGrid->setFixedSize(PasswordGrid->SizeFor(1));
    previewLine_ = 0;
    UpdateCells();
    Grid()->setCurrentIndex(Grid()->Model()->index(0, 1));
    Grid()->scrollToTop();
    // While walking this is ignored, and ShowWalkStep then sets the preview line itself.
    ShowPreview(0);
}

void TV21MenuDesignerForm::NameLines() {
    const int level = Level();
    TableGridModel* model = Grid()->Model();
    std::vector<TableGridRow> rows;
    bool same = model->rowCount() == kMenuLineCount;
    for (int line = 1; line <= kMenuLineCount; ++line) {
        const MenuLine& record = project_.Blocks().menuLines[level - 1][line - 1];
        TableGridRow& row = rows.emplace_back(TableGridRow{
            MenuLineRow(level, line), "", MenuLineSequenceText(record, line, CurrentLanguage())});
        // Rows are compared by number and name so an unchanged level keeps its model, its current
        // cell and any open editor.
        same = same && model->Row(line - 1).number == row.number && model->Row(line - 1).name == row.name;
    }
    if (same) return;
    const QModelIndex current = Grid()->currentIndex();
    model->SetRows(std::move(rows));
    // After a reset, the cursor returns to the same row and column, now belonging to the new
    // level.
    if (current.isValid()) Grid()->setCurrentIndex(model->index(current.row(), current.column()));
}

void TV21MenuDesignerForm::UpdateCells() {
    // Refreshing the list fits every parameter on row 2 within the line.
    FitMenuLines(project_.Blocks(), Level());
    NameLines();
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    for (int level = 1; level <= kMenuLevelCount; ++level)
        TabSet->setTabText(level - 1, Text(MessageString(kLevelNames[level - 1], language)));
    LevelLabel->setText(Text(MessageString(kLevelNames[Level() - 1], language)));
    PasswordNote->setText(Text(MessageString(MessageId::PasswordCharactersNote, language)));
    ReservedNote->setText(Text(MessageString(MessageId::Level3ReservedPasswords, language)));
    ReservedNote->setVisible(Level() == kMenuLevelWithForcedPassword);
    DegreeNote->setText(Text(MessageString(MessageId::DegreeSymbolNote, language)));
    WalkThroughButton->setText(QString::fromUtf8(
        (WalkingThrough() ? kStopWalkThroughCaption : kLcdWalkThroughCaption).In(language)));
    RefreshPreview();
}

void TV21MenuDesignerForm::ShowPreview(int line) {
    // Keeps clicks and data changes from replacing the walk's frame.
    if (WalkingThrough()) return;
    previewLine_ = line;
    RefreshPreview();
}

void TV21MenuDesignerForm::RefreshPreview() {
    const ProjectBlocks& blocks = project_.Blocks();
    Preview->SetPreview(previewLine_ == 0 ? MenuPasswordPreview(blocks, Level())
                                          : MenuLinePreview(blocks, Level(), previewLine_));
}

// While a line's text is typed, the note tells how to get the degree sign, and a double quote
// turns into it at once.
void TV21MenuDesignerForm::WatchLineEditor(TableGridView* grid) {
    if (!IsLineColumn(*grid->Model(), grid->currentIndex().column())) return;
    DegreeNote->show();
    // The editor takes its place in the grid once it is made.
    QTimer::singleShot(0, grid, [grid] {
        auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        if (edit == nullptr) return;
        // textEdited fires only for the user's own typing, so the setText below does not trigger
        // this handler again.
        connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
            const QString shown = Text(LcdTypedText(typed.toStdString()));
            if (shown == typed) return;
            const int cursor = edit->cursorPosition();
            edit->setText(shown);
            // setText moves the cursor to the end; restoring it keeps typing in place.
            edit->setCursorPosition(cursor);
        });
    });
}

void TV21MenuDesignerForm::OperationChosen(int number, const RowOperation& operation) {
    // Operations without an argument go straight to the base handling; only those that need a
    // target line get the list.
    if (operation.argument == nullptr) {
        TTableForm::OperationChosen(number, operation);
        return;
    }
    TableGridView* grid = Grid();
    const int line = (number - 1) % kMenuLineCount + 1;
    auto* list = new TargetLineList(grid->viewport());
    const std::span<const BilingualText> targets = NumberItems(kMenuLineCount);
    for (const BilingualText& target : targets) list->addItem(QString::fromUtf8(target.english));
    list->setCurrentIndex(0);
    // Laid over the line's sequence cell (column 0).
    list->setGeometry(grid->visualRect(grid->Model()->index(line - 1, 0)));
    // The tabs stay disabled until the list closes, so the level cannot change while the list is
    // open.
    TabSet->setEnabled(false);
    list->onGone = [this] { TabSet->setEnabled(true); };
    connect(list, &QComboBox::activated, this, [this, number, &operation, targets](int chosen) {
        RunOperation(number, operation, targets[chosen].english);
    });
    list->show();
    // Deferred so the list is shown and placed before its popup opens.
    QTimer::singleShot(0, list, &QComboBox::showPopup);
}

void TV21MenuDesignerForm::StartWalkThrough() {
    walk_ = MenuWalkThrough(project_.Blocks());
    // With no steps, nothing is disabled and the button caption does not change.
    if (walk_.empty()) return;
    walkStep_ = 0;
    SetEditingEnabled(false);
    ShowWalkStep();
    WalkThroughTimer->start();
}

void TV21MenuDesignerForm::StepWalkThrough() {
    if (!WalkingThrough()) return;
    // With 3 steps, Start shows step 0, ticks show steps 1 and 2, and the third tick reaches 3 and
    // stops.
    if (++walkStep_ >= walk_.size())
        StopWalkThrough();
    else
        ShowWalkStep();
}

void TV21MenuDesignerForm::StopWalkThrough() {
    WalkThroughTimer->stop();
    // Cleared before UpdateCells, so the caption returns to its start text and the preview redraws
    // the last step's line from the blocks.
    walk_.clear();
    SetEditingEnabled(true);
    UpdateCells();
}

void TV21MenuDesignerForm::SetEditingEnabled(bool enabled) {
    TabSet->setEnabled(enabled);
    Grid()->setEnabled(enabled);
    PasswordGrid->setEnabled(enabled);
}

void TV21MenuDesignerForm::ShowWalkStep() {
    const MenuWalkStep& step = walk_[walkStep_];
    // The tabs and the table follow the walk: the level shown and its current line.
    if (Level() != step.level) TabSet->setCurrentIndex(step.level - 1);
    previewLine_ = step.line;
    if (step.line > 0) {
        const QModelIndex current = Grid()->Model()->index(step.line - 1, 1);
        Grid()->setCurrentIndex(current);
        Grid()->scrollTo(current);
    }
    UpdateCells();
    // Replaces the frame RefreshPreview drew in UpdateCells with the step's own frame.
    Preview->SetPreview(step.preview);
}

}  // namespace kt7
