// The simulation's state diagram window with real events: opened from the View menu only while
// simulating, its highlight following machine A through an input and a timer transition tick by
// tick, the switch to machine B, the language switch, and closing when the simulation stops.
#include <QDir>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include "GuiTestSupport.h"
#include "gui/sim/SimulationPanel.h"
#include "gui/statemachine/StateDiagramView.h"
#include "gui/statemachine/StateDiagramWindow.h"
#include "model/Project.h"
#include "model/StateMachineBlock.h"

using namespace kt7;

class StateDiagramWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void FollowsTheSimulation();
};

namespace {

// Contact `contact` drives coil `coil` on line `line`.
void Line(Project& project, int line, ContactCell contact, CoilCell coil) {
    LadderDiagram& d = project.Diagram();
    d.Contact(1, line) = contact;
    for (int column = 2; column <= kContactColumns; ++column) d.Contact(column, line) = {kLink, 0, 0};
    for (int c = 1; c <= kContactColumns; ++c) d.Link(c, line) = kLinkHorizontal;
    d.Coil(line) = coil;
}

// Machine A: 1 -> 2 while In1 is on, 2 -> 3 when its 0.3 s timer runs out. Machine B: 1 -> 5.
void BuildMachines(Project& project) {
    StateMachineBlock& machines = project.Blocks().stateMachines;
    for (int m = 0; m < kSmMachineCount; ++m)
        for (int s = 1; s <= kSmStateCount; ++s) ResetSmState(machines.State(m, s), s);
    machines.State(kSmMachineA, 1).conditions[0] = {kSmConditionFirstInput, kSmStatusOn, 2};
    machines.State(kSmMachineA, 2).conditions[0] = {kSmConditionTimer, kSmStatusOn, 3};
    machines.State(kSmMachineA, 2).timerSet = 3;
    machines.State(kSmMachineB, 1).conditions[0] = {kSmConditionFirstInput, kSmStatusOn, 5};
    Line(project, 1, {kDIn, 1, kNormallyOpen}, {kSmA, 1 + kSmRowEn, 0});
    Line(project, 2, {kDIn, 4, kNormallyOpen}, {kSmA, 1 + kSmRowIn1, 0});
}

}  // namespace

void StateDiagramWindowTest::FollowsTheSimulation() {
    test::DialogScript dialogs;
    TMainForm form(dialogs.Services());
    form.resize(1400, 900);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Project& project = form.CurrentProject();
    project.Blocks().language = LanguageFlag(Language::English);
    form.UpdateLanguage();
    BuildMachines(project);
    SimulationPanel* panel = form.Panel();
    QAction* item = form.Action(MenuId::StateDiagram);
    auto openWindow = [&form] { return form.findChild<StateDiagramWindow*>(); };

    // The item closes the View menu, after the group items; in the editor neither it nor its
    // shortcut opens anything.
    QCOMPARE(form.Menu(MenuId::View)->actions().last(), item);
    QCOMPARE(form.Menu(MenuId::View)->actions().first(), panel->ViewAction(PanelGroup::DiscreteInputs));
    QCOMPARE(item->text(), QString("State Diagram"));
    QVERIFY(!item->isEnabled());
    QTest::keySequence(&form, item->shortcut());
    QVERIFY(openWindow() == nullptr);

    form.SimulationButtonClick();
    QVERIFY(form.SimulationMode());
    panel->Timer1().stop();  // the test drives the ticks
    QVERIFY(item->isEnabled());
    QTest::keySequence(&form, item->shortcut());
    StateDiagramWindow* window = openWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QString("State Diagram"));
    StateDiagramView* view = window->View();
    QVERIFY(view->Diagram().NodeOf(3) >= 0);
    QCOMPARE(view->CurrentState(), 1);

    // Enabled and In1 on: state 2 at once; then every tick shows the state the simulator is in
    // until the timer moves the machine to 3.
    QTest::mouseClick(panel->InputCheckBox(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    QTest::mouseClick(panel->InputButton(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    QTest::mousePress(panel->InputButton(InputGroup::DiscreteInput, 4), Qt::LeftButton);
    QCOMPARE(view->CurrentState(), 2);
    QTest::mouseRelease(panel->InputButton(InputGroup::DiscreteInput, 4), Qt::LeftButton);
    int ticks = 0;
    for (; ticks < 20 && form.Simulation().machines[kSmMachineA].state == 2; ++ticks) {
        panel->Timer1Timer();
        QCOMPARE(view->CurrentState(), form.Simulation().machines[kSmMachineA].state);
    }
    QVERIFY(ticks > 1);
    QCOMPARE(view->CurrentState(), 3);

    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    QVERIFY(window->grab().save(QDir(folder).filePath("state_diagram_simulation_en.png")));

    // Machine B's drawing and state; the language switch re-captions the window.
    QTest::mouseClick(window->MachineButton(kSmMachineB), Qt::LeftButton);
    QVERIFY(view->Diagram().NodeOf(5) >= 0);
    QVERIFY(view->Diagram().NodeOf(3) < 0);
    QCOMPARE(view->CurrentState(), 1);
    form.Action(MenuId::Turkish)->trigger();
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Durum Diyagramı"));
    QCOMPARE(item->text(), QString::fromUtf8("Durum Diyagramı"));

    // Stopping the simulation closes the window; the item is off again.
    form.EditorButtonClick();
    QVERIFY(!window->isVisible());
    QVERIFY(!item->isEnabled());
    QTest::keySequence(&form, item->shortcut());
    QVERIFY(!window->isVisible());
}

QTEST_MAIN(StateDiagramWindowTest)
#include "StateDiagramWindowTest.moc"
