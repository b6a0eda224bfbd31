/*
 * Builds a modal date/time dialog with three radio groups side by side, for the time, date and
 * year formats, and an OK button. It also provides an opener that runs the dialog. The project is
 * only read, for its language. The choices are never written back, and callers reach them only
 * through the public button groups.
 */
#include "gui/tables/DateTimeUnit.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <span>

#include "lang/Language.h"
#include "model/Project.h"

namespace kt7 {

namespace {

constexpr BilingualText kTitle{"Date / Time Settings", "Tarih / Zaman Ayarları"};
constexpr BilingualText kTimeFormats[] = {{"HR:MN", "SA:DA"}, {"HR:MN:SC", "SA:DA:SN"}};
constexpr BilingualText kDateFormats[] = {{"DD - MM", "GG - AA"}, {"MM - DD", "AA - GG"}};
constexpr BilingualText kYearFormats[] = {{"Last 2 digits", "Son 2 hane"}, {"4 digits", "4 hane"}};

}  // namespace

TDateTimeSettingsForm::TDateTimeSettingsForm(const Project& project, QWidget* parent) : QDialog(parent) {
    setModal(true);
    const Language language = project.CurrentLanguage();
    setWindowTitle(QString::fromUtf8(kTitle.In(language)));
    auto* groups = new QHBoxLayout;
    // Each group gives its buttons ids 0, 1, … in choice order and checks id 0. The QButtonGroup
    // is parented to its box, so it is deleted along with the dialog.
    const auto addGroup = [&](std::span<const BilingualText> choices) {
        auto* box = new QGroupBox(this);
        auto* buttons = new QButtonGroup(box);
        auto* layout = new QVBoxLayout(box);
        for (int item = 0; item < static_cast<int>(choices.size()); ++item) {
            auto* radio = new QRadioButton(QString::fromUtf8(choices[item].In(language)), box);
            radio->setChecked(item == 0);
            buttons->addButton(radio, item);
            layout->addWidget(radio);
        }
        groups->addWidget(box, 0, Qt::AlignTop);
        return buttons;
    };
    TimeFormatButtons = addGroup(kTimeFormats);
    DateFormatButtons = addGroup(kDateFormats);
    YearFormatButtons = addGroup(kYearFormats);

    OKButton = new QPushButton("OK", this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // A fixed size constraint sizes the dialog to its contents and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TableWindowOpener DateTimeSettingsOpener(DialogRunner run) {
    // The row argument is ignored. The form lives on the stack, so it is destroyed as soon as run
    // returns.
    return [run](QWidget* parent, Project& project, int) {
        TDateTimeSettingsForm form(project, parent);
        run(form);
    };
}

}  // namespace kt7
