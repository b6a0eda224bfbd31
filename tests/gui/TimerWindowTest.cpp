// The timer window: unit and mode chosen from lists, presets read through the unit's mask with
// their limits and messages, dashed tB cells of modes without tB, and the mode description.
#include <QLabel>

#include "TableWindowTestSupport.h"
#include "gui/tables/TimerModePicture.h"
#include "gui/tables/TimerUnit.h"

using namespace kt7;

// Each slot opens the Timers window on the fresh project from init; its lambda runs while the
// window is shown, and the checks after Open read the timer records the window left behind. Grid
// row n edits timers[n] in every slot here.
class TimerWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs init before every slot, so no slot sees another's project, edits or recorded
    // dialogs.
    void init();
    void ListsChooseUnitAndMode();
    void PresetsFollowTheirLimits();
    void TbCellsOfModesWithoutTbStayClosed();
    void CurrentRowShowsItsMode();

  private:
    // Held by unique_ptr so that init can replace both objects for each slot.
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

void TimerWindowTest::init() {
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void TimerWindowTest::ListsChooseUnitAndMode() {
    const TimerParams& timer = project->Blocks().timers[2];
    script->Open(WindowId::Timers, *project, [&](TTableForm& table) {
        // Choosing the Min:Sec unit also resets tA and its maximum to the unit's range. The new
        // maximum, 99:59, is stored as 5999 seconds (99 × 60 + 59).
        test::ChooseFromList(table, 2, test::ColumnOf(table, "Unit"), 2);  // Min:Sec
        QCOMPARE(test::CellText(table, 2, test::ColumnOf(table, "Unit")), QString("Min:Sec"));
        QCOMPARE(test::CellText(table, 2, test::ColumnOf(table, "tA")), QString("00:00"));
        QCOMPARE(test::CellText(table, 2, test::ColumnOf(table, "tA.Max.")), QString("99:59"));
        // Modes are lettered from A at 0, so item 9 is mode J.
        test::ChooseFromList(table, 2, test::ColumnOf(table, "Function"), 9);
        QCOMPARE(test::CellText(table, 2, test::ColumnOf(table, "Function")),
                 QString("J:Flashing with START/RESET"));
    });
    QCOMPARE(timer.timeUnit, 2);
    QCOMPARE(timer.tAMax, 5999);
    QCOMPARE(timer.function, 9);
    // A valid choice raises no message dialog.
    QVERIFY(script->dialogs.Seen().empty());
}

void TimerWindowTest::PresetsFollowTheirLimits() {
    TimerParams& timer = project->Blocks().timers[0];
    script->Open(WindowId::Timers, *project, [&](TTableForm& table) {
        const int tA = test::ColumnOf(table, "tA"), tAMin = test::ColumnOf(table, "tA.Min.");
        // 1/10 s: tA 1.0 s; a minimum of 2.0 s raises it and says so.
        QVERIFY(test::EnterValue(table, 0, tAMin, "0020", true));
        QCOMPARE(timer.tAMin, 20);
        QCOMPARE(timer.tA, 20);
        QCOMPARE(test::CellText(table, 0, tA), QString("002.0"));
        QCOMPARE(test::Cell(table, 0, tAMin).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        // Below the minimum: refused, unchanged.
        QVERIFY(test::EnterValue(table, 0, tA, "0010", false));
        QCOMPARE(timer.tA, 20);
        // Min:Sec reads MMSS; 75 seconds is no time.
        timer.timeUnit = 2;
        timer.tAMin = 0;
        timer.tAMax = 5999;
        table.UpdateCells();
        // "1275" is read as 12 minutes 75 seconds. The 75 seconds are out of range, so the entry
        // is refused and tA keeps 20.
        QVERIFY(test::EnterValue(table, 0, tA, "1275", true));
        QCOMPARE(timer.tA, 20);
        QVERIFY(test::EnterValue(table, 0, tA, "9959", true));
        QCOMPARE(timer.tA, 5999);
        QCOMPARE(test::CellText(table, 0, tA), QString("99:59"));
    });
    // Exactly three messages appear, in this order, one for each rule hit above. Accepted entries
    // add none.
    QCOMPARE(
        test::MessagesShown(script->dialogs),
        (QStringList{test::Message(MessageId::TaMinAboveTa), test::Message(MessageId::ValidRangeTaMinToTaMax),
                     test::Message(MessageId::WrongTimeValue)}));
}

void TimerWindowTest::TbCellsOfModesWithoutTbStayClosed() {
    // Only timer 1 gets a mode with tB, so row 0 keeps a mode without it.
    project->Blocks().timers[1].function = 8;  // I uses tB
    script->Open(WindowId::Timers, *project, [&](TTableForm& table) {
        const int tB = test::ColumnOf(table, "tB");
        QCOMPARE(test::CellText(table, 0, tB), QString("---.-"));
        // Neither a double click on tB nor F2 on tB.Max. opens an editor in a row whose mode has
        // no tB.
        test::DoubleClick(table, 0, tB);
        QVERIFY(!test::OpenEditor());
        test::PressOn(table, 0, test::ColumnOf(table, "tB.Max."), Qt::Key_F2);
        QVERIFY(!test::OpenEditor());
        // Row 1's mode uses tB, so the same column takes a value there.
        QVERIFY(test::EnterValue(table, 1, tB, "0005", false));
        QCOMPARE(project->Blocks().timers[1].tB, 5);
    });
}

void TimerWindowTest::CurrentRowShowsItsMode() {
    project->Blocks().timers[4].function = 10;
    script->Open(WindowId::Timers, *project, [&](TTableForm& table) {
        auto& timers = static_cast<TTimerForm&>(table);
        // Before any click, the current row is row 0, whose mode is A (0).
        QCOMPARE(timers.ModeNameLabel->text(), QString("A:ON delay"));
        QCOMPARE(timers.ModePicture->Mode(), 0);
        // A click on row 4 makes it current, so the label, description and picture switch to mode
        // 10, letter K.
        QTest::mouseClick(table.Grid()->viewport(), Qt::LeftButton, {},
                          table.Grid()->visualRect(test::Cell(table, 4, 3)).center());
        QCOMPARE(timers.ModeNameLabel->text(), QString("K:Delayed one shot after OFF"));
        QVERIFY(timers.ModeDescriptionLabel->text().startsWith("Mode K: "));
        QVERIFY(timers.ModePicture->isVisible());
        QCOMPARE(timers.ModePicture->Mode(), 10);
    });
}

QTEST_MAIN(TimerWindowTest)
#include "TimerWindowTest.moc"
