// The editor without a mouse: the context-menu keys open the picker of the cursor cell, every
// operand, coil type and command of the pickers is reached with the arrow keys and chosen with
// Enter or Space; the grid scrolls sideways to keep the cursor in view; Escape cancels the
// in-place comment editor.
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include "GuiTestSupport.h"
#include "model/Operands.h"

using namespace kt7;

class LadderKeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void ContextMenuKeysOpenThePickerOfTheCursorCell();
    void PickersChooseOperandsFromTheKeyboard();
    void PickersChooseCoilTypesAndCommandsFromTheKeyboard();
    void EscapeLeavesSubmenuAndPicker();
    void NarrowWindowScrollsToTheCursor();
    void EscapeCancelsTheCommentEditor();

  private:
    LadderDiagram& Diagram() { return form->CurrentProject().Diagram(); }
    void OpenPickerAt(GridPosition cell);
    std::unique_ptr<test::DialogScript> dialogs;
    std::unique_ptr<TMainForm> form;
};

namespace {

// A key as the window system delivers it: to the focused item of the open pop-up.
void Press(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup != nullptr, "a picker is open");
        QTest::keyClick(popup->windowHandle(), key);
    }
}

// Down presses that highlight `target` in a menu where nothing is highlighted yet.
int DownPressesTo(QMenu* menu, QAction* target) {
    const bool disabledReachable = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled);
    int presses = 0;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || (!action->isEnabled() && !disabledReachable))
            continue;
        ++presses;
        if (action == target) return presses;
    }
    return -1;
}

const KindInfo& Kind(std::span<const KindInfo> kinds, int32_t kind) {
    for (const KindInfo& info : kinds)
        if (info.kind == kind) return info;
    return kinds.front();
}

}  // namespace

// One window for all cases: the splash screen of its start-up would close an open picker.
void LadderKeyboardTest::initTestCase() {
    dialogs = std::make_unique<test::DialogScript>();
    form = std::make_unique<TMainForm>(dialogs->Services());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(form->StartupFinished(), 10000);
}

void LadderKeyboardTest::cleanupTestCase() {
    form.reset();
    dialogs.reset();
}

void LadderKeyboardTest::init() {
    Diagram().Clear();
    form->CurrentProject().TakeReferenceImage();  // no close question
    form->resize(1280, 800);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The mouse rests in a corner, away from where the pickers open: keyboard work only.
    QTest::mouseMove(form.get(), QPoint(1, 1));
    form->Grid()->setFocus();
}

void LadderKeyboardTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// Walks the cursor to `cell` with the arrow keys and presses the Menu key.
void LadderKeyboardTest::OpenPickerAt(GridPosition cell) {
    // The offscreen platform leaves no window active when a pop-up closes; a late activation
    // would close the next picker.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Grid()->SelectCell({1, 1});
    for (int column = 1; column < cell.column; ++column) QTest::keyClick(form->Grid(), Qt::Key_Right);
    for (int row = 1; row < cell.row; ++row) QTest::keyClick(form->Grid(), Qt::Key_Down);
    QCOMPARE(form->Grid()->CurrentCell(), cell);
    QTest::keyClick(form->Grid(), Qt::Key_Menu);
    QVERIFY(QApplication::activePopupWidget() != nullptr);
}

void LadderKeyboardTest::ContextMenuKeysOpenThePickerOfTheCursorCell() {
    struct Case {
        GridPosition cell;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QMenu* (*menu)(TMainForm&);
    };
    const Case cases[] = {
        {{3, 2}, Qt::Key_Menu, {}, [](TMainForm& f) { return f.ContactPicker()->Menu(); }},
        {{9, 4}, Qt::Key_F10, Qt::ShiftModifier, [](TMainForm& f) { return f.ContactPicker()->Menu(); }},
        {{kCoilColumn, 3}, Qt::Key_Menu, {}, [](TMainForm& f) { return f.CoilPicker()->Menu(); }},
        {{4, 5}, Qt::Key_F10, Qt::ShiftModifier, [](TMainForm& f) { return f.LinkPickerMenu()->Menu(); }},
    };
    LadderDrawGrid* grid = form->Grid();
    for (const Case& c : cases) {
        QMenu* menu = c.menu(*form);
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(c.cell).center());
        QVERIFY(menu->isVisible());
        const QPoint rightClickPlace = menu->pos();
        menu->close();
        grid->SelectCell({1, 1});
        grid->SelectCell(c.cell);
        QTest::keyClick(grid, c.key, c.modifiers);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QCOMPARE(menu->pos(), rightClickPlace);
        QCOMPARE(grid->CurrentCell(), c.cell);
        menu->close();
    }
    // The comment column has no picker, F10 alone is no context-menu key.
    grid->SelectCell({kCommentColumn, 1});
    QTest::keyClick(grid, Qt::Key_Menu);
    grid->SelectCell({1, 1});
    QTest::keyClick(grid, Qt::Key_F10);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void LadderKeyboardTest::PickersChooseOperandsFromTheKeyboard() {
    // Items in the first column, in a later column, and past the disabled state machine inputs.
    struct Case {
        GridPosition cell;
        int32_t kind;
        int32_t number;
        Qt::Key choose;
    };
    const Case cases[] = {
        {{1, 1}, kDIn, 5, Qt::Key_Return},
        {{3, 2}, kTmr, 20, Qt::Key_Space},
        {{9, 3}, kSys, 2, Qt::Key_Enter},
        {{5, 4}, kKey, 3, Qt::Key_Return},
        {{kCoilColumn, 5}, kDQ, 14, Qt::Key_Return},
        {{kCoilColumn, 6}, kScr, 17, Qt::Key_Space},
        {{kCoilColumn, 7}, kSmA, 7, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        const bool coil = c.cell.column == kCoilColumn;
        OperandPicker* picker = coil ? form->CoilPicker() : form->ContactPicker();
        const KindInfo& info = Kind(coil ? CoilKinds() : ContactKinds(), c.kind);
        const int length = coil ? CoilPickerColumnLength(c.kind) : ContactPickerColumnLength(c.kind);
        const int perColumn = length > 0 ? length : info.count;
        OpenPickerAt(c.cell);
        Press(Qt::Key_Down, DownPressesTo(picker->Menu(), picker->Submenu(c.kind)->menuAction()));
        Press(Qt::Key_Right);  // opens the kind's submenu
        QCOMPARE(QApplication::activePopupWidget(), picker->Submenu(c.kind));
        Press(Qt::Key_Down);  // highlights the first item that can be chosen
        auto enabled = [&](int number) { return !coil || CoilPickerItemEnabled(c.kind, number); };
        int first = 1;
        while (!enabled(first)) ++first;
        QCOMPARE(QApplication::focusWidget(), picker->NumberButton(c.kind, first));
        const int column = (c.number - 1) / perColumn;
        Press(Qt::Key_Right, column);  // along the row
        int downs = 0;                 // then down the column, over the items that cannot be chosen
        for (int n = column * perColumn + first + 1; n <= c.number; ++n) downs += enabled(n);
        Press(Qt::Key_Down, downs);
        QCOMPARE(QApplication::focusWidget(), picker->NumberButton(c.kind, c.number));
        Press(c.choose);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        const int32_t kind = coil ? Diagram().Coil(c.cell.row).kind
                                  : Diagram().Contact(ContactIndexOfColumn(c.cell.column), c.cell.row).kind;
        const int32_t number =
            coil ? Diagram().Coil(c.cell.row).number
                 : Diagram().Contact(ContactIndexOfColumn(c.cell.column), c.cell.row).number;
        QCOMPARE(kind, c.kind);
        QCOMPARE(number, c.number);
    }
}

void LadderKeyboardTest::PickersChooseCoilTypesAndCommandsFromTheKeyboard() {
    // A coil type: the submenu opens on the checked number, Right goes over to the type column.
    SetCoil(Diagram(), 2, kCnt, 2);
    OperandPicker* coils = form->CoilPicker();
    OpenPickerAt({kCoilColumn, 2});
    Press(Qt::Key_Down, DownPressesTo(coils->Menu(), coils->Submenu(kCnt)->menuAction()));
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), coils->NumberButton(kCnt, 2));
    Press(Qt::Key_Right, 2);  // past the second number column to the types
    QCOMPARE(QApplication::focusWidget(), coils->TypeButton(kCnt, 1));
    Press(Qt::Key_Up);
    Press(Qt::Key_Down, 2);
    QCOMPARE(QApplication::focusWidget(), coils->TypeButton(kCnt, 2));
    Press(Qt::Key_Space);
    QCOMPARE(Diagram().Coil(2).coilType, 2);
    QCOMPARE(Diagram().Coil(2).number, 2);

    // The commands of the contact picker are plain menu items.
    SetContact(Diagram(), 2, 3, kAux, 4);
    OperandPicker* contacts = form->ContactPicker();
    OpenPickerAt({3, 3});
    Press(Qt::Key_Down, DownPressesTo(contacts->Menu(), contacts->CommandAction(PickerCommand::FallingEdge)));
    Press(Qt::Key_Return);
    QCOMPARE(Diagram().Contact(2, 3).variant, 3);

    // And the link picker's shapes.
    OpenPickerAt({6, 3});
    Press(Qt::Key_Down, 2);
    Press(Qt::Key_Return);
    QCOMPARE(Diagram().Link(3, 3), 1);
}

void LadderKeyboardTest::EscapeLeavesSubmenuAndPicker() {
    OperandPicker* picker = form->ContactPicker();
    OpenPickerAt({1, 1});
    Press(Qt::Key_Down);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), picker->NumberButton(kDIn, 1));
    Press(Qt::Key_Left);  // from the first column back to the kinds
    QCOMPARE(QApplication::activePopupWidget(), picker->Menu());
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), picker->Menu());
    Press(Qt::Key_Escape);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(Diagram().Contact(1, 1).kind, kEmpty);
}

void LadderKeyboardTest::NarrowWindowScrollsToTheCursor() {
    form->resize(520, 600);
    QCoreApplication::processEvents();
    LadderDrawGrid* grid = form->Grid();
    QScrollBar* bar = grid->horizontalScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);
    const QRect view = grid->viewport()->rect().adjusted(LadderDrawGrid::kNumberWidth, 0, 0, 0);
    auto cursorInView = [&] { return view.contains(grid->CellRect(grid->CurrentCell())); };
    // Right to the comment column and back, one column at a time.
    grid->SelectCell({1, 1});
    for (int column = 2; column <= kCommentColumn; ++column) {
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->CurrentCell().column, column);
        QVERIFY2(cursorInView(), qPrintable(QString("column %1").arg(column)));
    }
    QVERIFY(bar->value() > 0);
    for (int column = kCommentColumn - 1; column >= 1; --column) {
        QTest::keyClick(grid, Qt::Key_Left);
        QVERIFY2(cursorInView(), qPrintable(QString("column %1").arg(column)));
    }
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(grid, Qt::Key_End);
    QVERIFY(cursorInView());
    QTest::keyClick(grid, Qt::Key_Home);
    QVERIFY(cursorInView());

    // The mouse: a click on the partly shown cell at the right edge brings all of it into view,
    // and the line numbers stay in place over the scrolled columns.
    const QPoint edge(grid->viewport()->width() - 3, grid->CellRect({1, 2}).center().y());
    const GridPosition clicked = grid->CellAt(edge);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, edge);
    QCOMPARE(grid->CurrentCell(), clicked);
    QVERIFY(cursorInView());
    QVERIFY(bar->value() > 0);
    QCOMPARE(grid->CellAt({5, edge.y()}).column, 0);
    QCOMPARE(grid->CellRect({0, 2}).left(), 0);

    // A coil reached by scrolling is edited where it is shown.
    grid->SelectCell({kCoilColumn, 2});
    QVERIFY(cursorInView());
    QCOMPARE(grid->CellAt(grid->CellRect({kCoilColumn, 2}).center()), (GridPosition{kCoilColumn, 2}));

    // Wide enough for every column: no sideways scrolling at all.
    form->resize(1280, 800);
    QCoreApplication::processEvents();
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(!bar->isVisible());
}

void LadderKeyboardTest::EscapeCancelsTheCommentEditor() {
    SetLineComment(Diagram(), 7, "Old text");
    form->CurrentProject().TakeReferenceImage();
    form->Grid()->SetTopRow(1);
    LadderDrawGrid* grid = form->Grid();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({kCommentColumn, 7}).center());
    QLineEdit* edit = grid->CommentMaskEdit();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, "New text");
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!edit->isVisible());
    QVERIFY(grid->hasFocus());
    QCOMPARE(QString::fromStdString(Diagram().Comment(7).Get()), QString("Old text"));
    QVERIFY(!form->CurrentProject().HasUnsavedChanges());
    // Reopened, the editor shows the stored text again.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({kCommentColumn, 7}).center());
    QCOMPARE(edit->text(), QString("Old text"));
}

QTEST_MAIN(LadderKeyboardTest)
#include "LadderKeyboardTest.moc"
