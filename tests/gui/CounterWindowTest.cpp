// The counter and fast-counter windows: presets within their limits, limits that move the preset
// with a notice, refusals with their messages, and toggles that leave the numbers alone.
#include "TableWindowTestSupport.h"

using namespace kt7;

// init runs before each test slot, so every test gets a fresh project and script.
class CounterWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void CounterPresetAndLimits();
    void FastCounterPresetRange();

  private:
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

void CounterWindowTest::init() {
    project = std::make_unique<Project>();
    // The language is set before any window opens. The English column titles looked up below and
    // the expected messages depend on it.
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void CounterWindowTest::CounterPresetAndLimits() {
    // This is a reference into the project, so each read after an edit sees the stored value.
    const CounterParams& counter = project->Blocks().counters[1];
    script->Open(WindowId::Counters, *project, [&](TTableForm& table) {
        const int preset = test::ColumnOf(table, "Preset"), minSet = test::ColumnOf(table, "Min.SET");
        const int maxSet = test::ColumnOf(table, "Max.SET"), type = test::ColumnOf(table, "Type");
        QVERIFY(test::EnterValue(table, 1, minSet, "50", false));
        // Raising Min.SET to 50 drags the preset up to 50. This gives the first notice.
        QCOMPARE(counter.preset, 50);
        QVERIFY(test::EnterValue(table, 1, maxSet, "99999", true));
        // 99999 is refused, and Max.SET keeps 65535. This gives the second message.
        QCOMPARE(counter.maxSet, 65535);
        QVERIFY(test::EnterValue(table, 1, maxSet, "60", true));
        QVERIFY(test::EnterValue(table, 1, preset, "61", false));
        // 61 lies above the new Max.SET of 60, so the preset stays at 50. This gives the third
        // message.
        QCOMPARE(counter.preset, 50);
        QCOMPARE(test::CellText(table, 1, maxSet), QString("60"));
        // Toggling the type to Down must leave both numbers as they were.
        test::DoubleClick(table, 1, type);
        QCOMPARE(test::CellText(table, 1, type), QString("Down"));
        QCOMPARE(counter.preset, 50);
        QCOMPARE(counter.minSet, 50);
    });
    // The messages must appear in exactly this order, one for each notice or refusal above.
    QCOMPARE(test::MessagesShown(script->dialogs),
             (QStringList{test::Message(MessageId::MinSetAbovePreset),
                          test::Message(MessageId::ValidRangeMinSetTo65535),
                          test::Message(MessageId::ValidRangeMinSetToMaxSet)}));
}

void CounterWindowTest::FastCounterPresetRange() {
    const FastCounterParams& fast = project->Blocks().fastCounters[0];
    script->Open(WindowId::FastCounters, *project, [&](TTableForm& table) {
        const int preset = test::ColumnOf(table, "Preset");
        // 251 and 999 lie above the range 1...250 and 0 lies below it. Each one is refused with
        // the same message and leaves the preset at its start of 15.
        for (const char* refused : {"251", "0", "999"})
            QVERIFY(test::EnterValue(table, 0, preset, refused, true));
        QCOMPARE(fast.preset, 15);
        // 250, the upper end, is accepted and shown as typed.
        QVERIFY(test::EnterValue(table, 0, preset, "250", false));
        QCOMPARE(test::CellText(table, 0, preset), QString("250"));
    });
    const QString range =
        test::Message(MessageId::ValidRangePrefix) + "1...250" + test::Message(MessageId::EnterNewValue);
    QCOMPARE(test::MessagesShown(script->dialogs), (QStringList{range, range, range}));
}

QTEST_MAIN(CounterWindowTest)
#include "CounterWindowTest.moc"
