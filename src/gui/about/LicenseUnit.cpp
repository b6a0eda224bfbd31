/*
 * Builds the modal licence window. A text browser loads the Markdown list of licences from the
 * program's resources, and a Close button sits under it.
 */
#include "gui/about/LicenseUnit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kt7 {

namespace {

constexpr BilingualText kTitle{"Licences of the libraries used", "Kullanılan kütüphanelerin lisansları"};
constexpr BilingualText kClose{"Close", "Kapat"};

}  // namespace

TLicenseForm::TLicenseForm(Language language, QWidget* parent) : QDialog(parent) {
    setObjectName("LicenseForm");
    setModal(true);
    setWindowTitle(QString::fromUtf8(kTitle.In(language)));
    Browser = new QTextBrowser(this);
    // Links in the list are followed inside the browser itself; with external links off, they are
    // not passed to the desktop's browser.
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);
    // The resource type is given explicitly, so the file is read as Markdown and its headings and
    // links render.
    Browser->setSource(QUrl("qrc:/licenses/README.md"), QTextDocument::MarkdownResource);
    CloseButton = new QPushButton(QString::fromUtf8(kClose.In(language)), this);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Browser);
    layout->addLayout(buttons);
    resize(720, 560);
}

}  // namespace kt7
