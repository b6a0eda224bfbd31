/*
 * Puts a parameter table on screen and routes every edit through the table's field rules.
 * `SetRows` gives each row a `TableField` per column. `data` turns a field's get and colour rules
 * into cell text and colours, `EditorOf` picks the editor kind, and `setData` stores typed text
 * through the field's set rule or hands a chosen row operation to `onOperation`. After each store,
 * `Report` notes one undo step, refreshes every cell and calls `onEdit`. The delegate builds line
 * edits, masked edits and lists and commits them. The view fixes the font, row height and column
 * widths, and runs toggles on double click, Enter or F2.
 */
#include "gui/tables/TableGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "model/Project.h"

namespace kt7 {

namespace {

const QColor kHeaderGrey(0xE0, 0xE0, 0xE0);
const QColor kOddRow(0xF0, 0xF0, 0xF0);
const QColor kEvenRow(0xF8, 0xF8, 0xF8);
constexpr int kRowHeight = 18;
constexpr int kTextPixels = 11;
constexpr int kTextPadding = 8;  // the cell margins on both sides

QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Black, and any value not listed, ends as plain black after the switch.
QColor TextColour(CellColour colour) {
    switch (colour) {
        case CellColour::Red:
            return QColor(Qt::red);
        case CellColour::Blue:
            return QColor(Qt::blue);
        case CellColour::Fuchsia:
            return QColor(Qt::magenta);
        case CellColour::Silver:
            return QColor(0xC0, 0xC0, 0xC0);
        case CellColour::Black:
            break;
    }
    return QColor(Qt::black);
}

// A list laid out in columns, top to bottom, so that every item is in view at once; it opens over
// its cell, moved up where it would come near the bottom of the screen.
class ColumnList : public QComboBox {
  public:
    // The popup view flows top to bottom and wraps into columns with no scroll bars, so its size
    // alone decides what is seen.
    ColumnList(QWidget* parent, int columns) : QComboBox(parent), columns_(columns) {
        items_ = new QListView;
        items_->setFlow(QListView::TopToBottom);
        items_->setWrapping(true);
        items_->setUniformItemSizes(true);
        items_->setResizeMode(QListView::Adjust);
        items_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        items_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setView(items_);
    }

    void showPopup() override {
        int widest = 0;
        for (int item = 0; item < count(); ++item)
            widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(item)));
        // Every cell is as wide as the widest item plus padding, so the columns line up.
        items_->setGridSize(QSize(widest + 2 * kTextPadding, fontMetrics().height() + 4));
        QComboBox::showPopup();
        QWidget* popup = items_->window();
        // Rounds up: 31 items in 2 columns give (31 + 1) / 2 = 16 rows.
        const int rows = (count() + columns_ - 1) / columns_;
        // The list wraps to the next column once a row would reach the bottom edge: one pixel spare.
        const QSize needed(columns_ * items_->gridSize().width(), rows * items_->gridSize().height() + 1);
        // The popup's frame is known only once it shows: grow it until its items fit.
        QRect shown(mapToGlobal(QPoint(0, 0)), popup->size());
        // Two passes, because setting the geometry changes the popup's frame and so its viewport
        // size. The second pass adds whatever difference is still left. The bottom is moved up to
        // kScreenBottomGap pixels above the screen's available area. The top is clamped after
        // that, so an over-tall popup keeps its top on screen.
        for (int pass = 0; pass < 2; ++pass) {
            shown.setSize(shown.size() + needed - items_->viewport()->size());
            if (const QScreen* screen = this->screen()) {
                const QRect room = screen->availableGeometry().adjusted(0, 0, 0, -kScreenBottomGap);
                if (shown.bottom() > room.bottom()) shown.moveBottom(room.bottom());
                if (shown.top() < room.top()) shown.moveTop(room.top());
            }
            popup->setGeometry(shown);
        }
        // The items are laid out again in the final size before the current item is scrolled into
        // view.
        items_->doItemsLayout();
        items_->scrollTo(items_->currentIndex());
    }

  private:
    static constexpr int kScreenBottomGap = 40;
    int columns_;
    QListView* items_;
};

}  // namespace

// A masked number field: optional digits around the literal separator; blanks read as 0. A signed
// field's first position also takes the sign.
QString InputMask(const EditMask& mask) {
    // For example, an unsigned mask with 2 integer digits, separator ':' and 2 fraction digits
    // gives "00\:00". A Qt '0' is an optional digit, and the backslash makes the separator a
    // literal.
    QString text = mask.sign ? QString("#") : QString();
    text += QString(mask.integerDigits, QLatin1Char('0'));
    if (mask.separator != 0) text += QString("\\") + QLatin1Char(mask.separator);
    return text + QString(mask.fractionDigits, QLatin1Char('0'));
}

// --- model ------------------------------------------------------------------------------------------

TableGridModel::TableGridModel(Project& project, const TableFields& table,
                               std::span<const TableColumn> columns, std::string (*rowName)(int number),
                               QObject* parent)
    : QAbstractTableModel(parent), project_(project), table_(table), columns_(columns) {
    // The captions keep the order of `table_.operations`, so a list index found in them also
    // indexes the operations in `setData`.
    for (const RowOperation& operation : table_.operations)
        operationItems_.push_back(OperationCaption(operation));
    std::vector<TableGridRow> rows;
    for (int number = 1; number <= table_.count; ++number)
        rows.push_back({number, "", rowName ? rowName(number) : table_.name + std::to_string(number)});
    SetRows(std::move(rows));
}

// Each cell's field is resolved once here. For example, the field "OnTime" with suffix "2" is
// looked up as "OnTime2" for that row's element. Columns without a field get nullptr and show the
// row's name.
void TableGridModel::SetRows(std::vector<TableGridRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    fields_.clear();
    for (const TableGridRow& row : rows_) {
        std::vector<const TableField*>& fields = fields_.emplace_back();
        for (const TableColumn& column : columns_)
            fields.push_back(column.field
                                 ? FindTableField({&table_, row.number}, column.field + row.fieldSuffix)
                                 : nullptr);
    }
    endResetModel();
}

int TableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

Language TableGridModel::CurrentLanguage() const {
    return project_.CurrentLanguage();
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    const TableGridRow& row = rows_[index.row()];
    const TableField* field = Field(index);
    switch (role) {
        case Qt::EditRole:
            // Without an `editText` rule, the editor starts from the displayed text.
            if (field && field->editText) return Text(field->editText(project_.Blocks(), row.number));
            [[fallthrough]];
        case Qt::DisplayRole:
            if (field == nullptr) return Text(row.name);
            return Text(field->get(project_.Blocks(), row.number, CurrentLanguage()));
        case Qt::ForegroundRole:
            // A red row overrides every other colour, the name column included.
            if (rowRed && rowRed(project_.Blocks(), row.number)) return TextColour(CellColour::Red);
            if (field == nullptr)
                return TextColour(rowNameColour ? rowNameColour(row.number) : CellColour::Black);
            return TextColour(field->colour ? field->colour(project_.Blocks(), row.number)
                                            : CellColour::Black);
        case Qt::BackgroundRole:
            if (field == nullptr && !namesOnRowBackground) return kHeaderGrey;
            // Row index 0, the first row, gets the darker shade, and shades alternate from there.
            return index.row() % 2 == 0 ? kOddRow : kEvenRow;
        default:
            return {};
    }
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return QString::fromUtf8(columns_[section].header.In(CurrentLanguage()));
}

CellEditor TableGridModel::EditorOf(const QModelIndex& index) const {
    const TableColumn& column = columns_[index.column()];
    const TableField* field = Field(index);
    const int number = rows_[index.row()].number;
    // The checks run in order, so the first match wins. A field with a mask and two choices
    // therefore becomes a Number editor, and one with `rowChoices` never becomes a Toggle.
    if (column.editable && !column.editable(project_.Blocks(), number)) return CellEditor::None;
    if (field == nullptr)
        return column.rowOperations && !operationItems_.empty() ? CellEditor::List : CellEditor::None;
    if (field->inUse && !field->inUse(project_.Blocks(), number)) return CellEditor::None;
    if (field->toggle) return CellEditor::Toggle;
    if (column.mask) return CellEditor::Number;
    if (column.capacity > 0) return CellEditor::Text;
    // A row whose list would be empty gets no editor at all.
    if (field->rowChoices) return Choices(index).empty() ? CellEditor::None : CellEditor::List;
    if (field->choices.size() == 2) return CellEditor::Toggle;
    if (!field->choices.empty()) return CellEditor::List;
    return CellEditor::None;
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const CellEditor editor = EditorOf(index);
    // Toggle cells are not editable: they change through `Toggle` on double click, Enter or F2,
    // never through an editor.
    if (editor == CellEditor::Text || editor == CellEditor::Number || editor == CellEditor::List)
        flags |= Qt::ItemIsEditable;
    return flags;
}

std::span<const BilingualText> TableGridModel::Choices(const QModelIndex& index) const {
    const TableField* field = Field(index);
    // The name column's list offers the row operations.
    if (field == nullptr) return operationItems_;
    return field->rowChoices ? field->rowChoices(project_.Blocks(), rows_[index.row()].number)
                             : field->choices;
}

BilingualText OperationCaption(const RowOperation& operation) {
    // A message caption comes first, then a fixed label, and otherwise the operation's name in
    // both languages.
    return operation.caption ? BilingualText{MessageString(*operation.caption, Language::English),
                                             MessageString(*operation.caption, Language::Turkish)}
           : operation.label ? *operation.label
                             : BilingualText{operation.name, operation.name};
}

EditMask TableGridModel::Mask(const QModelIndex& index) const {
    // Called only for Number editors, which `EditorOf` gives only when the column has a mask.
    return columns_[index.column()].mask(project_.Blocks(), rows_[index.row()].number);
}

bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    if (Field(index) == nullptr) {
        // The chosen caption is matched back to its operation. `true` means only that the
        // operation was handed on, since `onOperation` runs it.
        const auto item = ReadListItem(value.toString().toStdString(), operationItems_);
        if (!item || !onOperation) return false;
        onOperation(rows_[index.row()].number, table_.operations[*item]);
        return true;
    }
    return Apply(index, value.toString().toStdString());
}

void TableGridModel::Toggle(const QModelIndex& index) {
    const TableField* field = Field(index);
    if (field->toggle) {
        // A toggle rule decides the new value itself; its result is reported like any stored
        // entry.
        Report(index, field->toggle(project_.Blocks(), rows_[index.row()].number));
        return;
    }
    const std::span<const BilingualText> items = field->choices;
    const auto current = ReadListItem(data(index, Qt::DisplayRole).toString().toStdString(), items);
    // Item 1 switches to 0, and item 0 or an unmatched text switches to 1. With choices {No, Yes}
    // showing "Yes", the English "No" is stored.
    Apply(index, items[current == 1 ? 0 : 1].english);
}

bool TableGridModel::Apply(const QModelIndex& index, const std::string& typed) {
    const TableEdit edit = Field(index)->set(project_.Blocks(), rows_[index.row()].number, typed);
    Report(index, edit);
    // Refused entries are still reported, so `onEdit` sees them too.
    return !edit.IsRefused();
}

void TableGridModel::Report(const QModelIndex& index, const TableEdit& edit) {
    // Each stored value is one undo step; entries into one cell merge.
    const TableGridRow& row = rows_[index.row()];
    // The undo entry is keyed by table name, element number, field name and suffix, e.g.
    // "X3:OnTime2". Repeated entries into one cell therefore share a key.
    project_.NoteEdit(columns_[index.column()].header, std::string(table_.name) + std::to_string(row.number) +
                                                           ":" + Field(index)->name + row.fieldSuffix);
    // All cells are refreshed, not just this one, because colours and `rowRed` read the whole
    // project blocks.
    UpdateCells();
    if (onEdit) onEdit(edit);
}

void TableGridModel::UpdateCells() {
    // With no rows, `dataChanged` is skipped, since index(-1, …) would be invalid. Headers are
    // refreshed too so a language change reaches them.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// --- editors ----------------------------------------------------------------------------------------

QWidget* TableCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    QWidget* editor = CreateCellEditor(parent, index);
    // None and Toggle cells produce no editor, and no signal.
    if (editor) emit editorOpened();
    return editor;
}

QWidget* TableCellDelegate::CreateCellEditor(QWidget* parent, const QModelIndex& index) const {
    const auto* model = static_cast<const TableGridModel*>(index.model());
    switch (model->EditorOf(index)) {
        case CellEditor::Text: {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            edit->setMaxLength(model->Column(index.column()).capacity);
            if (model->Column(index.column()).storeWhileTyping) {
                connect(edit, &QLineEdit::textEdited, this, [this, edit, index] {
                    auto* grid = const_cast<QAbstractItemModel*>(index.model());
                    // An accepted text stays as typed, so the next keystroke adds to it; a refused
                    // one puts the stored value back into the field.
                    storingTyped_ = true;
                    const bool stored = grid->setData(index, edit->text(), Qt::EditRole);
                    storingTyped_ = false;
                    if (!stored) edit->setText(index.data(Qt::EditRole).toString());
                });
            }
            return edit;
        }
        case CellEditor::Number: {
            auto* edit = new QLineEdit(parent);
            edit->setFrame(false);
            // A masked field accepts only the digits and sign its mask allows.
            edit->setInputMask(InputMask(model->Mask(index)));
            return edit;
        }
        case CellEditor::List: {
            const int columns = model->Column(index.column()).listColumns;
            // A positive `listColumns` opens the whole list at once in that many columns.
            QComboBox* list = columns > 0 ? new ColumnList(parent, columns) : new QComboBox(parent);
            for (const BilingualText& item : model->Choices(index))
                list->addItem(QString::fromUtf8(item.In(model->CurrentLanguage())));
            // Choosing an item stores it at once.
            connect(list, &QComboBox::activated, this, [this, list] {
                emit const_cast<TableCellDelegate*>(this)->commitData(list);
                emit const_cast<TableCellDelegate*>(this)->closeEditor(list);
            });
            // Deferred so the list pops up once it is placed over the cell, which saves a second
            // click.
            QTimer::singleShot(0, list, &QComboBox::showPopup);
            return list;
        }
        default:
            return nullptr;
    }
}

void TableCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (storingTyped_) return;  // the refreshed cells must not overwrite what is being typed
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const auto* model = static_cast<const TableGridModel*>(index.model());
        // A text that matches no item selects the first one.
        list->setCurrentIndex(ReadListItem(text.toStdString(), model->Choices(index)).value_or(0));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        // All text is selected, so typing replaces the stored value.
        edit->selectAll();
    }
}

void TableCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    // Set for the whole store so `Committing` reports true while the model reacts to the entry.
    committing_ = true;
    StoreEntry(editor, model, index);
    committing_ = false;
}

void TableCellDelegate::StoreEntry(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        const auto* grid = static_cast<const TableGridModel*>(index.model());
        const auto items = grid->Choices(index);
        // The English text is stored whatever the display language; `setData` and the rule match
        // it back to the item. An empty list, with index -1, stores nothing.
        if (list->currentIndex() >= 0)
            model->setData(index, QString::fromUtf8(items[list->currentIndex()].english));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A field stored at every keystroke has nothing left to store when it closes.
        if (static_cast<const TableGridModel*>(index.model())->Column(index.column()).storeWhileTyping)
            return;
        // A masked field hands over its blanks: they count as 0 where the user left them.
        const QString typed = edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
        // An unchanged text is not stored, so it adds no undo step and no edit report.
        if (typed != index.data(Qt::EditRole).toString()) model->setData(index, typed);
    }
}

// --- view -------------------------------------------------------------------------------------------

TableGridView::TableGridView(TableGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setModel(model);
    // The column widths are chosen for this text size; 18-pixel rows need it too.
    QFont small = font();
    small.setPixelSize(kTextPixels);
    setFont(small);
    horizontalHeader()->setFont(small);
    delegate_ = new TableCellDelegate(this);
    setItemDelegate(delegate_);
    // Typing any key opens the editor, so entering a value needs no click first.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: #E0E0E0; color: black; border: 1px solid #A0A0A0;"
        " border-left: none; border-top: none; padding: 0 2px; }");
    setStyleSheet("QTableView { gridline-color: #A0A0A0; }");
    // Texts a column has no room for are clipped, never elided.
    setTextElideMode(Qt::ElideNone);
    FitColumns();
    // A new set of rows may bring longer names, so columns are refitted on every `SetRows`.
    connect(model, &QAbstractItemModel::modelReset, this, &TableGridView::FitColumns);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // Toggle cells have no editor, so a double click switches them directly.
        if (model_->EditorOf(index) == CellEditor::Toggle) model_->Toggle(index);
    });
}

// A column is as wide as its table says, or wider where this system's font needs the room for its
// header, its items or its row names.
void TableGridView::FitColumns() {
    const QFontMetrics metrics(font());
    const auto widest = [&](const BilingualText& text) {
        return std::max(metrics.horizontalAdvance(QString::fromUtf8(text.english)),
                        metrics.horizontalAdvance(QString::fromUtf8(text.turkish)));
    };
    for (int c = 0; c < model_->columnCount(); ++c) {
        // Columns with a field are measured by their header and fixed choices, not by
        // row-dependent choices. Name columns are measured by every row's name and, with
        // `rowOperations`, the operation captions.
        int needed = widest(model_->Column(c).header);
        if (const TableField* field = model_->Field(c))
            for (const BilingualText& item : field->choices) needed = std::max(needed, widest(item));
        else if (model_->rowCount() > 0) {
            for (int r = 0; r < model_->rowCount(); ++r)
                needed = std::max(needed, metrics.horizontalAdvance(model_->index(r, c).data().toString()));
            if (model_->Column(c).rowOperations)
                for (const BilingualText& item : model_->Choices(model_->index(0, c)))
                    needed = std::max(needed, widest(item));
        }
        // For example, a table width of 60 and text needing 70 pixels give 70 + 8 = 78.
        setColumnWidth(c, std::max(model_->Column(c).width, needed + kTextPadding));
    }
}

void TableGridView::Activate(const QModelIndex& index) {
    if (!index.isValid()) return;
    // A cell that is neither a toggle nor editable does nothing.
    if (model_->EditorOf(index) == CellEditor::Toggle)
        model_->Toggle(index);
    else if (model_->flags(index) & Qt::ItemIsEditable)
        edit(index);
}

void TableGridView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Only outside an editor: while editing, Enter goes to the base class, which commits the
    // entry.
    if (state() != EditingState && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)) {
        Activate(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

QSize TableGridView::SizeFor(int rows) const {
    int width = 2 * frameWidth();
    for (int c = 0; c < model_->columnCount(); ++c) width += columnWidth(c);
    // For example, 10 requested rows on a 20-row table give 10 rows of 18 pixels plus the header
    // and frame, and the width gains a scroll bar. On a 4-row table, only 4 rows are counted and
    // no scroll bar is added.
    const int shown = std::min(rows, model_->rowCount());
    int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() + shown * kRowHeight;
    if (shown < model_->rowCount()) width += verticalScrollBar()->sizeHint().width();
    return {width, height};
}

}  // namespace kt7
