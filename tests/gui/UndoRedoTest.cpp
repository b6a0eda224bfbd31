// Undo and redo through the real window: diagram edits by keys and by the Edit menu, a table
// window's edits after it closed, the step names in both languages, the saved state, New, and the
// simulator's lock.
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "TableWindowTestSupport.h"
#include "gui/tables/NetInUnit.h"
#include "model/LineClipboard.h"
#include "model/ReplaceOperand.h"

using namespace kt7;

class UndoRedoTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void DiagramEditByKeysAndMenu();
    void TableWindowEditsAfterTheWindowClosed();
    void ReplacedOperandAndPastedLinesAreSteps();
    void NewClearsAndSimulationLocks();
    void EditMenuScreenshots();

  private:
    void Press(GridPosition cell, Qt::Key key);
    void ClickMenuItem(MenuId id);
    void OpenWindowByKey(const char* key);
    QString UndoText() const { return form->Action(MenuId::EditUndo)->text(); }
    QString RedoText() const { return form->Action(MenuId::EditRedo)->text(); }
    LadderDiagram& Diagram() { return form->CurrentProject().Diagram(); }

    std::unique_ptr<test::TableWindowScript> script;
    std::unique_ptr<TMainForm> form;
};

void UndoRedoTest::init() {
    script = std::make_unique<test::TableWindowScript>();
    form = std::make_unique<TMainForm>(script->Services());
    // A saved project with a few lines, in English.
    form->SetLanguage(Language::English);
    test::BuildSampleDiagram(form->CurrentProject());
    form->CurrentProject().TakeReferenceImage();
    form->UndoStack()->Clear();
    form->UpdateMainFormCaption();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Grid()->setFocus();
}

void UndoRedoTest::cleanup() {
    form->CurrentProject().TakeReferenceImage();  // no close question
    form.reset();
    script.reset();
}

void UndoRedoTest::Press(GridPosition cell, Qt::Key key) {
    QTest::mouseClick(form->Grid()->viewport(), Qt::LeftButton, {}, form->Grid()->CellRect(cell).center());
    QTest::keyClick(form->Grid(), key);
}

// Runs a table window through its key; the main window has the focus again once it closed.
void UndoRedoTest::OpenWindowByKey(const char* key) {
    QTest::keySequence(form.get(), QKeySequence(key));
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Grid()->setFocus();
}

// Opens the Edit menu from the menu bar and clicks the item.
void UndoRedoTest::ClickMenuItem(MenuId id) {
    QMenu* edit = form->Menu(MenuId::Edit);
    QMenuBar* bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
    QTRY_VERIFY(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(form->Action(id)).center());
    QTRY_VERIFY(!edit->isVisible());
}

void UndoRedoTest::DiagramEditByKeysAndMenu() {
    const QString savedTitle = form->windowTitle();
    QVERIFY(!form->Action(MenuId::EditUndo)->isEnabled());
    QCOMPARE(UndoText(), QString("&Undo"));

    Press({1, 1}, Qt::Key_Delete);
    QCOMPARE(Diagram().Contact(1, 1).kind, int32_t(kEmpty));
    QVERIFY(form->Action(MenuId::EditUndo)->isEnabled());
    QCOMPARE(UndoText(), QString("&Undo Delete"));
    form->InsertLineClick();  // the cursor stays on line 1
    QCOMPARE(UndoText(), QString("&Undo Insert Line"));
    // The interface language is no step, and the captions follow it.
    form->SetLanguage(Language::Turkish);
    QCOMPARE(UndoText(), QString("&Geri Al: Satır Ekle"));
    form->SetLanguage(Language::English);

    // Keys: both steps back, the project is the saved one again, then one forward.
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Diagram().Contact(1, 2).kind, int32_t(kDQ));  // the inserted line is gone
    QCOMPARE(RedoText(), QString("&Redo Insert Line"));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(Diagram().Contact(1, 1).kind, int32_t(kDIn));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    QCOMPARE(form->windowTitle(), savedTitle);
    QVERIFY(!form->Action(MenuId::EditUndo)->isEnabled());
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(Diagram().Contact(1, 1).kind, int32_t(kEmpty));
    QVERIFY(form->CurrentProject().HasUnsavedChanges());

    // The menu does the same.
    ClickMenuItem(MenuId::EditRedo);
    QCOMPARE(Diagram().Contact(1, 3).kind, int32_t(kDQ));  // line 1 is the inserted one
    QVERIFY(!form->Action(MenuId::EditRedo)->isEnabled());
    ClickMenuItem(MenuId::EditUndo);
    ClickMenuItem(MenuId::EditUndo);
    QCOMPARE(Diagram().Contact(1, 1).kind, int32_t(kDIn));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());

    // A new step drops what could be redone.
    Press({kCoilColumn, 1}, Qt::Key_Delete);
    QVERIFY(!form->Action(MenuId::EditRedo)->isEnabled());
    QCOMPARE(form->UndoStack()->History().Count(), size_t(1));
}

void UndoRedoTest::ReplacedOperandAndPastedLinesAreSteps() {
    const std::vector<uint8_t> saved(form->CurrentProject().Bytes(),
                                     form->CurrentProject().Bytes() + sizeof(ProjectBlocks));
    const auto unchanged = [&] {
        return std::equal(saved.begin(), saved.end(), form->CurrentProject().Bytes());
    };

    QVERIFY(form->ReplaceOperandEverywhere(*ParseDiagramOperand("DIn1").operand,
                                           *ParseDiagramOperand("DIn7").operand));
    QCOMPARE(Diagram().Contact(1, 1).number, 7);
    QCOMPARE(UndoText(), QString("&Undo Replace Operand"));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QVERIFY(unchanged());

    // Lines 1 and 2 pasted at line 5 by the keys, then taken back in one step.
    QGuiApplication::clipboard()->setText(QString::fromStdString(LinesToText(Diagram(), 1, 2)));
    form->Grid()->SelectCell({1, 5});
    QTest::keyClick(form->Grid(), Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(Diagram().Contact(1, 5).kind, int32_t(kDIn));
    QCOMPARE(UndoText(), QString("&Undo Paste Lines"));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QVERIFY(unchanged());
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
}

void UndoRedoTest::TableWindowEditsAfterTheWindowClosed() {
    auto& inputs = form->CurrentProject().Blocks().discreteInputs;
    const std::string comment = inputs[1].ladderComment.Get();
    const int32_t filterOn = inputs[1].filterOn, filterOff = inputs[5].filterOff;
    script->act = [](TTableForm& table) {
        const int ladderComment = test::ColumnOf(table, "Ladder Comment (LC)");
        const int filterOnColumn = test::ColumnOf(table, "FtON");
        // Two entries into one cell are one step; the other cell is another.
        QVERIFY(test::EnterValue(table, 1, ladderComment, "Sto", true));
        QVERIFY(test::EnterValue(table, 1, ladderComment, "Stop", true));
        QVERIFY(test::EnterValue(table, 1, filterOnColumn, "1.00", true));
    };
    OpenWindowByKey("Ctrl+I");
    QCOMPARE(inputs[1].ladderComment.Get(), std::string("Stop"));
    QCOMPARE(inputs[1].filterOn, 100);
    QCOMPARE(form->UndoStack()->History().Count(), size_t(2));
    QCOMPARE(UndoText(), QString("&Undo FtON"));

    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(inputs[1].filterOn, filterOn);
    QCOMPARE(UndoText(), QString("&Undo Ladder Comment (LC)"));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(inputs[1].ladderComment.Get(), comment);
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(inputs[1].ladderComment.Get(), std::string("Stop"));

    // Changes outside the grids: each click on a setting is a step named after the window.
    int32_t& baudRate = form->CurrentProject().Blocks().modbusSlave.baudRate;
    const int32_t savedBaudRate = baudRate;
    script->act = [](TTableForm& table) {
        QButtonGroup* buttons = static_cast<TNetInsForm&>(table).BaudRateButtons;
        for (int item : {kBaud38400, kBaud19200}) {
            QTest::mouseClick(buttons->button(item), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    };
    OpenWindowByKey("Ctrl+B");
    QCOMPARE(baudRate, int32_t(kBaud19200));
    QCOMPARE(UndoText(), QString("&Undo MODBUS Settings"));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(baudRate, int32_t(kBaud38400));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(baudRate, savedBaudRate);

    // Whatever a window changed without any event of its own is one step when it closes.
    script->act = [&inputs](TTableForm&) { inputs[5].filterOff += 1; };
    OpenWindowByKey("Ctrl+I");
    QCOMPARE(UndoText(), QString("&Undo Discrete Inputs"));
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(inputs[5].filterOff, filterOff);
}

void UndoRedoTest::NewClearsAndSimulationLocks() {
    QTest::keySequence(form.get(), QKeySequence("Ctrl+Alt+C"));
    QCOMPARE(form->CurrentProject().Blocks().diagramSymbols, 1);
    QCOMPARE(UndoText(), QString("&Undo Diagram Symbols"));
    // While the simulator runs, the Edit menu and its keys rest.
    form->SimulationButtonClick();
    QVERIFY(form->SimulationMode());
    QVERIFY(!form->Action(MenuId::Edit)->isEnabled());
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(form->CurrentProject().Blocks().diagramSymbols, 1);
    form->EditorButtonClick();

    script->dialogs.answers.push_back(kResultFirst);  // yes, drop the unsaved changes
    form->FileNewClick();
    QVERIFY(!form->Action(MenuId::EditUndo)->isEnabled());
    QCOMPARE(UndoText(), QString("&Geri Al"));  // a new project speaks Turkish
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
}

void UndoRedoTest::EditMenuScreenshots() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    Press({1, 1}, Qt::Key_Delete);
    form->InsertLineClick();
    QTest::keyClick(form->Grid(), Qt::Key_Backspace, Qt::AltModifier);
    for (const auto& [language, name] :
         {std::pair{Language::English, "EditMenu_en.png"}, std::pair{Language::Turkish, "EditMenu_tr.png"}}) {
        form->SetLanguage(language);
        QMenu* edit = form->Menu(MenuId::Edit);
        QMenuBar* bar = form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        QTRY_VERIFY(edit->isVisible());
        QVERIFY(edit->width() <= 1366 && edit->height() <= 768);
        QVERIFY(edit->grab().save(QDir(folder).filePath(name)));
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!edit->isVisible());
    }
}

QTEST_MAIN(UndoRedoTest)
#include "UndoRedoTest.moc"
