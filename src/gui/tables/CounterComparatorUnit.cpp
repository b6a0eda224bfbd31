/*
 * Builds a two-page counter-comparator table form: the comparator table and the preset table, both
 * over the "CntCmp" element. Under page 0 sits a block of three labels: the format, the equation
 * of the current comparator and the offset range. The block is hidden while any other page is
 * current. The equation label is recomputed whenever the current row moves, any comparator cell
 * changes or UpdateCells runs, so it follows the selected comparator.
 */
#include "gui/tables/CounterComparatorUnit.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/Project.h"
#include "tables/CounterComparatorRules.h"
#include "tables/CounterRules.h"

namespace kt7 {

namespace {

// The mask callbacks ignore the blocks and the row, so every row of a column gets the same edit
// mask.
EditMask OffsetMask(const ProjectBlocks&, int) {
    return kCntCmpOffsetMask;
}

EditMask PresetMask(const ProjectBlocks&, int) {
    return kCounterPresetMask;
}

const TableColumn kComparatorColumns[] = {
    {{"No", "No"}, 60},
    {{"Parameter A", "Parametre A"}, 75, "ParameterA"},
    {{"Param.A No", "Param.A No"}, 65, "ParameterANo"},
    {{"Offset", "Ofset"}, 50, "Offset", 0, OffsetMask},
    {{"Operator", "İşlem"}, 55, "Operator"},
    {{"Parameter B", "Parametre B"}, 75, "ParameterB"},
    {{"Param.B No", "Param.B No"}, 65, "ParameterBNo"},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableColumn kPresetColumns[] = {
    {{"No", "No"}, 80},
    {{"Preset", "Preset"}, 50, "Preset", 0, PresetMask},
    {{"Min.SET", "Min.SET"}, 55, "MinSET", 0, PresetMask},
    {{"Max.SET", "Maks.SET"}, 60, "MaxSET", 0, PresetMask},
    {{"Comment", "Notlar"}, 280, "PresetComment", 45},
};

// Names a preset row by its number, for example 3 gives "CntCmpPrst3".
std::string PresetName(int number) {
    return "CntCmpPrst" + std::to_string(number);
}

const TableWindowPage kPages[] = {
    {MessageId::ComparatorTable, "CntCmp", kComparatorColumns},
    {MessageId::ComparatorPresets, "CntCmp", kPresetColumns, PresetName},
};

// The description names no element or columns of its own; the two pages in kPages supply them.
const TableWindowDescription kDescription{
    MessageId::CounterComparatorParameters, nullptr, {}, nullptr, 16, kPages};

}  // namespace

TCounterComparatorForm::TCounterComparatorForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    tableNotes_ = new QWidget(this);
    FormatLabel = new QLabel(tableNotes_);
    EquationLabel = new QLabel(tableNotes_);
    EquationLabel->setObjectName("EquationLabel");
    QPalette blue = EquationLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    EquationLabel->setPalette(blue);
    OffsetRangeLabel = new QLabel(tableNotes_);
    auto* notes = new QVBoxLayout(tableNotes_);
    notes->setContentsMargins(0, 0, 0, 0);
    notes->addWidget(FormatLabel);
    notes->addWidget(EquationLabel);
    notes->addWidget(OffsetRangeLabel);
    // The presets page keeps the window's size.
    QSizePolicy keepRoom = tableNotes_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    tableNotes_->setSizePolicy(keepRoom);
    Extras()->addWidget(tableNotes_);

    // Both connections watch only the comparator grid on page 0, so edits on the presets page do
    // not recompute the equation.
    TableGridView* comparators = PageGrid(0);
    connect(comparators->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { DescribeComparator(); });
    connect(comparators->model(), &QAbstractItemModel::dataChanged, this, [this] { DescribeComparator(); });
    connect(TabSet, &QTabBar::currentChanged, this, [this](int page) { tableNotes_->setVisible(page == 0); });
    // Called last, after all three labels exist, because the override writes into them.
    UpdateCells();
}

void TCounterComparatorForm::UpdateCells() {
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    FormatLabel->setText(QString::fromUtf8(MessageString(MessageId::CounterComparatorFormat, language)));
    OffsetRangeLabel->setText(QString::fromUtf8(MessageString(MessageId::OffsetRange, language)));
    DescribeComparator();
}

void TCounterComparatorForm::DescribeComparator() {
    // With no current index the row is -1, and max clamps it to 0 so comparator 1 is described; a
    // current row of 4 gives comparator 5.
    const int number = std::max(PageGrid(0)->currentIndex().row(), 0) + 1;
    EquationLabel->setText(
        QString::fromUtf8(CntCmpEquationText(project_.Blocks(), number, CurrentLanguage())));
}

}  // namespace kt7
