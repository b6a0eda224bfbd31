/*
 * Builds the Replace Operand dialog. Every edit of either field reruns Preview. Preview parses
 * both operands, asks PlanReplaceOperand for each place the old operand holds, lists those places,
 * and enables Replace only when both operands parse and the plan has no refusal. from_ and to_ are
 * cleared at the start of each Preview, so From and To only hold the current text's operands once
 * Ready is true.
 */
#include "gui/editor/ReplaceOperandUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/Project.h"

namespace kt7 {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

TReplaceOperandForm::TReplaceOperandForm(const Project& project, const QString& oldOperand, QWidget* parent)
    : QDialog(parent), project_(project) {
    setObjectName("ReplaceOperandForm");
    OldLabel = new QLabel(this);
    OldEdit = new QLineEdit(oldOperand, this);
    OldEdit->setObjectName("OldEdit");
    OldLabel->setBuddy(OldEdit);
    NewLabel = new QLabel(this);
    NewEdit = new QLineEdit(this);
    NewEdit->setObjectName("NewEdit");
    NewLabel->setBuddy(NewEdit);
    PlacesLabel = new QLabel(this);
    PlaceList = new QListWidget(this);
    PlaceList->setObjectName("PlaceList");
    MessageLabel = new QLabel(this);
    MessageLabel->setWordWrap(true);
    MessageLabel->setStyleSheet("color: #b00000");
    ReplaceButton = new QPushButton(this);
    ReplaceButton->setDefault(true);
    CancelButton = new QPushButton(this);
    CancelButton->setAutoDefault(false);

    auto* operands = new QFormLayout;
    operands->addRow(OldLabel, OldEdit);
    operands->addRow(NewLabel, NewEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ReplaceButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(operands);
    layout->addWidget(PlacesLabel);
    layout->addWidget(PlaceList, 1);
    layout->addWidget(MessageLabel);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(OldEdit, &QLineEdit::textChanged, this, &TReplaceOperandForm::Preview);
    connect(NewEdit, &QLineEdit::textChanged, this, &TReplaceOperandForm::Preview);
    // Accepting only while Replace is enabled means an accepted dialog always has both operands
    // set.
    connect(ReplaceButton, &QPushButton::clicked, this, [this] {
        if (ReplaceButton->isEnabled()) accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Captions are set before the first Preview, and both use the project's current language.
    // Focus later goes to the new-operand field when an old operand is already given.
    UpdateCaptions();
    Preview();
    (oldOperand.isEmpty() ? OldEdit : NewEdit)->setFocus();
}

bool TReplaceOperandForm::Ready() const {
    return from_ && to_ && ReplaceButton->isEnabled();
}

void TReplaceOperandForm::UpdateCaptions() {
    const bool english = project_.CurrentLanguage() == Language::English;
    setWindowTitle(english ? "Replace Operand" : QString::fromUtf8("Operand Değiştir"));
    OldLabel->setText(english ? "&Old operand:" : "&Eski operand:");
    NewLabel->setText(english ? "&New operand:" : "&Yeni operand:");
    OldEdit->setPlaceholderText(english ? "e.g. DIn3" : QString::fromUtf8("ör. DIn3"));
    NewEdit->setPlaceholderText(english ? "e.g. DIn7" : QString::fromUtf8("ör. DIn7"));
    PlacesLabel->setText(english ? "Places in the diagram:" : QString::fromUtf8("Çizimdeki yerleri:"));
    ReplaceButton->setText(english ? "&Replace" : QString::fromUtf8("&Değiştir"));
    CancelButton->setText(english ? "Cancel" : QString::fromUtf8("Vazgeç"));
}

// Every run starts from a cleared state with Replace disabled, so a failure at any later step
// leaves the button off.
void TReplaceOperandForm::Preview() {
    const Language language = project_.CurrentLanguage();
    PlaceList->clear();
    MessageLabel->clear();
    from_.reset();
    to_.reset();
    ReplaceButton->setEnabled(false);
    // A blank old field shows no list and no message.
    if (OldEdit->text().trimmed().isEmpty()) return;

    const ParsedOperand from = ParseDiagramOperand(OldEdit->text().toStdString());
    if (!from.operand) {
        MessageLabel->setText(Text(from.error.Render(language)));
        return;
    }
    from_ = from.operand;
    const ParsedOperand to = ParseDiagramOperand(NewEdit->text().toStdString());
    if (to.operand) to_ = to.operand;
    // When the new operand does not parse, the plan is made with the old operand in both roles, so
    // the places are still listed, just without an arrow.
    const ReplacePlan plan = PlanReplaceOperand(project_.Diagram(), *from_, to_ ? *to_ : *from_);
    for (const ReplacePlace& place : plan.places) {
        // The coil column is shown as column 0, and contact columns are shown by their contact
        // index.
        const int column = place.cell.column == kCoilColumn ? 0 : ContactIndexOfColumn(place.cell.column);
        QString line = Text(DiagramPlaceText(place.cell.row, column, language));
        if (place.refusal)
            line += QString::fromUtf8("   —   ") + Text(place.refusal->Render(language));
        else if (to_)
            line += QString::fromUtf8("   →   ") + Text(to_->name);
        PlaceList->addItem(line);
    }
    // The parse error for the new field is shown only when something was typed there, so a fresh
    // dialog shows no message.
    if (!to_) {
        if (!NewEdit->text().trimmed().isEmpty()) MessageLabel->setText(Text(to.error.Render(language)));
        return;
    }
    // A refusal for the whole plan keeps Replace disabled even when every place has been listed.
    if (plan.refusal) {
        MessageLabel->setText(Text(plan.refusal->Render(language)));
        return;
    }
    ReplaceButton->setEnabled(true);
}

}  // namespace kt7
