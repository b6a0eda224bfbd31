// Writes PNGs of the main window (ladder/electrical symbols, editor/simulation mode, English/
// Turkish, a narrow window scrolled to the coils) into the build folder for a visual check, and
// checks in them that the grid fills the window and the cursor cell is painted.
#include <QDir>
#include <QScrollBar>
#include <QtTest>

#include "GuiTestSupport.h"

using namespace kt7;

class LadderScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void WritesScreenshots();
    void NarrowWindowShowsTheCoilsScrolledIn();
};

namespace {

const QColor kCursorYellow(255, 255, 0);

QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

// The colour in the middle of a cell as the window shows it.
QColor CellColour(const QImage& window, TMainForm& form, GridPosition cell) {
    LadderDrawGrid* grid = form.Grid();
    const QPoint at = grid->viewport()->mapTo(&form, grid->CellRect(cell).center());
    return window.pixelColor(at * window.devicePixelRatio());
}

LineSimulationState FakeState(int line) {
    LineSimulationState state;
    state.linkPower[0] = true;
    if (line == 1) {
        for (bool& power : state.linkPower) power = true;
        state.operandOn[0] = true;
        state.coilEnergised = true;
    } else if (line == 2) {
        state.operandOn[0] = true;
        state.linkPower[1] = true;
    } else if (line == 3) {
        state.operandOn[0] = true;
        state.linkPower[1] = true;
        state.operandOn[2] = true;
    }
    return state;
}

}  // namespace

void LadderScreenshotTest::WritesScreenshots() {
    test::DialogScript dialogs;
    TMainForm form(dialogs.Services());
    form.resize(1400, 720);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    test::BuildSampleDiagram(form.CurrentProject());
    form.SetSimulationStateSource(FakeState);
    form.Grid()->SelectCell({5, 8});  // an empty cell: only the cursor colour
    const QString folder = ShotFolder();
    for (int language = 0; language < 2; ++language) {
        for (int symbols = 0; symbols < 2; ++symbols) {
            for (int simulation = 0; simulation < 2; ++simulation) {
                form.CurrentProject().Blocks().language = language;
                form.CurrentProject().Blocks().diagramSymbols = symbols;
                form.UpdateLanguage();
                if (simulation) {
                    form.SimulationButtonClick();
                    QVERIFY2(form.SimulationMode(), "the sample diagram passes the syntax check");
                }
                QCoreApplication::processEvents();
                const QString name = QString("main-%1-%2-%3.png")
                                         .arg(language ? "tr" : "en", symbols ? "electrical" : "ladder",
                                              simulation ? "simulation" : "editor");
                const QImage shot = form.grab().toImage();
                QVERIFY(shot.save(QDir(folder).filePath(name)));
                // The grid reaches the right edge of the window less its margin, its comment
                // column taking the rest; the cursor is yellow in the editor only.
                LadderDrawGrid* grid = form.Grid();
                QCOMPARE(grid->mapTo(&form, QPoint(grid->width(), 0)).x(), form.width() - 10);
                QCOMPARE(grid->CellRect({kCommentColumn, 1}).right() + 1 + LadderDrawGrid::kCommentMargin,
                         grid->width());
                QCOMPARE(CellColour(shot, form, {5, 8}) == kCursorYellow, !simulation);
                QCOMPARE(CellColour(shot, form, {7, 8}), QColor(Qt::white));
                if (simulation) form.EditorButtonClick();
            }
        }
    }
    // The pickers as they pop up over a DIn4 contact and a DQ coil with a SET type.
    form.CurrentProject().Blocks().language = 0;
    form.UpdateLanguage();
    SetContact(form.CurrentProject().Diagram(), 1, 9, kDIn, 4);
    SetCoil(form.CurrentProject().Diagram(), 9, kDQ, 12);
    SetCoilType(form.CurrentProject().Diagram(), 9, kDQ, 2);
    struct Shot {
        GridPosition cell;
        OperandPicker* picker;
        int32_t kind;
        const char* name;
    };
    for (const Shot& shot : {Shot{{1, 9}, form.ContactPicker(), kDIn, "picker-contact"},
                             Shot{{11, 9}, form.CoilPicker(), kDQ, "picker-coil"}}) {
        QTest::mouseClick(form.Grid()->viewport(), Qt::RightButton, {},
                          form.Grid()->CellRect(shot.cell).center());
        QMenu* menu = shot.picker->Menu();
        QVERIFY(menu->isVisible());
        QVERIFY(menu->grab().save(QDir(folder).filePath(QString(shot.name) + ".png")));
        QMenu* submenu = shot.picker->Submenu(shot.kind);
        submenu->popup(menu->geometry().topRight());
        QCoreApplication::processEvents();
        QVERIFY(submenu->grab().save(QDir(folder).filePath(QString(shot.name) + "-submenu.png")));
        submenu->hide();
        menu->hide();
    }
    QTest::mouseClick(form.Grid()->viewport(), Qt::RightButton, {}, form.Grid()->CellRect({4, 1}).center());
    QVERIFY(form.LinkPickerMenu()->Menu()->grab().save(QDir(folder).filePath("picker-link.png")));
    form.LinkPickerMenu()->Menu()->hide();
    form.CurrentProject().TakeReferenceImage();

    // The same diagram as the simulator itself paints it right after the start.
    TMainForm live(dialogs.Services());
    live.resize(1400, 720);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    test::BuildSampleDiagram(live.CurrentProject());
    live.CurrentProject().Blocks().language = 0;
    live.UpdateLanguage();
    live.SimulationButtonClick();
    QVERIFY(live.SimulationMode());
    QCoreApplication::processEvents();
    QVERIFY(live.grab().save(QDir(folder).filePath("main-en-ladder-simulation-live.png")));
    live.EditorButtonClick();
    live.CurrentProject().TakeReferenceImage();
    qInfo() << "screenshots written to" << folder;
}

// A window narrower than the grid: the keyboard cursor walks to the coil column and the grid
// follows it, the line numbers staying in place.
void LadderScreenshotTest::NarrowWindowShowsTheCoilsScrolledIn() {
    test::DialogScript dialogs;
    TMainForm form(dialogs.Services());
    form.resize(560, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    test::BuildSampleDiagram(form.CurrentProject());
    form.CurrentProject().Blocks().language = 0;
    form.UpdateLanguage();
    LadderDrawGrid* grid = form.Grid();
    grid->SelectCell({1, 7});  // a comment-only line: only the cursor colour in its coil cell
    grid->setFocus();
    for (int column = 1; column < kCoilColumn; ++column) QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->CurrentCell(), (GridPosition{kCoilColumn, 7}));
    QCoreApplication::processEvents();
    const QImage shot = form.grab().toImage();
    QVERIFY(shot.save(QDir(ShotFolder()).filePath("main-en-narrow-coils.png")));
    QVERIFY(grid->horizontalScrollBar()->value() > 0);
    QCOMPARE(CellColour(shot, form, {kCoilColumn, 7}), kCursorYellow);
    QCOMPARE(grid->CellRect({0, 7}).left(), 0);
    form.CurrentProject().TakeReferenceImage();
}

QTEST_MAIN(LadderScreenshotTest)
#include "LadderScreenshotTest.moc"
