#pragma once
// The one message dialog of the program: title, icon, one or two buttons and the default button
// chosen by the caller. Core rules reach it through kt7::UserDialogs (GuiDialogs), which owns one
// dialog per main window.

#include <QDialog>
#include <functional>
#include <memory>

#include "lang/Messages.h"

class QLabel;
class QPushButton;

namespace kt7 {

// Runs a prepared modal dialog and returns its result (QDialog::exec in the program).
using DialogRunner = std::function<int(QDialog& dialog)>;

class TLadderInformationForm : public QDialog {
    Q_OBJECT
  public:
    explicit TLadderInformationForm(QWidget* parent = nullptr);

    // Lays the dialog out for the text and lets `run` show it modally. Returns kResultFirst when
    // the first button was pressed, kResultSecond otherwise.
    int ShowMessage(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector,
                    Language language, const DialogRunner& run);

    // Lays the dialog out without showing it.
    void Prepare(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector,
                 Language language);

    QLabel* MessageLabel = nullptr;
    QLabel* WarningImage = nullptr;
    QLabel* ErrorImage = nullptr;
    QLabel* InformationImage = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* NoButton = nullptr;

    // Set whenever the dialog was shown; table editors clear it and look at it after an edit.
    bool messageShown = false;

  private:
    void closeEvent(QCloseEvent* event) override;
};

// UserDialogs for core rules: renders the message in the language the callback reports at the
// moment of showing, in a message dialog that belongs to `parent` (modal to it).
class GuiDialogs : public UserDialogs {
  public:
    GuiDialogs(QWidget* parent, std::function<Language()> language, DialogRunner run);
    ~GuiDialogs() override;

    int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) override;
    // A composed text, already in the current language.
    int ShowMessageText(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector);
    TLadderInformationForm& Form() { return *form_; }

  private:
    std::function<Language()> language_;
    DialogRunner run_;
    std::unique_ptr<TLadderInformationForm> form_;
};

}  // namespace kt7
