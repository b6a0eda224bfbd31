// The cross-reference window and the Replace Operand dialog through the main window: double clicks
// that go to diagram cells and table windows, the filter, replacing through the dialog, and
// pictures of the window in both languages.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <functional>

#include "GuiTestSupport.h"
#include "gui/editor/CrossReferenceUnit.h"
#include "gui/editor/ReplaceOperandUnit.h"
#include "gui/lcd/V21MenuDesigner.h"

using namespace kt7;

// init builds a fresh main window whose services route modal windows to the handlers below, and
// cleanup drops it before the script its services came from.
class CrossReferenceWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void DoubleClickGoesToTheDiagramCell();
    void DoubleClickOpensTheTableWindowOnItsRow();
    void MenuDesignerOpensOnTheLevelOfTheRow();
    void ReplaceThroughTheDialog();
    void RefusedReplaceChangesNothing();
    void ClosedWhileSimulating();
    void WritesScreenshots();

  private:
    // Runs the main window's modal windows: a cross-reference or replace window goes to the
    // handler set for it (shown, driven with real events), message dialogs to the script.
    void OpenCrossReference(std::function<void(TCrossReferenceForm&)> handle);
    // Double-clicks the place column of a row, after scrolling the row into view.
    void DoubleClickRow(TCrossReferenceForm& window, int row);
    // This is the diagram of the main window's current project, which is rebuilt for each test.
    LadderDiagram& Diagram() { return form->CurrentProject().Diagram(); }

    std::unique_ptr<test::DialogScript> dialogs;
    // When this is null, a cross-reference window is not handled here and falls through to the
    // dialog script.
    std::function<void(TCrossReferenceForm&)> onCrossReference;
    std::function<void(TReplaceOperandForm&)> onReplace;
    struct Opened {
        WindowId id;
        int argument;
    };
    // Table windows are only recorded, never created, so a test can check which window and
    // argument a double click asked for.
    std::vector<Opened> opened;
    // This counts only windows passed to a handler, not message dialogs.
    int windowsRun = 0;
    std::unique_ptr<TMainForm> form;
};

void CrossReferenceWindowTest::init() {
    dialogs = std::make_unique<test::DialogScript>();
    opened.clear();
    windowsRun = 0;
    // Clearing the handlers stops a lambda left from an earlier test, with its captured locals,
    // from running.
    onCrossReference = nullptr;
    onReplace = nullptr;
    EditorServices services = dialogs->Services();
    services.runDialog = [this](QDialog& dialog) {
        if (auto* window = qobject_cast<TCrossReferenceForm*>(&dialog); window && onCrossReference) {
            ++windowsRun;
            window->show();
            // If the window never appears, the handler is skipped and the call reports a
            // rejection.
            if (!QTest::qWaitForWindowExposed(window)) return int(QDialog::Rejected);
            onCrossReference(*window);
            return window->result();
        }
        if (auto* window = qobject_cast<TReplaceOperandForm*>(&dialog); window && onReplace) {
            ++windowsRun;
            window->show();
            if (!QTest::qWaitForWindowExposed(window)) return int(QDialog::Rejected);
            onReplace(*window);
            return window->result();
        }
        return dialogs->Run(dialog);
    };
    // Each table window opener just appends its id and argument to opened.
    services.tableWindow = [this](WindowId id) -> TableWindowOpener {
        return [this, id](QWidget*, Project&, int argument) { opened.push_back({id, argument}); };
    };
    form = std::make_unique<TMainForm>(services);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // English fixes the texts the tests compare, such as the "Diagram line …" place strings.
    form->SetLanguage(Language::English);
    test::BuildSampleDiagram(form->CurrentProject());
    // Taking the reference image after building the sample makes the project start with no unsaved
    // changes, which later checks rely on.
    form->CurrentProject().TakeReferenceImage();
    form->RefreshDiagram();
}

void CrossReferenceWindowTest::cleanup() {
    form->CurrentProject().TakeReferenceImage();  // no close question
    form.reset();
    dialogs.reset();
}

// Triggering the action runs the modal window through runDialog, so the handler has finished by
// the time trigger returns.
void CrossReferenceWindowTest::OpenCrossReference(std::function<void(TCrossReferenceForm&)> handle) {
    onCrossReference = std::move(handle);
    form->Action(MenuId::EditCrossReference)->trigger();
}

// The row shown for an operand (the first when it has several), -1 when none.
int RowOf(const TCrossReferenceForm& window, const QString& operand) {
    // This reads the view's model, so the row follows the current filter and sort and not the
    // project order.
    const QAbstractItemModel* model = window.UseTable->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == operand) return row;
    return -1;
}

void CrossReferenceWindowTest::DoubleClickRow(TCrossReferenceForm& window, int row) {
    QTableView* table = window.UseTable;
    const QModelIndex at = table->model()->index(row, 1);
    // visualRect only gives a point inside the viewport once the row is scrolled into view, and
    // row 200 would otherwise be off screen.
    table->scrollTo(at);
    const QPoint centre = table->visualRect(at).center();
    // A double click is a press, release and double-click event at the same point.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
}

void CrossReferenceWindowTest::DoubleClickGoesToTheDiagramCell() {
    // An extra contact far below the sample's lines means the jump must scroll the grid as well as
    // move the cursor.
    Diagram().Contact(2, 200) = {kAux, 3, kNormallyClosed};
    form->Grid()->SetTopRow(1);
    OpenCrossReference([this](TCrossReferenceForm& window) {
        QTest::keyClicks(window.FilterEdit, "aux3");
        // Aux3: coils of lines 4 and 5, contacts of lines 6 and 200, in project order.
        QCOMPARE(window.ShownRowCount(), 4);
        QCOMPARE(window.UseTable->model()->index(3, 1).data().toString(),
                 QString("Diagram line 200, contact 2"));
        DoubleClickRow(window, 3);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    });
    QCOMPARE(windowsRun, 1);
    QCOMPARE(form->Grid()->CurrentCell(), (GridPosition{ContactGridColumn(2), 200}));
    const int top = form->Grid()->TopRow();
    // After the jump, row 200 lies within the visible rows, whatever top row the grid chose.
    QVERIFY(top <= 200 && 200 < top + form->Grid()->VisibleRowCount());
}

void CrossReferenceWindowTest::DoubleClickOpensTheTableWindowOnItsRow() {
    ProjectBlocks& blocks = form->CurrentProject().Blocks();
    // level2 is a reference to the level 2 array itself, so the edits below change the project.
    MenuLine(&level2)[kMenuLineCount] = blocks.menuLines[1];
    for (int line = 0; line < 3; ++line) ResetMenuLine(level2[line], kMenuLineInMenu);
    // The third line (index 2) shows the preset of counter 4, which is what gives the Cnt4 row.
    level2[2].parameterKind = kMenuParamCounterPreset;
    level2[2].parameterNumber = 4;
    // Output index 2 of machine B state 6 is what gives the SmBQ3 row.
    blocks.stateMachines.State(kSmMachineB, 6).outputs[2] = kSmOutputOn;
    OpenCrossReference([this](TCrossReferenceForm& window) {
        QHeaderView* header = window.UseTable->horizontalHeader();
        // A click on section 0 sorts by operand. The direction is not fixed, so the next check
        // accepts either order.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 10, 5));
        QCOMPARE(header->sortIndicatorSection(), 0);
        const int cnt4 = RowOf(window, "Cnt4");
        const int smbq3 = RowOf(window, "SmBQ3");
        QVERIFY(cnt4 >= 0 && smbq3 >= 0);
        // Cnt4 comes before SmBQ3 exactly when the sort is ascending.
        QCOMPARE(cnt4 < smbq3, header->sortIndicatorOrder() == Qt::AscendingOrder);
        DoubleClickRow(window, cnt4);
        DoubleClickRow(window, RowOf(window, "SmBQ3"));
        // Table places keep the window open.
        QVERIFY(window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
        window.CloseButton->click();
    });
    QCOMPARE(opened.size(), size_t(2));
    QCOMPARE(opened[0].id, WindowId::MenuDesigner);
    // Here the row of the counter line is 35. The next test shows that the designer maps row 35 to
    // level 2, grid row 2.
    QCOMPARE(opened[0].argument, 35);  // level 2, line 3
    QCOMPARE(opened[1].id, WindowId::StateMachines);
    QCOMPARE(opened[1].argument, 1);  // machine B
}

void CrossReferenceWindowTest::MenuDesignerOpensOnTheLevelOfTheRow() {
    // The designer is built directly, with the script running its messages, so SelectRow can be
    // checked without going through the cross-reference window.
    TV21MenuDesignerForm designer(form->CurrentProject(), dialogs->Runner(), form.get());
    designer.SelectRow(35);
    QCOMPARE(designer.Level(), 2);
    QCOMPARE(designer.Grid()->currentIndex().row(), 2);
    // A row past the last level leaves the level and selection as they were.
    designer.SelectRow(97);  // beyond level 3: nothing changes
    QCOMPARE(designer.Level(), 2);
}

void CrossReferenceWindowTest::ReplaceThroughTheDialog() {
    // From the cross-reference's selected operand: the dialog starts with it as the old operand.
    onReplace = [](TReplaceOperandForm& dialog) {
        QCOMPARE(dialog.OldEdit->text(), QString("DIn3"));
        QTest::keyClicks(dialog.NewEdit, "DIn7");
        QCOMPARE(dialog.PlaceList->count(), 1);
        QCOMPARE(dialog.PlaceList->item(0)->text(),
                 QString::fromUtf8("Diagram line 5, contact 1   →   DIn7"));
        QVERIFY(dialog.ReplaceButton->isEnabled());
        QTest::mouseClick(dialog.ReplaceButton, Qt::LeftButton);
    };
    OpenCrossReference([](TCrossReferenceForm& window) {
        QTest::keyClicks(window.FilterEdit, "DIn3");
        QCOMPARE(window.ShownRowCount(), 1);
        window.UseTable->selectRow(0);
        QTest::mouseClick(window.ReplaceButton, Qt::LeftButton);
        // The list follows the replacement.
        QCOMPARE(window.ShownRowCount(), 0);
        QTest::keyClick(window.FilterEdit, Qt::Key_Backspace);
        QTest::keyClicks(window.FilterEdit, "7");
        QCOMPARE(window.ShownRowCount(), 1);
        window.CloseButton->click();
    });
    QCOMPARE(windowsRun, 2);
    QCOMPARE(Diagram().Contact(1, 5).kind, kDIn);
    QCOMPARE(Diagram().Contact(1, 5).number, 7);
    // A replacement that goes through marks the project as changed.
    QVERIFY(form->CurrentProject().HasUnsavedChanges());
}

void CrossReferenceWindowTest::RefusedReplaceChangesNothing() {
    // The raw bytes of ProjectBlocks are kept so the whole block can be compared after the
    // refusal.
    const std::vector<uint8_t> before(form->CurrentProject().Bytes(),
                                      form->CurrentProject().Bytes() + sizeof(ProjectBlocks));
    onReplace = [](TReplaceOperandForm& dialog) {
        QTest::keyClicks(dialog.OldEdit, "Aux3");
        QTest::keyClicks(dialog.NewEdit, "DIn7");
        QCOMPARE(dialog.PlaceList->count(), 3);
        QCOMPARE(dialog.MessageLabel->text(), QString("Diagram line 4, coil: DIn7 cannot be a coil."));
        QVERIFY(!dialog.ReplaceButton->isEnabled());
        // Return does not accept while Replace is disabled, so the dialog stays open.
        QTest::keyClick(dialog.NewEdit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // The text is cleared first because keyClicks appends to what is already typed.
        dialog.NewEdit->clear();
        QTest::keyClicks(dialog.NewEdit, "Aux49");
        QCOMPARE(dialog.MessageLabel->text(),
                 QString::fromUtf8("\"Aux49\" does not exist: the numbers run Aux1 … Aux48."));
        dialog.CancelButton->click();
    };
    form->Action(MenuId::EditReplaceOperand)->trigger();
    QCOMPARE(windowsRun, 1);
    // Not a single byte of the project changed, and the next line confirms that no unsaved change
    // was flagged.
    QVERIFY(std::equal(before.begin(), before.end(), form->CurrentProject().Bytes()));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
}

void CrossReferenceWindowTest::ClosedWhileSimulating() {
    form->SimulationButtonClick();
    QVERIFY(form->SimulationMode());
    // Both handlers are set, yet windowsRun stays 0, so in simulation mode neither menu command
    // opens its window.
    OpenCrossReference([](TCrossReferenceForm&) {});
    onReplace = [](TReplaceOperandForm&) {};
    form->Action(MenuId::EditReplaceOperand)->trigger();
    QCOMPARE(windowsRun, 0);
    // Going back to the editor before the test ends means cleanup runs in editor mode.
    form->EditorButtonClick();
}

QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

void CrossReferenceWindowTest::WritesScreenshots() {
    ProjectBlocks& blocks = form->CurrentProject().Blocks();
    // These extra uses of a run-time screen, a state output and a timer unit add more kinds of
    // rows to the pictures.
    blocks.runTimeScreens[2][0].parameterKind = kScreenParamCounter;
    blocks.runTimeScreens[2][0].parameterNumber = 1;
    blocks.stateMachines.State(kSmMachineA, 3).outputs[0] = kSmOutputPulse;
    blocks.timers[0].timeUnit = kUnitTmrTick1;
    QStringList written;
    for (const Language language : {Language::English, Language::Turkish}) {
        form->SetLanguage(language);
        const QString suffix = language == Language::English ? "en" : "tr";
        OpenCrossReference([&](TCrossReferenceForm& window) {
            // Each window must fit a 1366 by 768 screen in both languages.
            QVERIFY(window.width() <= 1366 && window.height() <= 768);
            const QString name = "CrossReference_" + suffix + ".png";
            // Only files that were actually written are counted, and 4 means two windows in each
            // of the two languages.
            if (window.grab().save(QDir(ShotFolder()).filePath(name))) written << name;
            window.CloseButton->click();
        });
        // The lambda captures suffix by reference, which holds because it runs inside trigger in
        // the same pass of the loop.
        onReplace = [&](TReplaceOperandForm& dialog) {
            QTest::keyClicks(dialog.OldEdit, "Aux3");
            QTest::keyClicks(dialog.NewEdit, "Tmr4");
            QVERIFY(dialog.width() <= 1366 && dialog.height() <= 768);
            const QString name = "ReplaceOperand_" + suffix + ".png";
            if (dialog.grab().save(QDir(ShotFolder()).filePath(name))) written << name;
            dialog.CancelButton->click();
        };
        form->Action(MenuId::EditReplaceOperand)->trigger();
    }
    QCOMPARE(written.size(), 4);
}

QTEST_MAIN(CrossReferenceWindowTest)
#include "CrossReferenceWindowTest.moc"
