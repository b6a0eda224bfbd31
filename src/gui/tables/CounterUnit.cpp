/*
 * Counter table window with a counter timing picture below the grid. UpdateCells keeps the
 * picture's caption language in step with the form.
 */
#include "gui/tables/CounterUnit.h"

#include <QVBoxLayout>

#include "gui/tables/CounterPicture.h"
#include "tables/CounterRules.h"

namespace kt7 {

namespace {

// Preset, Min.SET and Max.SET share this one mask on every row.
EditMask PresetMask(const ProjectBlocks&, int) {
    return kCounterPresetMask;
}

const TableColumn kColumns[] = {
    {{"No", "No"}, 45},
    {{"Type", "Tip"}, 45, "Type"},
    {{"Retentive", "Rezerv"}, 55, "Retentive"},
    {{"Preset", "Preset"}, 50, "Preset", 0, PresetMask},
    {{"Min.SET", "Min.SET"}, 55, "MinSET", 0, PresetMask},
    {{"Max.SET", "Maks.SET"}, 60, "MaxSET", 0, PresetMask},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::CounterParameters, "Cnt", kColumns};

}  // namespace

TCounterForm::TCounterForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    CountPicture = new CounterPicture(this);
    CountPicture->setObjectName("CountPicture");
    Extras()->addWidget(CountPicture);
    // Runs only after CountPicture exists, because the override dereferences it.
    UpdateCells();
}

void TCounterForm::UpdateCells() {
    TTableForm::UpdateCells();
    CountPicture->SetLanguage(CurrentLanguage());
}

}  // namespace kt7
