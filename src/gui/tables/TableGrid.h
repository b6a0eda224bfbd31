#pragma once
// The grid of a parameter table window: one row per element (or per part of one element) showing
// the core's cell texts and colours, and the in-place editor each column needs. Every value goes
// through the field's rule.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <span>
#include <string>

#include "lang/Language.h"
#include "tables/EnteredText.h"
#include "tables/TableFields.h"

namespace kt7 {

class Project;

struct TableColumn {
    BilingualText header;
    int width = 0;
    const char* field = nullptr;  // nullptr: the column of element names
    int capacity = 0;             // typed texts: the characters the field holds
    EditMask (*mask)(const ProjectBlocks& blocks, int number) = nullptr;  // masked numbers
    bool (*editable)(const ProjectBlocks& blocks, int number) = nullptr;  // nullptr: always
    bool storeWhileTyping = false;  // every keystroke goes through the rule (passwords)
    int listColumns = 0;            // lists shown whole, in this many columns; 0: the usual drop-down list
    // The column of element names offers the table's row operations as a list (in the rows
    // `editable` allows).
    bool rowOperations = false;
};

// What one grid row shows: an element, and which numbered set of its fields when the element holds
// several alike (an alarm's channels: "OnTime1" … "OnTime4").
struct TableGridRow {
    int number = 0;           // the element, 1-based
    std::string fieldSuffix;  // added to every column's field name
    std::string name;         // shown in the column without a field
};

// The input mask of a QLineEdit for a masked number: optional digits around the separator.
QString InputMask(const EditMask& mask);

// The item that chooses a row operation in a grid's list.
BilingualText OperationCaption(const RowOperation& operation);

enum class CellEditor { None, Text, Number, List, Toggle };

class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    TableGridModel(Project& project, const TableFields& table, std::span<const TableColumn> columns,
                   std::string (*rowName)(int number), QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Hands the typed text to the field's rule; false when the rule refused it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    CellEditor EditorOf(const QModelIndex& index) const;
    // Shows these rows instead of one row per element.
    void SetRows(std::vector<TableGridRow> rows);
    const TableGridRow& Row(int row) const { return rows_[row]; }
    const TableColumn& Column(int column) const { return columns_[column]; }
    const TableField* Field(const QModelIndex& index) const { return fields_[index.row()][index.column()]; }
    // The column's field in the first row; every row offers the same items.
    const TableField* Field(int column) const { return rows_.empty() ? nullptr : fields_[0][column]; }
    // The items the cell's list offers in its row.
    std::span<const BilingualText> Choices(const QModelIndex& index) const;
    EditMask Mask(const QModelIndex& index) const;
    Language CurrentLanguage() const;
    // Switches a two-item cell to its other item (through the rule).
    void Toggle(const QModelIndex& index);
    // Every cell and header again from the project.
    void UpdateCells();

    // Called with the result of every edit, after the cells were refreshed.
    std::function<void(const TableEdit& edit)> onEdit;
    // Called when a row operation was chosen; it asks its questions, so the caller runs it.
    std::function<void(int number, const RowOperation& operation)> onOperation;
    // Rows drawn red as a whole (values that do not fit together); nullptr: none.
    bool (*rowRed)(const ProjectBlocks& blocks, int number) = nullptr;
    // The colour of a row's name; nullptr: black.
    CellColour (*rowNameColour)(int number) = nullptr;
    // Names on the rows' own alternating background instead of the header grey.
    bool namesOnRowBackground = false;

  private:
    bool Apply(const QModelIndex& index, const std::string& typed);
    void Report(const QModelIndex& index, const TableEdit& edit);

    Project& project_;
    const TableFields& table_;
    std::span<const TableColumn> columns_;
    std::vector<TableGridRow> rows_;
    std::vector<std::vector<const TableField*>> fields_;  // of each row and column
    std::vector<BilingualText> operationItems_;           // the captions of the table's row operations
};

class TableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // True while an editor hands its entry to the model.
    bool Committing() const { return committing_; }

  signals:
    // An editor opened over a cell; closeEditor tells when it is gone.
    void editorOpened() const;

  private:
    QWidget* CreateCellEditor(QWidget* parent, const QModelIndex& index) const;
    void StoreEntry(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    mutable bool committing_ = false;
    mutable bool storingTyped_ = false;  // a field stored at every keystroke is taking one
};

class TableGridView : public QTableView {
    Q_OBJECT
  public:
    explicit TableGridView(TableGridModel* model, QWidget* parent = nullptr);
    TableGridModel* Model() const { return model_; }
    TableCellDelegate* Delegate() const { return delegate_; }
    // What a double click, Enter or F2 does on a cell: toggle it or open its editor.
    void Activate(const QModelIndex& index);
    // The width and height that show every column and at most `rows` rows.
    QSize SizeFor(int rows) const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Widens the columns whose texts need more room than their table gives them.
    void FitColumns();

    TableGridModel* model_;
    TableCellDelegate* delegate_;
};

}  // namespace kt7
