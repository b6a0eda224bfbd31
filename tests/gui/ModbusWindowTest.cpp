// The MODBUS window: the slave address and the response delay stored on leaving their edits or
// refused with the stored value shown again, radio and check clicks stored at once, the network
// input notes, and every caption in both languages.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "TableWindowTestSupport.h"
#include "gui/tables/NetInUnit.h"

using namespace kt7;

// Each slot below starts from the fresh project and script that init builds, so settings stored by
// one slot are never seen by the next.
class ModbusWindowTest : public QObject {
    Q_OBJECT
  private slots:
    // QtTest calls init before every slot: a new Project with language flag 0, whose captions are
    // the English ones in CaptionsInBothLanguages, and a new script whose dialog record starts
    // empty.
    void init();
    void NumbersStoredOnLeavingOrRefused();
    void ClicksStoreAtOnce();
    void CaptionsInBothLanguages();
    void LcNeedsALadderComment();

  private:
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

// A static_cast with no check; it is sound only because every Open here asks for WindowId::Modbus,
// whose form is a TNetInsForm.
TNetInsForm& Form(TTableForm& table) {
    return static_cast<TNetInsForm&>(table);
}

// Clicks into the edit, types over its text and leaves it with Tab.
void TypeAndLeave(QLineEdit* edit, const QString& text) {
    // The click gives the edit focus, so the closing Tab really leaves it and the form's leave
    // handling runs; selectAll and Delete empty it first, so the typed text replaces the old value
    // instead of joining it.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->home(false);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    // Lets the focus change, the storing and any message dialog finish before the caller checks
    // the results.
    QCoreApplication::processEvents();
}

}  // namespace

void ModbusWindowTest::init() {
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void ModbusWindowTest::NumbersStoredOnLeavingOrRefused() {
    // A reference into the project, so each check reads what the window has just stored, not a
    // copy taken before the edits.
    const ModbusSlaveSettings& slave = project->Blocks().modbusSlave;
    const QString address = test::Message(MessageId::ValidSlaveAddressRange);
    const QString delay = test::Message(MessageId::ValidResponseDelayRange);
    // The cases run in order and each starts from the value the last one stored. Typing "251" into
    // the delay is refused and shows "250", the value the case before stored. Accepted numbers are
    // shown padded to three digits ("1" becomes "001"). An empty address is refused, while an
    // empty delay stores 0.
    struct Case {
        bool address;  // else the response delay
        const char* typed;
        int32_t stored;
        const char* shown;
        QString message;
    } const cases[] = {
        {true, "0", 10, "010", address},   {true, "256", 10, "010", address}, {true, "", 10, "010", address},
        {true, "1", 1, "001", {}},         {true, "255", 255, "255", {}},     {false, "250", 250, "250", {}},
        {false, "251", 250, "250", delay}, {false, "", 0, "000", {}},
    };
    script->Open(WindowId::Modbus, *project, [&](TTableForm& table) {
        TNetInsForm& form = Form(table);
        // A new project opens with address 10 and delay 0, both shown with three digits.
        QCOMPARE(form.SlaveAddressEdit->text(), QString("010"));
        QCOMPARE(form.ResponseDelayEdit->text(), QString("000"));
        for (const Case& c : cases) {
            // Cleared for each case, so MessagesShown lists only that entry's messages; an
            // accepted entry must show none.
            script->dialogs.Clear();
            QLineEdit* edit = c.address ? form.SlaveAddressEdit : form.ResponseDelayEdit;
            TypeAndLeave(edit, c.typed);
            QCOMPARE(c.address ? slave.slaveAddress : slave.responseDelay, c.stored);
            QCOMPARE(edit->text(), QString(c.shown));
            QCOMPARE(test::MessagesShown(script->dialogs),
                     c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        }
    });
}

void ModbusWindowTest::ClicksStoreAtOnce() {
    const ModbusSlaveSettings& slave = project->Blocks().modbusSlave;
    script->Open(WindowId::Modbus, *project, [&](TTableForm& table) {
        TNetInsForm& form = Form(table);
        // In a new project the first button of each group starts out checked.
        QVERIFY(form.BaudRateButtons->button(0)->isChecked());
        QVERIFY(form.StopBitParityButtons->button(0)->isChecked());
        QTest::mouseClick(form.BaudRateButtons->button(2), Qt::LeftButton);
        QCOMPARE(slave.baudRate, 2);
        QTest::mouseClick(form.StopBitParityButtons->button(3), Qt::LeftButton);
        QCOMPARE(slave.stopBitsParity, 3);
        // Each click stores the box's new state at once: write goes to 1 while read stays 0, then
        // read goes on and write back off.
        QTest::mouseClick(form.MasterWriteCheckBox, Qt::LeftButton);
        QCOMPARE(slave.masterCanWrite, 1);
        QCOMPARE(slave.masterCanRead, 0);
        QTest::mouseClick(form.MasterReadCheckBox, Qt::LeftButton);
        QTest::mouseClick(form.MasterWriteCheckBox, Qt::LeftButton);
        QCOMPARE(slave.masterCanRead, 1);
        QCOMPARE(slave.masterCanWrite, 0);
    });
    // The next opening shows what was stored.
    script->Open(WindowId::Modbus, *project, [&](TTableForm& table) {
        TNetInsForm& form = Form(table);
        QVERIFY(form.BaudRateButtons->button(2)->isChecked());
        QVERIFY(form.StopBitParityButtons->button(3)->isChecked());
        QVERIFY(form.MasterReadCheckBox->isChecked());
        QVERIFY(!form.MasterWriteCheckBox->isChecked());
    });
    QVERIFY(script->dialogs.Seen().empty());
}

void ModbusWindowTest::CaptionsInBothLanguages() {
    struct Case {
        // The value written to Blocks().language before the window opens; 0 gives the English
        // captions, 1 the Turkish ones.
        int flag;
        QStringList texts;  // title, check boxes, groups, labels, LC header
    } const cases[] = {
        {0,
         {"MODBUS Settings", "Allow Master to write into", "Allow Master to read from", " Baud Rate ",
          " Stop Bit / Parity ", "Slave Address:", "Minimum delay before response to Master (milliseconds):",
          "Enter \"0\" for fastest response", "Ladder Comment (LC)"}},
        {1,
         {"MODBUS Ayarları", "Master'ın yazmasına izin ver", "Master'ın okumasına izin ver",
          " Haberleşme Hızı ", " Stop Bit / Parity ", "Slave Adresi:",
          "Master'a cevap vermeden önceki minimum gecikme (milisaniye):", "En hızlı cevap için \"0\" girin",
          "Çizim Açıklaması (ÇA)"}},
    };
    for (const Case& c : cases) {
        project->Blocks().language = c.flag;
        script->Open(WindowId::Modbus, *project, [&](TTableForm& table) {
            TNetInsForm& form = Form(table);
            // Kept in the order of Case::texts; the last entry is the header of grid column 1.
            const QStringList shown = {form.TitleLabel->text(),
                                       form.MasterWriteCheckBox->text(),
                                       form.MasterReadCheckBox->text(),
                                       form.BaudRateGroup->title(),
                                       form.StopBitParityGroup->title(),
                                       form.SlaveAddressLabel->text(),
                                       form.ResponseDelayLabel->text(),
                                       form.FastestResponseLabel->text(),
                                       table.Grid()->model()->headerData(1, Qt::Horizontal).toString()};
            QCOMPARE(shown, c.texts);
            QCOMPARE(form.windowTitle(), c.texts[0]);
            QVERIFY(form.TitleLabel->alignment() & Qt::AlignHCenter);
            // Neither this button caption nor the row name "NetIn48" on row 47 changes with the
            // language.
            QCOMPARE(form.StopBitParityButtons->button(3)->text(), QString("2 Stop Bits, No Parity"));
            QCOMPARE(test::CellText(table, 47, 0), QString("NetIn48"));
        });
    }
}

void ModbusWindowTest::LcNeedsALadderComment() {
    // Row 4 of the grid shows netInputs[4]; the reference reads its stored flag live.
    const NetInRecord& input = project->Blocks().netInputs[4];
    script->Open(WindowId::Modbus, *project, [&](TTableForm& table) {
        // The LC column is found by its header text, and the comment it depends on sits just left
        // of it, at lc - 1.
        const int lc = test::ColumnOf(table, "LC");
        // With no ladder comment, the double click leaves the cell at "No" and the stored flag at
        // 0.
        test::DoubleClick(table, 4, lc);
        QCOMPARE(test::CellText(table, 4, lc), QString("No"));
        QCOMPARE(input.showLadderComment, 0);
        // Once the comment is entered, the cell reads "Yes"; a further double click leaves the
        // stored flag at 0.
        QVERIFY(test::EnterValue(table, 4, lc - 1, "Remote start", false));
        QCOMPARE(test::CellText(table, 4, lc), QString("Yes"));
        test::DoubleClick(table, 4, lc);
        QCOMPARE(input.showLadderComment, 0);
    });
    QVERIFY(script->dialogs.Seen().empty());
}

// Builds the application and runs every private slot, calling init before each one.
QTEST_MAIN(ModbusWindowTest)
#include "ModbusWindowTest.moc"
