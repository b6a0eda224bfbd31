// What every parameter table window shares: the menu entry and the double click on a contact or
// coil open it on the element's row, in the middle of the screen; captions, headers and pictures
// follow the language; the grid keys behave as in any grid; an edit in the window reaches the
// diagram at once.
#include <QScreen>

#include "TableWindowTestSupport.h"
#include "gui/tables/TimerUnit.h"
#include "gui/tables/TimingDiagramPicture.h"
#include "model/OperandKinds.h"

using namespace kt7;

class TableWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void MenuAndDoubleClickOpenTheElementsRow();
    void CaptionsFollowTheLanguage();
    void GridKeysEditMoveAndCancel();
    void LadderCommentReachesTheDiagram();

  private:
    // Created in init() before the main form, because the form is built on the script's services;
    // the windows it opens then run the script's act.
    std::unique_ptr<test::TableWindowScript> script;
    std::unique_ptr<TMainForm> form;
};

namespace {

// One row per window under test: how to open it, what it must be, and which element to place in
// the diagram to open it by double click.
struct WindowCase {
    WindowId id;
    const char* className;
    MessageId title;
    bool coil;  // the element sits in the coil cell, else in contact column 1
    // Operand kind passed to SetCoil or SetContact.
    int32_t kind;
    // 1-based element number; the window must open on row number - 1 with rowName in column 0.
    int32_t number;
    const char* rowName;
};

const WindowCase kWindows[] = {
    {WindowId::DiscreteInputs, "kt7::TDiscreteInputForm", MessageId::DiscreteInputSettings, false, kDInFlt, 5,
     "DIn5"},
    {WindowId::Keys, "kt7::TKeysForm", MessageId::FrontPanelFKeys, false, kKeyFlt, 2, "Key2"},
    {WindowId::DiscreteOutputs, "kt7::TDiscreteOutputForm", MessageId::DiscreteOutputNotes, true, kDQ, 4,
     "DQ4"},
    {WindowId::AuxiliaryRelays, "kt7::TAuxiliaryForm", MessageId::AuxiliaryRelaySettings, true, kAux, 40,
     "Aux40"},
    {WindowId::ConfigurationFlags, "kt7::TConfigurationFlagsForm", MessageId::ConfigurationFlagsPowerOnValues,
     false, kCfgFlg, 3, "CfgFlg3"},
    {WindowId::PasswordFlags, "kt7::TPasswordFlagsForm", MessageId::SpecialPasswordFlagSettings, false, kPswd,
     2, "Pswd2"},
    {WindowId::SystemSettings, "kt7::TSystemFlagCommentsForm", MessageId::SystemSettings, false, kSys, 3,
     SystemFlagName(3)},
    {WindowId::Timers, "kt7::TTimerForm", MessageId::TimerParameters, true, kTmr, 30, "Tmr30"},
    {WindowId::TimerTicks, "kt7::TTimerTickForm", MessageId::TimerTickNotes, true, kTmrTick, 2, "TmrTick2"},
    {WindowId::Counters, "kt7::TCounterForm", MessageId::CounterParameters, false, kCnt, 4, "Cnt4"},
    {WindowId::FastCounters, "kt7::TFastInputScalerForm", MessageId::FastInputCounterParameters, false,
     kFstCnt, 2, "FstCnt2"},
    {WindowId::Modbus, "kt7::TNetInsForm", MessageId::ModbusSettings, false, kNetIn, 7, "NetIn7"},
    {WindowId::CounterComparators, "kt7::TCounterComparatorForm", MessageId::CounterComparatorParameters,
     false, kCntCmp, 17, "CntCmp17"},
    {WindowId::AnalogComparators, "kt7::TAnalogComparatorForm", MessageId::AnalogComparatorParameters, false,
     kAnCmp, 9, "AnCmp9"},
};

// True when the cell as painted now holds text in the ladder-comment blue (smoothed edges included).
bool LadderCommentInkIn(TMainForm& form, GridPosition cell) {
    // Grabs what the viewport shows now, so the check sees the painted result, not the model.
    const QImage image = form.Grid()->viewport()->grab().toImage();
    const QRect rect = form.Grid()->CellRect(cell);
    // Cell rectangles are in logical pixels; multiplying by the device pixel ratio indexes the
    // physical image, one sample per logical pixel.
    const qreal scale = image.devicePixelRatio();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (const QColor c = image.pixelColor(QPoint(x, y) * scale); c.blue() - c.red() > 60) return true;
    return false;
}

QString Message(MessageId id, Language language) {
    // Messages are UTF-8, so Turkish letters survive the conversion and compare equal to QString
    // literals.
    return QString::fromUtf8(MessageString(id, language));
}

}  // namespace

void TableWindowTest::init() {
    script = std::make_unique<test::TableWindowScript>();
    form = std::make_unique<TMainForm>(script->Services());
    form->show();
    // The form must be active before the tests send mouse and key events to it.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TableWindowTest::cleanup() {
    // Makes the current state the baseline that HasUnsavedChanges compares with, before the form
    // is destroyed.
    form->CurrentProject().TakeReferenceImage();
    form.reset();
    script.reset();
}

void TableWindowTest::MenuAndDoubleClickOpenTheElementsRow() {
    LadderDiagram& diagram = form->CurrentProject().Diagram();
    for (const WindowCase& window : kWindows) {
        QString opened;
        int row = -1;
        script->act = [&](TTableForm& table) {
            opened = table.metaObject()->className();
            row = table.Grid()->currentIndex().row();
        };
        QVERIFY2(form->Action(window.id)->isEnabled(), window.className);
        // Opening from the menu, with no element chosen, must land on the first row.
        form->Action(window.id)->trigger();
        QCOMPARE(opened, QString(window.className));
        QCOMPARE(row, 0);

        // Clearing leaves the placed element as the only one in row 2.
        diagram.Clear();
        if (window.coil)
            SetCoil(diagram, 2, window.kind, window.number);
        else
            SetContact(diagram, ContactColumnOf(1), 2, window.kind, window.number);
        form->RefreshDiagram();
        const GridPosition cell{window.coil ? kCoilColumn : ContactColumnOf(1), 2};
        // Cleared so that a double click that opens no window fails the class-name comparison
        // instead of passing on the menu's result.
        opened.clear();
        script->act = [&](TTableForm& table) {
            opened = table.metaObject()->className();
            row = table.Grid()->currentIndex().row();
            QCOMPARE(test::CellText(table, row, 0), QString::fromUtf8(window.rowName));
        };
        QTest::mouseDClick(form->Grid()->viewport(), Qt::LeftButton, {},
                           form->Grid()->CellRect(cell).center());
        QCOMPARE(opened, QString(window.className));
        // Row is number - 1, e.g. Aux40 opens on row 39.
        QCOMPARE(row, window.number - 1);
    }
}

void TableWindowTest::CaptionsFollowTheLanguage() {
    size_t opened = 0;
    for (const MenuId language : {MenuId::English, MenuId::Turkish}) {
        // The language is switched through its menu action, as a user would, and the windows must
        // follow it.
        form->Action(language)->trigger();
        const Language shown = form->CurrentLanguage();
        for (const WindowCase& window : kWindows) {
            script->act = [&](TTableForm& table) {
                ++opened;
                const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
                // A Manhattan distance of at most one pixel allows the rounding that an odd window
                // or screen size causes.
                QVERIFY((table.frameGeometry().center() - centre).manhattanLength() <= 1);
                QCOMPARE(table.windowTitle(), Message(window.title, shown));
                QCOMPARE(table.TitleLabel->text(), Message(window.title, shown));
                QCOMPARE(table.DoneButton->text(), Message(MessageId::Done, shown));
                // The ladder-comment triple closes every grid.
                auto* model = table.Grid()->model();
                // The last three columns are the ladder-comment text, its show toggle (shown as
                // "No" on row 0 of a fresh project) and the comment.
                const int last = model->columnCount() - 1;
                QCOMPARE(model->headerData(last - 2, Qt::Horizontal).toString(),
                         shown == Language::English ? QString("Ladder Comment (LC)")
                                                    : QString("Çizim Açıklaması (ÇA)"));
                QCOMPARE(model->headerData(last, Qt::Horizontal).toString(),
                         shown == Language::English ? QString("Comment") : QString("Notlar"));
                QCOMPARE(test::CellText(table, 0, last - 1),
                         shown == Language::English ? QString("No") : QString("Yok"));
                // So do the explanatory pictures.
                for (QWidget* child : table.findChildren<QWidget*>())
                    if (auto* picture = dynamic_cast<TimingDiagramPicture*>(child))
                        QCOMPARE(picture->CurrentLanguage(), shown);
            };
            form->Action(window.id)->trigger();
        }
    }
    // Every window opened in both languages: 14 cases, 28 openings.
    QCOMPARE(opened, 2 * std::size(kWindows));
}

void TableWindowTest::GridKeysEditMoveAndCancel() {
    Project& project = form->CurrentProject();
    script->Open(WindowId::DiscreteOutputs, project, [&](TTableForm& table) {
        // Columns are looked up by their English headers, so this test runs with the form in
        // English.
        const int ladderComment = test::ColumnOf(table, "Ladder Comment (LC)");
        const int comment = test::ColumnOf(table, "Comment");
        // F2 opens the editor; Escape leaves the record as it was.
        test::PressOn(table, 0, ladderComment, Qt::Key_F2);
        QVERIFY(test::OpenEditor());
        QTest::keyClicks(test::OpenEditor(), "Pump");
        QTest::keyClick(test::OpenEditor(), Qt::Key_Escape);
        QCOMPARE(test::CellText(table, 0, ladderComment), QString());
        // Escape closes only the editor, not the window.
        QVERIFY(table.isVisible());
        // Enter opens it as well, Enter commits.
        test::PressOn(table, 1, ladderComment, Qt::Key_Return);
        QVERIFY(test::TypeAndCommit("Pump"));
        QCOMPARE(project.Blocks().discreteOutputs[1].ladderComment.View(), "Pump");
        // Committing a ladder comment also switches on its display flag.
        QCOMPARE(project.Blocks().discreteOutputs[1].showLadderComment, 1);
        // Typing on a cell starts editing it.
        table.Grid()->setCurrentIndex(test::Cell(table, 2, comment));
        // The typed key starts the editor and becomes its first character, so "H" plus "i" stores
        // "Hi".
        QTest::keyClick(table.Grid(), 'H');
        QVERIFY(test::TypeAndCommit("i"));
        QCoreApplication::processEvents();
        QCOMPARE(project.Blocks().discreteOutputs[2].comment.View(), "Hi");
        // Enter on a toggle cell switches it; Tab and the arrows move.
        test::PressOn(table, 1, ladderComment + 1, Qt::Key_Return);
        QCOMPARE(project.Blocks().discreteOutputs[1].showLadderComment, 0);
        // From the toggle, Tab reaches the comment column, the last of the triple.
        QTest::keyClick(table.Grid(), Qt::Key_Tab);
        QCOMPARE(table.Grid()->currentIndex(), test::Cell(table, 1, comment));
        QTest::keyClick(table.Grid(), Qt::Key_Down);
        QCOMPARE(table.Grid()->currentIndex(), test::Cell(table, 2, comment));
    });
    // None of the steps may raise a message dialog.
    QVERIFY(script->dialogs.Seen().empty());
}

void TableWindowTest::LadderCommentReachesTheDiagram() {
    Project& project = form->CurrentProject();
    // Timer 1's coil in row 1; it is timers[0] and row 0 of the timer window.
    SetCoil(project.Diagram(), 1, kTmr, 1);
    form->RefreshDiagram();
    // Baseline taken after placing the coil, so only the edit below can count as an unsaved
    // change.
    project.TakeReferenceImage();
    // Before the edit the cell holds no ladder-comment text.
    QVERIFY(!LadderCommentInkIn(*form, {kCoilColumn, 1}));
    script->act = [&](TTableForm& table) {
        test::DoubleClick(table, 0, test::ColumnOf(table, "Ladder Comment (LC)"));
        QVERIFY(test::TypeAndCommit("Heater"));
    };
    // The double click opens the timer window on Tmr1, where act types and commits the comment.
    QTest::mouseDClick(form->Grid()->viewport(), Qt::LeftButton, {},
                       form->Grid()->CellRect({kCoilColumn, 1}).center());
    QCOMPARE(project.Blocks().timers[0].showLadderComment, 1);
    QVERIFY(project.HasUnsavedChanges());
    // The diagram must show the comment on return, with no refresh called here.
    QVERIFY(LadderCommentInkIn(*form, {kCoilColumn, 1}));
}

QTEST_MAIN(TableWindowTest)
#include "TableWindowTest.moc"
