#include "gui/about/AboutUnit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#include "gui/about/EditionLogo.h"
#include "gui/about/LicenseUnit.h"
#include "model/DiagramDisplay.h"
#include "model/Project.h"

namespace kt7 {

namespace {

constexpr BilingualText kTitle{"About", "Hakkında"};
constexpr BilingualText kFamily{"Programming software for the KT7 PLC/Smart Relay family",
                                "KT7 PLC/Akıllı Röle ailesi için programlama yazılımı"};
constexpr BilingualText kCopyright{"Copyright © 2026 %1. All rights reserved.",
                                   "Telif Hakkı © 2026 %1. Tüm hakları saklıdır."};
constexpr BilingualText kQtVersion{"Built with Qt %1, running on Qt %2.",
                                   "Qt %1 ile derlendi, Qt %2 ile çalışıyor."};
constexpr BilingualText kLicenses{"Licences of the libraries used", "Kullanılan kütüphanelerin lisansları"};
constexpr BilingualText kOK{"OK", "Tamam"};

// Editions 2 and 3 have their own maker name; every other number, including unknown ones, gets the
// default name.
const char* EditionMaker(int edition) {
    switch (edition) {
        case 2:
            return "PELAR";
        case 3:
            return "TOLVI";
        default:
            return "ZEVO";
    }
}

}  // namespace

// The %1 in the translated template takes the maker name, so both languages name the same maker
// for a given edition.
QString EditionCopyright(int edition, Language language) {
    return QString::fromUtf8(kCopyright.In(language)).arg(QString::fromUtf8(EditionMaker(edition)));
}

TAboutForm::TAboutForm(int edition, Language language, DialogRunner run, QWidget* parent)
    : QDialog(parent), language_(language), run_(std::move(run)) {
    setObjectName("AboutForm");
    setModal(true);
    setWindowTitle(QString::fromUtf8(kTitle.In(language)));

    auto* logo = new EditionLogo(edition, this);
    logo->setFixedSize(96, 96);

    // Every text label made here can be selected with the mouse, so its text can be copied.
    const auto text = [this](const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    ProgramLabel = text(QString::fromUtf8(EditionTitle(edition)));
    QFont heading = ProgramLabel->font();
    // The title uses the dialog's own font at one and a half times its size, bold; a 9 pt font
    // becomes 13.5 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    heading.setBold(true);
    ProgramLabel->setFont(heading);
    QLabel* family = text(QString::fromUtf8(kFamily.In(language)));
    CopyrightLabel = text(EditionCopyright(edition, language));
    // QT_VERSION_STR is the Qt the program was compiled against and qVersion() the library loaded
    // at run time; the two differ when the program runs on another Qt build.
    QtVersionLabel = text(QString::fromUtf8(kQtVersion.In(language)).arg(QT_VERSION_STR, qVersion()));
    LicenseLink = new QLabel(
        QString("<a href=\"licenses\">%1</a>").arg(QString::fromUtf8(kLicenses.In(language))), this);
    LicenseLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The slot takes no arguments, so any activated link opens the licence window and the href
    // text is never read.
    connect(LicenseLink, &QLabel::linkActivated, this, &TAboutForm::LicenseLinkActivated);

    OKButton = new QPushButton(QString::fromUtf8(kOK.In(language)), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(ProgramLabel);
    texts->addWidget(family);
    texts->addSpacing(10);
    texts->addWidget(CopyrightLabel);
    texts->addWidget(QtVersionLabel);
    texts->addWidget(LicenseLink);
    auto* body = new QHBoxLayout;
    body->setSpacing(20);
    body->addWidget(logo, 0, Qt::AlignTop);
    body->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->addLayout(body);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // SetFixedSize fits the dialog to its contents and stops the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The licence dialog is a child of this one and exists only while run_ runs it.
void TAboutForm::LicenseLinkActivated() {
    TLicenseForm form(language_, this);
    run_(form);
}

TableWindowOpener AboutOpener(DialogRunner run) {
    // The int argument is ignored; the edition is always the build's kBrandEdition, and the
    // language is the project's current one.
    return [run](QWidget* parent, Project& project, int) {
        TAboutForm form(kBrandEdition, project.CurrentLanguage(), run, parent);
        run(form);
    };
}

}  // namespace kt7
