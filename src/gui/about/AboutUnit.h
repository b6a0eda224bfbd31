#pragma once
// TAboutForm: the About window of this build's edition in the project's language: the edition
// title (program name and version), copyright, the Qt version and a link to the licences of the libraries
// shipped with the program.

#include <QDialog>

#include "gui/editor/TableWindows.h"
#include "lang/Language.h"

class QLabel;
class QPushButton;

namespace kt7 {

class TAboutForm : public QDialog {
    Q_OBJECT
  public:
    // The licence link opens the licence window through `run`.
    TAboutForm(int edition, Language language, DialogRunner run, QWidget* parent = nullptr);

    QLabel* ProgramLabel = nullptr;  // the edition title: name and version
    QLabel* CopyrightLabel = nullptr;
    QLabel* QtVersionLabel = nullptr;
    QLabel* LicenseLink = nullptr;
    QPushButton* OKButton = nullptr;

  private:
    void LicenseLinkActivated();

    Language language_;
    DialogRunner run_;
};

// The copyright line of an edition in a language.
QString EditionCopyright(int edition, Language language);

TableWindowOpener AboutOpener(DialogRunner run);

}  // namespace kt7
