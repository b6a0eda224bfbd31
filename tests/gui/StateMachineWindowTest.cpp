// The state machine designer with real events: its pages and texts in both languages, cell edits
// through lists, toggles and masked edits with the refusals of the state table rules, insertion and
// deletion through the chooser on the state number with the question answered yes and no, the tabs
// that wait while a cell is edited, the requested page of a double click in the ladder diagram,
// and the state diagram following the tables.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <climits>
#include <cstring>

#include "TableWindowTestSupport.h"
#include "gui/statemachine/StateDiagramView.h"
#include "gui/statemachine/StateMachineUnit.h"
#include "lang/DialogTexts.h"
#include "statemachine/StateMachinePages.h"

using namespace kt7;

// Each private slot is a separate test that Qt Test runs in declaration order. Before each one it
// calls init, so every test gets its own Project and dialog script, and no answers or edits carry
// over from an earlier test.
class StateMachineWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Replaces both owned objects, so a test may change the language, the states or the scripted
    // answers without undoing them afterwards.
    void init();
    void PagesShowBothMachinesInBothLanguages();
    void StateCellsEditThroughTheirRules();
    void InsertAndDeleteThroughTheChooser();
    void InputAndOutputComments();
    void RetentiveChoice();
    void DiagramFollowsTheTables();
    void DoubleClickInTheDiagramRequestsTheMachinesTable();
    void HostileStatesShowAndCorrect();

  private:
    // Opens the designer on the table of `machine`, as a double click on one of its operands does.
    void Open(int machine, std::function<void(TStateMachineForm& form)> action);
    SmState& State(int machine, int number) { return project->Blocks().stateMachines.State(machine, number); }

    // Held by unique_ptr so that init can swap in new objects; Open passes the project by
    // reference to the window, and the lambdas in the tests read the script's dialogs after the
    // window is gone.
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

// Tab indices in the order the designer lays out its pages: table, inputs and outputs of machine
// A, then the same for B. The diagram tab comes after these, at TStateMachineForm::kDiagramPage,
// which is why the tab count is kSmPageCount + 1.
constexpr int kTableA = 0, kInputsA = 1, kOutputsA = 2, kTableB = 3, kInputsB = 4, kOutputsB = 5;
constexpr int kStateColumn = 0;

using test::Ink;
using test::ShowPage;

// Finds a column by its English header. A header that is not there stops the whole run through
// qFatal, instead of returning -1 and letting the following checks read the wrong cells.
int Column(TTableForm& table, const char* header) {
    const int column = test::ColumnOf(table, header);
    if (column < 0) qFatal("no column %s", header);
    return column;
}

// Decodes the UTF-8 captions, Turkish letters included, so they compare equal to the texts the
// widgets show.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The composed insert/delete question: English puts the row between its parts.
QString ShiftQuestion(MessageId first, MessageId second, MessageId third, int row) {
    return test::Message(first) + QString::number(row) + test::Message(second) + "48" + test::Message(third);
}

}  // namespace

// Language 0 makes every page English, which the tests expect unless they switch to 1 for Turkish
// themselves.
void StateMachineWindowTest::init() {
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

// The runner calls act with the opened table form, and only while the window is open, so every
// check inside `action` sees the designer live. `opened` catches the case where the runner never
// showed the window, since all the checks would otherwise be skipped and the test would still
// pass. Both are captured by reference, so the runner has to finish before Open returns.
void StateMachineWindowTest::Open(int machine, std::function<void(TStateMachineForm& form)> action) {
    bool opened = false;
    script->act = [&](TTableForm& table) {
        opened = true;
        action(static_cast<TStateMachineForm&>(table));
    };
    // Opens the window as the main form would for a double click on an operand of `machine`, with
    // no parent widget.
    BuiltInTableWindow(WindowId::StateMachines, script->Runner())(nullptr, *project, machine);
    QVERIFY(opened);
}

// Each input page has 20 rows, from Rst to In16, and each output page has 16, from Q1 to Q16. The
// first and last row names show that the page belongs to the right machine.
void StateMachineWindowTest::PagesShowBothMachinesInBothLanguages() {
    struct RowPage {
        int page;
        int rows;
        const char* first;
        const char* last;
    } rowPages[] = {{kInputsA, 20, "SmARst", "SmAIn16"},
                    {kOutputsA, 16, "SmAQ1", "SmAQ16"},
                    {kInputsB, 20, "SmBRst", "SmBIn16"},
                    {kOutputsB, 16, "SmBQ1", "SmBQ16"}};
    // Runs on a fresh English project with machine A, so the designer opens on A's table.
    Open(kSmMachineA, [&](TStateMachineForm& form) {
        QCOMPARE(form.windowTitle(), test::Message(MessageId::StateMachineDesigner));
        QCOMPARE(form.TabSet->count(), kSmPageCount + 1);
        for (int page = 0; page < kSmPageCount; ++page)
            QCOMPARE(form.TabSet->tabText(page), Text(kSmPageNames[page].english));
        QCOMPARE(form.TabSet->tabText(TStateMachineForm::kDiagramPage), QString("State Diagram"));
        QCOMPARE(form.CurrentPage(), kTableA);
        QCOMPARE(form.MachineLabel->text(), QString("A:"));

        QCOMPARE(form.Grid()->model()->columnCount(), kSmTableColumnCount);
        QCOMPARE(form.Grid()->model()->rowCount(), kSmStateCount);
        for (int column = 0; column < kSmTableColumnCount; ++column)
            QCOMPARE(form.Grid()->model()->headerData(column, Qt::Horizontal).toString(),
                     Text(kSmTableColumnNames[column].english));
        // Only the first two states carry a name, and their state cells are red. Rows without a
        // name show just the number, up to 48 in the last row.
        QCOMPARE(test::CellText(form, 0, kStateColumn), QString("1 (Rst)"));
        QCOMPARE(test::CellText(form, 1, kStateColumn), QString("2 (Jmp)"));
        QCOMPARE(test::CellText(form, 47, kStateColumn), QString("48"));
        QCOMPARE(Ink(form, 1, kStateColumn), QColor(Qt::red));
        QCOMPARE(Ink(form, 2, kStateColumn), QColor(Qt::black));
        // A condition with no input shows "---" as its next state. The timer cells show the
        // defaults of a fresh project.
        QCOMPARE(test::CellText(form, 2, Column(form, "C1 Next")), QString("---"));
        QCOMPARE(test::CellText(form, 2, Column(form, "t.SET")), QString("001.0"));
        QCOMPARE(test::CellText(form, 2, Column(form, "Unit")), QString("1/10 sec."));
        QVERIFY(form.TableNotes->isVisible());
        QCOMPARE(form.InformationLabels[0]->text(), test::Message(MessageId::SmARstJumpsToLine1));
        QCOMPARE(form.InformationLabels[5]->text(), test::Message(MessageId::SmAInputsNote));
        QCOMPARE(form.RetentiveGroup->title(), QString(" State Machine A; Retentive: "));

        // Only the two table pages show the notes. The machine label follows the page, so index 3
        // and above belong to B.
        for (const RowPage& rows : rowPages) {
            ShowPage(form, rows.page);
            QVERIFY(!form.TableNotes->isVisible());
            QCOMPARE(form.MachineLabel->text(), rows.page < kTableB ? QString("A:") : QString("B:"));
            QCOMPARE(form.Grid()->model()->rowCount(), rows.rows);
            QCOMPARE(test::CellText(form, 0, 0), QString(rows.first));
            QCOMPARE(test::CellText(form, rows.rows - 1, 0), QString(rows.last));
            QCOMPARE(test::CellText(form, 0, Column(form, "LC")), QString("No"));
        }
        ShowPage(form, kTableB);
        QVERIFY(form.TableNotes->isVisible());
        QCOMPARE(form.MachineLabel->text(), QString("B:"));
        QCOMPARE(form.InformationLabels[0]->text(), test::Message(MessageId::SmBRstJumpsToLine1));
        QCOMPARE(form.InformationLabels[3]->text(), test::Message(MessageId::Condition1BeforeCondition2));
        QCOMPARE(form.RetentiveGroup->title(), QString(" State Machine B; Retentive: "));
    });

    // Turkish for the second opening. Setting only the input of state 5's first condition makes
    // its stored next state, 6, visible in column 3.
    project->Blocks().language = 1;
    State(kSmMachineB, 5).conditions[0].input = kSmConditionTimer;
    // Opening for machine B starts on B's table instead of page 0.
    Open(kSmMachineB, [&](TStateMachineForm& form) {
        QCOMPARE(form.windowTitle(), test::Message(MessageId::StateMachineDesigner, Language::Turkish));
        QCOMPARE(form.CurrentPage(), kTableB);
        QCOMPARE(form.TabSet->tabText(kTableB), QString("Sm_B Tablosu"));
        QCOMPARE(form.TabSet->tabText(kOutputsA), Text("Sm_A Çıkışlar"));
        QCOMPARE(form.TabSet->tabText(TStateMachineForm::kDiagramPage), Text("Durum Diyagramı"));
        QCOMPARE(form.Grid()->model()->headerData(3, Qt::Horizontal).toString(), QString("C1 Sonraki"));
        QCOMPARE(test::CellText(form, 4, 3), QString("6. Durum"));
        QCOMPARE(test::CellText(form, 4, Column(form, "Unit")), QString("1/10 san."));
        QCOMPARE(form.RetentiveGroup->title(), QString(" Durum Makinesi B; Rezerv: "));
        QCOMPARE(form.RetentiveButtons->button(1)->text(), QString("Var"));
        QCOMPARE(form.InformationLabels[1]->text(),
                 test::Message(MessageId::SmBJmpJumpsToLine2, Language::Turkish));
        QCOMPARE(form.DoneButton->text(), test::Message(MessageId::Done, Language::Turkish));
        ShowPage(form, kInputsB);
        QCOMPARE(form.Grid()->model()->headerData(1, Qt::Horizontal).toString(),
                 Text("Çizim Açıklaması (ÇA)"));
        QCOMPARE(test::CellText(form, 0, 2), QString("Yok"));
    });
}

// The next comments list the messages these edits cause, in order. The check after the window
// closes depends on that order.
void StateMachineWindowTest::StateCellsEditThroughTheirRules() {
    SmState& third = State(kSmMachineA, 3);
    // A pulse output on state 5 gives row 4 the blue Q1 ink that is checked further down.
    State(kSmMachineA, 5).outputs[0] = kSmOutputPulse;
    Open(kSmMachineA, [&](TStateMachineForm& form) {
        const int c1 = Column(form, "C1"), status = Column(form, "C1 Status"), next = Column(form, "C1 Next");
        const int q1 = Column(form, "Q1"), tSet = Column(form, "t.SET"), tMin = Column(form, "t.Min.");

        // Status and next state of a condition without input open nothing.
        test::DoubleClick(form, 2, status);
        QVERIFY(test::OpenList(form) == nullptr);
        test::DoubleClick(form, 2, next);
        QVERIFY(test::OpenList(form) == nullptr);
        QVERIFY(form.TabSet->isEnabled());

        // Choosing In3 shows the status and next state stored before; the tabs wait for the list.
        test::DoubleClick(form, 2, c1);
        QVERIFY(test::OpenList(form));
        QVERIFY(!form.TabSet->isEnabled());
        test::ChooseFromOpenList(test::OpenList(form), 4);
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(third.conditions[0].input, kSmConditionFirstInput + 2);
        QCOMPARE(test::CellText(form, 2, c1), QString("In3"));
        QCOMPARE(test::CellText(form, 2, status), QString("ON"));
        QCOMPARE(test::CellText(form, 2, next), QString("4. State"));
        QCOMPARE(Ink(form, 2, next), QColor(Qt::black));

        // For the status list, the item index is the stored status code.
        test::ChooseFromList(form, 2, status, kSmStatusRisingEdge);
        QCOMPARE(third.conditions[0].status, kSmStatusRisingEdge);
        QCOMPARE(test::CellText(form, 2, status), QString("Ris.Edge"));

        // The next-state list opens at the stored state.
        test::DoubleClick(form, 2, next);
        QVERIFY(test::OpenList(form));
        QCOMPARE(test::OpenList(form)->currentText(), QString("4"));
        test::ChooseFromOpenList(test::OpenList(form), 6);
        QCOMPARE(third.conditions[0].nextState, 7);
        QCOMPARE(test::CellText(form, 2, next), QString("7. State"));
        QCOMPARE(Ink(form, 2, next), QColor(Qt::blue));
        test::ChooseFromList(form, 2, next, 2);
        QCOMPARE(Ink(form, 2, next), QColor(Qt::red));

        // Outputs toggle by double click and by Enter; the reset state keeps them OFF.
        test::DoubleClick(form, 2, q1);
        QCOMPARE(third.outputs[0], kSmOutputOn);
        QCOMPARE(Ink(form, 2, q1), QColor(Qt::red));
        test::PressOn(form, 2, q1, Qt::Key_Return);
        QCOMPARE(third.outputs[0], kSmOutputOff);
        QCOMPARE(Ink(form, 2, q1), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(Ink(form, 4, q1), QColor(Qt::blue));
        test::DoubleClick(form, 4, q1);
        QCOMPARE(State(kSmMachineA, 5).outputs[0], kSmOutputOff);
        QVERIFY(test::OpenList(form) == nullptr);
        test::DoubleClick(form, 0, q1 + 3);
        QCOMPARE(State(kSmMachineA, 1).outputs[3], kSmOutputOff);

        // Timer entries: a limit that passes t.SET moves it and warns; an entry out of range, or
        // a time with 60 or more seconds, is refused.
        QVERIFY(test::EnterValue(form, 2, tMin, "0020", false));
        QCOMPARE(third.timerMin, 20);
        QCOMPARE(third.timerSet, 20);
        QCOMPARE(Ink(form, 2, tMin), QColor(Qt::red));
        QVERIFY(test::EnterValue(form, 2, tSet, "0015", true));
        QCOMPARE(third.timerSet, 20);
        // The min:sec unit sets t.Max. to 99:59 and resets t.Min. to 0.
        test::ChooseFromList(form, 2, Column(form, "Unit"), kUnitMinSec);
        QCOMPARE(test::CellText(form, 2, Column(form, "t.Max.")), QString("99:59"));
        QCOMPARE(third.timerMin, 0);
        // F2 opens the masked editor, and the tabs wait until it commits. "1275" means 75 seconds,
        // which WrongTimeValue refuses, and t.SET reads 0 afterwards.
        test::PressOn(form, 2, tSet, Qt::Key_F2);
        QVERIFY(test::OpenEditor());
        QVERIFY(!form.TabSet->isEnabled());
        QVERIFY(test::TypeAndCommit("1275"));
        QVERIFY(form.TabSet->isEnabled());
        QCOMPARE(third.timerSet, 0);
        // "1234" is stored as seconds: 12 * 60 + 34 = 754, shown as 12:34.
        QVERIFY(test::EnterValue(form, 2, tSet, "1234", false));
        QCOMPARE(third.timerSet, 12 * 60 + 34);
        QCOMPARE(test::CellText(form, 2, tSet), QString("12:34"));

        // A 50-character comment is accepted but cut to 45 characters.
        QVERIFY(test::EnterValue(form, 2, Column(form, "Comment"), QString(50, 'x'), false));
        QCOMPARE(third.comment.Length(), 45);
    });
    // These are the four messages above, in the order the edits caused them. The first one uses
    // the Information title, not an error title.
    const QStringList messages = test::MessagesShown(script->dialogs);
    QCOMPARE(messages,
             (QStringList{
                 test::Message(MessageId::Line1IsResetState), test::Message(MessageId::TMinAboveTSet),
                 test::Message(MessageId::ValidRangeTMinToTMax), test::Message(MessageId::WrongTimeValue)}));
    // The reset state's outputs are told as information, not as an error.
    QCOMPARE(script->dialogs.Seen()[0].title, Text(DialogTitle(MessageKind::Information, Language::English)));
}

// State 3 leads to state 5, and menu line [0][0] refers to state 6 through the SmA timer-set
// parameter. Both references must follow a renumbering.
void StateMachineWindowTest::InsertAndDeleteThroughTheChooser() {
    ProjectBlocks& blocks = project->Blocks();
    State(kSmMachineA, 3).conditions[0] = {kSmConditionTimer, kSmStatusOn, 5};
    State(kSmMachineA, 5).comment.Set("five");
    blocks.menuLines[0][0].parameterKind = kMenuParamSmATimerSet;
    blocks.menuLines[0][0].parameterNumber = 6;
    Open(kSmMachineA, [&](TStateMachineForm& form) {
        const int next = Column(form, "C1 Next"), comment = Column(form, "Comment");
        // States 1 and 2 never move: no chooser.
        for (const int row : {0, 1}) {
            test::DoubleClick(form, row, kStateColumn);
            QVERIFY(test::OpenList(form) == nullptr);
        }
        // Answered No: nothing changes.
        const std::vector<uint8_t> before(project->Bytes(), project->Bytes() + sizeof(ProjectBlocks));
        script->dialogs.answers = {kResultSecond};
        test::DoubleClick(form, 3, kStateColumn);
        QComboBox* chooser = test::OpenList(form);
        QVERIFY(chooser);
        QVERIFY(!form.TabSet->isEnabled());
        QCOMPARE(chooser->itemText(0), test::Message(MessageId::InsertState));
        QCOMPARE(chooser->itemText(1), test::Message(MessageId::DeleteState));
        test::ChooseFromOpenList(chooser, 0);
        QVERIFY(form.TabSet->isEnabled());
        QVERIFY(std::equal(before.begin(), before.end(), project->Bytes()));

        // Answered Yes: state 5 moves to line 6 and what led to it follows.
        script->dialogs.answers = {kResultFirst};
        test::ChooseFromList(form, 3, kStateColumn, 0);
        QCOMPARE(State(kSmMachineA, 6).comment.Get(), std::string("five"));
        QCOMPARE(State(kSmMachineA, 3).conditions[0].nextState, 6);
        QCOMPARE(blocks.menuLines[0][0].parameterNumber, 7);
        QCOMPARE(test::CellText(form, 5, comment), QString("five"));
        QCOMPARE(test::CellText(form, 2, next), QString("6. State"));
        QCOMPARE(test::CellText(form, 3, next), QString("---"));

        // The keyboard opens the chooser too; deleting the new state brings everything back.
        script->dialogs.answers = {kResultFirst};
        test::PressOn(form, 3, kStateColumn, Qt::Key_F2);
        test::ChooseFromOpenList(test::OpenList(form), 1);
        QCOMPARE(State(kSmMachineA, 5).comment.Get(), std::string("five"));
        QCOMPARE(test::CellText(form, 2, next), QString("5. State"));
        QCOMPARE(blocks.menuLines[0][0].parameterNumber, 6);

        // A state that a transition leads to is not deleted.
        test::ChooseFromList(form, 4, kStateColumn, 1);
        QCOMPARE(State(kSmMachineA, 5).comment.Get(), std::string("five"));
    });
    // Six dialogs: the refused insertion, the accepted insertion, the menu designer notice, the
    // deletion question, a second menu notice, and the refusal. The second button of the Yes/No
    // question is the one the first scripted answer picked.
    const std::vector<test::SeenDialog>& seen = script->dialogs.Seen();
    QCOMPARE(seen.size(), size_t(6));
    const QString insert = ShiftQuestion(MessageId::StateInsertedAtLine, MessageId::AndStateAtLine,
                                         MessageId::StateWillBeDeletedRenumber, 4);
    QCOMPARE(seen[0].text, insert);
    QCOMPARE(seen[0].second, Text(SecondButtonCaption(kButtonYes | kButtonNo, Language::English)));
    QCOMPARE(seen[1].text, insert);
    QVERIFY(seen[2].text.startsWith(test::Message(MessageId::MenuDesignerPrefix)));
    QCOMPARE(seen[3].text, ShiftQuestion(MessageId::StateAtLine, MessageId::StateDeletedAndNewStateAtLine,
                                         MessageId::StateWillBeInsertedRenumber, 4));
    QVERIFY(seen[4].text.startsWith(test::Message(MessageId::MenuDesignerPrefix)));
    QCOMPARE(seen[5].text, test::Message(MessageId::StateCanNotBeDeleted));
}

// Column 1 holds the ladder comment, column 2 the LC switch and column 3 the free comment. No edit
// here shows any dialog.
void StateMachineWindowTest::InputAndOutputComments() {
    const SmInputPage& inputs = project->Blocks().stateMachines.pages[kSmMachineA].inputs;
    const SmOutputPage& outputs = project->Blocks().stateMachines.pages[kSmMachineB].outputs;
    Open(kSmMachineA, [&](TStateMachineForm& form) {
        ShowPage(form, kInputsA);
        const int ladderComment = 1, lc = 2, comment = 3;
        // A ladder comment switches LC on; LC switches off and on again only with a text.
        QVERIFY(test::EnterValue(form, 4, ladderComment, "Start", false));
        QCOMPARE(inputs.ladderComment[4].Get(), std::string("Start"));
        QCOMPARE(test::CellText(form, 4, lc), QString("Yes"));
        QCOMPARE(Ink(form, 4, lc), QColor(Qt::red));
        test::DoubleClick(form, 4, lc);
        QCOMPARE(inputs.showLadderComment[4], 0);
        test::PressOn(form, 4, lc, Qt::Key_Return);
        QCOMPARE(inputs.showLadderComment[4], 1);
        test::DoubleClick(form, 5, lc);
        QCOMPARE(inputs.showLadderComment[5], 0);
        // Ladder comments are cut to 20 characters. Emptying the text with F2, Backspace and an
        // empty commit turns LC off again, and the tabs wait while the editor is open.
        QVERIFY(test::EnterValue(form, 4, ladderComment, QString(25, 'L'), true));
        QCOMPARE(inputs.ladderComment[4].Length(), 20);
        test::PressOn(form, 4, ladderComment, Qt::Key_F2);
        QVERIFY(!form.TabSet->isEnabled());
        QTest::keyClick(test::OpenEditor(), Qt::Key_Backspace);
        QVERIFY(test::TypeAndCommit(""));
        QCOMPARE(inputs.showLadderComment[4], 0);
        QVERIFY(test::EnterValue(form, 0, comment, QString(50, 'c'), false));
        QCOMPARE(inputs.comment[0].Length(), 45);

        // Output rows follow the same rule: text on B's last output row turns its LC on.
        ShowPage(form, kOutputsB);
        QVERIFY(test::EnterValue(form, 15, ladderComment, "Lamp", false));
        QCOMPARE(outputs.ladderComment[15].Get(), std::string("Lamp"));
        QCOMPARE(outputs.showLadderComment[15], 1);
    });
    QCOMPARE(script->dialogs.Seen().size(), size_t(0));
}

// The Retentive group shows the machine of the shown table page. Choosing Yes for B sets only
// retentive[B], and the group turns red while Yes is chosen. A's table still shows No without red,
// and going back to B shows Yes.
void StateMachineWindowTest::RetentiveChoice() {
    Open(kSmMachineB, [&](TStateMachineForm& form) {
        QVERIFY(form.RetentiveButtons->button(0)->isChecked());
        QTest::mouseClick(form.RetentiveButtons->button(1), Qt::LeftButton);
        QCOMPARE(project->Blocks().stateMachines.retentive[kSmMachineB], 1);
        QCOMPARE(project->Blocks().stateMachines.retentive[kSmMachineA], 0);
        QVERIFY(form.RetentiveGroup->styleSheet().contains("red"));
        ShowPage(form, kTableA);
        QVERIFY(form.RetentiveButtons->button(0)->isChecked());
        QVERIFY(!form.RetentiveGroup->styleSheet().contains("red"));
        ShowPage(form, kTableB);
        QVERIFY(form.RetentiveButtons->button(1)->isChecked());
        QTest::mouseClick(form.RetentiveButtons->button(0), Qt::LeftButton);
        QCOMPARE(project->Blocks().stateMachines.retentive[kSmMachineB], 0);
    });
}

// Searches the edges for one with exactly this source, target and label.
void StateMachineWindowTest::DiagramFollowsTheTables() {
    const auto hasEdge = [](const StateDiagram& diagram, int from, int to, const char* label) {
        for (const StateDiagramEdge& edge : diagram.edges)
            if (edge.from == from && edge.to == to && edge.label == label) return true;
        return false;
    };
    // A timer transition from 7 to 9 in machine B's second condition, which is the only transition
    // B has.
    State(kSmMachineB, 7).conditions[1] = {kSmConditionTimer, kSmStatusOn, 9};
    // A fresh machine A has no conditions with inputs, so the diagram starts with no edges. The
    // table notes are hidden on the diagram page.
    Open(kSmMachineA, [&](TStateMachineForm& form) {
        ShowPage(form, TStateMachineForm::kDiagramPage);
        QVERIFY(form.Diagram->isVisible());
        QVERIFY(!form.TableNotes->isVisible());
        QCOMPARE(form.MachineLabel->text(), QString("A:"));
        QVERIFY(form.Diagram->Diagram().edges.empty());

        // A timer in state 2's C1 keeps the default next state 3, giving the edge 2→3 "C1: Tmr".
        // In1 in state 3's C2, with next-state index 0, gives 3→1 and keeps the default ON status
        // in its label.
        ShowPage(form, kTableA);
        test::ChooseFromList(form, 1, Column(form, "C1"), kSmConditionTimer);
        test::ChooseFromList(form, 2, Column(form, "C2"), kSmConditionFirstInput);
        test::ChooseFromList(form, 2, Column(form, "C2 Next"), 0);
        ShowPage(form, TStateMachineForm::kDiagramPage);
        QVERIFY(hasEdge(form.Diagram->Diagram(), 2, 3, "C1: Tmr"));
        QVERIFY(hasEdge(form.Diagram->Diagram(), 3, 1, "C2: In1 ON"));

        // An insertion moves the transitions with their states.
        ShowPage(form, kTableA);
        script->dialogs.answers = {kResultFirst};
        test::ChooseFromList(form, 2, kStateColumn, 0);
        ShowPage(form, TStateMachineForm::kDiagramPage);
        QVERIFY(hasEdge(form.Diagram->Diagram(), 2, 4, "C1: Tmr"));
        QVERIFY(hasEdge(form.Diagram->Diagram(), 4, 1, "C2: In1 ON"));

        // The diagram shows the machine of the page shown before it.
        ShowPage(form, kOutputsB);
        ShowPage(form, TStateMachineForm::kDiagramPage);
        QCOMPARE(form.MachineLabel->text(), QString("B:"));
        QCOMPARE(form.Diagram->Diagram().edges.size(), size_t(1));
        QVERIFY(hasEdge(form.Diagram->Diagram(), 7, 9, "C2: Tmr"));
    });
}

// A double click on an operand of machine B opens its table; the menu opens the page shown last;
// an operand of machine A opens its table.
void StateMachineWindowTest::DoubleClickInTheDiagramRequestsTheMachinesTable() {
    TMainForm main(script->Services());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    LadderDiagram& diagram = main.CurrentProject().Diagram();
    SetContact(diagram, 1, 1, kSmB, 5);
    SetCoil(diagram, 2, kSmA, 3);
    main.RefreshDiagram();
    QVERIFY(main.Action(WindowId::StateMachines)->isEnabled());

    // Records the page each opening starts on. The first opening moves to B's inputs, so the next
    // menu opening shows that it returns to the page shown last.
    std::vector<int> pages;
    script->act = [&](TTableForm& table) {
        pages.push_back(table.CurrentPage());
        if (pages.size() == 1) ShowPage(table, kInputsB);
    };
    LadderDrawGrid* grid = main.Grid();
    // The expected order is B's table from the contact, B's inputs from the menu, A's table from
    // the coil, then A's table again from the menu, since that page was shown last.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({1, 1}).center());
    main.Action(WindowId::StateMachines)->trigger();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect({11, 2}).center());
    main.Action(WindowId::StateMachines)->trigger();
    QCOMPARE(pages, (std::vector<int>{kTableB, kInputsB, kTableA, kTableA}));
    main.CurrentProject().TakeReferenceImage();
}

// States from a file with codes no list names, numbers at the ends of int32 and texts of the wrong
// length: every page shows them within the room of a cell and writes nothing; a corrected condition
// and comment write only their own bytes; an insertion moves such states whole.
void StateMachineWindowTest::HostileStatesShowAndCorrect() {
    // Values reused across every int32 field: both int32 limits, -1, 49 and a few more. pick
    // cycles through the seven values by index mod 7, so neighbouring fields and states get
    // different values.
    const int32_t hostile[] = {INT32_MIN, INT32_MAX, -1, 49, 0, 18, 4};
    const auto pick = [&](int i) { return hostile[i % std::size(hostile)]; };
    // Odd indices get length 0xFF, beyond the capacity, and even indices get exactly the capacity.
    // Every char is 0x80 + (i + c) % 0x7F, which falls between 0x80 and 0xFE; for i = 1, c = 0 it
    // is 0x81.
    const auto fill = [](auto& text, int i) {
        text.length = i % 2 == 1 ? 0xFF : text.kCapacity;
        for (int c = 0; c < text.kCapacity; ++c) text.chars[c] = static_cast<char>(0x80 + (i + c) % 0x7F);
    };
    StateMachineBlock& block = project->Blocks().stateMachines;
    // The 0xA5 fill reaches every byte the loops do not set, padding and the output pages
    // included, so no field stays zero by accident.
    std::memset(&block, 0xA5, sizeof block);
    for (int machine = 0; machine < kSmMachineCount; ++machine) {
        for (int i = 0; i < kSmStateCount; ++i) {
            SmState& state = block.states[machine][i];
            for (int c = 0; c < kSmConditionCount; ++c)
                state.conditions[c] = {pick(i + c), pick(i + 1), pick(i + 2)};
            for (int q = 0; q < kSmOutputCount; ++q) state.outputs[q] = pick(i + q);
            state.timerSet = pick(i);
            state.timeUnit = pick(i + 1);
            state.timerMin = pick(i + 2);
            state.timerMax = pick(i + 3);
            fill(state.comment, i);
        }
        for (int row = 0; row < kSmInputRowCount; ++row) {
            block.pages[machine].inputs.showLadderComment[row] = pick(row);
            fill(block.pages[machine].inputs.ladderComment[row], row);
            fill(block.pages[machine].inputs.comment[row], row);
        }
    }
    // A copy of state 4 made before anything changes, so the insertion below can be checked
    // against its original bytes.
    const SmState fourth = State(kSmMachineA, 4);
    Open(kSmMachineA, [&](TStateMachineForm& form) {
        const std::vector<uint8_t> before(project->Bytes(), project->Bytes() + sizeof(ProjectBlocks));
        // Every page, the diagram included, is drawn. Each cell's text must fit the column's
        // capacity, or 20 characters where a column has none. The diagram must list transitions
        // left out. Showing all this must not write a single byte of the project.
        for (int page = 0; page <= TStateMachineForm::kDiagramPage; ++page) {
            ShowPage(form, page);
            QVERIFY(!form.grab().isNull());
            if (page == TStateMachineForm::kDiagramPage) {
                QVERIFY(!form.Diagram->LeftOutLine().isEmpty());
                continue;
            }
            TableGridModel& model = *form.Grid()->Model();
            for (int c = 1; c < model.columnCount(); ++c) {
                const int bound = model.Column(c).capacity > 0 ? model.Column(c).capacity : 20;
                for (int r = 0; r < model.rowCount(); ++r)
                    QVERIFY2(test::CellText(form, r, c).size() <= bound,
                             qPrintable(QString("page %1 row %2 column %3").arg(page).arg(r).arg(c)));
            }
        }
        QVERIFY(std::equal(before.begin(), before.end(), project->Bytes()));

        // Fixes state 3's first condition (timer, next index 4, which is state 5) and its comment.
        ShowPage(form, kTableA);
        test::ChooseFromList(form, 2, Column(form, "C1"), kSmConditionTimer);
        test::ChooseFromList(form, 2, Column(form, "C1 Next"), 4);
        QVERIFY(test::EnterValue(form, 2, Column(form, "Comment"), "Pump 7", true));
        const SmState& third = State(kSmMachineA, 3);
        QCOMPARE(third.conditions[0].input, kSmConditionTimer);
        QCOMPARE(third.conditions[0].nextState, 5);
        QCOMPARE(third.comment.View(), std::string_view("Pump 7"));
        // Only condition 0's input (its first 4 bytes), its next state (4 bytes at offset 8) and
        // the whole comment may change. The status at offset 4 keeps its bad value, and every
        // other byte must match the copy taken before.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&project->Blocks());
        const size_t thirdAt = reinterpret_cast<const uint8_t*>(&third) - bytes;
        const size_t changed[][2] = {{thirdAt + offsetof(SmState, conditions), 4},
                                     {thirdAt + offsetof(SmState, conditions) + 8, 4},
                                     {thirdAt + offsetof(SmState, comment), sizeof(third.comment)}};
        for (size_t i = 0; i < before.size(); ++i) {
            const bool allowed =
                std::any_of(std::begin(changed), std::end(changed),
                            [i](const size_t* field) { return i >= field[0] && i < field[0] + field[1]; });
            if (!allowed && bytes[i] != before[i]) QFAIL(qPrintable(QString("byte %1 changed").arg(i)));
        }

        script->dialogs.answers = {kResultFirst};
        test::ChooseFromList(form, 3, kStateColumn, 0);
        QCOMPARE(State(kSmMachineA, 5).comment.length, fourth.comment.length);
        QCOMPARE(State(kSmMachineA, 5).timerMax, fourth.timerMax);
        QCOMPARE(test::CellText(form, 3, Column(form, "C1")), QString("---"));
    });
}

// Creates the application, then runs the slots of this test class in declaration order.
QTEST_MAIN(StateMachineWindowTest)
#include "StateMachineWindowTest.moc"
