/*
 * Builds the system settings window: a table of the system flags' comments, with row names from
 * `SystemFlagName`, and two radio groups for the daylight-saving and time-zone settings of the
 * "Sys" table element, placed in the form's extra area. Each `UpdateCells` call refreshes the
 * table, retitles both groups in the current language and re-reads the stored setting into the
 * radio buttons. The groups are built before that first call because `ShowSettings` writes into
 * them.
 */
#include "gui/tables/SystemFlagCommentsUnit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/Operands.h"
#include "model/Project.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 80},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::SystemSettings, "Sys", kColumns,
                                          [](int number) { return std::string(SystemFlagName(number)); }};

// Looks up a setting's field by name in the "Sys" table element; both lookups are dereferenced
// directly.
const TableField& Setting(const char* name) {
    return *FindTableField(*FindTableElement("Sys"), name);
}

}  // namespace

TSystemFlagCommentsForm::TSystemFlagCommentsForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, std::move(run), parent) {
    DaylightSavingGroup = new QGroupBox(this);
    TimeZoneGroup = new QGroupBox(this);
    // The returned button groups are kept for `ShowSettings`, which relabels and rechecks their
    // buttons on each refresh.
    DaylightSavingButtons = AddSettingChoices(DaylightSavingGroup, Setting("DaylightSaving"));
    TimeZoneButtons = AddSettingChoices(TimeZoneGroup, Setting("TimeZone"));
    auto* groups = new QHBoxLayout;
    groups->addWidget(DaylightSavingGroup, 0, Qt::AlignTop);
    groups->addWidget(TimeZoneGroup, 0, Qt::AlignTop);
    // The stretch keeps both groups at their natural width on the left.
    groups->addStretch();
    Extras()->addLayout(groups);
    // Runs only after both groups exist, since the override writes their titles and buttons.
    UpdateCells();
}

void TSystemFlagCommentsForm::UpdateCells() {
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    DaylightSavingGroup->setTitle(QString::fromUtf8(MessageString(MessageId::RtcDaylightSaving, language)));
    TimeZoneGroup->setTitle(QString::fromUtf8(MessageString(MessageId::RtcTimeZone, language)));
    ShowSettings();
}

void TSystemFlagCommentsForm::ShowSettings() {
    const Language language = CurrentLanguage();
    const std::pair<QButtonGroup*, const char*> groups[] = {{DaylightSavingButtons, "DaylightSaving"},
                                                            {TimeZoneButtons, "TimeZone"}};
    for (const auto& [buttons, name] : groups) {
        const TableField& setting = Setting(name);
        // The stored text at number 0 is matched against the setting's choices. If it matches
        // none, `current` holds no item and the loop below leaves every radio unchecked.
        const auto current = ReadListItem(setting.get(project_.Blocks(), 0, language), setting.choices);
        for (QAbstractButton* radio : buttons->buttons()) {
            // The button's id is used directly as the index into `setting.choices`, so ids have to
            // be choice indices.
            const int item = buttons->id(radio);
            radio->setText(QString::fromUtf8(setting.choices[item].In(language)));
            radio->setChecked(current == item);
        }
    }
}

}  // namespace kt7
