#pragma once
// TLicenseForm: the licence texts of the libraries shipped with the program, built into it so
// they are at hand without a network or an installed documentation folder. It opens on the list
// of libraries; its links lead to the full texts.

#include <QDialog>

#include "lang/Language.h"

class QTextBrowser;
class QPushButton;

namespace kt7 {

class TLicenseForm : public QDialog {
    Q_OBJECT
  public:
    TLicenseForm(Language language, QWidget* parent = nullptr);

    QTextBrowser* Browser = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace kt7
