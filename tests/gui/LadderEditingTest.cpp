// Editing the diagram through the real grid: right-click pickers, keys, Shift wire drawing,
// in-place comments, searches, double-click dispatch, and the refusals of simulation mode.
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QtTest>
#include <map>

#include "GuiTestSupport.h"
#include "lang/CodePage1254.h"

using namespace kt7;

class LadderEditingTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void ContactPickerSetsOperandsAndVariants();
    void ContactPickerStatesFollowTheCell();
    void CoilPickerTypesOnlyForTheCoilsKind();
    void LinkPickerStoresAndChecksTheShape();
    void DeleteKeyClearsTheSelectedRange();
    void InsertAndDeleteLineAskFirst();
    void ShiftWalkDrawsAWire();
    void CommentEditorStores38Characters();
    void ContactAndCoilSearch();
    void DoubleClickOpensTheElementsTable();
    void SimulationModeRefusesEditing();
    void GarbageDiagramNeverCrashes();

  private:
    void RightClick(GridPosition cell);
    void Click(GridPosition cell);
    LadderDiagram& Diagram() { return form->CurrentProject().Diagram(); }
    // Scripts the answers to the form's questions and records each message it shows; the form's
    // services are copied from it in init, so it has to outlive the form.
    std::unique_ptr<test::DialogScript> dialogs;
    // Looked up by id each time a table window is requested, so a test can fill it after the form
    // exists; an id that is absent gives a default-constructed opener.
    std::map<WindowId, TableWindowOpener> tableWindows;  // the windows the program has
    std::unique_ptr<TMainForm> form;
};

// Each test gets a new script, an empty window map and a new form, so nothing a test changed
// (language, openers capturing its locals, diagram contents) carries into the next.
void LadderEditingTest::init() {
    dialogs = std::make_unique<test::DialogScript>();
    tableWindows.clear();
    EditorServices services = dialogs->Services();
    // The lookup happens on each call rather than once here, so entries a test adds later are
    // found.
    services.tableWindow = [this](WindowId id) {
        const auto window = tableWindows.find(id);
        return window == tableWindows.end() ? TableWindowOpener() : window->second;
    };
    form = std::make_unique<TMainForm>(services);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Key clicks in the tests are sent to the grid, which needs focus for its key handling.
    form->Grid()->setFocus();
}

void LadderEditingTest::cleanup() {
    form->CurrentProject().TakeReferenceImage();  // no close question
    // The form goes first because its services were taken from dialogs, so the script still exists
    // while the form is torn down.
    form.reset();
    dialogs.reset();
}

// Types any text, including characters outside Latin-1 that QTest::keyClicks refuses.
void TypeText(QWidget* widget, const QString& text) {
    // Sends only key presses, with key code 0 and the character as the event's text, straight to
    // the widget, so the text is what the widget receives regardless of focus or keyboard layout.
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
    }
}

void LadderEditingTest::RightClick(GridPosition cell) {
    // CellRect is used in viewport coordinates, and the click goes to the viewport, where the grid
    // receives its mouse events.
    QTest::mouseClick(form->Grid()->viewport(), Qt::RightButton, {}, form->Grid()->CellRect(cell).center());
}

void LadderEditingTest::Click(GridPosition cell) {
    QTest::mouseClick(form->Grid()->viewport(), Qt::LeftButton, {}, form->Grid()->CellRect(cell).center());
}

void LadderEditingTest::ContactPickerSetsOperandsAndVariants() {
    OperandPicker* picker = form->ContactPicker();
    // Grid column 3 is contact 2: in these tests odd columns hold contacts (column c is contact
    // (c+1)/2), even columns hold links (column 4 is link 2), column 11 the coil and column 12 the
    // comment.
    RightClick({3, 2});
    QVERIFY(picker->Menu()->isVisible());
    QCOMPARE(form->Grid()->CurrentCell(), (GridPosition{3, 2}));
    // A number button both stores the operand and closes the menu.
    picker->NumberButton(kDIn, 4)->click();
    QVERIFY(!picker->Menu()->isVisible());
    QCOMPARE(Diagram().Contact(2, 2).kind, kDIn);
    QCOMPARE(Diagram().Contact(2, 2).number, 4);

    RightClick({3, 2});
    picker->CommandAction(PickerCommand::RisingEdge)->trigger();
    QCOMPARE(Diagram().Contact(2, 2).variant, kRisingEdge);
    RightClick({3, 2});
    // The picker compares the chosen operand with the cell's before deciding whether to reset the
    // variant.
    picker->NumberButton(kDIn, 4)->click();  // same operand keeps the variant
    QCOMPARE(Diagram().Contact(2, 2).variant, kRisingEdge);
    RightClick({3, 2});
    picker->NumberButton(kDIn, 5)->click();  // another number resets it
    QCOMPARE(Diagram().Contact(2, 2).variant, kNormallyOpen);

    // Link 2 sits in the same line as contact 2, so deleting the contact must leave it alone.
    SetLink(Diagram(), 2, 2, kLinkHorizontal);
    RightClick({3, 2});
    picker->CommandAction(PickerCommand::DeleteContact)->trigger();
    QCOMPARE(Diagram().Contact(2, 2).kind, kEmpty);
    QCOMPARE(Diagram().Link(2, 2), kLinkHorizontal);  // the link beside it stays

    RightClick({1, 9});
    picker->CommandAction(PickerCommand::Inverter)->trigger();
    QCOMPARE(Diagram().Contact(1, 9).kind, kInverter);
    RightClick({1, 9});
    picker->NumberButton(kSys, 7)->click();
    QCOMPARE(Diagram().Contact(1, 9).kind, kSys);
    // The short name used on the button and the one the diagram code returns must agree.
    QCOMPARE(QString::fromStdString(ContactShortName(kSys, 7)), QString("ErrRTC"));
    QCOMPARE(picker->NumberButton(kSys, 7)->text(), QString("ErrRTC"));
    QCOMPARE(picker->NumberButton(kKey, 2)->text(), QString("F2"));
}

void LadderEditingTest::ContactPickerStatesFollowTheCell() {
    OperandPicker* picker = form->ContactPicker();
    RightClick({5, 3});  // empty cell
    QVERIFY(!picker->CommandAction(PickerCommand::NormallyOpen)->isEnabled());
    QVERIFY(!picker->CommandAction(PickerCommand::DeleteContact)->isEnabled());
    QVERIFY(picker->CommandAction(PickerCommand::InsertLine)->isEnabled());
    // A password contact is placed, so the reopened picker reflects a filled cell.
    picker->NumberButton(kPswd, 2)->click();
    RightClick({5, 3});
    QVERIFY(picker->Submenu(kPswd)->menuAction()->isChecked());
    QVERIFY(!picker->Submenu(kDIn)->menuAction()->isChecked());
    QVERIFY(picker->NumberButton(kPswd, 2)->property("itemChecked").toBool());
    QVERIFY(!picker->NumberButton(kPswd, 1)->property("itemChecked").toBool());
    QVERIFY(picker->CommandAction(PickerCommand::NormallyOpen)->isChecked());
    QVERIFY(picker->CommandAction(PickerCommand::NormallyClosed)->isEnabled());
    // For this kind only normally open and normally closed are offered; the edge variants stay
    // disabled.
    QVERIFY(!picker->CommandAction(PickerCommand::RisingEdge)->isEnabled());
    QVERIFY(!picker->CommandAction(PickerCommand::FallingEdge)->isEnabled());
    QVERIFY(picker->CommandAction(PickerCommand::DeleteContact)->isEnabled());
    // The popup is closed before the layout checks and the language switch.
    picker->Menu()->hide();
    // The submenus are split into columns: DIn after 14 items.
    auto position = [picker](int32_t kind, int number) {
        QToolButton* button = picker->NumberButton(kind, number);
        auto* layout = qobject_cast<QGridLayout*>(button->parentWidget()->layout());
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        layout->getItemPosition(layout->indexOf(button), &row, &column, &rowSpan, &columnSpan);
        return QPoint(column, row);
    };
    // These checks expect fixed column heights per kind: DIn 14 rows (14 ends column 0, 15 starts
    // column 1), DQ 10, SmA 8, NetIn 16, where 48 lands at column (48-1)/16 = 2, row (48-1)%16 =
    // 15.
    QCOMPARE(position(kDIn, 14), QPoint(0, 13));
    QCOMPARE(position(kDIn, 15), QPoint(1, 0));
    QCOMPARE(position(kDQ, 11), QPoint(1, 0));
    QCOMPARE(position(kSmA, 9), QPoint(1, 0));
    QCOMPARE(position(kNetIn, 48), QPoint(2, 15));
    // Captions follow the language.
    form->Action(MenuId::English)->trigger();
    QCOMPARE(picker->Submenu(kAux)->title(), QString("Aux - Auxiliary Coil"));
    QCOMPARE(picker->CommandAction(PickerCommand::InsertLine)->text(), QString("Insert Line"));
    form->Action(MenuId::Turkish)->trigger();
    QCOMPARE(picker->CommandAction(PickerCommand::InsertLine)->text(), QString("Satır Ekle"));
}

void LadderEditingTest::CoilPickerTypesOnlyForTheCoilsKind() {
    OperandPicker* picker = form->CoilPicker();
    RightClick({11, 4});
    QVERIFY(picker->Menu()->isVisible());
    QVERIFY(!picker->CommandAction(PickerCommand::DeleteCoil)->isEnabled());
    QVERIFY(!picker->NumberButton(kSmA, 3)->isEnabled());  // SmAInt cannot be placed
    QCOMPARE(picker->NumberButton(kSmA, 1)->text(), QString("SmARst"));
    // The caption stands as the picker builds it for SmA number 5.
    QCOMPARE(picker->NumberButton(kSmA, 5)->text(), QString("1"));
    picker->NumberButton(kDQ, 3)->click();
    QCOMPARE(Diagram().Coil(4).kind, kDQ);
    QCOMPARE(Diagram().Coil(4).number, 3);

    RightClick({11, 4});
    // Type buttons are enabled only for the kind the cell already holds, and the coil's current
    // type (0 after a fresh choice) is marked checked.
    QVERIFY(picker->TypeButton(kDQ, 4)->isEnabled());
    QVERIFY(!picker->TypeButton(kAux, 2)->isEnabled());
    QVERIFY(picker->TypeButton(kDQ, 0)->property("itemChecked").toBool());
    picker->TypeButton(kDQ, 4)->click();
    QCOMPARE(Diagram().Coil(4).coilType, 4);
    RightClick({11, 4});
    // Clicking a disabled button emits nothing, so the stored type must stay 4.
    picker->TypeButton(kAux, 2)->click();  // disabled: nothing happens
    QCOMPARE(Diagram().Coil(4).coilType, 4);
    picker->NumberButton(kDQ, 3)->click();  // choosing a number resets the type
    QCOMPARE(Diagram().Coil(4).coilType, 0);
    RightClick({11, 4});
    picker->CommandAction(PickerCommand::DeleteCoil)->trigger();
    QCOMPARE(Diagram().Coil(4).kind, kEmpty);
}

void LadderEditingTest::LinkPickerStoresAndChecksTheShape() {
    LinkPicker* picker = form->LinkPickerMenu();
    // Column 4 is link 2, so the link picker opens instead of the contact picker.
    RightClick({4, 6});
    QVERIFY(picker->Menu()->isVisible());
    // Shape actions are labelled one above their index.
    QCOMPARE(picker->ShapeAction(11)->text(), QString("12"));
    picker->ShapeAction(6)->trigger();
    QCOMPARE(Diagram().Link(2, 6), kLinkVertical);
    RightClick({4, 6});
    QVERIFY(picker->ShapeAction(6)->isChecked());
    QVERIFY(!picker->ShapeAction(0)->isChecked());
    // The popup from the last right-click is closed rather than left open into cleanup.
    picker->Menu()->hide();
}

void LadderEditingTest::DeleteKeyClearsTheSelectedRange() {
    test::BuildSampleDiagram(form->CurrentProject());
    LadderDrawGrid* grid = form->Grid();
    // Drag over the whole of line 5 (comment included), then Delete.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({1, 5}).center());
    // The drag needs a move event with the left button in its buttons mask, so it is built and
    // sent by hand between the press and the release.
    QMouseEvent move(QEvent::MouseMove, grid->CellRect({12, 5}).center(),
                     grid->viewport()->mapToGlobal(grid->CellRect({12, 5}).center()), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({12, 5}).center());
    QCOMPARE(grid->AnchorCell(), (GridPosition{1, 5}));
    QCOMPARE(grid->CurrentCell(), (GridPosition{12, 5}));
    QTest::keyClick(grid, Qt::Key_Delete);
    QVERIFY(Diagram().IsLineEmpty(5));
    // The lines on either side must survive, showing the range did not spill over.
    QVERIFY(!Diagram().IsLineEmpty(4));
    QVERIFY(!Diagram().IsLineEmpty(6));
}

void LadderEditingTest::InsertAndDeleteLineAskFirst() {
    SetContact(Diagram(), 1, 3, kDIn, 1);
    RightClick({1, 3});
    form->ContactPicker()->CommandAction(PickerCommand::InsertLine)->trigger();
    QCOMPARE(Diagram().Contact(1, 4).kind, kDIn);
    QVERIFY(Diagram().IsLineEmpty(3));
    QVERIFY(dialogs->Seen().empty());  // line 256 was empty: no question

    RightClick({1, 4});
    dialogs->answers = {kResultSecond};
    form->ContactPicker()->CommandAction(PickerCommand::DeleteLine)->trigger();
    QCOMPARE(Diagram().Contact(1, 4).kind, kDIn);
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::LineWillBeDeleted, Language::Turkish)));
    QCOMPARE(dialogs->Seen().back().title, QString("Uyarı"));
    RightClick({1, 2});  // deleting the empty line 2 moves the contact up
    // This time the first answer confirms the deletion.
    dialogs->answers = {kResultFirst};
    form->ContactPicker()->CommandAction(PickerCommand::DeleteLine)->trigger();
    QCOMPARE(Diagram().Contact(1, 3).kind, kDIn);
}

void LadderEditingTest::ShiftWalkDrawsAWire() {
    LadderDrawGrid* grid = form->Grid();
    Click({1, 8});
    // Each Shift+Right from column 1 walks the cursor and lays wire behind it: link 1 becomes
    // horizontal and contact 2 a link, while contact 1 stays empty.
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(grid->CurrentCell(), (GridPosition{3, 8}));
    QCOMPARE(Diagram().Contact(2, 8).kind, kLink);
    QCOMPARE(Diagram().Link(1, 8), kLinkHorizontal);
    QCOMPARE(Diagram().Contact(1, 8).kind, kEmpty);
    QVERIFY(!grid->WireDrawing());  // Shift released
    QVERIFY(grid->RangeSelection());
    // Without Shift the cursor moves and nothing is drawn.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(Diagram().Contact(3, 8).kind, kEmpty);
    // Shift held while walking down a link column joins the links.
    Click({4, 10});
    // Shift pressed on its own starts wire drawing and ends range selection.
    QTest::keyPress(grid, Qt::Key_Shift);
    QVERIFY(grid->WireDrawing());
    QVERIFY(!grid->RangeSelection());
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    // keyClick with a modifier releases Shift after the key, so it is pressed again to keep
    // drawing for the second step.
    QTest::keyPress(grid, Qt::Key_Shift);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyRelease(grid, Qt::Key_Shift);
    QCOMPARE(Diagram().Link(2, 11), kLinkVertical);
}

void LadderEditingTest::CommentEditorStores38Characters() {
    LadderDrawGrid* grid = form->Grid();
    // Double-clicking column 12 opens the in-place comment editor for that line.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({12, 7}).center());
    QLineEdit* edit = grid->CommentMaskEdit();
    QVERIFY(edit->isVisible());
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->maxLength(), 38);
    // The prefix holds 14 characters, some outside Latin-1; with 40 more that makes 54, cut to the
    // limit of 38.
    TypeText(edit, QString("Çıkış pompası ") + QString(40, 'x'));
    QCOMPARE(edit->text().size(), 38);
    grid->setFocus();  // leaving the editor stores the text
    QVERIFY(!edit->isVisible());
    QCOMPARE(Diagram().Comment(7).Length(), 38);
    // The comment is stored in code page 1254, 38 bytes long, and must convert back to exactly the
    // editor's text.
    QCOMPARE(QString::fromStdString(Cp1254ToUtf8(Diagram().Comment(7).Get())), edit->text());
    // Reopening shows the stored text; Enter leaves it.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({12, 7}).center());
    QCOMPARE(edit->text().left(5), QString("Çıkış"));
    edit->selectAll();
    QTest::keyClicks(edit, "Short");
    QTest::keyClick(edit, Qt::Key_Return);
    // "Short" is plain ASCII, so the stored bytes compare without conversion.
    QCOMPARE(QString::fromStdString(Diagram().Comment(7).Get()), QString("Short"));
}

void LadderEditingTest::ContactAndCoilSearch() {
    LadderDrawGrid* grid = form->Grid();
    SetContact(Diagram(), 4, 20, kTmr, 7);
    SetContact(Diagram(), 2, 90, kTmr, 7);
    SetCoil(Diagram(), 30, kCnt, 2);
    Click({1, 1});
    QTest::keyClick(grid, Qt::Key_F3);  // nothing searched yet: nothing happens
    QCOMPARE(grid->CurrentCell(), (GridPosition{1, 1}));
    QVERIFY(dialogs->Seen().empty());

    // A snapshot of the project bytes, compared after the search to prove it edits nothing.
    std::vector<uint8_t> before(form->CurrentProject().Bytes(),
                                form->CurrentProject().Bytes() + sizeof(ProjectBlocks));
    form->Action(MenuId::SearchContact)->trigger();
    OperandPicker* picker = form->ContactPicker();
    QVERIFY(picker->Menu()->isVisible());
    QVERIFY(form->ContactFindMode());
    // In find mode the picker's editing commands are disabled; a number button only searches.
    QVERIFY(!picker->CommandAction(PickerCommand::Inverter)->isEnabled());
    QVERIFY(!picker->CommandAction(PickerCommand::InsertLine)->isEnabled());
    QVERIFY(!picker->CommandAction(PickerCommand::DeleteContact)->isEnabled());
    picker->NumberButton(kTmr, 7)->click();
    QVERIFY(!form->ContactFindMode());
    QCOMPARE(grid->CurrentCell(), (GridPosition{7, 20}));
    QVERIFY(std::equal(before.begin(), before.end(), form->CurrentProject().Bytes()));  // diagram untouched
    QTest::keyClick(grid, Qt::Key_F3);
    QCOMPARE(grid->CurrentCell(), (GridPosition{3, 90}));
    QTest::keyClick(grid, Qt::Key_F3);
    QCOMPARE(grid->CurrentCell(), (GridPosition{7, 20}));

    form->Action(MenuId::SearchCoil)->trigger();
    form->CoilPicker()->NumberButton(kCnt, 2)->click();
    QCOMPARE(grid->CurrentCell(), (GridPosition{11, 30}));
    form->Action(MenuId::SearchCoil)->trigger();
    form->CoilPicker()->NumberButton(kCnt, 3)->click();
    QCOMPARE(grid->CurrentCell(), (GridPosition{11, 30}));  // not found: selection stays
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::CoilNotFound, Language::Turkish)));
    QCOMPARE(dialogs->Seen().back().title, QString("Bilgi"));
    // F4 repeats the failed coil search, adding a second not-found message to the first.
    QTest::keyClick(grid, Qt::Key_F4);
    QCOMPARE(dialogs->Seen().size(), size_t(2));
}

void LadderEditingTest::DoubleClickOpensTheElementsTable() {
    struct Opened {
        WindowId id;
        int argument;
    };
    std::vector<Opened> opened;
    // Openers exist for only three windows; every other id resolves to the default opener.
    for (WindowId id : {WindowId::Timers, WindowId::RunTimeScreens, WindowId::StateMachines})
        tableWindows[id] = [&opened, id](QWidget*, Project&, int argument) {
            opened.push_back({id, argument});
        };
    // Menu states are recomputed because the openers were added after the form was built.
    form->UpdateMenuStates();
    QVERIFY(form->Action(WindowId::Timers)->isEnabled());
    QVERIFY(!form->Action(WindowId::Counters)->isEnabled());  // not built: disabled, not hidden
    QVERIFY(form->Action(WindowId::Counters)->isVisible());
    QVERIFY(!form->Action(WindowId::DateTime)->isVisible());

    SetContact(Diagram(), 1, 1, kTmr, 3);
    SetCoil(Diagram(), 2, kScr, 12);
    SetCoil(Diagram(), 3, kSmB, 5);
    SetContact(Diagram(), 1, 4, kLink, 0);
    SetContact(Diagram(), 1, 5, kSmA, 7);
    LadderDrawGrid* grid = form->Grid();
    // Double-clicks on a Tmr contact, an Scr coil, an SmB coil, a link, an empty cell and an SmA
    // contact; the link and the empty cell open nothing.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({1, 1}).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({11, 2}).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({11, 3}).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->CellRect({1, 4}).center());  // Link: nothing
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->CellRect({3, 1}).center());  // empty: nothing
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({1, 5}).center());
    QCOMPARE(opened.size(), size_t(4));
    QCOMPARE(opened[0].id, WindowId::Timers);
    QCOMPARE(opened[1].id, WindowId::RunTimeScreens);
    // The Scr coil passes its number on; for the state-machine windows the argument is 1 for the
    // SmB coil and 0 for the SmA contact, not their numbers.
    QCOMPARE(opened[1].argument, 12);
    QCOMPARE(opened[2].id, WindowId::StateMachines);
    QCOMPARE(opened[2].argument, 1);
    QCOMPARE(opened[3].id, WindowId::StateMachines);  // a machine A output contact
    QCOMPARE(opened[3].argument, 0);
    // The menu action reaches the same opener, making a fifth entry.
    form->Action(WindowId::Timers)->trigger();
    QCOMPARE(opened.size(), size_t(5));
}

void LadderEditingTest::SimulationModeRefusesEditing() {
    test::BuildSampleDiagram(form->CurrentProject());
    form->SimulationButtonClick();
    QVERIFY(form->SimulationMode());
    // Snapshot of the project to show that no editing route below changes it.
    std::vector<uint8_t> before(form->CurrentProject().Bytes(),
                                form->CurrentProject().Bytes() + sizeof(ProjectBlocks));
    // A right-click, Delete, Shift+Right and a double-click on the comment column are each tried
    // while simulating.
    RightClick({1, 1});
    QVERIFY(!form->ContactPicker()->Menu()->isVisible());
    Click({1, 1});
    QTest::keyClick(form->Grid(), Qt::Key_Delete);
    QTest::keyClick(form->Grid(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::mouseDClick(form->Grid()->viewport(), Qt::LeftButton, {},
                       form->Grid()->CellRect({12, 1}).center());
    QVERIFY(!form->Grid()->CommentMaskEdit()->isVisible());
    QVERIFY(std::equal(before.begin(), before.end(), form->CurrentProject().Bytes()));
    // Back in editor mode the form leaves simulation.
    form->EditorButtonClick();
    QVERIFY(!form->SimulationMode());
}

void LadderEditingTest::GarbageDiagramNeverCrashes() {
    // A file may carry any values that pass its checksum: paint, pick and dispatch must cope.
    uint32_t seed = 12345;
    auto* bytes = reinterpret_cast<uint8_t*>(&Diagram());
    for (size_t i = 0; i < sizeof(LadderDiagram); ++i) {
        // A linear congruential step; each byte takes bits 16 to 23 of the state.
        seed = seed * 1103515245u + 12345u;
        bytes[i] = static_cast<uint8_t>(seed >> 16);
    }
    for (int line = 1; line <= 40; line += 3) {
        Diagram().Contact(1, line) = ContactCell{line % 30, line * 7 - 50, line % 9 - 3};
        Diagram().Coil(line) = CoilCell{line % 20, line - 20, line % 11 - 2};
        Diagram().Link(1, line) = line - 20;
    }
    LadderDrawGrid* grid = form->Grid();
    // Painting is tried in both modes at three scroll positions, straight into an offscreen image
    // without waiting for a repaint.
    for (bool simulation : {false, true}) {
        grid->SetSimulationMode(simulation);
        for (int top : {1, 100, 250}) {
            grid->SetTopRow(top);
            QImage image(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            grid->PaintCells(painter, grid->viewport()->rect());
        }
    }
    grid->SetSimulationMode(false);
    grid->SetTopRow(1);
    std::vector<std::pair<WindowId, int>> opened;
    // Every window id gets a recording opener, so any dispatch is caught rather than reaching a
    // default opener.
    for (int id = 0; id < static_cast<int>(WindowId::Count); ++id)
        tableWindows[static_cast<WindowId>(id)] = [&opened, id](QWidget*, Project&, int argument) {
            opened.push_back({static_cast<WindowId>(id), argument});
        };
    for (int line = 1; line <= 10; ++line) {
        for (int column : {1, 2, 3, 11, 12}) {
            RightClick({column, line});
            form->ContactPicker()->Menu()->hide();
            form->CoilPicker()->Menu()->hide();
            form->LinkPickerMenu()->Menu()->hide();
            // Column 12 is skipped because a double-click there opens the comment editor rather
            // than a table.
            if (column != 12)
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                                   grid->CellRect({column, line}).center());
        }
    }
    // Whatever was dispatched, the id must be a real window, never the WindowId::Count bound.
    for (const auto& [id, argument] : opened) QVERIFY(id != WindowId::Count);
    QTest::keyClick(grid, Qt::Key_F3);
    form->SimulationButtonClick();  // the syntax check refuses it with a message
    QVERIFY(!form->SimulationMode());
}

// QTEST_MAIN creates the application and runs the slots in declaration order, with init before and
// cleanup after each test.
QTEST_MAIN(LadderEditingTest)
#include "LadderEditingTest.moc"
