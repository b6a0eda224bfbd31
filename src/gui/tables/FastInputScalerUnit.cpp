/*
 * Fast input counter table window with a pulse picture and four word-wrapped note labels below the
 * grid. UpdateCells refreshes the picture's language and sets each note from kInfo.
 */
#include "gui/tables/FastInputScalerUnit.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/tables/FastCounterPicture.h"
#include "tables/FastCounterRules.h"

namespace kt7 {

namespace {

EditMask PresetMask(const ProjectBlocks&, int) {
    return kFastCounterPresetMask;
}

const TableColumn kColumns[] = {
    {{"No", "No"}, 60}, {{"Preset", "Preset"}, 50, "Preset", 0, PresetMask}, kLadderCommentColumn, kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::FastInputCounterParameters, "FstCnt", kColumns};

// The order matches InfoLabels: label i shows message i.
constexpr MessageId kInfo[4] = {MessageId::FastCounterInputsNote, MessageId::FastCounterCountingNote,
                                MessageId::FastCounterDurationNote, MessageId::FastCounterManualNote};

}  // namespace

TFastInputScalerForm::TFastInputScalerForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    PulsePicture = new FastCounterPicture(this);
    PulsePicture->setObjectName("PulsePicture");
    Extras()->addWidget(PulsePicture);
    for (QLabel*& label : InfoLabels) {
        label = new QLabel(this);
        label->setWordWrap(true);
        // The width is fixed to the grid's width as read here and is not updated if the grid later
        // changes size.
        label->setFixedWidth(Grid()->width());
        Extras()->addWidget(label);
    }
    // Runs after all four labels exist, because the override sets the text of each.
    UpdateCells();
}

void TFastInputScalerForm::UpdateCells() {
    TTableForm::UpdateCells();
    PulsePicture->SetLanguage(CurrentLanguage());
    for (int i = 0; i < 4; ++i)
        InfoLabels[i]->setText(QString::fromUtf8(MessageString(kInfo[i], CurrentLanguage())));
}

}  // namespace kt7
