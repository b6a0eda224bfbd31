/*
 * Builds the alarm window that both alarm kinds share on the table form, with one tab per alarm.
 * Choosing a tab reloads the grid rows from the window's rows function and refreshes the ladder
 * comment controls below. The comment edit and its No/Yes radios write through Store, which
 * applies the current alarm's field rule, refreshes everything and passes the edit to the grid
 * model's onEdit handler. UpdateCells reads the same fields back and sets the labels in the
 * current language.
 */
#include "gui/tables/ClockAlarmForm.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "model/AlarmRecords.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {

TClockAlarmForm::TClockAlarmForm(Project& project, const TableWindowDescription& description,
                                 const ClockAlarmWindow& window, DialogRunner run, QWidget* parent)
    : TTableForm(project, description, std::move(run), parent), window_(window) {
    // Tabs are captioned with the prefix and the number, such as "RTCWA1". Tab index 0 is alarm 1,
    // which is how Alarm reads them.
    for (int alarm = 1; alarm <= kAlarmCount; ++alarm)
        TabSet->addTab(QString("%1%2").arg(window.prefix).arg(alarm));
    TabSet->show();
    // The rows are swapped before the refresh so that UpdateCells reads the new alarm.
    connect(TabSet, &QTabBar::currentChanged, this, [this] {
        ShowAlarmRows();
        UpdateCells();
    });
    ShowAlarmRows();
    // The grid is sized once, to the row count after the first ShowAlarmRows; later tabs do not
    // resize it.
    Grid()->setFixedSize(Grid()->SizeFor(Grid()->Model()->rowCount()));

    LadderCommentLabel = new QLabel(this);
    LadderCommentEdit = new QLineEdit(this);
    // The edit's length is limited to the capacity of the packed comment field.
    LadderCommentEdit->setMaxLength(PackedText<20>::kCapacity);
    LadderCommentEdit->setFixedWidth(160);
    connect(LadderCommentEdit, &QLineEdit::editingFinished, this,
            [this] { Store("LadderComment", LadderCommentEdit->text().toStdString()); });
    LadderCommentButtons = new QButtonGroup(this);
    auto* ladderComment = new QHBoxLayout;
    ladderComment->addWidget(LadderCommentLabel);
    ladderComment->addWidget(LadderCommentEdit);
    // Each entry of kYesNoItems gets one radio, and the radio's group id is the entry's index.
    // idClicked returns that index, and the store uses it to pick the item.
    for (int item = 0; item < static_cast<int>(std::size(kYesNoItems)); ++item) {
        auto* radio = new QRadioButton(this);
        LadderCommentButtons->addButton(radio, item);
        ladderComment->addWidget(radio);
    }
    connect(LadderCommentButtons, &QButtonGroup::idClicked, this,
            [this](int item) { Store("LC", kYesNoItems[item].english); });
    ladderComment->addStretch();
    InformationLabel = new QLabel(this);
    Extras()->addLayout(ladderComment);
    Extras()->addWidget(InformationLabel);
}

void TClockAlarmForm::AddOverview(QWidget* overview) {
    Extras()->addWidget(overview);
    // Every data change in the grid model repaints the overview.
    connect(Grid()->Model(), &QAbstractItemModel::dataChanged, overview, qOverload<>(&QWidget::update));
}

int TClockAlarmForm::Alarm() const {
    return TabSet->currentIndex() + 1;
}

void TClockAlarmForm::SelectRow(int number) {
    // Moving to a different tab emits currentChanged, which reloads the rows and the cells.
    // Numbers out of range change nothing.
    if (number >= 1 && number <= kAlarmCount) TabSet->setCurrentIndex(number - 1);
}

void TClockAlarmForm::ShowAlarmRows() {
    // The current column is kept across alarms, never below 1, and the row returns to the first.
    const int column = std::max(Grid()->currentIndex().column(), 1);
    Grid()->Model()->SetRows(window_.rows(Alarm()));
    Grid()->setCurrentIndex(Grid()->Model()->index(0, column));
}

void TClockAlarmForm::Store(const char* field, const std::string& typed) {
    // The table and the alarm number are both resolved from the prefix and the current tab on
    // every store.
    const TableElement element{FindTableElement(window_.prefix)->table, Alarm()};
    const TableEdit edit = FindTableField(element, field)->set(project_.Blocks(), Alarm(), typed);
    UpdateCells();
    // onEdit is optional; when no handler is set, the edit is only stored and shown.
    if (Grid()->Model()->onEdit) Grid()->Model()->onEdit(edit);
}

void TClockAlarmForm::UpdateCells() {
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    const TableElement element{FindTableElement(window_.prefix)->table, Alarm()};
    LadderCommentLabel->setText(
        QString("%1%2 %3")
            .arg(window_.prefix)
            .arg(Alarm())
            .arg(QString::fromUtf8(MessageString(MessageId::LadderCommentAlarms, language))));
    const auto text = [&](const char* field) {
        return FindTableField(element, field)->get(project_.Blocks(), Alarm(), language);
    };
    LadderCommentEdit->setText(QString::fromStdString(text("LadderComment")));
    // A flag that is neither No nor Yes (a damaged file) checks neither button.
    const auto shown = ReadListItem(text("LC"), kYesNoItems);
    // Exclusivity is lifted while the buttons are set, so an unrecognised flag can leave both
    // unchecked. An exclusive group would not let the checked button be cleared.
    LadderCommentButtons->setExclusive(false);
    for (QAbstractButton* radio : LadderCommentButtons->buttons()) {
        const int item = LadderCommentButtons->id(radio);
        radio->setText(QString::fromUtf8(kYesNoItems[item].In(language)));
        radio->setChecked(shown == item);
    }
    LadderCommentButtons->setExclusive(true);
    InformationLabel->setText(QString::fromUtf8(window_.information.In(language)));
}

}  // namespace kt7
