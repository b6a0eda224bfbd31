// Writes PNGs of the main window (ladder/electrical symbols, editor/simulation mode, English/
// Turkish) into the build folder for a visual check, and prints the paint and start-up figures.
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QtTest>

#include "GuiTestSupport.h"

using namespace kt7;

class LadderScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void WritesScreenshots();
    void MeasuresPaintAndStartUp();
};

namespace {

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
    form.Grid()->SelectCell({3, 3});
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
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
                QVERIFY(form.grab().save(QDir(folder).filePath(name)));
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

void LadderScreenshotTest::MeasuresPaintAndStartUp() {
    test::DialogScript dialogs;
    QElapsedTimer startUp;
    startUp.start();
    TMainForm form(dialogs.Services());
    form.resize(1400, 900);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QImage first(form.size(), QImage::Format_ARGB32_Premultiplied);
    form.render(&first);
    const double startUpMs = startUp.nsecsElapsed() / 1e6;

    // Worst case: every visible line full (five contacts with names and a ladder comment, links,
    // a coil with its icon, a line comment).
    LadderDiagram& diagram = form.CurrentProject().Diagram();
    form.CurrentProject().Blocks().discreteInputs[0].ladderComment.Set("Start button");
    form.CurrentProject().Blocks().discreteInputs[0].showLadderComment = 1;
    for (int line = 1; line <= 20; ++line) {
        for (int c = 1; c <= 5; ++c) {
            SetContact(diagram, c, line, kDIn, c == 1 ? 1 : line);
            SetContactVariant(diagram, c, line, (line + c) % 4);
            SetLink(diagram, c, line, 1 + (line + c) % 11);
        }
        SetCoil(diagram, line, kAux, line);
        SetCoilType(diagram, line, kAux, line % 6);
        SetLineComment(diagram, line, "Line comment of thirty-eight chars....");
    }
    LadderDrawGrid* grid = form.Grid();
    constexpr int kRounds = 50;
    for (int scale = 1; scale <= 2; ++scale) {
        QImage image(grid->viewport()->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        double editorMs = 0;
        double simulationMs = 0;
        for (int simulation = 0; simulation < 2; ++simulation) {
            grid->SetSimulationMode(simulation == 1);
            grid->SetSimulationStateSource(FakeState);
            QElapsedTimer timer;
            timer.start();
            for (int round = 0; round < kRounds; ++round) {
                // A change, then the repaint of the visible part.
                SetContact(form.CurrentProject().Diagram(), 1 + round % 5, 1 + round % 10, kDIn,
                           1 + round % 28);
                QPainter painter(&image);
                grid->PaintCells(painter, grid->viewport()->rect());
            }
            (simulation ? simulationMs : editorMs) = timer.nsecsElapsed() / 1e6 / kRounds;
        }
        grid->SetSimulationMode(false);
        qInfo(
            "paint of the visible grid (%d rows, %dx%d, scale %d) after a change: editor %.2f ms, simulation "
            "%.2f ms",
            grid->VisibleRowCount(), grid->viewport()->width(), grid->viewport()->height(), scale, editorMs,
            simulationMs);
    }
    qInfo("start-up to a painted window (in process): %.1f ms", startUpMs);
}

QTEST_MAIN(LadderScreenshotTest)
#include "LadderScreenshotTest.moc"
