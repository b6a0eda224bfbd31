/*
 * MODBUS window: a notes-only table over "NetIn" plus controls for the MODBUS element's settings,
 * all kept in row 0. The check-box and number-edit helpers connect each control directly to its
 * TableField, so a click or leaving an edit writes the project at once. ShowSettings then reads
 * every setting back into the controls. UpdateCells sets the localized texts and calls
 * ShowSettings, so a language switch also relabels the radio choices.
 */
#include "gui/tables/NetInUnit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "model/Project.h"

namespace kt7 {

namespace {

const TableColumn kColumns[] = {
    {{"No", "No"}, 40},
    kLadderCommentColumn,
    kLcColumn,
    kFreeCommentColumn,
};

const TableWindowDescription kDescription{MessageId::ModbusSettings, "NetIn", kColumns};

// Precondition: the MODBUS element and the named field must exist, because both lookup results are
// dereferenced unchecked.
const TableField& Setting(const char* name) {
    return *FindTableField(*FindTableElement("MODBUS"), name);
}

// The item of a list setting as stored; nothing for a code from a file that names no item.
std::optional<int> StoredItem(const ProjectBlocks& blocks, const TableField& setting) {
    // Reads row 0 in English, whatever the UI language, and ReadListItem matches that text against
    // the choices.
    return ReadListItem(setting.get(blocks, 0, Language::English), setting.choices);
}

QString Text(MessageId id, Language language) {
    return QString::fromUtf8(MessageString(id, language));
}

}  // namespace

// The language callback captures the project by reference, so dialog messages follow later
// language changes.
TNetInsForm::TNetInsForm(Project& project, DialogRunner run, QWidget* parent)
    : TTableForm(project, kDescription, run, parent),
      dialogs_(
          this, [&project] { return project.CurrentLanguage(); }, std::move(run)) {
    TitleLabel->setAlignment(Qt::AlignCenter);
    MasterWriteCheckBox = AddCheckBox("MasterCanWrite");
    MasterReadCheckBox = AddCheckBox("MasterCanRead");
    BaudRateGroup = new QGroupBox(this);
    BaudRateButtons = AddSettingChoices(BaudRateGroup, Setting("BaudRate"));
    StopBitParityGroup = new QGroupBox(this);
    StopBitParityButtons = AddSettingChoices(StopBitParityGroup, Setting("StopBitsParity"));
    SlaveAddressLabel = new QLabel(this);
    SlaveAddressEdit = AddNumberEdit("Address");
    ResponseDelayLabel = new QLabel(this);
    ResponseDelayEdit = AddNumberEdit("ResponseDelay");
    FastestResponseLabel = new QLabel(this);

    auto* groups = new QHBoxLayout;
    groups->addWidget(BaudRateGroup, 0, Qt::AlignTop);
    groups->addWidget(StopBitParityGroup, 0, Qt::AlignTop);
    groups->addStretch();
    auto* delay = new QHBoxLayout;
    delay->addWidget(ResponseDelayEdit);
    delay->addWidget(FastestResponseLabel);
    delay->addStretch();
    Extras()->addWidget(MasterWriteCheckBox, 0, Qt::AlignLeft);
    Extras()->addWidget(MasterReadCheckBox, 0, Qt::AlignLeft);
    Extras()->addLayout(groups);
    Extras()->addWidget(SlaveAddressLabel);
    Extras()->addWidget(SlaveAddressEdit);
    Extras()->addWidget(ResponseDelayLabel);
    Extras()->addLayout(delay);
    setTabOrder(ResponseDelayEdit, DoneButton);
    UpdateCells();
}

QCheckBox* TNetInsForm::AddCheckBox(const char* name) {
    const TableField& setting = Setting(name);
    auto* box = new QCheckBox(this);
    // Unchecking stores choice 0's English text and checking stores choice 1's. ShowSettings then
    // re-reads the project, so the box shows what was actually stored.
    connect(box, &QCheckBox::clicked, this, [this, &setting](bool checked) {
        setting.set(project_.Blocks(), 0, setting.choices[checked ? 1 : 0].english);
        ShowSettings();
    });
    return box;
}

QLineEdit* TNetInsForm::AddNumberEdit(const char* name) {
    const TableField& setting = Setting(name);
    auto* edit = new QLineEdit(this);
    // The "000" mask accepts up to three digits. The width fits four zeros plus a margin.
    edit->setInputMask("000");
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0000") + 12);
    // Leaving the edit stores the number; a refused one shows its message and the stored value again.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, &setting] {
        const TableEdit result = setting.set(project_.Blocks(), 0, edit->displayText().toStdString());
        // setText also clears the edit's modified flag, so later ShowSettings calls refresh this
        // edit again.
        edit->setText(QString::fromUtf8(setting.get(project_.Blocks(), 0, CurrentLanguage())));
        if (result.HasMessage()) dialogs_.Show(result.message, result.kind, kButtonOk, kDefaultFirst);
    });
    return edit;
}

void TNetInsForm::UpdateCells() {
    TTableForm::UpdateCells();
    const Language language = CurrentLanguage();
    MasterWriteCheckBox->setText(Text(MessageId::AllowMasterToWrite, language));
    MasterReadCheckBox->setText(Text(MessageId::AllowMasterToRead, language));
    BaudRateGroup->setTitle(Text(MessageId::BaudRate, language));
    // This title is the same text in both languages.
    StopBitParityGroup->setTitle(" Stop Bit / Parity ");
    SlaveAddressLabel->setText(Text(MessageId::SlaveAddress, language));
    ResponseDelayLabel->setText(Text(MessageId::MinimumResponseDelay, language));
    FastestResponseLabel->setText(Text(MessageId::EnterZeroForFastestResponse, language));
    ShowSettings();
}

void TNetInsForm::ShowSettings() {
    const Language language = CurrentLanguage();
    const ProjectBlocks& blocks = project_.Blocks();
    const std::pair<QButtonGroup*, const char*> groups[] = {{BaudRateButtons, "BaudRate"},
                                                            {StopBitParityButtons, "StopBitsParity"}};
    for (const auto& [buttons, name] : groups) {
        const TableField& setting = Setting(name);
        const std::optional<int> current = StoredItem(blocks, setting);
        // A code that names no item leaves every choice open.
        buttons->setExclusive(false);
        for (QAbstractButton* radio : buttons->buttons()) {
            const int item = buttons->id(radio);
            // The button id is used directly as an index into choices, so ids must match choice
            // positions.
            radio->setText(QString::fromUtf8(setting.choices[item].In(language)));
            // An empty optional compares unequal to every item, so no radio is checked for an
            // unknown code.
            radio->setChecked(current == item);
        }
        buttons->setExclusive(true);
    }
    const std::pair<QCheckBox*, const char*> checks[] = {{MasterWriteCheckBox, "MasterCanWrite"},
                                                         {MasterReadCheckBox, "MasterCanRead"}};
    // A box is checked only when the stored item is 1; item 0 or an unrecognized code shows it
    // unchecked.
    for (const auto& [box, name] : checks) box->setChecked(StoredItem(blocks, Setting(name)) == 1);
    const std::pair<QLineEdit*, const char*> edits[] = {{SlaveAddressEdit, "Address"},
                                                        {ResponseDelayEdit, "ResponseDelay"}};
    for (const auto& [edit, name] : edits)
        if (!edit->isModified()) edit->setText(QString::fromUtf8(Setting(name).get(blocks, 0, language)));
}

}  // namespace kt7
