// Cut, copy and paste of whole diagram lines through the real grid, the Edit menu keys and the
// system clipboard; a picture of a selected range of lines.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QtTest>
#include <cstring>

#include "GuiTestSupport.h"
#include "lang/CodePage1254.h"
#include "model/LineClipboard.h"
#include "support/RecordingDialogs.h"

using namespace kt7;

// Each test case gets a new main window showing the sample diagram, with an empty system
// clipboard, and every message dialog answered and recorded by a DialogScript.
class LadderClipboardTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void CopyLinesAndPasteThemElsewhereWithTheKeys();
    void DraggedCellsAndLineNumbersSelectTheirLines();
    void CutMovesTheFollowingLinesUp();
    void TextFromAnotherEditorPastesAtTheCursor();
    void MalformedClipboardTextIsRefusedWithAMessage();
    void PastePushingLinesOffTheEndAsksFirst();
    void MenuRowsInBothLanguagesAndClosedWhileSimulating();
    void ScreenshotOfASelectedRange();

  private:
    // Clicks the line-number column (column 0) of a line, which selects that whole line; with
    // Shift held it extends the selection to that line.
    void ClickNumber(int line, Qt::KeyboardModifiers modifiers = {});
    void Press(int key, Qt::KeyboardModifiers modifiers = {});
    LadderDiagram& Diagram() { return form->CurrentProject().Diagram(); }
    LadderDrawGrid* Grid() { return form->Grid(); }
    // The form's services hold lambdas that call into dialogs, so dialogs must outlive form;
    // cleanup resets them in that order.
    std::unique_ptr<test::DialogScript> dialogs;
    std::unique_ptr<TMainForm> form;
};

namespace {

// A byte-for-byte comparison of the whole LadderDiagram, so every contact, link, coil and comment
// must match.
bool SameDiagram(const LadderDiagram& a, const LadderDiagram& b) {
    return std::memcmp(&a, &b, sizeof(LadderDiagram)) == 0;
}

// A screenshots folder beside the test binary, created when it does not exist.
QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

void LadderClipboardTest::init() {
    // The clipboard is cleared so that no text from an earlier case can be pasted.
    QGuiApplication::clipboard()->clear();
    dialogs = std::make_unique<test::DialogScript>();
    form = std::make_unique<TMainForm>(dialogs->Services());
    form->show();
    form->activateWindow();
    // The window must be active before the grid takes focus, or the key clicks sent by Press would
    // not reach it.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    test::BuildSampleDiagram(form->CurrentProject());
    Grid()->setFocus();
}

void LadderClipboardTest::cleanup() {
    // The current state is marked as saved, so destroying the form raises no unsaved-changes
    // question for the script to answer.
    form->CurrentProject().TakeReferenceImage();  // no close question
    form.reset();
    dialogs.reset();
}

void LadderClipboardTest::ClickNumber(int line, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, Grid()->CellRect({0, line}).center());
}

// A key in the grid as the user presses it: the Shift or Control key goes down first, so the grid
// sees it too (Shift alone starts wire drawing).
void LadderClipboardTest::Press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(Grid(), static_cast<Qt::Key>(key), modifiers);
}

void LadderClipboardTest::CopyLinesAndPasteThemElsewhereWithTheKeys() {
    SetLineComment(Diagram(), 12, "marker");
    const auto before = std::make_unique<LadderDiagram>(Diagram());

    ClickNumber(3);
    ClickNumber(5, Qt::ShiftModifier);
    QCOMPARE(Grid()->FirstSelectedLine(), 3);
    QCOMPARE(Grid()->LastSelectedLine(), 5);
    Press(Qt::Key_Insert, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.startsWith("KT7 ladder lines, format 1\n"));
    QCOMPARE(copied.count('\n'), 4);
    QVERIFY(copied.contains("Tmr1:RISE"));
    QVERIFY(copied.contains("\"Pump control\""));
    QVERIFY(SameDiagram(Diagram(), *before));  // copying changes nothing

    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect({3, 10}).center());
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    QCOMPARE(Grid()->CurrentCell(), (GridPosition{3, 12}));
    Press(Qt::Key_Insert, Qt::ShiftModifier);

    // Exactly what inserting the three lines at line 12 gives: no wire drawn by the Shift key.
    auto expected = std::make_unique<LadderDiagram>(*before);
    // The same paste is made on a copy through the model, with its messages recorded apart, to
    // build the expected diagram; PasteLines returns the count of inserted lines.
    test::RecordingDialogs none;
    QCOMPARE(PasteLines(*expected, 12, copied.toStdString(), none), 3);
    QVERIFY(SameDiagram(Diagram(), *expected));
    QCOMPARE(QString::fromStdString(Diagram().Comment(15).Get()), QString("marker"));
    QCOMPARE(Diagram().Coil(12).kind, kTmr);
    QVERIFY(dialogs->Seen().empty());
    // The pasted lines are selected, the cursor on the first of them.
    QCOMPARE(Grid()->FirstSelectedLine(), 12);
    QCOMPARE(Grid()->LastSelectedLine(), 14);
    QCOMPARE(Grid()->CurrentCell(), (GridPosition{1, 12}));
}

void LadderClipboardTest::DraggedCellsAndLineNumbersSelectTheirLines() {
    // No range: the cursor's line.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect({4, 6}).center());
    QCOMPARE(Grid()->FirstSelectedLine(), 6);
    QCOMPARE(Grid()->LastSelectedLine(), 6);
    Press(Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 2);

    // Dragging over cells from line 4 up to line 2.
    QTest::mousePress(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect({5, 4}).center());
    const QPoint to = Grid()->CellRect({3, 2}).center();
    QMouseEvent move(QEvent::MouseMove, to, Grid()->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(Grid()->viewport(), &move);
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, {}, to);
    // The selection is ordered from top to bottom whichever way the drag went.
    QCOMPARE(Grid()->FirstSelectedLine(), 2);
    QCOMPARE(Grid()->LastSelectedLine(), 4);
    Press(Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QString::fromStdString(LinesToText(Diagram(), 2, 4)), QGuiApplication::clipboard()->text());

    // Dragging down the line numbers selects whole lines, cursor on the line under the mouse.
    QTest::mousePress(Grid()->viewport(), Qt::LeftButton, {}, Grid()->CellRect({0, 7}).center());
    const QPoint down = Grid()->CellRect({0, 9}).center();
    QMouseEvent drag(QEvent::MouseMove, down, Grid()->viewport()->mapToGlobal(down), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Grid()->viewport(), &drag);
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, {}, down);
    QCOMPARE(Grid()->FirstSelectedLine(), 7);
    QCOMPARE(Grid()->LastSelectedLine(), 9);
    QCOMPARE(Grid()->CurrentCell(), (GridPosition{1, 9}));
    // A drag that starts in the number column anchors on the comment column of the first line and
    // puts the cursor in column 1 of the line under the mouse.
    QCOMPARE(Grid()->AnchorCell(), (GridPosition{kCommentColumn, 7}));
}

void LadderClipboardTest::CutMovesTheFollowingLinesUp() {
    const auto before = std::make_unique<LadderDiagram>(Diagram());
    ClickNumber(2);
    QTest::keyPress(Grid(), Qt::Key_Shift);  // held while extending, as a user does
    ClickNumber(4, Qt::ShiftModifier);
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyRelease(Grid(), Qt::Key_Shift);
    QVERIFY(QGuiApplication::clipboard()->text().contains("Tmr1:RISE"));
    QCOMPARE(Diagram().Contact(1, 1).kind, kDIn);  // line 1 stays
    QCOMPARE(Diagram().Contact(1, 2).kind, kDIn);  // old line 5 ...
    QCOMPARE(QString::fromStdString(Diagram().Comment(2).Get()), QString("Pump control"));
    QCOMPARE(QString::fromStdString(Diagram().Comment(4).Get()), QString("Only a comment"));  // ... and 7 up
    QVERIFY(Diagram().IsLineEmpty(5));
    QCOMPARE(Grid()->FirstSelectedLine(), 2);
    QCOMPARE(Grid()->LastSelectedLine(), 2);
    QVERIFY(dialogs->Seen().empty());  // no question: the lines are on the clipboard

    Press(Qt::Key_Insert, Qt::ShiftModifier);  // and back
    QVERIFY(SameDiagram(Diagram(), *before));
}

void LadderClipboardTest::TextFromAnotherEditorPastesAtTheCursor() {
    // Typed or written by another editor: Windows line ends, tabs, its own spacing.
    QGuiApplication::clipboard()->setText(
        "KT7 ladder lines, format 1\r\n"
        "NetIn48:FALL\t─\tLink ─ . . . . . . Scr32:TIMED \"Ölçüm 25°C\"\r\n"
        "RTCYA8:NC ┘ . . . . . . . . SmBIn16 \"\"\r\n");
    Grid()->SelectCell({7, 3});
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY2(dialogs->Seen().empty(), qPrintable(dialogs->Seen().empty() ? "" : dialogs->Seen()[0].text));
    QCOMPARE(Diagram().Contact(1, 3).kind, kNetIn);
    QCOMPARE(Diagram().Contact(1, 3).number, 48);
    QCOMPARE(Diagram().Contact(1, 3).variant, kFallingEdge);
    QCOMPARE(Diagram().Coil(3).kind, kScr);
    QCOMPARE(Diagram().Coil(3).coilType, 1);
    // The UTF-8 comment is stored converted to code page 1254.
    QVERIFY(Diagram().Comment(3).Get() == Utf8ToCp1254("Ölçüm 25°C"));
    QCOMPARE(Diagram().Link(1, 4), kLinkLeftUp);
    QCOMPARE(Diagram().Coil(4).number, 20);
    QCOMPARE(Diagram().Contact(1, 5).kind, kTmr);  // the old line 3
}

void LadderClipboardTest::MalformedClipboardTextIsRefusedWithAMessage() {
    form->SetLanguage(Language::English);
    form->CurrentProject().TakeReferenceImage();
    // An empty text, a text without the header, and a coil cell holding an input operand; each
    // must give exactly one message and leave no unsaved change.
    const char* texts[] = {"", "Pump control", "KT7 ladder lines, format 1\n. . . . . . . . . . DIn1 \"\"\n"};
    const char* expected[] = {"no diagram lines", "first line must be",
                              "Line 2 of the clipboard text: coil: \"DIn1\" is not a coil operand"};
    for (int i = 0; i < 3; ++i) {
        dialogs->Clear();
        QGuiApplication::clipboard()->setText(texts[i]);
        Press(Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(dialogs->Seen().size(), size_t{1});
        QVERIFY2(dialogs->Seen()[0].text.contains(expected[i]), qPrintable(dialogs->Seen()[0].text));
        QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    }
    // In Turkish too.
    form->SetLanguage(Language::Turkish);
    form->CurrentProject().TakeReferenceImage();
    dialogs->Clear();
    // The clipboard still holds the last text from the loop, so the same coil error is expected,
    // this time in Turkish.
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY2(
        dialogs->Seen()[0].text.contains("Pano metninin 2. satırı: çıkış: \"DIn1\" bir çıkış operandı değil"),
        qPrintable(dialogs->Seen()[0].text));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
}

void LadderClipboardTest::PastePushingLinesOffTheEndAsksFirst() {
    // The last line is given a comment, so any insertion has to push it off the end, and it is
    // marked as saved.
    SetLineComment(Diagram(), kLineCount, "last");
    form->CurrentProject().TakeReferenceImage();
    ClickNumber(1);
    ClickNumber(2, Qt::ShiftModifier);
    Press(Qt::Key_Insert, Qt::ControlModifier);
    // With the answer queue empty, DialogScript answers with the second button, No, which refuses
    // the paste.
    Press(Qt::Key_Insert, Qt::ShiftModifier);  // No, the default
    QCOMPARE(dialogs->Seen().size(), size_t{1});
    QCOMPARE(dialogs->Seen()[0].text, QString::fromUtf8(MessageString(MessageId::LastLineNotEmptyInsertLine,
                                                                      form->CurrentLanguage())));
    QVERIFY(dialogs->Seen()[0].secondDefault);
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());

    // Answering with the first button lets the paste go ahead.
    dialogs->answers = {kResultFirst};
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY(Diagram().Comment(kLineCount).Empty());  // pushed off
    // Lines 1 and 2 again at the cursor's line 2, the old line 2 after them.
    QCOMPARE(Diagram().Contact(1, 2).kind, kDIn);
    QCOMPARE(Diagram().Contact(1, 3).kind, kDQ);
    QCOMPARE(Diagram().Contact(1, 4).kind, kDQ);
    QCOMPARE(Diagram().Contact(1, 5).kind, kTmr);
}

void LadderClipboardTest::MenuRowsInBothLanguagesAndClosedWhileSimulating() {
    form->SetLanguage(Language::English);
    QCOMPARE(form->Action(MenuId::EditCut)->text(), QString("Cu&t Lines"));
    QCOMPARE(form->Action(MenuId::EditCopy)->text(), QString("&Copy Lines"));
    QCOMPARE(form->Action(MenuId::EditPaste)->text(), QString("&Paste Lines"));
    QCOMPARE(form->Action(MenuId::EditCut)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    QCOMPARE(form->Action(MenuId::EditCopy)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QCOMPARE(form->Action(MenuId::EditPaste)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    form->SetLanguage(Language::Turkish);
    QCOMPARE(form->Action(MenuId::EditCut)->text(), QString("Satırları &Kes"));
    QCOMPARE(form->Action(MenuId::EditCopy)->text(), QString("Satırları K&opyala"));
    QCOMPARE(form->Action(MenuId::EditPaste)->text(), QString("Satırları Ya&pıştır"));
    // The Paste row must be one of the Edit menu's actions, not just a shortcut.
    const QList<QAction*> rows = form->Menu(MenuId::Edit)->actions();
    QVERIFY(rows.contains(form->Action(MenuId::EditPaste)));

    // The menu row runs the command as the key does.
    ClickNumber(1);
    form->Action(MenuId::EditCopy)->trigger();
    QCOMPARE(QString::fromStdString(LinesToText(Diagram(), 1, 1)), QGuiApplication::clipboard()->text());

    // While simulating the Edit menu is closed and its keys do nothing.
    form->SimulationButton()->click();
    QVERIFY(form->SimulationMode());
    form->CurrentProject().TakeReferenceImage();
    // A known clipboard text shows whether the copy or cut keys wrote to the clipboard.
    QGuiApplication::clipboard()->setText("unchanged");
    Press(Qt::Key_Insert, Qt::ControlModifier);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("unchanged"));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    QVERIFY(dialogs->Seen().empty());
}

void LadderClipboardTest::ScreenshotOfASelectedRange() {
    form->SetLanguage(Language::English);
    // A fixed window size keeps the saved screenshot the same from run to run; processEvents lets
    // the new selection paint before the grab.
    form->resize(1366, 740);
    ClickNumber(3);
    ClickNumber(5, Qt::ShiftModifier);
    QApplication::processEvents();
    const QImage shot = form->grab().toImage();
    QVERIFY(shot.save(QDir(ShotFolder()).filePath("diagram-selected-lines.png")));
    // The numbers of the selected lines light up, the others do not.
    const auto colour = [&](GridPosition cell) {
        const QPoint at =
            Grid()->viewport()->mapTo(form.get(), Grid()->CellRect(cell).center() + QPoint(0, 12));
        return shot.pixelColor(at * shot.devicePixelRatio());
    };
    QCOMPARE(colour({0, 4}), QColor(255, 255, 0));
    QVERIFY(colour({0, 6}) != QColor(255, 255, 0));
}

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each.
QTEST_MAIN(LadderClipboardTest)
#include "LadderClipboardTest.moc"
