// The windows of outputs, relays and flags: toggled cells, passwords checked at every keystroke,
// the ladder comment switching LC off when cleared, and the clock settings of the system window.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "TableWindowTestSupport.h"
#include "gui/tables/SystemFlagCommentsUnit.h"

using namespace kt7;

// Qt Test fixture whose private slots each run as one test case; init runs before every case, so
// each case starts from a new Project and a new TableWindowScript that records any message
// dialogs.
class FlagWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void ToggledCellsSwitchTheirFlag_data();
    void ToggledCellsSwitchTheirFlag();
    void PasswordIsCheckedAtEveryKeystroke();
    void ClearedLadderCommentSwitchesLcOff();
    void SystemWindowStoresTheClockSettings();

  private:
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

void FlagWindowTest::init() {
    // The tests find columns by caption and compare cell texts such as "Yes" and "OFF", so the
    // language is fixed to 0 before any window opens.
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

// Each row names the window, the caption of the column to toggle and its off and on texts; QFETCH
// reads these by column name, so the names here must match.
void FlagWindowTest::ToggledCellsSwitchTheirFlag_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    QTest::newRow("Aux retentive") << int(WindowId::AuxiliaryRelays) << "Retentive"
                                   << "No"
                                   << "Yes";
    QTest::newRow("CfgFlg value") << int(WindowId::ConfigurationFlags) << "Value"
                                  << "OFF"
                                  << "ON";
}

// Row 2 starts at its off value: a double click switches it on and shows it in red, and Return on
// the same cell switches it back to off in black.
void FlagWindowTest::ToggledCellsSwitchTheirFlag() {
    QFETCH(int, window);
    QFETCH(QString, header);
    QFETCH(QString, off);
    QFETCH(QString, on);
    script->Open(WindowId(window), *project, [&](TTableForm& table) {
        const int column = test::ColumnOf(table, header.toUtf8().constData());
        test::DoubleClick(table, 2, column);
        QCOMPARE(test::CellText(table, 2, column), on);
        QCOMPARE(test::Cell(table, 2, column).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        test::PressOn(table, 2, column, Qt::Key_Return);
        QCOMPARE(test::CellText(table, 2, column), off);
        QCOMPARE(test::Cell(table, 2, column).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    });
    // Neither toggle may raise a message dialog.
    QVERIFY(script->dialogs.Seen().empty());
}

void FlagWindowTest::PasswordIsCheckedAtEveryKeystroke() {
    // The reference is taken before the window opens, so the checks below read the stored record
    // as each keystroke changes it.
    const auto& password = project->Blocks().passwordFlags[1].password;
    script->Open(WindowId::PasswordFlags, *project, [&](TTableForm& table) {
        const int column = test::ColumnOf(table, "Password");
        test::DoubleClick(table, 1, column);
        QLineEdit* editor = test::OpenEditor();
        QVERIFY(editor);
        // The editor is cleared first, so 'a' is the only character: it is stored upper-cased and
        // padded with leading zeros to "000A".
        editor->clear();
        QTest::keyClick(editor, 'a');
        QCOMPARE(password.View(), "000A");
        // A character outside 0-9, A-F is refused at once and the field shows the stored password.
        QTest::keyClick(editor, 'G');
        QCOMPARE(password.View(), "000A");
        QCOMPARE(editor->text(), QString("000A"));
        QCOMPARE(test::MessagesShown(script->dialogs),
                 QStringList{test::Message(MessageId::ValidPasswordCharacters)});
        // Return commits the editor, and the cell then shows the stored password.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(test::CellText(table, 1, column), QString("000A"));
    });
}

void FlagWindowTest::ClearedLadderCommentSwitchesLcOff() {
    script->Open(WindowId::DiscreteOutputs, *project, [&](TTableForm& table) {
        const int ladderComment = test::ColumnOf(table, "Ladder Comment (LC)");
        // The comment "Lamp" on row 4 switches on the LC column, which is the column right after
        // the ladder comment.
        QVERIFY(test::EnterValue(table, 4, ladderComment, "Lamp", false));
        QCOMPARE(test::CellText(table, 4, ladderComment + 1), QString("Yes"));
        test::DoubleClick(table, 4, ladderComment);
        // Control+A and Backspace empty the editor, and an empty text is committed, which is what
        // turns LC back to "No".
        QTest::keyClick(test::OpenEditor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(test::OpenEditor(), Qt::Key_Backspace);
        QVERIFY(test::TypeAndCommit(""));
        QCOMPARE(test::CellText(table, 4, ladderComment + 1), QString("No"));
    });
    // This is checked after Open returns, once the window has closed, so the record holds what the
    // window stored.
    QCOMPARE(project->Blocks().discreteOutputs[4].showLadderComment, 0);
}

void FlagWindowTest::SystemWindowStoresTheClockSettings() {
    script->Open(WindowId::SystemSettings, *project, [&](TTableForm& table) {
        // The cast holds only because the SystemSettings window opens a TSystemFlagCommentsForm.
        auto& system = static_cast<TSystemFlagCommentsForm&>(table);
        // A new project: automatic daylight saving, GMT +2.
        QCOMPARE(system.DaylightSavingButtons->checkedButton()->text(),
                 test::Message(MessageId::AutomaticEuropean));
        QCOMPARE(system.TimeZoneButtons->checkedButton()->text(), test::Message(MessageId::Gmt2Istanbul));
        // A radio button takes clicks on its circle and its caption.
        const QPoint circle(8, 10);
        // Button 0 of daylight saving and button 4 of the time zone are stored as the ids 0 and 4,
        // which are checked once the window has closed.
        QTest::mouseClick(system.DaylightSavingButtons->button(0), Qt::LeftButton, {}, circle);
        QTest::mouseClick(system.TimeZoneButtons->button(4), Qt::LeftButton, {}, circle);
        QCOMPARE(system.TimeZoneButtons->checkedId(), 4);
    });
    QCOMPARE(project->Blocks().daylightSaving, 0);
    QCOMPARE(project->Blocks().timeZone, 4);
}

// QTEST_MAIN creates the application and runs every private slot; the .moc include supplies the
// meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(FlagWindowTest)
#include "FlagWindowTest.moc"
