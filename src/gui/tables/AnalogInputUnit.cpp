/*
 * Sets up the 0-10 V analog input table on the shared table form. Under the grid it adds a line
 * naming the valid range of both readings and a scaling picture of the current input. The picture
 * follows the grid's current row and stored changes through ShowScaling. UpdateCells rebuilds the
 * range line in the current language before redrawing the picture.
 */
#include "gui/tables/AnalogInputUnit.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/tables/AnalogScalingPicture.h"
#include "model/Project.h"
#include "tables/AnalogInputRules.h"

namespace kt7 {

namespace {

EditMask ReadingMask(const ProjectBlocks&, int) {
    return kAnalogValueMask;
}

// The name drawn on the picture and given to the description; input 3 becomes "An10VIn3".
std::string InputName(int number) {
    return "An10VIn" + std::to_string(number);
}

// These headers are shared by the columns and the range line, so both read the same in each
// language.
constexpr BilingualText kReading0VHeader{"0V Reading Value", "0V Çevrim Değeri"};
constexpr BilingualText kReading10VHeader{"10V Reading Value", "10V Çevrim Değeri"};

const TableColumn kColumns[] = {
    {{"No", "No"}, 60},
    {kReading0VHeader, 110, "Reading0V", 0, ReadingMask},
    {kReading10VHeader, 110, "Reading10V", 0, ReadingMask},
    {{"Samples", "Örnekleme Adedi"}, 100, "Samples"},
    {{"LCD Format", "LCD Formatı"}, 80, "LCDFormat"},
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::AnalogInputParameters, "AnIn", kColumns, InputName};

constexpr QSize kScalingPictureSize(360, 170);

}  // namespace

T_0_10V_AnalogInputsForm::T_0_10V_AnalogInputsForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    LCDFormatInfoLabel = new QLabel(this);
    ScalingPicture = new AnalogScalingPicture(this);
    ScalingPicture->setObjectName("ScalingPicture");
    ScalingPicture->setFixedSize(kScalingPictureSize);
    Extras()->addWidget(LCDFormatInfoLabel);
    Extras()->addWidget(ScalingPicture);
    // The picture follows the current row and every stored entry.
    connect(Grid()->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowScaling(); });
    connect(Grid()->model(), &QAbstractItemModel::dataChanged, this, [this] { ShowScaling(); });
    UpdateCells();
}

void T_0_10V_AnalogInputsForm::UpdateCells() {
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    // Both headers are joined by ", ", then "; ", the range prefix and "min ... +max". The plus
    // sign is written only before the maximum; the minimum's sign comes from to_string.
    LCDFormatInfoLabel->setText(QString::fromUtf8(
        std::string(kReading0VHeader.In(language)) + ", " + kReading10VHeader.In(language) + "; " +
        MessageString(MessageId::ValidRangePrefix, language) + std::to_string(kAnalogValueMinimum) +
        " ... +" + std::to_string(kAnalogValueMaximum)));
    ShowScaling();
}

void T_0_10V_AnalogInputsForm::ShowScaling() {
    // No current cell gives row -1, so the first input is shown.
    const int number = std::max(Grid()->currentIndex().row(), 0) + 1;
    const AnalogInputParams& input = project_.Blocks().analogInputs[number - 1];
    ScalingPicture->SetInput(InputName(number), input.reading0V, input.reading10V, input.lcdFormat,
                             CurrentLanguage());
}

}  // namespace kt7
