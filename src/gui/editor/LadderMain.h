#pragma once
// The main window: the diagram grid, the Editor/Simulation buttons, the warnings indicator, the
// download progress, the main menu and every command that the menu and the grid start. The window
// itself lives in LadderMain.cpp, its command groups in the Ladder*Commands.cpp files named after
// them (files, device, undo, operands, ...).

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "gui/editor/EditorServices.h"
#include "gui/editor/LadderDrawGrid.h"
#include "gui/editor/LadderPickers.h"
#include "gui/editor/MainMenuActions.h"
#include "gui/editor/ProjectUndoStack.h"
#include "gui/lang/LadderMessage.h"
#include "model/DiagramEditing.h"
#include "model/Project.h"
#include "model/ReplaceOperand.h"

class QLabel;
class QLockFile;
class QProgressBar;
class QPushButton;

namespace kt7 {

class RecoveryCopyKeeper;
struct SimulationImage;
class SimulationPanel;
class TWarningForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
  public:
    // `arguments` are the program's command-line arguments without the program name.
    explicit TMainForm(EditorServices services, QStringList arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    Project& CurrentProject() { return project_; }
    Language CurrentLanguage() const { return project_.CurrentLanguage(); }
    GuiDialogs& Dialogs() { return dialogs_; }
    LadderDrawGrid* Grid() const { return grid_; }
    QAction* Action(MenuId id) const;
    QAction* Action(WindowId id) const { return Action(MenuOf(id)); }
    QMenu* Menu(MenuId id) const;
    OperandPicker* ContactPicker() const { return contactPicker_; }
    OperandPicker* CoilPicker() const { return coilPicker_; }
    LinkPicker* LinkPickerMenu() const { return linkPicker_; }
    QPushButton* EditorButton() const { return editorButton_; }
    QPushButton* SimulationButton() const { return simulationButton_; }
    QPushButton* WarningsIndicator() const { return warningsIndicator_; }
    QProgressBar* CommProgressBar() const { return commProgressBar_; }
    QLabel* DownloadLabel() const { return downloadLabel_; }
    TWarningForm* WarningForm() const { return warningForm_; }
    bool SimulationMode() const { return simulation_; }
    bool ContactFindMode() const { return contactFind_; }
    Operand LastSearchedContact() const { return lastContact_; }
    Operand LastSearchedCoil() const { return lastCoil_; }

    // Window commands (LadderMain.cpp).
    void Initialize_All();
    void UpdateLanguage();
    void SetLanguage(Language language);
    void SetDiagramSymbols(int symbols);
    void UpdateMainFormCaption();
    void RefreshDiagram();
    bool CheckSyntax();
    void CheckWarnings();
    // The warnings indicator's one-second step to its next word.
    void WarningsTimerTimer();
    void SimulationButtonClick();
    void EditorButtonClick();
    void SearchContactClick();
    void SearchCoilClick();
    void FindNextContact();
    void FindNextCoil();
    void InsertLineClick();
    void DeleteLineClick();
    // Opens a table window modally when the program has it; `argument` as TableWindowOpener says.
    void OpenTableWindow(WindowId id, int argument = -1);
    // Re-evaluates every enabled rule of the menu.
    void UpdateMenuStates();

    // Project-file commands (LadderFileCommands.cpp).
    bool OpenProjectFile(const QString& path);
    void FileNewClick();
    void FileOpenClick();
    void FileSaveClick();
    void FileSaveAsClick();
    void SaveAs22Click();
    void FileExitClick();
    // Opens a file from the Recent Files menu or dropped on the window, after the unsaved-changes
    // question; a file that is gone leaves the recent list.
    void OpenFileAsked(const QString& path);
    // The recent files, newest first.
    QStringList RecentFiles() const;
    // The window's size and place of the last run; false when none was kept.
    bool RestoreWindowGeometry();

    // Autosave and recovery (LadderRecovery.cpp).
    static QString RecoveryFolder();
    QTimer& AutosaveTimer() { return autosaveTimer_; }
    // One strike of the autosave clock: the recovery copy follows the unsaved changes.
    void AutosaveTimerTimer();

    // Operand commands (LadderOperandCommands.cpp).
    void CrossReferenceClick();
    void ReplaceOperandClick();
    // The Replace Operand dialog with `operand` as the old operand.
    void ReplaceOperandDialog(const QString& operand);
    // The one edit of a replacement: every place of `from` gets `to`, or a refusal is shown and
    // nothing changes.
    bool ReplaceOperandEverywhere(const DiagramOperand& from, const DiagramOperand& to);
    // Selects a diagram cell and scrolls it into view.
    void GoToCell(GridPosition cell);
    // Line clipboard commands (LadderClipboardCommands.cpp): the selected whole lines as text on
    // the system clipboard; Paste inserts at the cursor's line.
    void CutLinesClick();
    void CopyLinesClick();
    void PasteLinesClick();

    // Device commands (LadderDeviceCommands.cpp).
    void DownloadMenuItemClick();
    void EraseSoftwareMenuItemClick();
    void CheckDeviceMenuItemClick();
    void ResetDeviceMenuItemClick();
    void CommSpeedMenuItemClick();
    void CommFastMenuItemClick();
    void CommNormalMenuItemClick();

    // Undo and redo (LadderUndoCommands.cpp).
    void UndoClick();
    void RedoClick();
    // Records what a command changed in the project as one undo step called `name`; consecutive
    // steps with the same non-empty `mergeKey` become one. When nothing changed there is no step.
    void RecordEdit(const StepName& name, const std::string& mergeKey = {});
    ProjectUndoStack* UndoStack() const { return undo_; }

    // The simulation panel: it owns the simulator's image and the 100 ms clock.
    SimulationPanel* Panel() const { return simulationPanel_; }
    const SimulationImage& Simulation() const;
    // Replaces where the diagram reads its power and operand states in simulation mode (the
    // simulation panel by default).
    void SetSimulationStateSource(LadderDrawGrid::SimulationStateSource source);

    // Start-up sequence state (the 50 ms timer of splash and command-line open).
    bool StartupFinished() const { return !timer3_.isActive(); }
    void ShowSplashNow(bool show);

  signals:
    void SimulationStarted();
    void SimulationStopped();
    // After every caption refresh (language switch, new or opened project).
    void LanguageChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildMenus();
    void BuildPickers();
    void ConnectGrid();
    void FitGrid();
    void RunMenuEntry(const MenuEntry& entry);
    void ApplyEntryState(const MenuEntry& entry, QAction* action);
    void UpdateQtTranslation();
    void OnCellSelected(GridPosition cell);
    void OnRightClick(GridPosition cell, QPoint globalPos);
    void OnDoubleClick(GridPosition cell);
    void OnDelete();
    void OnContactOperand(int kind, int number);
    void OnCoilOperand(int kind, int number);
    void OnPickerCommand(PickerCommand command);
    void OnCommentEdited(int line, const QString& text);
    void ShowWarningsIndicator(bool visible);
    void Timer3Timer();
    void Timer4Timer();
    // Closes the grid and the menus while a download or erase runs and shows its progress bar;
    // `downloadLabel` adds the "Downloading to device" label.
    void SetBusy(bool busy);
    bool ReportSaveError(bool ok, const MessageText& error);
    // After a save: the saved file leads the recent list, the recovery copy goes.
    void AfterSave(bool saved);
    // False when there are unsaved changes and the user answers No to `question`.
    bool MayDiscardChanges(MessageId question);
    void RememberRecentFile(const QString& path);
    void FillRecentFilesMenu();
    void StartAutosave();
    void RemoveRecoveryCopy();
    // Offers the copies that editors which did not close normally left; true when one was recovered.
    bool OfferRecovery();
    void OpenContactPicker(QPoint globalPos, bool findMode);
    void OpenCoilPicker(QPoint globalPos, bool findMode);
    void RunDeviceDownload(int mode);
    // The Undo and Redo items name their steps.
    void UpdateUndoItems();
    // After an undo or redo: the window shows the project as it now is.
    void ShowUndoneProject();
    // Moves range and cursor after a line command; the cursor becomes where the next wire starts.
    void SetLineSelection(GridPosition anchor, GridPosition cursor);

    EditorServices services_;
    Project project_;
    GuiDialogs dialogs_;
    // Qt's own texts (file dialogs, standard buttons) in Turkish while the interface is Turkish.
    QTranslator qtTranslator_;
    bool qtTranslated_ = false;
    QStringList arguments_;
    LadderDrawGrid* grid_ = nullptr;
    QWidget* central_ = nullptr;
    QPushButton* editorButton_ = nullptr;
    QPushButton* simulationButton_ = nullptr;
    QPushButton* warningsIndicator_ = nullptr;
    QProgressBar* commProgressBar_ = nullptr;
    QLabel* downloadLabel_ = nullptr;
    TWarningForm* warningForm_ = nullptr;
    QWidget* splash_ = nullptr;
    OperandPicker* contactPicker_ = nullptr;
    OperandPicker* coilPicker_ = nullptr;
    LinkPicker* linkPicker_ = nullptr;
    QHash<int, QAction*> actions_;
    QHash<int, QMenu*> menus_;

    WireDrawing wire_;
    bool contactFind_ = false;
    bool coilFind_ = false;
    Operand lastContact_;
    Operand lastCoil_;
    bool simulation_ = false;
    bool busy_ = false;
    GridPosition savedSelection_{1, 1};

    ProjectUndoStack* undo_ = nullptr;
    int wireStroke_ = 0;  // Shift walks that draw wires, each one undo step

    SimulationPanel* simulationPanel_ = nullptr;
    QTimer timer3_;
    QTimer timer4_;
    QTimer warningsTimer_;
    QTimer autosaveTimer_;
    std::unique_ptr<RecoveryCopyKeeper> recovery_;
    std::unique_ptr<QLockFile> recoveryLock_;
    bool autosaveFailed_ = false;
    int startupCountdown_ = 40;
    int startupTicks_ = 0;
    int warningWordIndex_ = 1;
};

}  // namespace kt7
