// The filter-time windows of the discrete inputs and the keys: typed times, their refusal, the
// ladder comment with its LC flag, and the comment's capacity; by mouse and by keyboard.
#include "TableWindowTestSupport.h"

using namespace kt7;

class InputWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void FilterTimesAndComments_data();
    void FilterTimesAndComments();
};

void InputWindowTest::FilterTimesAndComments_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("inputs, mouse") << int(WindowId::DiscreteInputs) << false;
    QTest::newRow("inputs, keys") << int(WindowId::DiscreteInputs) << true;
    QTest::newRow("F keys, mouse") << int(WindowId::Keys) << false;
    QTest::newRow("F keys, keys") << int(WindowId::Keys) << true;
}

void InputWindowTest::FilterTimesAndComments() {
    QFETCH(int, window);
    QFETCH(bool, byKeyboard);
    Project project;
    project.Blocks().language = 0;
    test::TableWindowScript script;
    const auto& records =
        WindowId(window) == WindowId::Keys ? project.Blocks().keys : project.Blocks().discreteInputs;
    script.Open(WindowId(window), project, [&](TTableForm& table) {
        const int ftOn = test::ColumnOf(table, "FtON"), ftOff = test::ColumnOf(table, "FtOFF");
        const int ladderComment = test::ColumnOf(table, "Ladder Comment (LC)"), lc = ladderComment + 1;
        const int comment = test::ColumnOf(table, "Comment");

        QVERIFY(test::EnterValue(table, 1, ftOn, "2.50", byKeyboard));
        QCOMPARE(records[1].filterOn, 250);
        QCOMPARE(test::CellText(table, 1, ftOn), QString("2.50"));
        QCOMPARE(test::Cell(table, 1, ftOn).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

        // A refused time shows why and keeps the stored one.
        QVERIFY(test::EnterValue(table, 1, ftOn, "2.51", byKeyboard));
        QCOMPARE(records[1].filterOn, 250);
        QCOMPARE(test::MessagesShown(script.dialogs),
                 QStringList{test::Message(MessageId::ValidFilterTime0To2_50)});

        QVERIFY(test::EnterValue(table, 1, ftOff, "0.45", byKeyboard));
        QCOMPARE(records[1].filterOff, 45);
        QCOMPARE(test::CellText(table, 1, ftOff), QString("0.45"));

        // LC switches on only while there is a ladder comment.
        test::DoubleClick(table, 0, lc);
        QCOMPARE(records[0].showLadderComment, 0);
        QVERIFY(test::EnterValue(table, 0, ladderComment, "Start", byKeyboard));
        QCOMPARE(test::CellText(table, 0, lc), QString("Yes"));
        test::DoubleClick(table, 0, lc);
        QCOMPARE(test::CellText(table, 0, lc), QString("No"));

        // The comment holds 45 characters; the 46th is not taken.
        QVERIFY(test::EnterValue(table, 0, comment, QString(46, 'x'), byKeyboard));
        QCOMPARE(test::CellText(table, 0, comment), QString(45, 'x'));
    });
    QCOMPARE(script.dialogs.Seen().size(), size_t(1));
}

QTEST_MAIN(InputWindowTest)
#include "InputWindowTest.moc"
