/*
 * Shows every operand use of the project in a filterable, sortable dialog and turns a double click
 * into a jump to that place. Refresh copies the uses from BuildCrossReference into uses_ and fills
 * model_ with one row per use. The proxy shown_ filters and sorts those rows for UseTable. Each
 * row keeps its index into uses_, so GoTo and SelectedOperand can map a shown row back to its use
 * after any filter or sort. The caller's CrossReferenceActions do the actual jumping, table
 * opening and replacing, and Refresh runs again after anything that may have changed the project.
 */
#include "gui/editor/CrossReferenceUnit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "model/Project.h"

namespace kt7 {

namespace {

constexpr int kUseIndexRole = Qt::UserRole + 1;
constexpr int kSortRole = Qt::UserRole + 2;

enum Column { kOperandColumn, kPlaceColumn, kDetailsColumn, kColumnCount };

constexpr BilingualText kTitle{"Cross-reference", "Çapraz Referans"};
constexpr BilingualText kHeaders[kColumnCount] = {
    {"Operand", "Operand"}, {"Place", "Yer"}, {"Details", "Ayrıntı"}};

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Numbers inside a name sort by value: DIn2 before DIn10.
QString NaturalKey(const QString& name) {
    QString key;
    QString digits;
    auto flush = [&] {
        // Each digit run is padded to six places, so "DIn2" becomes "din000002" and "DIn10"
        // becomes "din000010", and plain string comparison puts 2 first.
        if (!digits.isEmpty()) key += digits.rightJustified(6, QLatin1Char('0'));
        digits.clear();
    };
    for (const QChar c : name) {
        if (c.isDigit()) {
            digits += c;
        } else {
            flush();
            // Letters are lowercased so that case does not change the order.
            key += c.toLower();
        }
    }
    flush();
    return key;
}

}  // namespace

TCrossReferenceForm::TCrossReferenceForm(const Project& project, CrossReferenceActions actions,
                                         QWidget* parent)
    : QDialog(parent), project_(project), actions_(std::move(actions)) {
    setObjectName("CrossReferenceForm");
    FilterLabel = new QLabel(this);
    FilterEdit = new QLineEdit(this);
    FilterEdit->setObjectName("FilterEdit");
    FilterEdit->setClearButtonEnabled(true);
    FilterLabel->setBuddy(FilterEdit);

    model_ = new QStandardItemModel(0, kColumnCount, this);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(model_);
    // A key column of -1 makes the filter match text in any column.
    shown_->setFilterKeyColumn(-1);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    shown_->setSortRole(kSortRole);

    UseTable = new QTableView(this);
    UseTable->setObjectName("UseTable");
    UseTable->setModel(shown_);
    UseTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    UseTable->setSelectionMode(QAbstractItemView::SingleSelection);
    UseTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    UseTable->setSortingEnabled(true);
    // Sorts by Place at start; that column's sort key is the row's index in uses_.
    UseTable->sortByColumn(kPlaceColumn, Qt::AscendingOrder);
    UseTable->verticalHeader()->hide();
    // The row height follows the font, plus 6 pixels of padding.
    UseTable->verticalHeader()->setDefaultSectionSize(UseTable->fontMetrics().height() + 6);
    UseTable->setColumnWidth(kOperandColumn, 110);
    UseTable->setColumnWidth(kPlaceColumn, 300);
    UseTable->horizontalHeader()->setStretchLastSection(true);

    CountLabel = new QLabel(this);
    ReplaceButton = new QPushButton(this);
    // Without auto-default, pressing Enter in the filter edit does not press these buttons.
    ReplaceButton->setAutoDefault(false);
    CloseButton = new QPushButton(this);
    CloseButton->setAutoDefault(false);

    auto* filter = new QHBoxLayout;
    filter->addWidget(FilterLabel);
    filter->addWidget(FilterEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CountLabel);
    buttons->addStretch();
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(UseTable, 1);
    layout->addLayout(buttons);
    resize(760, 560);

    connect(FilterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_->setFilterFixedString(text.trimmed());
        UpdateCount();
    });
    connect(UseTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& at) { GoTo(at.row()); });
    connect(ReplaceButton, &QPushButton::clicked, this, [this] {
        // Without a replace action the button does nothing. After a replacement the list is
        // rebuilt because operands may have changed.
        if (!actions_.replaceOperand) return;
        actions_.replaceOperand(SelectedOperand());
        Refresh();
    });
    // Closing rejects the dialog, while a jump to a diagram cell accepts it (see GoTo).
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    UpdateCaptions();
    Refresh();
}

void TCrossReferenceForm::UpdateCaptions() {
    const Language language = project_.CurrentLanguage();
    setWindowTitle(Text(kTitle.In(language)));
    FilterLabel->setText(Text(language == Language::English ? "&Filter:" : "&Filtre:"));
    ReplaceButton->setText(
        Text(language == Language::English ? "&Replace Operand..." : "Operand &Değiştir..."));
    CloseButton->setText(Text(language == Language::English ? "Close" : "Kapat"));
    QStringList headers;
    for (const BilingualText& header : kHeaders) headers << Text(header.In(language));
    model_->setHorizontalHeaderLabels(headers);
}

void TCrossReferenceForm::Refresh() {
    const Language language = project_.CurrentLanguage();
    // Row i of the model always describes uses_[i], because the rows are rebuilt from this vector.
    uses_ = BuildCrossReference(project_.Blocks());
    // The view sorts once after filling instead of at every cell.
    shown_->setDynamicSortFilter(false);
    model_->removeRows(0, model_->rowCount());
    model_->setRowCount(static_cast<int>(uses_.size()));
    for (int i = 0; i < static_cast<int>(uses_.size()); ++i) {
        const OperandUse& use = uses_[i];
        const QString operand = QString::fromStdString(use.operand);
        auto* operandItem = new QStandardItem(operand);
        // This stored index lets GoTo find the use whatever the current filter and sort.
        operandItem->setData(i, kUseIndexRole);
        // Equal operands keep the project order below them.
        operandItem->setData(NaturalKey(operand) + QString::number(i).rightJustified(6, QLatin1Char('0')),
                             kSortRole);
        auto* placeItem = new QStandardItem(QString::fromUtf8(UsePlaceText(use, language)));
        // The Place column sorts by index alone, so it keeps the order BuildCrossReference
        // produced.
        placeItem->setData(i, kSortRole);
        const QString details = QString::fromUtf8(UseDetailsText(use, language));
        auto* detailsItem = new QStandardItem(details);
        // Example: the details "Timer" at index 3 get the key "timer000003". Sorting is
        // case-insensitive, and equal texts keep their index order.
        detailsItem->setData(details.toLower() + QString::number(i).rightJustified(6, QLatin1Char('0')),
                             kSortRole);
        model_->setItem(i, kOperandColumn, operandItem);
        model_->setItem(i, kPlaceColumn, placeItem);
        model_->setItem(i, kDetailsColumn, detailsItem);
    }
    shown_->setDynamicSortFilter(true);
    const QHeaderView* header = UseTable->horizontalHeader();
    // Re-sorts once, by the header's current column and direction, so the user's chosen sort
    // survives a refresh.
    shown_->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    UpdateCount();
}

void TCrossReferenceForm::UpdateCount() {
    const bool english = project_.CurrentLanguage() == Language::English;
    // Counts only the rows that pass the filter.
    CountLabel->setText(QString::number(shown_->rowCount()) + Text(english ? " places" : " yer"));
}

int TCrossReferenceForm::ShownRowCount() const {
    return shown_->rowCount();
}

QString TCrossReferenceForm::SelectedOperand() const {
    const QModelIndex current = UseTable->currentIndex();
    // With no current row, the replace action receives an empty operand.
    if (!current.isValid()) return {};
    // The current row is in proxy coordinates, so the operand is read through shown_ rather than
    // model_.
    return shown_->index(current.row(), kOperandColumn).data().toString();
}

void TCrossReferenceForm::GoTo(int row) {
    const QModelIndex at = shown_->index(row, kOperandColumn);
    // A row past the shown rows gives an invalid index, and nothing happens.
    if (!at.isValid()) return;
    const int index = at.data(kUseIndexRole).toInt();
    if (index < 0 || index >= static_cast<int>(uses_.size())) return;
    const UseTarget target = UseTargetOf(uses_[index]);
    // For a diagram place, the dialog closes through accept even when no goToCell action is set.
    if (target.inDiagram) {
        if (actions_.goToCell) actions_.goToCell(target.cell);
        accept();
        return;
    }
    // Places with no table, or no table opener, are ignored.
    if (target.table == ParameterTable::None || !actions_.openTable) return;
    // The table value is passed on as the window id. The list is then rebuilt so edits made
    // through the table window appear.
    actions_.openTable(static_cast<WindowId>(target.table), target.argument);
    Refresh();
}

}  // namespace kt7
