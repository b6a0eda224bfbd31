// Writes PNGs of the state diagram view, a small machine and a full one, in both languages, into
// the build folder for a visual check, and checks what a look would: the small machine fits the
// view without scrolling, the full one stays readable.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QtTest>

#include "../core/statemachine/StateDiagramFixtures.h"
#include "gui/statemachine/StateDiagramView.h"

using namespace kt7;

class StateDiagramScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void WritesScreenshots();
};

namespace {

QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace

void StateDiagramScreenshotTest::WritesScreenshots() {
    StateMachineBlock block{};
    test::BuildSmallMachine(block.states[kSmMachineA]);
    test::BuildFullMachine(block.states[kSmMachineB]);
    block.states[kSmMachineA][4].conditions[1] = {kSmConditionFirstInput, kSmStatusOn, 60};  // left out
    StateDiagramView view;
    view.resize(1000, 700);
    view.show();
    auto* canvas = view.findChild<QAbstractScrollArea*>();
    QVERIFY(canvas != nullptr);
    for (const Language language : {Language::English, Language::Turkish}) {
        const QString suffix = language == Language::English ? "en" : "tr";
        view.SetLanguage(language);

        view.SetMachine(block, kSmMachineA);
        view.SetCurrentState(3);
        QCoreApplication::processEvents();  // the line under the diagram and the scroll bars settle
        QVERIFY(!view.LeftOutLine().isEmpty());
        QCOMPARE(canvas->verticalScrollBar()->maximum(), 0);
        QCOMPARE(canvas->horizontalScrollBar()->maximum(), 0);
        QVERIFY(view.grab().save(QDir(ShotFolder()).filePath("StateDiagram_small_" + suffix + ".png")));

        view.SetMachine(block, kSmMachineB);
        view.SetCurrentState(0);
        QCoreApplication::processEvents();
        QVERIFY(view.Scale() >= 0.75);
        QVERIFY(canvas->verticalScrollBar()->isVisible());
        QVERIFY(view.LeftOutLine().isEmpty());
        QVERIFY(view.grab().save(QDir(ShotFolder()).filePath("StateDiagram_full_" + suffix + ".png")));
    }
}

QTEST_MAIN(StateDiagramScreenshotTest)
#include "StateDiagramScreenshotTest.moc"
