// The simulation panel driven with real mouse events: input buttons and their check boxes, the
// password buttons, the analog and clock track bars, the View items, dragging of groups and the
// language switch; lamps, captions, the LCD and the diagram states that result. Also writes
// screenshots of a running simulation.
#include <QDir>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QtTest>
#include <initializer_list>

#include "../core/sim/BusyDiagram.h"
#include "GuiTestSupport.h"
#include "gui/sim/SimulationPanel.h"
#include "model/CounterRecords.h"
#include "model/Operands.h"
#include "model/Project.h"
#include "model/RunTimeScreenRecords.h"
#include "model/StateMachineBlock.h"
#include "model/TimerRecords.h"
#include "sim/SimulationEngine.h"

using namespace kt7;

namespace {

// Shorthand for a contact cell given as kind, number and variant; the variant defaults to
// kNormallyOpen, so most calls name only the kind and the number.
ContactCell C(int32_t kind, int32_t number, int32_t variant = kNormallyOpen) {
    return {kind, number, variant};
}

// Contacts in columns 1 … n, Link cells after them, horizontal wires, then the coil.
void Line(Project& project, int line, std::initializer_list<ContactCell> contacts, CoilCell coil) {
    // Every contact column from 1 to kContactColumns, every link and the coil are written, so a
    // second call on the same line replaces whatever an earlier call put there.
    LadderDiagram& d = project.Diagram();
    int column = 1;
    for (const ContactCell& contact : contacts) d.Contact(column++, line) = contact;
    // Columns the list leaves empty become kLink cells. With two contacts, columns 3 to
    // kContactColumns carry the wire through to the coil.
    for (; column <= kContactColumns; ++column) d.Contact(column, line) = {kLink, 0, 0};
    for (int c = 1; c <= kContactColumns; ++c) d.Link(c, line) = kLinkHorizontal;
    d.Coil(line) = coil;
}

// A panel over a plain host window, as the main window holds it.
struct Bench {
    // Declared before the host and the panel, so it is built before the panel that is given it in
    // the constructor.
    Project project;
    QWidget host;
    SimulationPanel* panel = nullptr;
    Bench() {
        // Language 0 gives the English captions that most tests compare against;
        // LanguageSwitchRecaptions switches to 1 for the Turkish ones.
        project.Blocks().language = 0;
        // TimedScreenOnTheLcd relies on this: ten ticks after the start the LCD title has moved
        // from the welcome screen to the I/O States screen.
        project.Blocks().runTimeScreens[0][0].duration = 1;  // a short welcome screen
        host.resize(1400, 900);
        panel = new SimulationPanel(&host, project);
        host.show();
    }
    // processEvents lets the events queued by the start be handled before a test reads visibility,
    // positions or captions.
    void Start() {
        panel->Start();
        QCoreApplication::processEvents();
    }
    // Calls the tick handler directly instead of waiting on the real timer, so n ticks advance the
    // simulation by exactly n steps whatever the wall clock does. Each tick is a tenth of a
    // second: in TimerDiagram four ticks take a 1.0 s timer to 000.6.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) panel->Timer1Timer();
    }
    // Reads an operand's current value from the panel's simulation image, not from any lamp.
    uint8_t Read(int32_t kind, int32_t number) const { return ContactValue(panel->Image(), kind, number); }
    // Press and Release are separate so a test can check lamps and lines while the button is still
    // held; Click sends both in that order.
    void Press(InputGroup group, int number, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(panel->InputButton(group, number), button);
    }
    void Release(InputGroup group, int number, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(panel->InputButton(group, number), button);
    }
    void Click(InputGroup group, int number, Qt::MouseButton button = Qt::LeftButton) {
        Press(group, number, button);
        Release(group, number, button);
    }
};

// Drags the thumb of a track bar to `value` with the mouse.
void DragTrackBar(QSlider* slider, int value) {
    // The style option mirrors the slider's own state, so the style reports the same handle and
    // groove rectangles that it paints.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    const QStyle* style = slider->style();
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    // The handle centre can travel over the groove width minus one handle width. Example: a groove
    // 200 px wide at x 0 with a 20 px handle gives a span of 180; the value 50 on a 0..100 bar
    // maps to 90, so the target x is 0 + 10 + 90 = 100.
    const int span = groove.width() - handle.width();
    const int x = groove.left() + handle.width() / 2 +
                  QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    const QPoint target(x, handle.center().y());
    // Pressing on the handle centre grabs the thumb, so the value reaches the panel through the
    // slider's own mouse handling rather than through setValue.
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(slider, target);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, target);
}

// Counts the Paint events of every object it is installed on. The filter returns false, so each
// paint still goes through.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace

// A lamp that does not exist fails, whatever colour is expected.
#define QCOMPARE_LAMP(lamp, color)                     \
    do {                                               \
        const SimLamp* const shown = (lamp);           \
        QVERIFY2(shown != nullptr, "no lamp: " #lamp); \
        QCOMPARE(shown->Color(), color);               \
    } while (false)

// QtTest runs each private slot as one test function. Each builds its own Bench or main window, so
// no state carries from one test to the next.
class SimulationPanelTest : public QObject {
    Q_OBJECT
  private slots:
    void ShowsOnlyTheElementsTheDiagramUses();
    void ViewItemsShowAndHideGroups();
    void InputButtonsHoldAndToggle();
    void TimerDiagram();
    void CounterDiagram();
    void StateMachineDiagram();
    void TimedScreenOnTheLcd();
    void AlarmFollowsTheClockBars();
    void PasswordAndAnalogControls();
    void GroupsAreDraggedAndTheLcdForwards();
    void LanguageSwitchRecaptions();
    void OutOfRangeOperandsShowNothing();
    void MainWindowStartAndStop();
    void MainWindowScreenshotsAndBusyRun();
};

// Checks that used elements appear and unused ones stay hidden. DIn2 shows up without a DIn2
// contact because timer 6 counts FstCnt2 pulses.
void SimulationPanelTest::ShowsOnlyTheElementsTheDiagramUses() {
    Bench bench;
    Line(bench.project, 1, {C(kDIn, 3), C(kDIn, 17)}, {kDQ, 4, 0});
    // A timer counting FstCnt2 pulses brings the DIn2 column with the fast counter rows.
    Line(bench.project, 2, {C(kDInFlt, 17)}, {kTmr, 6, 0});
    // The block arrays are zero-based: timers[5] is the timer behind the kTmr 6 coil, and
    // fastCounters[1] is fast counter 2, whose caption row is checked below.
    bench.project.Blocks().timers[5].timeUnit = kUnitFstCnt2;
    bench.project.Blocks().fastCounters[1].preset = 4;
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    SimGroupBox* inputs = panel.Group(PanelGroup::DiscreteInputs);
    QVERIFY(inputs->isVisible());
    QCOMPARE(inputs->width(), 240);
    for (int n = 1; n <= kDiscreteInputCount; ++n)
        QCOMPARE(panel.InputButton(InputGroup::DiscreteInput, n)->isVisible(), n == 2 || n == 3 || n == 17);
    // Only the used buttons are shown, packed side by side 25 px apart in number order, so DIn17
    // sits right after DIn3 rather than at a slot of its own.
    const int x2 = panel.InputButton(InputGroup::DiscreteInput, 2)->x();
    QCOMPARE(panel.InputButton(InputGroup::DiscreteInput, 3)->x(), x2 + 25);
    QCOMPARE(panel.InputButton(InputGroup::DiscreteInput, 17)->x(), x2 + 50);
    QVERIFY(panel.FastCounterCaption(2, 0)->isVisible());
    QVERIFY(!panel.FastCounterCaption(1, 0)->isVisible());
    // Both caption rows start at the preset, printed with three zero-padded digits.
    QCOMPARE(panel.FastCounterCaption(2, 0)->Text(), std::string("004"));
    QCOMPARE(panel.FastCounterCaption(2, 1)->Text(), std::string("004"));
    // Pressing DIn2 counts a fast-counter edge.
    bench.Click(InputGroup::DiscreteInput, 2);
    // One edge takes the count from 4 to 3 and the caption text turns red. TimerDiagram shows the
    // same blue-to-red change for a running timer.
    QCOMPARE(panel.FastCounterCaption(2, 0)->Text(), std::string("003"));
    QCOMPARE(panel.FastCounterCaption(2, 0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    QVERIFY(panel.Group(PanelGroup::DiscreteOutputs)->isVisible());
    QCOMPARE(panel.Group(PanelGroup::DiscreteOutputs)->width(), 225);
    QVERIFY(panel.Lamp(PanelGroup::DiscreteOutputs, 4)->isVisible());
    QVERIFY(!panel.Lamp(PanelGroup::DiscreteOutputs, 3)->isVisible());
    QVERIFY(panel.Group(PanelGroup::Timers)->isVisible());
    QVERIFY(panel.TimerCaption(6, 0)->isVisible());
    // The first timer caption is the timer number and its function letter; timer 6's function is
    // left as the project built it here.
    QCOMPARE(panel.TimerCaption(6, 0)->Text(), std::string("6:A"));
    // Groups the diagram never refers to stay hidden; the object name in the message tells which
    // group failed.
    for (PanelGroup group :
         {PanelGroup::Keys, PanelGroup::NetIns, PanelGroup::Passwords, PanelGroup::Counters,
          PanelGroup::MachineA, PanelGroup::Clock, PanelGroup::AnalogInputs})
        QVERIFY2(!panel.Group(group)->isVisible(), qPrintable(panel.Group(group)->objectName()));
    // The LCD group is shown although the diagram has no screen coil;
    // OutOfRangeOperandsShowNothing also leaves the LCD out of its hidden-group check.
    QVERIFY(panel.Group(PanelGroup::Lcd)->isVisible());

    // Stopping hides every group, the LCD included.
    bench.panel->Stop();
    for (int g = 0; g < kPanelGroupCount; ++g) QVERIFY(!panel.Group(static_cast<PanelGroup>(g))->isVisible());
}

// The View actions follow the groups, and the user's choices survive a stop and a restart.
void SimulationPanelTest::ViewItemsShowAndHideGroups() {
    Bench bench;
    Line(bench.project, 1, {C(kDIn, 1)}, {kDQ, 1, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    QAction* analog = panel.ViewAction(PanelGroup::AnalogInputs);
    QVERIFY(analog->isEnabled());
    QVERIFY(!analog->isChecked());  // no analog comparator: the analog group waits for the user
    QVERIFY(!panel.Group(PanelGroup::AnalogInputs)->isVisible());
    // No key operand is in the diagram, so the Keys item cannot be used at all.
    QVERIFY(!panel.ViewAction(PanelGroup::Keys)->isEnabled());
    QVERIFY(panel.ViewAction(PanelGroup::DiscreteInputs)->isEnabled());
    analog->trigger();
    QVERIFY(analog->isChecked());
    QVERIFY(panel.Group(PanelGroup::AnalogInputs)->isVisible());
    QAction* outputs = panel.ViewAction(PanelGroup::DiscreteOutputs);
    // Triggering a ticked item unticks it and hides its group at once.
    outputs->trigger();
    QVERIFY(!outputs->isChecked());
    QVERIFY(!panel.Group(PanelGroup::DiscreteOutputs)->isVisible());
    // The choice holds for the next start; an analog comparator ticks the analog item.
    panel.Stop();
    // Out of simulation the View items are disabled.
    QVERIFY(!outputs->isEnabled());
    // Adding an analog comparator before the restart makes both the analog input and the analog
    // comparator groups appear.
    Line(bench.project, 2, {C(kAnCmp, 1)}, {kAux, 1, 0});
    bench.Start();
    // The outputs item the user unticked stays unticked, and its group stays hidden, across the
    // restart.
    QVERIFY(!panel.Group(PanelGroup::DiscreteOutputs)->isVisible());
    QVERIFY(analog->isChecked());
    QVERIFY(panel.Group(PanelGroup::AnalogInputs)->isVisible());
    QVERIFY(panel.Group(PanelGroup::AnalogComparators)->isVisible());
    // SetGroupShown also updates the item's tick, so the menu and the group agree.
    panel.SetGroupShown(PanelGroup::Lcd, false);
    QVERIFY(!panel.ViewAction(PanelGroup::Lcd)->isChecked());
    QVERIFY(!panel.Group(PanelGroup::Lcd)->isVisible());
    panel.SetGroupShown(PanelGroup::Keys, true);  // no key in the diagram: its item is disabled
    QVERIFY(!panel.Group(PanelGroup::Keys)->isVisible());
}

// Covers the two input modes, the right-button fast-counter edge, network inputs, the key filter,
// and the inputs being ignored once stopped.
void SimulationPanelTest::InputButtonsHoldAndToggle() {
    Bench bench;
    Line(bench.project, 1, {C(kDIn, 5)}, {kDQ, 1, 0});
    Line(bench.project, 2, {C(kDIn, 1)}, {kDQ, 2, 0});
    Line(bench.project, 3, {C(kNetIn, 7)}, {kAux, 3, 0});
    Line(bench.project, 4, {C(kKeyFlt, 2)}, {kAux, 4, 0});
    bench.project.Blocks().keys[1].filterOn = 10;  // 0.1 s ON filter
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    SimLamp* dq1 = panel.Lamp(PanelGroup::DiscreteOutputs, 1);

    // Unticked: ON only while the button is held.
    bench.Press(InputGroup::DiscreteInput, 5);
    QCOMPARE_LAMP(panel.InputLamp(InputGroup::DiscreteInput, 5), LampColor::Green);
    QCOMPARE_LAMP(dq1, LampColor::Red);
    bench.Release(InputGroup::DiscreteInput, 5);
    QCOMPARE_LAMP(panel.InputLamp(InputGroup::DiscreteInput, 5), LampColor::Black);
    QCOMPARE_LAMP(dq1, LampColor::Black);

    // Ticked: every left click toggles, releasing changes nothing.
    QTest::mouseClick(panel.InputCheckBox(InputGroup::DiscreteInput, 5), Qt::LeftButton);
    QVERIFY(panel.InputCheckBox(InputGroup::DiscreteInput, 5)->isChecked());
    bench.Click(InputGroup::DiscreteInput, 5);
    QCOMPARE_LAMP(dq1, LampColor::Red);
    bench.Click(InputGroup::DiscreteInput, 5);
    QCOMPARE_LAMP(dq1, LampColor::Black);

    // A right-button press on DIn1 counts a fast-counter edge but does not switch DIn1.
    const int32_t remaining = panel.Image().fastCounters[0].remaining;
    bench.Press(InputGroup::DiscreteInput, 1, Qt::RightButton);
    QCOMPARE(bench.Read(kDIn, 1), uint8_t{0});
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 2), LampColor::Black);
    bench.Release(InputGroup::DiscreteInput, 1, Qt::RightButton);
    // By the release the counter has dropped by one, while DIn1 itself never turned on and DQ2
    // stayed dark.
    QCOMPARE(panel.Image().fastCounters[0].remaining, remaining - 1);

    // Network inputs: one lamp that follows the value.
    bench.Press(InputGroup::NetIn, 7);
    QCOMPARE_LAMP(panel.InputLamp(InputGroup::NetIn, 7), LampColor::Green);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Auxiliaries, 3), LampColor::Red);
    bench.Release(InputGroup::NetIn, 7);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Auxiliaries, 3), LampColor::Black);

    // Keys: the upper lamp is gold while the filter holds the value back.
    QTest::mouseClick(panel.InputCheckBox(InputGroup::Key, 2), Qt::LeftButton);
    bench.Click(InputGroup::Key, 2);
    QCOMPARE_LAMP(panel.InputLamp(InputGroup::Key, 2), LampColor::Green);
    // The upper lamp shows the filtered value: gold while the 0.1 s ON filter holds it back. One
    // tick, a tenth of a second, lets it through, and Aux4 energises.
    QCOMPARE_LAMP(panel.InputLamp(InputGroup::Key, 2, true), LampColor::Gold);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Auxiliaries, 4), LampColor::Black);
    bench.Ticks(1);
    QCOMPARE_LAMP(panel.InputLamp(InputGroup::Key, 2, true), LampColor::Green);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Auxiliaries, 4), LampColor::Red);

    // Out of simulation the buttons do nothing.
    panel.Stop();
    panel.HandleInputMouseDown(InputGroup::DiscreteInput, 5, Qt::LeftButton);
    QCOMPARE(bench.Read(kDIn, 5), uint8_t{0});
}

void SimulationPanelTest::TimerDiagram() {
    Bench bench;
    TimerParams& timer = bench.project.Blocks().timers[0];
    timer.function = kTimerModeA;
    timer.timeUnit = kUnitTenths;
    timer.tA = 10;
    Line(bench.project, 1, {C(kDIn, 5)}, {kTmr, 1, 0});
    Line(bench.project, 2, {C(kTmr, 1)}, {kDQ, 1, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    // The spy is created after Start, so signals sent during the start are not counted.
    QSignalSpy lines(&panel, &SimulationPanel::DiagramLinesChanged);
    QCOMPARE(panel.TimerCaption(1, 0)->Text(), std::string("1:A"));
    QCOMPARE(panel.TimerCaption(1, 2)->Text(), std::string("001.0"));
    QCOMPARE(panel.TimerCaption(1, 1)->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    bench.Press(InputGroup::DiscreteInput, 5);  // held
    QVERIFY(panel.LineState(1).coilEnergised);
    QVERIFY(panel.LineState(1).operandOn[0]);
    QVERIFY(!panel.LineState(2).coilEnergised);
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.last().at(0).value<QVector<int>>().contains(1));
    bench.Ticks(4);
    // Four ticks of a tenth each leave 1.0 − 0.4 = 0.6 s, and the caption turns red while the
    // timer runs.
    QCOMPARE(panel.TimerCaption(1, 1)->Text(), std::string("000.6"));
    QCOMPARE(panel.TimerCaption(1, 1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Timers, 1), LampColor::Black);
    // Cleared so that the count below covers only the next six ticks, which bring the total to
    // ten.
    lines.clear();
    bench.Ticks(6);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Timers, 1), LampColor::Red);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 1), LampColor::Red);
    QVERIFY(panel.LineState(2).coilEnergised);
    QVERIFY(panel.LineState(2).operandOn[0]);
    QCOMPARE(lines.count(), 1);  // only the tick whose Scan changed the diagram reports lines
    QCOMPARE(lines.last().at(0).value<QVector<int>>(), QVector<int>{2});
    bench.Release(InputGroup::DiscreteInput, 5);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 1), LampColor::Black);
    // Releasing DIn5 resets the remaining time to the full 001.0.
    QCOMPARE(panel.TimerCaption(1, 1)->Text(), std::string("001.0"));
}

// Counter 3 (counters[2]) counts DIn2 clicks up to 3. The coil with variant 1 on the same counter
// acts as its reset, as the last DIn4 click shows.
void SimulationPanelTest::CounterDiagram() {
    Bench bench;
    CounterParams& counter = bench.project.Blocks().counters[2];
    counter.countDirection = kCountUp;
    counter.preset = 3;
    Line(bench.project, 1, {C(kDIn, 2)}, {kCnt, 3, 0});
    Line(bench.project, 2, {C(kDIn, 4)}, {kCnt, 3, 1});
    Line(bench.project, 3, {C(kCnt, 3)}, {kDQ, 2, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    // Caption rows are the number, the direction, the preset and the current value; the last two
    // use five zero-padded digits.
    QCOMPARE(panel.CounterCaption(3, 0)->Text(), std::string("3"));
    QCOMPARE(panel.CounterCaption(3, 1)->Text(), std::string("Up"));
    QCOMPARE(panel.CounterCaption(3, 2)->Text(), std::string("00003"));
    QCOMPARE(panel.CounterCaption(3, 3)->Text(), std::string("00000"));
    QCOMPARE(panel.CounterCaption(3, 3)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    for (int i = 0; i < 2; ++i) bench.Click(InputGroup::DiscreteInput, 2);
    // After two clicks the value is 00002 and turns red, but the output stays off until the preset
    // of 3.
    QCOMPARE(panel.CounterCaption(3, 3)->Text(), std::string("00002"));
    QCOMPARE(panel.CounterCaption(3, 3)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Counters, 3), LampColor::Black);
    bench.Click(InputGroup::DiscreteInput, 2);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Counters, 3), LampColor::Red);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 2), LampColor::Red);
    QVERIFY(panel.LineState(3).coilEnergised);
    bench.Click(InputGroup::DiscreteInput, 4);
    QCOMPARE(panel.CounterCaption(3, 3)->Text(), std::string("00000"));
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 2), LampColor::Black);
}

// Machine A starts in state 1 and moves to state 3 once enabled and its first input is on; state 3
// drives output 1 and loads a 2.5 s timer.
void SimulationPanelTest::StateMachineDiagram() {
    Bench bench;
    StateMachineBlock& machines = bench.project.Blocks().stateMachines;
    // Each state is first reset to its defaults, so only the condition, output and timer set below
    // differ.
    for (int s = 1; s <= kSmStateCount; ++s) ResetSmState(machines.State(kSmMachineA, s), s);
    // The condition's last field is the state it leads to, as the title's "State No: 3" below
    // shows.
    machines.State(kSmMachineA, 1).conditions[0] = {kSmConditionFirstInput, kSmStatusOn, 3};
    machines.State(kSmMachineA, 3).outputs[0] = kSmOutputOn;
    machines.State(kSmMachineA, 3).timerSet = 25;
    Line(bench.project, 1, {C(kDIn, 1)}, {kSmA, 4, 0});  // SmAEn
    Line(bench.project, 2, {C(kDIn, 4)}, {kSmA, 5, 0});  // SmAIn1
    Line(bench.project, 3, {C(kSmA, 1)}, {kDQ, 1, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    SimGroupBox* group = panel.Group(PanelGroup::MachineA);
    QVERIFY(group->isVisible());
    QCOMPARE(group->width(), 275);
    QVERIFY(group->title().contains("State No: 1 / Disabled"));
    // Input lamps (true) and output lamps (false) are shown only for the operands the diagram
    // uses: inputs 4 and 5 and output 1.
    QVERIFY(panel.MachineLamp(0, true, 4)->isVisible());
    QVERIFY(panel.MachineLamp(0, true, 5)->isVisible());
    QVERIFY(!panel.MachineLamp(0, true, 6)->isVisible());
    QVERIFY(panel.MachineLamp(0, false, 1)->isVisible());
    QVERIFY(!panel.MachineLamp(0, false, 2)->isVisible());

    // Ticking DIn1 and clicking it latches SmAEn on for the rest of the test.
    QTest::mouseClick(panel.InputCheckBox(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    bench.Click(InputGroup::DiscreteInput, 1);  // enable, permanently
    QVERIFY(group->title().contains("Enabled"));
    QCOMPARE_LAMP(panel.MachineLamp(0, true, 4), LampColor::Green);
    bench.Press(InputGroup::DiscreteInput, 4);
    QCOMPARE_LAMP(panel.MachineLamp(0, true, 5), LampColor::Green);
    QVERIFY(group->title().contains("State No: 3 / Enabled"));
    QCOMPARE_LAMP(panel.MachineLamp(0, false, 1), LampColor::Red);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 1), LampColor::Red);
    QCOMPARE(panel.MachineCaption(0, 1)->Text(), std::string("t.Set: 002.5"));
    // Five ticks are 0.5 s, so the timer goes from 2.5 to 2.0.
    bench.Ticks(5);
    QCOMPARE(panel.MachineCaption(0, 2)->Text(), std::string("Timer: 002.0"));
    bench.Release(InputGroup::DiscreteInput, 4);
    QCOMPARE_LAMP(panel.MachineLamp(0, true, 5), LampColor::Black);
}

// Walks the LCD from the welcome screen to the I/O States screen, through a timed run-time screen,
// and back again.
void SimulationPanelTest::TimedScreenOnTheLcd() {
    Bench bench;
    // A reference to run-time screen 1's sub-screens, so the edits land in the project;
    // runTimeScreens[0] holds the welcome screen.
    RunTimeSubScreen(&screen1)[kSubScreenCount] = bench.project.Blocks().runTimeScreens[1];
    screen1[0].active = 1;
    screen1[0].line1.Set("Pump running");
    screen1[0].line2.Set("Level");
    screen1[0].duration = 2;
    screen1[0].loops = 1;
    screen1[0].backlight = 1;
    Line(bench.project, 1, {C(kDIn, 1)}, {kScr, 1, 1});  // timed, on the rising edge
    Line(bench.project, 2, {C(kDIn, 2)}, {kDQ, 10, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    SimGroupBox* lcdGroup = panel.Group(PanelGroup::Lcd);
    // Right after the start the welcome screen is up; its duration of 1 ends within ten ticks.
    QCOMPARE(lcdGroup->title(), QString("Welcome Screen"));
    bench.Ticks(10);
    QCOMPARE(lcdGroup->title(), QString("I/O States Screen"));
    bench.Press(InputGroup::DiscreteInput, 2);
    QCOMPARE(panel.Lcd()->Line(1).left(15), QString("Q000000000X run"));
    bench.Release(InputGroup::DiscreteInput, 2);
    // Only the asterisk moves while nothing else changes.
    bench.Ticks(10);
    // The LCD text is taken after a settling pause; the loop then waits up to ten ticks for a tick
    // that repaints something.
    const QString before = panel.Lcd()->Line(0) + panel.Lcd()->Line(1);
    for (int i = 0; i < 10; ++i) {
        bench.Ticks(1);
        if (panel.Lcd()->LastRepainted() != 0) break;
    }
    const uint32_t repainted = panel.Lcd()->LastRepainted();
    QVERIFY(repainted != 0);
    // LastRepainted is a bit mask of what the last tick redrew; any bit other than 15 and 31
    // fails, so only those two positions may change.
    QVERIFY((repainted & ~((1u << 15) | (1u << 31))) == 0);
    QVERIFY(before != panel.Lcd()->Line(0) + panel.Lcd()->Line(1));

    // The rising edge of DIn1 starts timed screen 1, and it is on the LCD one tick later, padded
    // to 16 characters with its backlight on.
    bench.Click(InputGroup::DiscreteInput, 1);
    bench.Ticks(1);
    QCOMPARE(lcdGroup->title(), QString("Active Screen No: 1"));
    QCOMPARE(panel.Lcd()->Line(0), QString("Pump running    "));
    QCOMPARE(panel.Lcd()->Line(1), QString("Level           "));
    QVERIFY(panel.Lcd()->Backlight());
    // One loop of 2 s is 20 ticks: after the first tick plus 18 more, 19 in all, it is still
    // shown, and the 20th tick returns to the I/O States screen.
    bench.Ticks(18);  // shown for its one loop of 2 s after the edge
    QCOMPARE(lcdGroup->title(), QString("Active Screen No: 1"));
    bench.Ticks(1);
    QCOMPARE(lcdGroup->title(), QString("I/O States Screen"));
}

// Weekly alarm 1, channel 1, switches on at 420 minutes (07:00) and off at 1020 minutes (17:00) on
// the five weekday entries 0 to 4.
void SimulationPanelTest::AlarmFollowsTheClockBars() {
    Bench bench;
    WeeklyAlarmChannel& channel = bench.project.Blocks().weeklyAlarms[0][0];
    channel.on = 1;
    channel.onTime = 7 * 60;
    channel.off = 1;
    channel.offTime = 17 * 60;
    for (int day = 0; day < 5; ++day) channel.weekdays[day] = 1;
    Line(bench.project, 1, {C(kRTCWA, 1)}, {kDQ, 1, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    QVERIFY(panel.Group(PanelGroup::Clock)->isVisible());
    // Before any bar is moved, the clock reads a Thursday in January.
    QCOMPARE(panel.WeekdayLabel()->text(), QString("Thursday"));
    QCOMPARE(panel.ClockValueLabel(1)->text(), QString("January"));
    SimTrackBar* year = panel.ClockTrackBar(0);
    SimTrackBar* month = panel.ClockTrackBar(1);
    SimTrackBar* day = panel.ClockTrackBar(2);
    SimTrackBar* clock = panel.ClockTrackBar(3);
    // The year and day are set directly; only the month is dragged, so the limit on the day is
    // applied by the month change.
    year->setValue(2012);
    day->setValue(31);
    // 2012 is a leap year, so February allows 29 days; the day of 31 is pulled down to 29 on the
    // bar, the label and the simulation clock.
    DragTrackBar(month, 2);  // February 2012: the day is held at 29
    QCOMPARE(month->value(), 2);
    QCOMPARE(day->maximum(), 29);
    QCOMPARE(day->value(), 29);
    QCOMPARE(panel.ClockValueLabel(2)->text(), QString("29"));
    QCOMPARE(panel.Image().clock.day, 29);
    // Monday 4 March 2024, 07:00.
    year->setValue(2024);
    month->setValue(3);
    day->setValue(4);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 1), LampColor::Black);
    // The clock bar counts minutes: 7 × 60 = 420 is 07:00 on a Monday, inside the alarm window, so
    // DQ1 lights.
    clock->setValue(7 * 60);
    QCOMPARE(panel.ClockValueLabel(3)->text(), QString("07:00"));
    QCOMPARE(panel.WeekdayLabel()->text(), QString("Monday"));
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 1), LampColor::Red);
    // 1439 minutes is 23:59, past the 17:00 switch-off, so DQ1 goes dark.
    DragTrackBar(clock, 1439);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 1), LampColor::Black);
    // The positions outlive the simulation.
    panel.Stop();
    bench.Start();
    QCOMPARE(panel.ClockTrackBar(2)->value(), 4);
    QCOMPARE(panel.Image().clock.month, 3);
}

// Analog input 1 is scaled linearly from 0 at 0 V to 1000 at 10 V, so each tenth of a volt on the
// bar adds 10.
void SimulationPanelTest::PasswordAndAnalogControls() {
    Bench bench;
    bench.project.Blocks().analogInputs[0].reading0V = 0;
    bench.project.Blocks().analogInputs[0].reading10V = 1000;
    Line(bench.project, 1, {C(kPswd, 2)}, {kDQ, 3, 0});
    Line(bench.project, 2, {C(kAnCmp, 1)}, {kAux, 1, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    QVERIFY(panel.Group(PanelGroup::Passwords)->isVisible());
    QCOMPARE(panel.Group(PanelGroup::Passwords)->width(), 300);
    // One click sets password 2. It stays on through the next tick and is off after the second.
    QTest::mouseClick(panel.PasswordButton(2), Qt::LeftButton);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Passwords, 2), LampColor::Red);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 3), LampColor::Red);
    bench.Ticks(1);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 3), LampColor::Red);
    bench.Ticks(1);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::Passwords, 2), LampColor::Black);
    QCOMPARE_LAMP(panel.Lamp(PanelGroup::DiscreteOutputs, 3), LampColor::Black);

    QVERIFY(panel.Group(PanelGroup::AnalogInputs)->isVisible());
    QCOMPARE(panel.AnalogLabel(AnalogBar::Ptc1)->text(), QString::fromUtf8("25°C"));
    // The AnIn1 bar counts tenths of a volt: its starting value is 1.0 V, which the 0..1000
    // scaling turns into 100.
    QCOMPARE(panel.AnalogLabel(AnalogBar::AnIn1)->text(), QString("1.0V -> 100"));
    // 45 tenths is 4.5 V, which scales to 450 in the simulation image.
    DragTrackBar(panel.AnalogTrackBar(AnalogBar::AnIn1), 45);
    QCOMPARE(panel.AnalogTrackBar(AnalogBar::AnIn1)->value(), 45);
    QCOMPARE(panel.AnalogLabel(AnalogBar::AnIn1)->text(), QString("4.5V -> 450"));
    QCOMPARE(panel.Image().anIn[0], 450);
    DragTrackBar(panel.AnalogTrackBar(AnalogBar::AnIn1), 5);
    QCOMPARE(panel.AnalogLabel(AnalogBar::AnIn1)->text(), QString("0.5V -> 50"));
    // The PTC bars count degrees directly: -50 on the bar gives -50 in ptc[1].
    DragTrackBar(panel.AnalogTrackBar(AnalogBar::Ptc2), -50);
    QCOMPARE(panel.AnalogLabel(AnalogBar::Ptc2)->text(), QString::fromUtf8("-50°C"));
    QCOMPARE(panel.Image().ptc[1], -50);
}

// Groups move by exactly the mouse offset with the left button, ignore other buttons, and a press
// on the LCD drags its group; positions survive a restart.
void SimulationPanelTest::GroupsAreDraggedAndTheLcdForwards() {
    Bench bench;
    Line(bench.project, 1, {C(kDIn, 1)}, {kDQ, 1, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    SimGroupBox* outputs = panel.Group(PanelGroup::DiscreteOutputs);
    const QPoint start = outputs->pos();
    // The grip point lies inside the group, 10 px from its right edge and 8 px down.
    const QPoint grip(outputs->width() - 10, 8);
    QTest::mousePress(outputs, Qt::LeftButton, {}, grip);
    QVERIFY(outputs->Dragging());
    QTest::mouseMove(outputs, grip + QPoint(-40, 30));
    QTest::mouseRelease(outputs, Qt::LeftButton, {}, grip + QPoint(-40, 30));
    QVERIFY(!outputs->Dragging());
    // A move of (−40, 30) after the press shifts the group by the same (−40, 30).
    QCOMPARE(outputs->pos(), start + QPoint(-40, 30));
    // Any other button is ignored.
    QTest::mousePress(outputs, Qt::RightButton, {}, grip);
    QVERIFY(!outputs->Dragging());
    QTest::mouseRelease(outputs, Qt::RightButton, {}, grip);

    SimGroupBox* lcdGroup = panel.Group(PanelGroup::Lcd);
    const QPoint lcdStart = lcdGroup->pos();
    // The press lands on the LCD widget, yet the LCD group reports the drag, and a 50 px move down
    // shifts the group by (0, 50).
    QTest::mousePress(panel.Lcd(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(lcdGroup->Dragging());
    QTest::mouseMove(panel.Lcd(), QPoint(20, 60));
    QTest::mouseRelease(panel.Lcd(), Qt::LeftButton, {}, QPoint(20, 60));
    QCOMPARE(lcdGroup->pos(), lcdStart + QPoint(0, 50));
    // A dragged group keeps its place at the next start.
    panel.Stop();
    bench.Start();
    QCOMPARE(lcdGroup->pos(), lcdStart + QPoint(0, 50));
}

void SimulationPanelTest::LanguageSwitchRecaptions() {
    Bench bench;
    Line(bench.project, 1, {C(kDIn, 1), C(kRTCYA, 1)}, {kCnt, 1, 0});
    Line(bench.project, 2, {C(kCntCmp, 2)}, {kAux, 2, 0});
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    QCOMPARE(panel.Group(PanelGroup::DiscreteInputs)->title(), QString("Discrete Inputs"));
    QCOMPARE(panel.Group(PanelGroup::Auxiliaries)->title(), QString("Aux - Auxiliary Relays"));
    QCOMPARE(panel.Group(PanelGroup::CounterComparators)->title(), QString("CntCmp - Counter Comparators"));
    QCOMPARE(panel.ViewAction(PanelGroup::Counters)->text(), QString("Counters"));
    QCOMPARE(panel.CounterCaption(1, 1)->Text(), std::string("Up"));
    // The permanent-operation note has no accessor, so it is found by scanning the group's QLabel
    // children.
    bool englishNote = false;
    for (QLabel* label : panel.Group(PanelGroup::DiscreteInputs)->findChildren<QLabel*>())
        englishNote |= label->text() == QString("Check box for permanent operation");
    QVERIFY(englishNote);

    // Changing the language field alone does not recaption anything; the test calls UpdateLanguage
    // to make the panel reread it.
    bench.project.Blocks().language = 1;
    panel.UpdateLanguage();
    QCOMPARE(panel.Group(PanelGroup::DiscreteInputs)->title(), QString::fromUtf8("Sayısal Girişler"));
    QCOMPARE(panel.Group(PanelGroup::Auxiliaries)->title(), QString::fromUtf8("Aux - Yardımcı Röleler"));
    // The clock group's title is the same in both languages.
    QCOMPARE(panel.Group(PanelGroup::Clock)->title(), QString("RTC"));
    QCOMPARE(panel.ViewAction(PanelGroup::Counters)->text(), QString::fromUtf8("Sayıcılar"));
    QCOMPARE(panel.CounterCaption(1, 1)->Text(), std::string("İleri"));
    QCOMPARE(panel.ClockValueLabel(1)->text(), QString("Ocak"));
    QCOMPARE(panel.WeekdayLabel()->text(), QString::fromUtf8("Perşembe"));
    // No tick has passed, so the LCD is still on the welcome screen, now captioned in Turkish.
    QCOMPARE(panel.Group(PanelGroup::Lcd)->title(), QString::fromUtf8("Açılış Ekranı"));
    bool noteFound = false;
    for (QLabel* label : panel.Group(PanelGroup::DiscreteInputs)->findChildren<QLabel*>())
        noteFound |= label->text() == QString::fromUtf8("Sürekli çıkış için kutuyu işaretleyin");
    QVERIFY(noteFound);
    bool clockLabel = false;
    for (QLabel* label : panel.Group(PanelGroup::Clock)->findChildren<QLabel*>())
        clockLabel |= label->text() == QString::fromUtf8("Yıl:");
    QVERIFY(clockLabel);
}

void SimulationPanelTest::OutOfRangeOperandsShowNothing() {
    // A file may hold any kind and number: the panel shows nothing for them and keeps running.
    Bench bench;
    LadderDiagram& d = bench.project.Diagram();
    // DIn 29, NetIn −4, kind 77 with variant 9 and the high SmA, SmB, Tmr and Scr numbers are all
    // outside what the panel shows.
    d.Contact(1, 1) = {kDIn, 29, kNormallyOpen};
    d.Contact(2, 1) = {kNetIn, -4, kNormallyOpen};
    d.Contact(3, 1) = {77, 1, 9};
    d.Contact(4, 1) = {kSmA, 17, kNormallyOpen};
    d.Coil(1) = {kSmB, 21, 0};
    d.Coil(2) = {kTmr, 33, 7};
    d.Coil(3) = {kScr, 40, 1};
    bench.Start();
    SimulationPanel& panel = *bench.panel;
    for (int g = 0; g < kPanelGroupCount; ++g) {
        const PanelGroup group = static_cast<PanelGroup>(g);
        if (group != PanelGroup::Lcd)
            QVERIFY2(!panel.Group(group)->isVisible(), qPrintable(panel.Group(group)->objectName()));
    }
    // Twenty ticks and direct handler calls with numbers out of range (DIn29, NetIn 0, password 5,
    // analog bar 9) must leave the panel running.
    bench.Ticks(20);
    panel.HandleInputMouseDown(InputGroup::DiscreteInput, 29, Qt::LeftButton);
    panel.HandleInputMouseUp(InputGroup::NetIn, 0);
    panel.HandleSimPswdMouseDown(5);
    panel.AnalogTrackBarChange(static_cast<AnalogBar>(9));
    QVERIFY(panel.Running());
    // LineState answers with a line whose coil is off for numbers outside the diagram, such as 0
    // and 257.
    QCOMPARE(panel.LineState(0).coilEnergised, false);
    QCOMPARE(panel.LineState(257).coilEnergised, false);
}

// Starting and stopping the simulation through the main window: the syntax check, menus, the
// grid's selection, the real timer and the language menu.
void SimulationPanelTest::MainWindowStartAndStop() {
    test::DialogScript dialogs;
    TMainForm form(dialogs.Services());
    form.resize(1400, 900);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Project& project = form.CurrentProject();
    SimulationPanel* panel = form.findChild<SimulationPanel*>();
    QVERIFY(panel != nullptr);

    // A diagram that fails the syntax check does not start the panel.
    project.Diagram().Contact(1, 1) = {kDIn, 1, kNormallyOpen};
    form.SimulationButtonClick();
    QVERIFY(!form.SimulationMode());
    QVERIFY(!panel->Running());
    QVERIFY(!panel->Group(PanelGroup::DiscreteInputs)->isVisible());

    project.Diagram().Clear();
    Line(project, 1, {C(kDIn, 1)}, {kDQ, 1, 0});
    Line(project, 2, {C(kDQ, 1), C(kDIn, 2, kNormallyClosed)}, {kAux, 1, 0});
    // While simulating, the grid's current cell moves to the comment column of the same row; after
    // the return to the editor, the selected {3, 2} is restored.
    form.Grid()->SelectCell({3, 2});
    form.SimulationButtonClick();
    QVERIFY(form.SimulationMode());
    QVERIFY(panel->Running());
    QVERIFY(panel->Timer1().isActive());
    QVERIFY(form.Grid()->SimulationMode());
    QCOMPARE(form.Grid()->CurrentCell(), (GridPosition{kCommentColumn, 2}));
    for (MenuId id : {MenuId::File, MenuId::Settings, MenuId::DataTransfer, MenuId::Miscellaneous})
        QVERIFY(!form.Menu(id)->menuAction()->isEnabled());
    QMenu* view = form.Menu(MenuId::View);
    QVERIFY(view->menuAction()->isEnabled());
    QVERIFY(view->actions().contains(panel->ViewAction(PanelGroup::DiscreteInputs)));
    QVERIFY(view->actions().contains(panel->ViewAction(PanelGroup::Lcd)));
    QVERIFY(panel->Group(PanelGroup::DiscreteInputs)->isVisible());
    QVERIFY(panel->Group(PanelGroup::DiscreteOutputs)->isVisible());
    QVERIFY(panel->Group(PanelGroup::Lcd)->isVisible());
    QVERIFY(!panel->Group(PanelGroup::Keys)->isVisible());
    // The 100 ms clock runs the ticks.
    QTRY_VERIFY_WITH_TIMEOUT(panel->Image().ticksSinceStart >= 3, 2000);

    // The diagram follows the panel: DIn1 pressed powers line 1 and, through DQ1, line 2.
    QTest::mousePress(panel->InputButton(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    QVERIFY(panel->LineState(1).coilEnergised);
    QVERIFY(panel->LineState(2).operandOn[0]);
    QVERIFY(panel->LineState(2).coilEnergised);
    QTest::mouseRelease(panel->InputButton(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    QVERIFY(!panel->LineState(2).coilEnergised);

    // The language menu stays open while simulating and re-captions the panel.
    form.Action(MenuId::Turkish)->trigger();
    QCOMPARE(panel->Group(PanelGroup::DiscreteInputs)->title(), QString::fromUtf8("Sayısal Girişler"));

    // Returning to the editor stops the timer, hides every group, turns the menus back on and
    // disables the View menu.
    form.EditorButtonClick();
    QVERIFY(!form.SimulationMode());
    QVERIFY(!panel->Running());
    QVERIFY(!panel->Timer1().isActive());
    for (int g = 0; g < kPanelGroupCount; ++g)
        QVERIFY(!panel->Group(static_cast<PanelGroup>(g))->isVisible());
    for (MenuId id : {MenuId::File, MenuId::Settings, MenuId::DataTransfer, MenuId::Miscellaneous})
        QVERIFY(form.Menu(id)->menuAction()->isEnabled());
    QVERIFY(!view->menuAction()->isEnabled());
    QCOMPARE(form.Grid()->CurrentCell(), (GridPosition{3, 2}));
}

void SimulationPanelTest::MainWindowScreenshotsAndBusyRun() {
    test::DialogScript dialogs;
    TMainForm form(dialogs.Services());
    form.resize(1600, 1000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Project& project = form.CurrentProject();
    project.Blocks().language = 0;
    form.UpdateLanguage();

    SimulationPanel* panel = form.findChild<SimulationPanel*>();
    QVERIFY(panel != nullptr);

    // A small running simulation: several groups, the LCD showing a run-time screen.
    test::BuildSampleDiagram(project);
    RunTimeSubScreen& screen = project.Blocks().runTimeScreens[1][0];
    screen.active = 1;
    screen.line1.Set("Tank level");
    screen.line2.Set("Pump ON");
    screen.duration = 5;
    screen.loops = 1;
    project.Blocks().runTimeScreens[0][0].duration = 1;
    Line(project, 8, {C(kDIn, 4)}, {kScr, 1, 0});
    Line(project, 9, {C(kNetIn, 3), C(kCntCmp, 1)}, {kAux, 7, 0});
    Line(project, 10, {C(kAnCmp, 2)}, {kDQ, 5, 0});
    form.SimulationButtonClick();
    QVERIFY(form.SimulationMode());
    QVERIFY(panel->Running());
    // Each check box is ticked before its button is clicked, so DIn4 and DIn1 stay latched on
    // during the ticks.
    QTest::mouseClick(panel->InputCheckBox(InputGroup::DiscreteInput, 4), Qt::LeftButton);
    QTest::mouseClick(panel->InputButton(InputGroup::DiscreteInput, 4), Qt::LeftButton);
    QTest::mouseClick(panel->InputCheckBox(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    QTest::mouseClick(panel->InputButton(InputGroup::DiscreteInput, 1), Qt::LeftButton);
    // Twelve ticks pass the one-second welcome screen (ten ticks), so the LCD shows screen 1.
    for (int i = 0; i < 12; ++i) panel->Timer1Timer();
    QCOMPARE(panel->Lcd()->Line(0), QString("Tank level      "));
    QVERIFY(panel->LineState(1).coilEnergised);
    QCOMPARE(form.Grid()->SimulationMode(), true);
    QCoreApplication::processEvents();
    // Screenshots go into a screenshots folder next to the test executable; mkpath creates it if
    // needed.
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    QVERIFY(form.grab().save(QDir(folder).filePath("simulation-panel-en.png")));
    // The detail shot covers the LCD and analog input groups together, widened 420 px to the
    // right.
    const QRect panelArea =
        panel->Group(PanelGroup::Lcd)->geometry().united(panel->Group(PanelGroup::AnalogInputs)->geometry());
    QVERIFY(form.centralWidget()
                ->grab(panelArea.adjusted(0, 0, 420, 0))
                .save(QDir(folder).filePath("simulation-panel-en-detail.png")));
    project.Blocks().language = 1;
    form.UpdateLanguage();
    QCoreApplication::processEvents();
    // Events from the language switch are processed first, so the Turkish shot shows the updated
    // captions.
    QVERIFY(form.grab().save(QDir(folder).filePath("simulation-panel-tr.png")));
    form.EditorButtonClick();
    QVERIFY(!panel->Running());
    QVERIFY(!panel->Group(PanelGroup::Lcd)->isVisible());

    // The busy diagram with every group visible: the ticks keep repainting the diagram and the LCD.
    project.Diagram().Clear();
    project.Blocks().language = 0;
    form.UpdateLanguage();
    // Clearing the dialog log lets the failure message show the first dialog raised by this start,
    // if the start fails.
    test::BuildBusyDiagram(project.Blocks());
    dialogs.Clear();
    form.SimulationButtonClick();
    QVERIFY2(form.SimulationMode(), dialogs.Seen().empty() ? "" : qPrintable(dialogs.Seen().front().text));
    // Every enabled but unticked View item is triggered. The check that follows needs all groups
    // visible, so it also needs every item to be enabled by the busy diagram.
    for (QAction* action : panel->ViewActions())
        if (action->isEnabled() && !action->isChecked()) action->trigger();
    for (int g = 0; g < kPanelGroupCount; ++g) QVERIFY(panel->Group(static_cast<PanelGroup>(g))->isVisible());
    // The panel actions of the busy run, through the panel's own handlers.
    auto drive = [panel](int64_t tick) {
        if (tick % 7 == 0) {
            const int n = static_cast<int>(tick / 7 % kDiscreteInputCount) + 1;
            panel->HandleInputMouseDown(InputGroup::DiscreteInput, n, Qt::LeftButton);
            panel->HandleInputMouseUp(InputGroup::DiscreteInput, n);
        }
        if (tick % 11 == 0) {
            const int n = static_cast<int>(tick / 11 % kNetInputCount) + 1;
            panel->HandleInputMouseDown(InputGroup::NetIn, n, Qt::LeftButton);
        }
        if (tick % 5 == 0) panel->HandleInputMouseDown(InputGroup::DiscreteInput, 1, Qt::RightButton);
        if (tick % 50 == 0) panel->HandleSimPswdMouseDown(static_cast<int>(tick / 50 % 4) + 1);
        if (tick % 20 == 0)
            panel->AnalogTrackBar(static_cast<AnalogBar>(tick / 20 % 6))
                ->setValue(static_cast<int>(tick / 3 % 101));
    };
    // 300 warm-up ticks without event processing fill the diagram, then one processEvents paints
    // the state for the busy screenshot.
    for (int i = 0; i < 300; ++i) {
        drive(i);
        panel->Timer1Timer();
    }
    QCoreApplication::processEvents();
    QVERIFY(form.grab().save(QDir(folder).filePath("simulation-panel-busy.png")));
    // The counter is installed on both the grid's viewport and the LCD, so its count sums the
    // paints of the two.
    PaintCounter paints;
    form.Grid()->viewport()->installEventFilter(&paints);
    panel->Lcd()->installEventFilter(&paints);
    constexpr int kTicks = 300;
    const uint32_t scansBefore = panel->Image().scanCount;
    // Ticks 300 to 599 continue the same schedule. Processing events after each tick turns its
    // changes into paints, and more than 30 paints in 300 ticks are required.
    for (int i = 0; i < kTicks; ++i) {
        drive(300 + i);
        panel->Timer1Timer();
        QCoreApplication::processEvents();  // paints what the tick changed
    }
    QVERIFY(panel->Image().scanCount - scansBefore > 0);
    QVERIFY2(paints.count > kTicks / 10, "the ticks repainted the diagram and the LCD");
}

QTEST_MAIN(SimulationPanelTest)
#include "SimulationPanelTest.moc"
