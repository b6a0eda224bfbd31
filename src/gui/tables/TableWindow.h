#pragma once
// The modal window every parameter table shares: heading and title from the message table, the
// grid, room below it for the window's own notes and settings, and the Done button. Refusals and
// notices of the value rules appear in the message dialog.

#include <QDialog>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/editor/TableWindows.h"
#include "gui/lang/LadderMessage.h"
#include "gui/tables/TableGrid.h"
#include "model/Project.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace kt7 {

// A page of a window with tabs: the tab's caption and the table its grid shows.
struct TableWindowPage {
    MessageId caption;
    const char* table;
    std::span<const TableColumn> columns;
    std::string (*rowName)(int number) = nullptr;
    bool (*rowRed)(const ProjectBlocks& blocks, int number) = nullptr;  // rows drawn red as a whole
    const BilingualText* name = nullptr;  // the caption from a text table instead of `caption`
};

struct TableWindowDescription {
    MessageId title;
    const char* table;  // the element short name of the table's fields ("DIn")
    std::span<const TableColumn> columns;
    std::string (*rowName)(int number) = nullptr;  // nullptr: the short name and the number
    int visibleRows = 16;                          // taller tables scroll
    // Windows with tabs: a grid per page, in place of the grid of `table`.
    std::span<const TableWindowPage> pages = {};
};

// The ladder-comment triple that closes the rows of every table.
inline constexpr TableColumn kLadderCommentColumn{
    {"Ladder Comment (LC)", "Çizim Açıklaması (ÇA)"}, 110, "LadderComment", 20};
inline constexpr TableColumn kLcColumn{{"LC", "ÇA"}, 25, "LC"};
inline constexpr TableColumn kFreeCommentColumn{{"Comment", "Notlar"}, 280, "Comment", 45};

class TTableForm : public QDialog {
    Q_OBJECT
  public:
    TTableForm(Project& project, const TableWindowDescription& description, DialogRunner run,
               QWidget* parent);

    // Makes the row of element `number` (1-based) current; other numbers keep the first row.
    void SelectRow(int number);
    // Refills the grid and every caption from the project; the windows add their own parts.
    virtual void UpdateCells();

    // The grid of the page shown; nullptr on a page that shows no grid.
    TableGridView* Grid() const;
    TableGridView* PageGrid(int page) const { return grids_[page]; }
    int CurrentPage() const;
    QLabel* TitleLabel = nullptr;
    QPushButton* DoneButton = nullptr;
    // Above the grid, shown only in windows that fill it: pages of the window, or the element
    // whose rows the grid shows. It is disabled while an editor is open over a cell.
    QTabBar* TabSet = nullptr;

  protected:
    Language CurrentLanguage() const { return project_.CurrentLanguage(); }
    // Below the grid: notes, pictures and settings of the window.
    QVBoxLayout* Extras() const { return extras_; }
    // Between the tabs and the grid: lines that describe the current row.
    QVBoxLayout* AboveGrid() const { return aboveGrid_; }
    bool event(QEvent* event) override;
    // In the window's message dialog.
    void ShowMessage(const MessageText& text, MessageKind kind);
    // Radio buttons in `box` for the items of a table setting; a click stores its item at once
    // and refreshes the window.
    QButtonGroup* AddSettingChoices(QGroupBox* box, const TableField& setting);
    // A page after the grids that shows `view` instead of a grid (windows with pages only); its
    // caption is the window's to set. Returns the page's index.
    int AddViewPage(QWidget* view);
    // A grid of `page` wired to the window's messages, operations and tabs; the window places it.
    TableGridView* AddGrid(const TableWindowPage& page);
    // A row operation chosen in a grid, once its list has gone. One that takes an argument asks
    // for it here first; by default it runs without.
    virtual void OperationChosen(int number, const RowOperation& operation) {
        RunOperation(number, operation, {});
    }
    // Runs a row operation; it asks and reports through the window's dialog.
    void RunOperation(int number, const RowOperation& operation, std::string_view argument);

    Project& project_;

  private:
    // The message of an edit, as often as the edit asks.
    void ShowEditMessage(const TableEdit& edit);

    const TableWindowDescription& description_;
    GuiDialogs dialogs_;
    std::vector<TableGridView*> grids_;
    QStackedWidget* pages_ = nullptr;  // windows with tabs only
    QVBoxLayout* aboveGrid_;
    QVBoxLayout* extras_;
    std::optional<TableEdit> pendingMessage_;
    std::function<void()> pendingOperation_;
};

// Builds a window of type Form, centred on the screen, and runs it modally through `run`.
template <class Form>
TableWindowOpener TableFormOpener(DialogRunner run) {
    return [run](QWidget* parent, Project& project, int argument) {
        Form form(project, run, parent);
        form.SelectRow(argument);
        run(form);
    };
}

}  // namespace kt7
