#pragma once
// The menu designer: for the level chosen on the tabs, the entry-password screen in a one-row table
// with its notes, the 32 menu lines with their line operations, and the LCD preview of the password
// screen or of the current line. The walk-through plays the levels in the preview as the device
// shows them.

#include <cstddef>
#include <vector>

#include "gui/tables/TableWindow.h"
#include "lcd/MenuWalkThrough.h"

class QLabel;
class QTimer;

namespace kt7 {

class LcdPreviewWidget;

class TV21MenuDesignerForm : public TTableForm {
    Q_OBJECT
  public:
    TV21MenuDesignerForm(Project& project, DialogRunner run, QWidget* parent);
    void UpdateCells() override;

    // The level shown, 1 … 3.
    int Level() const;
    // Shows the line of menu-line row `row` (line k of level L is row (L − 1) × 32 + k); other
    // numbers keep the first line of level 1.
    void SelectRow(int row);
    // The menu line the preview shows, 1 … 32; 0: the password screen.
    int PreviewLine() const { return previewLine_; }
    bool WalkingThrough() const { return !walk_.empty(); }
    // The walk-through's next step, as its timer takes it; the last one ends it.
    void StepWalkThrough();

    TableGridView* PasswordGrid = nullptr;
    QLabel* PasswordNote = nullptr;  // which characters a password takes
    QLabel* ReservedNote = nullptr;  // level 3 only: the device's own passwords
    QLabel* LevelLabel = nullptr;    // above the preview
    LcdPreviewWidget* Preview = nullptr;
    QPushButton* WalkThroughButton = nullptr;
    QTimer* WalkThroughTimer = nullptr;
    QLabel* DegreeNote = nullptr;  // while a line's text is being typed

  protected:
    // Move Line asks for the target line in a list over the line's sequence cell.
    void OperationChosen(int number, const RowOperation& operation) override;

  private:
    void ShowLevel(int level);
    void ShowPreview(int line);
    void RefreshPreview();
    // The sequence cells name the end-marked lines; their rows follow the level.
    void NameLines();
    void WatchLineEditor(TableGridView* grid);
    void StartWalkThrough();
    void StopWalkThrough();
    // The walk-through takes the tabs and the tables while it plays.
    void SetEditingEnabled(bool enabled);
    void ShowWalkStep();

    int previewLine_ = 0;
    std::vector<MenuWalkStep> walk_;  // empty while not playing
    size_t walkStep_ = 0;
};

}  // namespace kt7
