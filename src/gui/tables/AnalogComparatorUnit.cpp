/*
 * Builds the analog comparator window on the shared table form: three pages described by column
 * tables, with the condition lines of the current comparator above the grid and, below it, a stack
 * that holds either the function picture or the range note. The comparator grid's current-row and
 * data-change signals drive DescribeComparator, and the tab bar drives ShowPage. UpdateCells
 * reruns both after the base class refreshes the cells. On closing, the format check runs once
 * more and a warning is shown before the base class closes the window.
 */
#include "gui/tables/AnalogComparatorUnit.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/tables/ComparatorFunctionPicture.h"
#include "model/Project.h"
#include "tables/AnalogComparatorRules.h"

namespace kt7 {

namespace {

// Tab indices in the order of kPages, so ShowPage and PageGrid can compare a page number against
// them.
enum Page { kComparatorPage, kPresetPage, kHysteresisPage };

// These masks ignore both the blocks and the row, so every cell of a column takes the same mask.
EditMask DelayMask(const ProjectBlocks&, int) {
    return kComparatorDelayMask;
}

EditMask PresetMask(const ProjectBlocks&, int) {
    return kAnalogPresetMask;
}

EditMask HysteresisMask(const ProjectBlocks&, int) {
    return kHysteresisMask;
}

// Rows are numbered from 1 while the check's result is indexed from 0. The whole check over all
// blocks runs again on each call.
bool Inconsistent(const ProjectBlocks& blocks, int number) {
    return CheckAnCmpLCDFormats(blocks).inconsistent[number - 1];
}

// Each column gives its English and Turkish header, its width and the field it edits. The No
// column names no field, and only the two delay columns carry a mask.
const TableColumn kComparatorColumns[] = {
    {{"No", "No"}, 60},
    {{"Parameter A", "Parametre A"}, 75, "ParamA"},
    {{"Param.A No", "Param.A No"}, 65, "ParamANo"},
    {{"Operator", "İşlem"}, 55, "Function"},
    {{"Parameter B", "Parametre B"}, 75, "ParamB"},
    {{"Param.B No", "Param.B No"}, 65, "ParamBNo"},
    {{"AnCmpHys No", "AnCmpHys No"}, 80, "HysNo"},
    {{"FtON(sec)", "FtON(san)"}, 60, "FtON", 0, DelayMask},
    {{"FtOFF(sec)", "FtOFF(san)"}, 60, "FtOFF", 0, DelayMask},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableColumn kPresetColumns[] = {
    {{"No", "No"}, 80},
    {{"Preset", "Preset"}, 55, "Preset", 0, PresetMask},
    {{"Min.SET", "Min.SET"}, 55, "MinSET", 0, PresetMask},
    {{"Max.SET", "Maks.SET"}, 60, "MaxSET", 0, PresetMask},
    {{"LCD Format", "LCD Formatı"}, 75, "LCDFormat"},
    {{"Comment", "Notlar"}, 280, "Comment", 45},
};

const TableColumn kHysteresisColumns[] = {
    {{"No", "No"}, 80},
    {{"Hysteresis", "Histerezis"}, 55, "Hysteresis", 0, HysteresisMask},
    {{"Min.SET", "Min.SET"}, 55, "MinSET", 0, HysteresisMask},
    {{"Max.SET", "Maks.SET"}, 60, "MaxSET", 0, HysteresisMask},
    {{"LCD Format", "LCD Formatı"}, 75, "LCDFormat"},
    {{"Comment", "Notlar"}, 280, "Comment", 45},
};

// Only the comparator page passes a check for inconsistent rows. The order here must match the
// Page enum.
const TableWindowPage kPages[] = {
    {MessageId::ComparatorTable, "AnCmp", kComparatorColumns, nullptr, Inconsistent},
    {MessageId::ComparatorPresets, "AnCmpPrst", kPresetColumns},
    {MessageId::ComparatorHysteresisValues, "AnCmpHys", kHysteresisColumns},
};

const TableWindowDescription kDescription{
    MessageId::AnalogComparatorParameters, nullptr, {}, nullptr, 16, kPages};

// The picture's own design is also 400 by 156, so when it is fixed to this size its scale works
// out to exactly 1.
constexpr QSize kPictureSize(400, 156);

// Other pages keep the room of what they hide, so the window does not change its size.
void KeepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

TAnalogComparatorForm::TAnalogComparatorForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    // The two equation lines sit in one widget so ShowPage can hide both at once. The off line and
    // the container keep their room when hidden, so the grid does not move for a comparator
    // without an off line or on the other pages.
    equations_ = new QWidget(this);
    OnEquationLabel = new QLabel(equations_);
    OffEquationLabel = new QLabel(equations_);
    KeepRoomWhenHidden(OffEquationLabel);
    auto* lines = new QVBoxLayout(equations_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(OnEquationLabel);
    lines->addWidget(OffEquationLabel);
    KeepRoomWhenHidden(equations_);
    AboveGrid()->addWidget(equations_);

    FunctionPicture = new ComparatorFunctionPicture(this);
    FunctionPicture->setObjectName("FunctionPicture");
    FunctionPicture->setFixedSize(kPictureSize);
    RangeInfoLabel = new QLabel(this);
    RangeInfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Stack index 0 is the picture and index 1 the range text; ShowPage chooses between them by
    // these indices.
    notes_ = new QStackedWidget(this);
    notes_->addWidget(FunctionPicture);
    notes_->addWidget(RangeInfoLabel);
    Extras()->addWidget(notes_);

    // A move of the current cell and any stored change both redraw the condition lines and the
    // picture, so they follow edits made to the current row as well.
    TableGridView* comparators = PageGrid(kComparatorPage);
    connect(comparators->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { DescribeComparator(); });
    connect(comparators->model(), &QAbstractItemModel::dataChanged, this, [this] { DescribeComparator(); });
    connect(TabSet, &QTabBar::currentChanged, this, [this](int page) { ShowPage(page); });
    // Fills the labels for the first page shown, after the connections exist.
    UpdateCells();
}

void TAnalogComparatorForm::UpdateCells() {
    // The base refresh runs first so the grid and the current page are up to date before the notes
    // read them.
    TTableForm::UpdateCells();
    FunctionPicture->SetLanguage(CurrentLanguage());
    ShowPage(CurrentPage());
    DescribeComparator();
}

// Any page other than hysteresis sets the preset note. On the comparator page that text is set but
// hidden behind the picture.
void TAnalogComparatorForm::ShowPage(int page) {
    equations_->setVisible(page == kComparatorPage);
    notes_->setCurrentIndex(page == kComparatorPage ? 0 : 1);
    const MessageId info =
        page == kHysteresisPage ? MessageId::HysteresisRangeNote : MessageId::AnalogPresetRangeNote;
    RangeInfoLabel->setText(QString::fromUtf8(MessageString(info, CurrentLanguage())));
}

void TAnalogComparatorForm::DescribeComparator() {
    // With no current cell, row() is -1 and the max falls back to comparator 1. Row 4 becomes
    // comparator 5 and record index 4.
    const int number = std::max(PageGrid(kComparatorPage)->currentIndex().row(), 0) + 1;
    const AnalogComparatorRecord& record = project_.Blocks().analogComparators[number - 1];
    const AnCmpEquation equation = AnalogComparatorEquation(record, number, CurrentLanguage());
    OnEquationLabel->setText(QString::fromUtf8(equation.on));
    OffEquationLabel->setText(QString::fromUtf8(equation.off));
    // An empty off equation hides the second line, which still keeps its room.
    OffEquationLabel->setVisible(!equation.off.empty());
    FunctionPicture->SetComparator(number, record.function);
}

void TAnalogComparatorForm::done(int result) {
    // The warning does not block closing: the base done runs whatever the check finds.
    if (CheckAnCmpLCDFormats(project_.Blocks()).anyInconsistent)
        ShowMessage(MessageText::Of(MessageId::AnalogFormatsInconsistent), MessageKind::Warning);
    TTableForm::done(result);
}

}  // namespace kt7
