#pragma once
// The warnings window: the list of the last warnings check, read-only, with a Done button.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "gui/lang/LadderMessage.h"
#include "lang/Language.h"

class QPlainTextEdit;
class QPushButton;

namespace kt7 {

class TWarningForm : public QDialog {
    Q_OBJECT
  public:
    // `run` shows the window modally.
    TWarningForm(std::function<Language()> language, DialogRunner run, QWidget* parent = nullptr);

    // Replaces the list with the lines of a check (total line, empty line, numbered warnings).
    void SetLines(const std::vector<std::string>& lines, bool hasWarnings);
    bool HasWarnings() const { return hasWarnings_; }
    QStringList Lines() const;

    // Shows the window modally, centred on the desktop.
    void ShowModal();

    QPlainTextEdit* WarningMemo = nullptr;
    QPushButton* DoneButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void UpdateCaptions();
    std::function<Language()> language_;
    DialogRunner run_;
    bool hasWarnings_ = false;
};

}  // namespace kt7
