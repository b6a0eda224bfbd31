#pragma once
// The one message dialog of the program: title, icon, one or two buttons and the default button
// chosen by the caller. Core rules reach it through kt7::UserDialogs (GuiDialogs).

#include <QDialog>
#include <functional>

#include "lang/Messages.h"

class QLabel;
class QPushButton;

namespace kt7 {

class TLadderInformationForm : public QDialog {
    Q_OBJECT
  public:
    explicit TLadderInformationForm(QWidget* parent = nullptr);

    // Lays the dialog out for the text and shows it modally (or hands it to the test hook).
    // Returns kResultFirst when the first button was pressed, kResultSecond otherwise.
    int ShowMessage(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector,
                    Language language);

    // Lays the dialog out without showing it.
    void Prepare(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector,
                 Language language);

    QLabel* MessageLabel = nullptr;
    QLabel* WarningImage = nullptr;
    QLabel* ErrorImage = nullptr;
    QLabel* InformationImage = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* NoButton = nullptr;

    // Set whenever a dialog was shown; table editors clear it and look at it after an edit.
    static bool messageShown;

    // Test hook: when set, every dialog is laid out and passed to the hook instead of being shown;
    // the hook's return value is the result.
    using AnswerHook = std::function<int(TLadderInformationForm&)>;
    static void SetAnswerHook(AnswerHook hook);
    static bool HasAnswerHook();

    // The form shared by the whole program (created on first use).
    static TLadderInformationForm& Instance();

  private:
    void closeEvent(QCloseEvent* event) override;
};

// ShowMessageByIndex / ShowMessageText in the given language.
int ShowMessageByIndex(MessageId message, MessageKind kind, Buttons buttons, int defaultSelector,
                       Language language);
int ShowMessageText(const QString& text, MessageKind kind, Buttons buttons, int defaultSelector,
                    Language language);

// UserDialogs for core rules: renders the message in the language the callback reports at the
// moment of showing.
class GuiDialogs : public UserDialogs {
  public:
    explicit GuiDialogs(std::function<Language()> language) : language_(std::move(language)) {}
    int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) override;

  private:
    std::function<Language()> language_;
};

}  // namespace kt7
