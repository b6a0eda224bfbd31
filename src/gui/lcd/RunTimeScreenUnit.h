#pragma once
// The run-time screen designer: a page per screen (the welcome screen and Scr1 … Scr32) with the
// table of its four sub-screens, the LCD preview of the selected sub-screen, the LCD backlight
// settings (welcome page) or the screen's ladder comment and loops (the other pages), and the LCD
// walk-through that plays the shown screen as the device will show it.

#include <memory>

#include "gui/tables/TableWindow.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QStackedWidget;
class QTimer;

namespace kt7 {

class ActiveSubScreensPicture;
class LcdPreviewWidget;
class PriorityArrowPicture;
class ScreenWalkthrough;

class TRunTimeScreenForm : public TTableForm {
    Q_OBJECT
  public:
    TRunTimeScreenForm(Project& project, DialogRunner run, QWidget* parent);
    ~TRunTimeScreenForm() override;

    void UpdateCells() override;
    // The screen a Scr coil asks for (1 … 32): its page shows once the window is active. Other
    // numbers (the menu's -1) keep the page last shown.
    void SelectRow(int screen);
    // The screen shown (0 … 32) and the sub-screen the preview shows (1 … 4).
    int Screen() const;
    int SubScreen() const;
    bool Walking() const { return walk_ != nullptr; }
    // Shows the walk-through's next frame; its timer calls it when the frame's time is up.
    void StepWalkthrough();

    LcdPreviewWidget* Preview = nullptr;
    QLabel* ScreenLabel = nullptr;
    QLabel* SubScreenLabel = nullptr;
    QLabel* DegreeNote = nullptr;  // shown while a line of text is being typed
    QPushButton* WalkthroughButton = nullptr;
    QTimer* WalkthroughTimer = nullptr;
    // Welcome page.
    QGroupBox* LcdBacklightBox = nullptr;
    QLineEdit* FlashingOnEdit = nullptr;
    QLineEdit* FlashingOffEdit = nullptr;
    QGroupBox* IoBacklightBox = nullptr;
    QButtonGroup* IoBacklightButtons = nullptr;
    // Pages of Scr1 … Scr32.
    QGroupBox* LadderCommentBox = nullptr;
    QButtonGroup* LadderCommentButtons = nullptr;  // ids 0 = No, 1 = Yes
    QLineEdit* LadderCommentEdit = nullptr;
    QGroupBox* LoopsBox = nullptr;
    QLineEdit* LoopsEdit = nullptr;
    QLabel* TotalDurationLabel = nullptr;
    // Beside the pages' settings.
    QLabel* PriorityLabel = nullptr;
    PriorityArrowPicture* PriorityArrow = nullptr;
    ActiveSubScreensPicture* ActiveSubScreens = nullptr;

  protected:
    bool event(QEvent* event) override;
    // The edits outside the table hold the tabs while the user types into them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* BuildPreview();
    QWidget* BuildWelcomeSettings();
    QWidget* BuildScreenSettings();
    QLineEdit* AddOutsideEdit(QWidget* parent, int capacity, const QString& mask, const char* table,
                              const char* field);
    void ShowScreenRows();
    void UpdatePreview();
    // Hands a field's rule the text for the shown screen; its message shows as the grid's do.
    void Store(const char* table, const char* field, const std::string& typed);
    void WatchLineEditor(QWidget* now);
    void StartWalkthrough();
    void StopWalkthrough();

    QStackedWidget* settings_ = nullptr;  // welcome page or screen page
    QLabel* loopsWord_ = nullptr;
    QLabel* flashingOnLabel_ = nullptr;
    QLabel* flashingOffLabel_ = nullptr;
    QLabel* flashingOnHint_ = nullptr;
    QLabel* flashingOffHint_ = nullptr;
    int requestedScreen_ = -1;
    std::unique_ptr<ScreenWalkthrough> walk_;
};

}  // namespace kt7
