/*
 * Builds the main editor window and runs its window-level commands. The constructor lays out the
 * buttons, warnings indicator, progress bar, grid, pickers, menus built from the MainMenuEntries
 * table, and the undo stack. Grid and picker events become edits of project_, and each edit ends
 * with RecordEdit and then RefreshDiagram so that the undo stack and the title follow. The
 * simulation_, busy_, contactFind_ and coilFind_ flags decide which handlers act. A 50 ms start-up
 * timer shows the splash, then offers recovered work or opens the command-line file.
 */
#include "gui/editor/LadderMain.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

#include "check/SyntaxCheck.h"
#include "check/Warnings.h"
#include "gui/about/SplashUnit.h"
#include "gui/check/WarningUnit.h"
#include "gui/editor/EditStepNames.h"
#include "gui/editor/WindowEditWatcher.h"
#include "gui/sim/SimulationPanel.h"
#include "lang/CodePage1254.h"
#include "model/DiagramDisplay.h"
#include "model/RecoveryCopies.h"

namespace kt7 {

namespace {

// The button row sits in the strip from y 4 to 29, above kGridTop. FitGrid keeps the grid
// kGridLeft from both sides and kGridBottomMargin from the bottom.
constexpr int kGridLeft = 10;
constexpr int kGridTop = 32;
constexpr int kGridBottomMargin = 8;

}  // namespace

// Order matters here. undo_ and simulationPanel_ must exist before BuildMenus, because enabled
// rules ask undo_ and the View menu takes the panel's actions. Both pickers must exist before
// Initialize_All, because UpdateLanguage retranslates them. dialogs_ and warningForm_ get a lambda
// that reads the language at each call, so their messages follow later language switches.
TMainForm::TMainForm(EditorServices services, QStringList arguments, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      dialogs_(
          this, [this] { return project_.CurrentLanguage(); }, services_.runDialog),
      arguments_(std::move(arguments)) {
    setObjectName("MainForm");
    central_ = new QWidget(this);
    setCentralWidget(central_);

    // Horizontal layout of the top row: Editor at x 10, Simulation at 115, the indicator at 230,
    // the progress bar at 375 and the download label at 585.
    editorButton_ = new QPushButton(central_);
    editorButton_->setObjectName("EditorButton");
    editorButton_->setGeometry(kGridLeft, 4, 100, 25);
    simulationButton_ = new QPushButton(central_);
    simulationButton_->setObjectName("SimulationButton");
    simulationButton_->setGeometry(kGridLeft + 105, 4, 100, 25);
    connect(editorButton_, &QPushButton::clicked, this, &TMainForm::EditorButtonClick);
    connect(simulationButton_, &QPushButton::clicked, this, &TMainForm::SimulationButtonClick);

    warningsIndicator_ = new QPushButton(central_);
    warningsIndicator_->setObjectName("WarningsIndicator");
    warningsIndicator_->setGeometry(kGridLeft + 220, 4, 130, 25);
    warningsIndicator_->setFlat(true);
    warningsIndicator_->setAutoFillBackground(true);
    // The indicator is drawn in red. It stays hidden until CheckWarnings finds warnings.
    warningsIndicator_->setStyleSheet(
        "QPushButton { background: rgb(220, 0, 0); color: white; font-weight: bold; border: 1px solid "
        "rgb(140, 0, 0); }");
    warningsIndicator_->hide();
    // The check runs again before the form opens, so the list matches the project as it is now and
    // not as it was at the last simulation start.
    connect(warningsIndicator_, &QPushButton::clicked, this, [this] {
        CheckWarnings();
        warningForm_->ShowModal();
    });
    // Each timeout moves the indicator to its next word; see WarningsTimerTimer.
    warningsTimer_.setInterval(1000);
    connect(&warningsTimer_, &QTimer::timeout, this, &TMainForm::WarningsTimerTimer);

    commProgressBar_ = new QProgressBar(central_);
    commProgressBar_->setObjectName("CommProgressBar");
    commProgressBar_->setTextVisible(false);
    commProgressBar_->setGeometry(kGridLeft + 365, 7, 200, 18);
    commProgressBar_->hide();
    downloadLabel_ = new QLabel(central_);
    downloadLabel_->setObjectName("DownloadLabel");
    downloadLabel_->setGeometry(kGridLeft + 575, 4, 420, 25);
    downloadLabel_->hide();

    grid_ = new LadderDrawGrid(central_);
    grid_->SetProject(&project_);
    grid_->move(kGridLeft, kGridTop);

    warningForm_ = new TWarningForm([this] { return project_.CurrentLanguage(); }, services_.runDialog, this);

    simulationPanel_ = new SimulationPanel(central_, project_);
    connect(this, &TMainForm::SimulationStarted, simulationPanel_, &SimulationPanel::Start);
    connect(this, &TMainForm::SimulationStopped, simulationPanel_, &SimulationPanel::Stop);
    connect(simulationPanel_, &SimulationPanel::DiagramLinesChanged, this, [this](const QVector<int>& lines) {
        for (int line : lines)
            grid_->viewport()->update(
                grid_->CellRect({0, line}).adjusted(0, 0, grid_->viewport()->width(), 0));
    });
    // In simulation mode the grid asks the panel for each line's state. SetSimulationStateSource
    // can swap this source later.
    grid_->SetSimulationStateSource([this](int line) { return simulationPanel_->LineState(line); });

    undo_ = new ProjectUndoStack(project_, this);
    connect(undo_, &ProjectUndoStack::Changed, this, &TMainForm::UpdateUndoItems);
    // Edits that the project reports through this listener become undo steps. The destructor
    // removes the listener.
    project_.SetEditListener(
        [this](const StepName& name, const std::string& mergeKey) { RecordEdit(name, mergeKey); });
    BuildPickers();
    BuildMenus();
    ConnectGrid();
    StartAutosave();
    // Dropped files are handled by dropEvent.
    setAcceptDrops(true);
    // Qt's shipped Turkish texts for its own dialogs and buttons.
    (void)qtTranslator_.load(QLocale(QLocale::Turkish), "qtbase", "_",
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    // Start-up: a new project with every default, counted as saved; no search remembered.
    Initialize_All();
    project_.TakeReferenceImage();
    // The undo stack is emptied after the defaults are set, so the first Undo cannot take the
    // project back past the new-project state.
    undo_->Clear();
    UpdateMainFormCaption();
    // This cell matches the default of savedSelection_.
    grid_->SelectCell({1, 1});

    // Timer3Timer counts startupCountdown_ down from 40 at this 50 ms rate, which gives about two
    // seconds of start-up.
    timer3_.setInterval(50);
    connect(&timer3_, &QTimer::timeout, this, &TMainForm::Timer3Timer);
    timer3_.start();
    // Once a second the grid is refitted and the caption refreshed; see Timer4Timer.
    timer4_.setInterval(1000);
    connect(&timer4_, &QTimer::timeout, this, &TMainForm::Timer4Timer);
    timer4_.start();
    // This resize reaches resizeEvent, which calls FitGrid.
    resize(1280, 800);
}

TMainForm::~TMainForm() {
    // The grid outlives this part of the window: a comment editor still open would commit into a
    // window that is already gone when the closing window hands the focus on.
    disconnect(grid_, nullptr, this, nullptr);
    // project_ is a member, so it is destroyed only after this body. Clearing the listener stops
    // it from calling RecordEdit on a window that is being torn down.
    project_.SetEditListener(nullptr);
    // splash_ is made in ShowSplashNow and deleted here.
    delete splash_;
    // Ending without a crash: the work is saved or was given up.
    RemoveRecoveryCopy();
}

// Both lookups use the integer value of the id. QHash::value gives nullptr for ids that were never
// inserted, such as separators and entries skipped for a missing parent menu.
QAction* TMainForm::Action(MenuId id) const {
    return actions_.value(static_cast<int>(id));
}
QMenu* TMainForm::Menu(MenuId id) const {
    return menus_.value(static_cast<int>(id));
}

// The table is walked in order, so a parent entry must come before its children, since
// Menu(entry.parent) only finds menus already built. A Menu entry whose parent is None or not yet
// built goes onto the menu bar. Items and separators without a parent menu are dropped.
void TMainForm::BuildMenus() {
    for (const MenuEntry& entry : MainMenuEntries()) {
        QMenu* parentMenu = entry.parent == MenuId::None ? nullptr : Menu(entry.parent);
        QAction* action = nullptr;
        if (entry.kind == EntryKind::Menu) {
            // Captions start empty; UpdateLanguage fills in every text.
            QMenu* menu = parentMenu ? parentMenu->addMenu(QString()) : menuBar()->addMenu(QString());
            menu->setObjectName(QString("Menu%1").arg(static_cast<int>(entry.id)));
            menus_.insert(static_cast<int>(entry.id), menu);
            action = menu->menuAction();
        } else if (entry.kind == EntryKind::Separator) {
            // Separators exist only inside menus and are never stored in actions_, so Action()
            // cannot reach them.
            if (parentMenu == nullptr) continue;
            action = parentMenu->addSeparator();
            if (entry.hiddenSeparator) action->setVisible(false);
            continue;
        } else {
            if (parentMenu == nullptr) continue;
            action = parentMenu->addAction(QString());
            // An empty shortcut string means the item has no key.
            if (*entry.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // Triggering does not call the handler directly. It goes through RunMenuEntry, which
            // checks the enabled state of the item and of its parent menus first.
            connect(action, &QAction::triggered, this, [this, &entry] { RunMenuEntry(entry); });
        }
        // For a menu the stored action is its menuAction, so UpdateMenuStates can enable or
        // disable a whole menu.
        actions_.insert(static_cast<int>(entry.id), action);
    }
    // Check marks that opening a menu refreshes.
    for (MenuId id : {MenuId::LadderSymbols, MenuId::ElectricalSymbols, MenuId::Turkish, MenuId::English,
                      MenuId::Com1, MenuId::Com2, MenuId::Com3, MenuId::Com4, MenuId::Com20, MenuId::Com21,
                      MenuId::CommFast, MenuId::CommNormal})
        Action(id)->setCheckable(true);
    // The check marks are set from the project each time the menu opens, not kept in step with
    // every change. A diagramSymbols value of 0 marks Ladder and 1 marks Electrical.
    connect(Menu(MenuId::Diagram), &QMenu::aboutToShow, this, [this] {
        Action(MenuId::LadderSymbols)->setChecked(project_.Blocks().diagramSymbols == 0);
        Action(MenuId::ElectricalSymbols)->setChecked(project_.Blocks().diagramSymbols == 1);
    });
    connect(Menu(MenuId::Language), &QMenu::aboutToShow, this, [this] {
        Action(MenuId::Turkish)->setChecked(project_.CurrentLanguage() == Language::Turkish);
        Action(MenuId::English)->setChecked(project_.CurrentLanguage() == Language::English);
    });
    // Each port item is checked when its ComPortOf value equals the port stored in the project
    // blocks.
    connect(Menu(MenuId::CommPort), &QMenu::aboutToShow, this, [this] {
        for (MenuId id :
             {MenuId::Com1, MenuId::Com2, MenuId::Com3, MenuId::Com4, MenuId::Com20, MenuId::Com21})
            Action(id)->setChecked(ComPortOf(id) == project_.Blocks().comPort);
    });
    // Opening the speed menu runs CommSpeedMenuItemClick.
    connect(Menu(MenuId::CommSpeed), &QMenu::aboutToShow, this, &TMainForm::CommSpeedMenuItemClick);
    connect(Menu(MenuId::RecentFiles), &QMenu::aboutToShow, this, &TMainForm::FillRecentFilesMenu);
    // The group items open the View menu; the table's own View entries follow them.
    QMenu* view = Menu(MenuId::View);
    // The first of the View menu's own actions is taken before any insertion. Each panel action is
    // inserted before it, so the panel's actions keep their order at the top. If View is empty,
    // firstOwn is nullptr and insertAction appends.
    QAction* const firstOwn = view->actions().value(0);
    for (QAction* action : simulationPanel_->ViewActions()) view->insertAction(firstOwn, action);
    // Gives every action its first enabled state, now that undo_ and the simulation flags exist.
    UpdateMenuStates();
}

// Turns the entry's rule into the enabled state of its action, then lets busy_ override the
// result.
void TMainForm::ApplyEntryState(const MenuEntry& entry, QAction* action) {
    bool enabled = true;
    switch (entry.rule) {
        case EnabledRule::Always:
            enabled = true;
            break;
        case EnabledRule::EditorMode:
            enabled = !simulation_;
            break;
        case EnabledRule::SimulationMode:
            enabled = simulation_;
            break;
        case EnabledRule::TableWindow:
            // Enabled only when the services supply an opener for the entry's window; the opener
            // converts to false when there is none.
            enabled = static_cast<bool>(services_.tableWindow(WindowOf(entry.id)));
            break;
        case EnabledRule::Hidden:
            enabled = false;
            // Hidden entries are also made invisible, not just disabled.
            action->setVisible(false);
            break;
        case EnabledRule::UndoStep:
            enabled = undo_->CanUndo();
            break;
        case EnabledRule::RedoStep:
            enabled = undo_->CanRedo();
            break;
    }
    // While a device conversation runs the menus that could change the project are closed.
    if (busy_ && entry.parent == MenuId::None && entry.id != MenuId::View) enabled = false;
    action->setEnabled(enabled);
}

// Entries without an action (separators, or items dropped in BuildMenus) are skipped.
void TMainForm::UpdateMenuStates() {
    for (const MenuEntry& entry : MainMenuEntries())
        if (QAction* action = Action(entry.id); action != nullptr && entry.id != MenuId::None)
            ApplyEntryState(entry, action);
}

// Both operand pickers send their commands to one handler, which decides from the current cell's
// column what to change.
void TMainForm::BuildPickers() {
    contactPicker_ = new OperandPicker(OperandPicker::Type::Contact, this);
    coilPicker_ = new OperandPicker(OperandPicker::Type::Coil, this);
    linkPicker_ = new LinkPicker(this);
    connect(contactPicker_, &OperandPicker::OperandChosen, this, &TMainForm::OnContactOperand);
    connect(contactPicker_, &OperandPicker::CommandChosen, this, &TMainForm::OnPickerCommand);
    connect(coilPicker_, &OperandPicker::OperandChosen, this, &TMainForm::OnCoilOperand);
    connect(coilPicker_, &OperandPicker::CommandChosen, this, &TMainForm::OnPickerCommand);
    connect(coilPicker_, &OperandPicker::CoilTypeChosen, this, [this](int kind, int type) {
        // A false return means nothing was set, so no undo step is recorded and nothing is
        // repainted.
        if (!SetCoilType(project_.Diagram(), grid_->CurrentCell().row, kind, type)) return;
        RecordEdit(step::kCoilType);
        RefreshDiagram();
    });
    connect(linkPicker_, &LinkPicker::ShapeChosen, this, [this](int shape) {
        const GridPosition cell = grid_->CurrentCell();
        // A link shape only applies in a link column, and only if SetLink accepts it.
        if (!IsLinkColumn(cell.column) ||
            !SetLink(project_.Diagram(), LinkIndexOfColumn(cell.column), cell.row, shape))
            return;
        RecordEdit(step::kSetLink);
        RefreshDiagram();
    });
    // Closing a picker ends find mode, whatever was chosen.
    connect(contactPicker_->Menu(), &QMenu::aboutToHide, this, [this] { contactFind_ = false; });
    connect(coilPicker_->Menu(), &QMenu::aboutToHide, this, [this] { coilFind_ = false; });
}

// Wires the grid's user events to this window's handlers. The find-next key chooses the coil or
// the contact search from its flag.
void TMainForm::ConnectGrid() {
    connect(grid_, &LadderDrawGrid::CellSelected, this, &TMainForm::OnCellSelected);
    connect(grid_, &LadderDrawGrid::CellRightClicked, this, &TMainForm::OnRightClick);
    connect(grid_, &LadderDrawGrid::CellDoubleClicked, this, &TMainForm::OnDoubleClick);
    connect(grid_, &LadderDrawGrid::DeletePressed, this, &TMainForm::OnDelete);
    connect(grid_, &LadderDrawGrid::FindNextPressed, this, [this](bool coil) {
        if (coil)
            FindNextCoil();
        else
            FindNextContact();
    });
    connect(grid_, &LadderDrawGrid::CommentEdited, this, &TMainForm::OnCommentEdited);
}

// If the action itself is disabled, nothing runs.
void TMainForm::RunMenuEntry(const MenuEntry& entry) {
    if (!Action(entry.id)->isEnabled()) return;
    // A shortcut reaches its item even while the item's menu is closed for simulation or a
    // download; the item obeys its menu.
    for (const MenuEntry* parent = FindMenuEntry(entry.parent); parent != nullptr;
         parent = FindMenuEntry(parent->parent))
        if (!Action(parent->id)->isEnabled()) return;
    // The handler gets this window and its own table entry.
    entry.handler(*this, entry);
}

// Does nothing when the services supply no opener for this window.
void TMainForm::OpenTableWindow(WindowId id, int argument) {
    if (const TableWindowOpener opener = services_.tableWindow(id)) {
        const StepName name = WindowStepName(id);
        {
            // The watcher lives only inside this block. While the modal window is open, the edits
            // it reports become steps under the window's step name with the given merge key. The
            // final RecordEdit runs after the watcher is gone.
            const WindowEditWatcher watcher(
                [this, &name](const std::string& mergeKey) { RecordEdit(name, mergeKey); });
            opener(this, project_, argument);
        }
        // Whatever the window changed that no step holds yet.
        RecordEdit(name);
        RefreshDiagram();
    }
}

// --- project and captions -------------------------------------------------------------------------

void TMainForm::Initialize_All() {
    // The namespace prefix calls the free function on the project, not this member, which would
    // recurse.
    kt7::Initialize_All(project_);
    // The simulator resets its own state when simulation next starts; the editor forgets nothing
    // else (searches are remembered across new projects).
    UpdateLanguage();
}

// The window title is built from the edition and the project's file name.
void TMainForm::UpdateMainFormCaption() {
    // The platform's modified marker stands in the placeholder only while there are unsaved
    // changes, so the title text is the program's own otherwise.
    const bool unsaved = project_.HasUnsavedChanges();
    // Qt shows the modified marker in place of "[*]" while windowModified is true. The placeholder
    // is appended only then.
    setWindowTitle(QString::fromStdString(MainFormCaption(kBrandEdition, project_.FileName())) +
                   (unsaved ? "[*]" : ""));
    setWindowModified(unsaved);
}

// Gives every menu action, picker, button and the indicator the text of the project's language. It
// then re-derives the enabled state of the mode buttons from simulation_ and switches Qt's own
// translation. Last it refreshes the caption, repaints, and emits LanguageChanged.
void TMainForm::UpdateLanguage() {
    const Language language = project_.CurrentLanguage();
    for (const MenuEntry& entry : MainMenuEntries()) {
        // The None id has no action of its own.
        if (entry.id == MenuId::None) continue;
        if (QAction* action = Action(entry.id))
            action->setText(QString::fromUtf8(entry.caption.In(language)));
    }
    UpdateUndoItems();
    contactPicker_->Retranslate(language);
    simulationPanel_->UpdateLanguage();
    coilPicker_->Retranslate(language);
    editorButton_->setText(QString::fromUtf8(MessageString(MessageId::Editor, language)));
    simulationButton_->setText(QString::fromUtf8(MessageString(MessageId::Simulation, language)));
    warningsIndicator_->setText(QString::fromUtf8(WarningIndicatorWord(warningWordIndex_, language)));
    // Editor can be pressed only in simulation mode, and Simulation only outside it.
    editorButton_->setEnabled(simulation_);
    simulationButton_->setEnabled(!simulation_);
    UpdateQtTranslation();
    UpdateMainFormCaption();
    RefreshDiagram();
    emit LanguageChanged();
}

// qtTranslated_ records whether the translator is installed. Install and remove each happen only
// on a real change, never twice in a row.
void TMainForm::UpdateQtTranslation() {
    const bool turkish = project_.CurrentLanguage() == Language::Turkish;
    if (turkish == qtTranslated_) return;
    if (turkish)
        QCoreApplication::installTranslator(&qtTranslator_);
    else
        QCoreApplication::removeTranslator(&qtTranslator_);
    qtTranslated_ = turkish;
}

void TMainForm::SetLanguage(Language language) {
    project_.Blocks().language = LanguageFlag(language);
    // The interface language is saved with the project but is no edit that undo takes back.
    undo_->Adopt();
    UpdateLanguage();
}

// Unlike the language, the symbol choice is an undoable edit.
void TMainForm::SetDiagramSymbols(int symbols) {
    project_.Blocks().diagramSymbols = symbols;
    RecordEdit(step::kDiagramSymbols);
    RefreshDiagram();
}

// Repaints the whole grid viewport and refreshes the caption. This is why every edit path ends
// here.
void TMainForm::RefreshDiagram() {
    grid_->viewport()->update();
    UpdateMainFormCaption();
}

const SimulationImage& TMainForm::Simulation() const {
    return simulationPanel_->Image();
}

void TMainForm::SetSimulationStateSource(LadderDrawGrid::SimulationStateSource source) {
    grid_->SetSimulationStateSource(std::move(source));
}

// --- grid events ------------------------------------------------------------------------------------

void TMainForm::OnCellSelected(GridPosition cell) {
    // Wires are drawn only while the grid is in wire-drawing mode and not in simulation. A
    // selection without wire drawing ends the stroke by raising wireStroke_. All selections within
    // one stroke share a merge key such as "wire3", so the stroke becomes a single undo step.
    wire_.Select(project_.Diagram(), cell, grid_->WireDrawing() && !simulation_);
    if (!grid_->WireDrawing()) {
        ++wireStroke_;
        return;
    }
    RecordEdit(step::kDrawWire, "wire" + std::to_string(wireStroke_));
    RefreshDiagram();
}

// A cell outside the contact columns shows the picker as for an all-zero contact.
void TMainForm::OpenContactPicker(QPoint globalPos, bool findMode) {
    const GridPosition cell = grid_->CurrentCell();
    const ContactCell contact = IsContactColumn(cell.column)
                                    ? project_.Diagram().Contact(ContactIndexOfColumn(cell.column), cell.row)
                                    : ContactCell{0, 0, 0};
    contactPicker_->ApplyState(ContactPickerStateFor(contact, findMode));
    // The flag is set before the popup as well, so it is already true when the picker opens.
    contactFind_ = findMode;
    contactPicker_->Menu()->popup(globalPos);
    contactFind_ = findMode;  // popping up may close a previous picker, which clears the flag
}

void TMainForm::OpenCoilPicker(QPoint globalPos, bool findMode) {
    const GridPosition cell = grid_->CurrentCell();
    coilPicker_->ApplyState(CoilPickerStateFor(project_.Diagram().Coil(cell.row), findMode));
    coilFind_ = findMode;
    coilPicker_->Menu()->popup(globalPos);
    coilFind_ = findMode;
}

// Right clicks are ignored in simulation mode and while busy. The picker that opens depends on the
// column.
void TMainForm::OnRightClick(GridPosition cell, QPoint globalPos) {
    if (simulation_ || busy_) return;
    if (IsContactColumn(cell.column)) {
        OpenContactPicker(globalPos, false);
    } else if (IsLinkColumn(cell.column)) {
        linkPicker_->ApplyState(project_.Diagram().Link(LinkIndexOfColumn(cell.column), cell.row));
        linkPicker_->Menu()->popup(globalPos);
    } else if (cell.column == kCoilColumn) {
        OpenCoilPicker(globalPos, false);
    }
}

// The comment column opens the in-grid comment editor. A contact or coil cell opens the table
// window that matches its operand kind and number. Other columns leave target as constructed.
void TMainForm::OnDoubleClick(GridPosition cell) {
    if (simulation_ || busy_) return;
    TableTarget target;
    if (cell.column == kCommentColumn) {
        grid_->OpenCommentEditor(cell.row);
        return;
    }
    if (IsContactColumn(cell.column)) {
        const auto& contact = project_.Diagram().Contact(ContactIndexOfColumn(cell.column), cell.row);
        target = TableForContact(contact.kind, contact.number);
    } else if (cell.column == kCoilColumn)
        target =
            TableForCoil(project_.Diagram().Coil(cell.row).kind, project_.Diagram().Coil(cell.row).number);
    if (target.valid) OpenTableWindow(target.id, target.argument);
}

void TMainForm::OnDelete() {
    if (simulation_) return;
    // Deletes the rectangle between the grid's anchor cell and the current cell.
    DeleteRange(project_.Diagram(), grid_->AnchorCell(), grid_->CurrentCell());
    RecordEdit(step::kDelete);
    RefreshDiagram();
}

void TMainForm::OnCommentEdited(int line, const QString& text) {
    // The text is cut to kCommentMaxLength characters before it is converted to code page 1254.
    SetLineComment(project_.Diagram(), line, Utf8ToCp1254(text.left(kCommentMaxLength).toStdString()));
    // The merge key is per line, for example "comment7", so repeated edits of one line merge into
    // one step while other lines get their own steps.
    RecordEdit(step::kLineComment, "comment" + std::to_string(line));
    RefreshDiagram();
}

// In find mode the chosen operand becomes the search target and the search starts at once. The
// diagram is not touched.
void TMainForm::OnContactOperand(int kind, int number) {
    if (contactFind_) {
        contactFind_ = false;
        lastContact_ = Operand{kind, number};
        FindNextContact();
        return;
    }
    const GridPosition cell = grid_->CurrentCell();
    if (!IsContactColumn(cell.column) ||
        !SetContact(project_.Diagram(), ContactIndexOfColumn(cell.column), cell.row, kind, number))
        return;
    RecordEdit(step::kSetContact);
    RefreshDiagram();
}

// Same pattern as the contact handler: in find mode it searches; otherwise it sets the coil and
// records a step only if SetCoil accepted it.
void TMainForm::OnCoilOperand(int kind, int number) {
    if (coilFind_) {
        coilFind_ = false;
        lastCoil_ = Operand{kind, number};
        FindNextCoil();
        return;
    }
    if (!SetCoil(project_.Diagram(), grid_->CurrentCell().row, kind, number)) return;
    RecordEdit(step::kSetCoil);
    RefreshDiagram();
}

// k is computed even outside contact columns, but only contact cells use it. RecordEdit still runs
// for every contact command; when nothing changed it makes no step.
void TMainForm::OnPickerCommand(PickerCommand command) {
    const GridPosition cell = grid_->CurrentCell();
    LadderDiagram& diagram = project_.Diagram();
    const int k = ContactIndexOfColumn(cell.column);
    const bool contact = IsContactColumn(cell.column);
    switch (command) {
        case PickerCommand::Inverter:
            if (contact) SetContact(diagram, k, cell.row, kInverter, 0);
            RecordEdit(step::kSetContact);
            break;
        case PickerCommand::Link:
            if (contact) SetContact(diagram, k, cell.row, kLink, 0);
            RecordEdit(step::kSetContact);
            break;
        case PickerCommand::NormallyOpen:
        case PickerCommand::NormallyClosed:
        case PickerCommand::RisingEdge:
        case PickerCommand::FallingEdge:
            // The variant number is the command's distance from NormallyOpen in PickerCommand, so
            // these four must keep their order in that enum.
            if (contact)
                SetContactVariant(diagram, k, cell.row,
                                  static_cast<int>(command) - static_cast<int>(PickerCommand::NormallyOpen));
            RecordEdit(step::kContactType);
            break;
        case PickerCommand::DeleteContact:
            if (contact) DeleteContact(diagram, k, cell.row);
            RecordEdit(step::kDeleteContact);
            break;
        case PickerCommand::InsertLine:
            // The line commands record their own steps. The RefreshDiagram below only repaints
            // again.
            InsertLineClick();
            break;
        case PickerCommand::DeleteLine:
            DeleteLineClick();
            break;
        case PickerCommand::DeleteCoil:
            DeleteCoil(diagram, cell.row);
            RecordEdit(step::kDeleteCoil);
            break;
    }
    RefreshDiagram();
}

void TMainForm::InsertLineClick() {
    // InsertLine may ask through dialogs_. A false return leaves no step.
    if (!InsertLine(project_.Diagram(), grid_->CurrentCell().row, dialogs_)) return;
    RecordEdit(step::kInsertLine);
    RefreshDiagram();
}

void TMainForm::DeleteLineClick() {
    if (!DeleteLine(project_.Diagram(), grid_->CurrentCell().row, dialogs_)) return;
    RecordEdit(step::kDeleteLine);
    RefreshDiagram();
}

// --- searches -----------------------------------------------------------------------------------

void TMainForm::SearchContactClick() {
    if (simulation_) return;
    // Opens the picker in find mode 10 pixels up and to the left of the mouse. The operand chosen
    // there becomes the search target.
    OpenContactPicker(QCursor::pos() - QPoint(10, 10), true);
}

void TMainForm::SearchCoilClick() {
    if (simulation_) return;
    OpenCoilPicker(QCursor::pos() - QPoint(10, 10), true);
}

void TMainForm::FindNextContact() {
    // A kind of kEmpty means nothing was searched yet, so the key does nothing.
    if (lastContact_.kind == kEmpty) return;
    // The search starts from the grid's current cell and selects the next match. When nothing is
    // found, an information message is shown instead.
    if (auto found = kt7::FindNextContact(project_.Diagram(), lastContact_, grid_->CurrentCell()))
        grid_->SelectCell(*found);
    else
        dialogs_.Show(MessageText::Of(MessageId::ContactNotFound), MessageKind::Information, kButtonOk,
                      kDefaultFirst);
}

void TMainForm::FindNextCoil() {
    if (lastCoil_.kind == kEmpty) return;
    if (auto found = kt7::FindNextCoil(project_.Diagram(), lastCoil_, grid_->CurrentCell()))
        grid_->SelectCell(*found);
    else
        dialogs_.Show(MessageText::Of(MessageId::CoilNotFound), MessageKind::Information, kButtonOk,
                      kDefaultFirst);
}

// --- checks and simulation mode -------------------------------------------------------------------

bool TMainForm::CheckSyntax() {
    // On failure it selects the offending cell, if the check names one, and shows the check's
    // message. Returning false keeps the editor out of simulation.
    const SyntaxCheckResult result = kt7::CheckSyntax(project_);
    if (result.ok) return true;
    if (result.cell) grid_->SelectCell(*result.cell);
    dialogs_.Show(result.message, result.kind, kButtonOk, kDefaultFirst);
    return false;
}

// Fills the warning form and restarts the indicator at word 1. The indicator shows only when there
// are warnings.
void TMainForm::CheckWarnings() {
    const WarningList list = kt7::CheckWarnings(project_, project_.CurrentLanguage());
    warningForm_->SetLines(list.lines, list.hasWarnings);
    warningWordIndex_ = 1;
    ShowWarningsIndicator(list.hasWarnings);
}

// The timer runs only while the indicator is visible, so a hidden indicator does not keep cycling.
void TMainForm::ShowWarningsIndicator(bool visible) {
    warningsIndicator_->setText(
        QString::fromUtf8(WarningIndicatorWord(warningWordIndex_, project_.CurrentLanguage())));
    warningsIndicator_->setVisible(visible);
    if (visible)
        warningsTimer_.start();
    else
        warningsTimer_.stop();
}

void TMainForm::WarningsTimerTimer() {
    // Cycles the words 1, 2, 3, 4 and back to 1. For example, 4 % 4 + 1 gives 1 and 2 % 4 + 1
    // gives 3.
    warningWordIndex_ = warningWordIndex_ % 4 + 1;
    warningsIndicator_->setText(
        QString::fromUtf8(WarningIndicatorWord(warningWordIndex_, project_.CurrentLanguage())));
}

void TMainForm::SimulationButtonClick() {
    if (simulation_ || busy_) return;
    // An open comment edit is ended first, because losing focus is what ends it. The check then
    // sees the final text.
    grid_->CommentMaskEdit()->clearFocus();
    if (!CheckSyntax()) return;
    CheckWarnings();
    // Stored so that EditorButtonClick can return the cursor here.
    savedSelection_ = grid_->CurrentCell();
    simulation_ = true;
    grid_->SetSimulationMode(true);
    // The cursor waits in the comment column, where no cell reacts, until the editor returns.
    grid_->SelectCell(GridPosition{kCommentColumn, savedSelection_.row});
    editorButton_->setEnabled(true);
    simulationButton_->setEnabled(false);
    UpdateMenuStates();
    // This signal starts the panel, through the connection made in the constructor.
    emit SimulationStarted();
    RefreshDiagram();
}

void TMainForm::EditorButtonClick() {
    if (!simulation_) return;
    simulation_ = false;
    // The panel is stopped before the grid leaves simulation mode, so the grid's last simulation
    // paint is done before the editor takes over.
    emit SimulationStopped();
    grid_->SetSimulationMode(false);
    editorButton_->setEnabled(false);
    simulationButton_->setEnabled(true);
    UpdateMenuStates();
    grid_->SelectCell(savedSelection_);
    grid_->setFocus();
    RefreshDiagram();
}

// --- geometry and start-up -------------------------------------------------------------------------

void TMainForm::FitGrid() {
    // Does nothing until both widgets exist. Example: with a central widget of 1280 by 700, the
    // grid becomes 1260 by 660. The minimums are 200 wide and 132 high.
    if (central_ == nullptr || grid_ == nullptr) return;
    const int width = std::max(200, central_->width() - 2 * kGridLeft);
    const int height = std::max(kGridTop + 100, central_->height() - kGridTop - kGridBottomMargin);
    grid_->setGeometry(kGridLeft, kGridTop, width, height);
    // A width change also refits the comment column.
    grid_->FitCommentColumn();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitGrid();
}

void TMainForm::Timer4Timer() {
    FitGrid();
    // Every edit refreshes the title; this catches changes made where no refresh follows.
    UpdateMainFormCaption();
}

void TMainForm::ShowSplashNow(bool show) {
    if (show) {
        // The splash is made on first use and kept, so later calls only move and show it. Each
        // show centres it on the window's current geometry.
        if (splash_ == nullptr) splash_ = new TSplashForm(kBrandEdition);
        splash_->move(geometry().center() - splash_->rect().center());
        splash_->show();
    } else if (splash_) {
        splash_->hide();
    }
}

// startupCountdown_ starts at 40, so these ticks fall at about 50 ms apart. On tick 2, about 100
// ms in, the splash shows if the services ask for it. On tick 39 the countdown reaches 1 and the
// splash hides. On tick 41, about 2 s in, the timer stops and the start-up work runs.
void TMainForm::Timer3Timer() {
    --startupCountdown_;
    ++startupTicks_;
    if (startupTicks_ == 2 && services_.startupSplash) ShowSplashNow(true);
    if (startupCountdown_ == 1) ShowSplashNow(false);
    if (startupCountdown_ < 0) {
        timer3_.stop();
        // Recovered work comes first: opening the argument would ask to give it up at once.
        if (!OfferRecovery() && arguments_.size() == 1) OpenProjectFile(arguments_.first());
    }
}

}  // namespace kt7
