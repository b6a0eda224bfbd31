/*
 * Defines the filter-time columns and TFilterTimeForm, which adds a filter timing picture and two
 * bilingual notes below the grid. TDiscreteInputForm is that form bound to the "DIn" table. The
 * keys window reuses the same columns under its own description.
 */
#include "gui/tables/DiscreteInputUnit.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/tables/InputFilterPicture.h"
#include "tables/DiscreteInputRules.h"

namespace kt7 {

namespace {

// FtON and FtOFF share this mask on every row.
EditMask FilterMask(const ProjectBlocks&, int) {
    return kFilterTimeMask;
}

const TableColumn kColumns[] = {
    {{"No", "No"}, 40},
    {{"FtON", "FtON"}, 40, "FtON", 0, FilterMask},
    {{"FtOFF", "FtOFF"}, 40, "FtOFF", 0, FilterMask},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDiscreteInputs{MessageId::DiscreteInputSettings, "DIn", kColumns};

constexpr BilingualText kFtOnNote = {"FtON: OFF -> ON filter time (0 - 2.50 seconds)",
                                     "FtON: OFF -> ON filtre süresi (0 - 2.50 saniye)"};
constexpr BilingualText kFtOffNote = {"FtOFF: ON -> OFF filter time (0 - 2.50 seconds)",
                                      "FtOFF: ON -> OFF filtre süresi (0 - 2.50 saniye)"};

}  // namespace

// Exposed so the keys description can use this same column array. The span views a namespace-scope
// array, so it stays valid for the whole program.
std::span<const TableColumn> FilterTimeColumns() {
    return kColumns;
}

TFilterTimeForm::TFilterTimeForm(Project& project, const TableWindowDescription& description,
                                 DialogRunner run, QWidget* parent)
    : TTableForm(project, description, std::move(run), parent) {
    // The description's table name also names the picture's traces, for example "DIn" gives DIn
    // and DInFlt.
    FilterPicture = new InputFilterPicture(this, description.table);
    FilterPicture->setObjectName("FilterPicture");
    FtOnLabel = new QLabel(this);
    FtOffLabel = new QLabel(this);
    Extras()->addWidget(FilterPicture);
    Extras()->addWidget(FtOnLabel);
    Extras()->addWidget(FtOffLabel);
    // Called after the picture and both labels exist, since the override writes into all three.
    UpdateCells();
}

void TFilterTimeForm::UpdateCells() {
    TTableForm::UpdateCells();
    FilterPicture->SetLanguage(CurrentLanguage());
    FtOnLabel->setText(QString::fromUtf8(kFtOnNote.In(CurrentLanguage())));
    FtOffLabel->setText(QString::fromUtf8(kFtOffNote.In(CurrentLanguage())));
}

TDiscreteInputForm::TDiscreteInputForm(Project& project, DialogRunner run, QWidget* parent)
    : TFilterTimeForm(project, kDiscreteInputs, std::move(run), parent) {}

}  // namespace kt7
