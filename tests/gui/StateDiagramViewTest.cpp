// The state diagram view: the highlighted current state, a new layout after an edit and a language
// switch, the line naming the transitions left out, and zooming and scrolling of a large machine.

#include <QAbstractScrollArea>
#include <QImage>
#include <QScrollBar>
#include <QtTest>

#include "../core/statemachine/StateDiagramFixtures.h"
#include "gui/statemachine/StateDiagramView.h"

namespace kt7::test {

class StateDiagramViewTest : public QObject {
    Q_OBJECT

  private:
    StateMachineBlock block_{};

    static QImage Picture(StateDiagramView& view) {
        QCoreApplication::processEvents();  // the line under the diagram and the scroll bars settle
        return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The smallest rectangle holding every pixel that differs between two pictures.
    static QRect Difference(const QImage& a, const QImage& b) {
        QRect changed;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        return changed;
    }

  private slots:
    void init() {
        block_ = {};
        BuildSmallMachine(block_.states[kSmMachineA]);
        BuildFullMachine(block_.states[kSmMachineB]);
    }

    void HighlightsTheCurrentStateOnly() {
        StateDiagramView view;
        view.resize(900, 650);
        view.show();
        view.SetMachine(block_, kSmMachineA);
        const QImage plain = Picture(view);
        view.SetCurrentState(4);
        const QImage highlighted = Picture(view);
        const QRect changed = Difference(plain, highlighted);
        QVERIFY(!changed.isEmpty());
        // Only the box of state 4 changes, drawn at the view's scale.
        const StateDiagramNode& node = view.Diagram().nodes[view.Diagram().NodeOf(4)];
        QVERIFY2(std::abs(changed.width() - node.width * view.Scale()) < 6,
                 qPrintable(QString::number(changed.width())));
        QVERIFY2(std::abs(changed.height() - node.height * view.Scale()) < 6,
                 qPrintable(QString::number(changed.height())));
        QVERIFY(highlighted.pixel(changed.center()) != plain.pixel(changed.center()));
        view.SetCurrentState(0);
        QCOMPARE(Picture(view), plain);
        view.SetCurrentState(49);  // no such state: nothing highlighted
        QCOMPARE(Picture(view), plain);
    }

    void DrawsAnEditAfterUpdateInTheChosenLanguage() {
        StateDiagramView view;
        view.resize(900, 650);
        view.show();
        view.SetMachine(block_, kSmMachineA);
        const QImage before = Picture(view);
        const size_t edges = view.Diagram().edges.size();
        block_.states[kSmMachineA][6].comment.Set("Cleaning");  // state 7, reached from state 2
        block_.states[kSmMachineA][1].conditions[1] = {kSmConditionFirstInput + 4, kSmStatusFallingEdge, 7};
        QCOMPARE(view.Diagram().edges.size(), edges);  // the view reads the machine when told to
        view.Update();
        QCOMPARE(view.Diagram().edges.size(), edges + 1);
        QVERIFY(view.Diagram().NodeOf(7) >= 0);
        QVERIFY(Picture(view) != before);
        QCOMPARE(view.Diagram().edges[2].label, std::string("C2: In5 Fal.Edge"));

        view.SetLanguage(Language::Turkish);
        QCOMPARE(view.Diagram().edges[2].label, std::string("C2: In5 Düş.Ken."));
    }

    void NamesTheTransitionsLeftOutUnderTheDiagram() {
        StateDiagramView view;
        view.resize(900, 650);
        view.show();
        view.SetMachine(block_, kSmMachineA);
        QCOMPARE(view.LeftOutLine(), QString());
        block_.states[kSmMachineA][2].conditions[1] = {kSmConditionFirstInput, kSmStatusOn, 1000};
        block_.states[kSmMachineA][5].conditions[1] = {40, kSmStatusOn, 2};
        view.Update();
        QCOMPARE(
            view.LeftOutLine(),
            QString("2 transitions left out: state 3 C2 (next state 1000), state 6 C2 (unknown input 40)"));
        view.SetLanguage(Language::Turkish);
        QCOMPARE(
            view.LeftOutLine(),
            QString(
                "2 geçiş gösterilmedi: durum 3 C2 (sonraki durum 1000), durum 6 C2 (bilinmeyen giriş 40)"));
    }

    void LargeMachineScrollsAndZooms() {
        StateDiagramView view;
        view.resize(600, 400);
        view.show();
        view.SetMachine(block_, kSmMachineA);
        QVERIFY(view.Scale() > 0.75);  // a small machine is fitted
        view.SetMachine(block_, kSmMachineB);
        auto* canvas = view.findChild<QAbstractScrollArea*>();
        QVERIFY(canvas != nullptr);
        const double fitted = view.Scale();
        QCOMPARE(fitted, 0.75);  // too large to fit readably: it scrolls
        QVERIFY(canvas->verticalScrollBar()->maximum() > 0);

        const QImage top = Picture(view);
        canvas->verticalScrollBar()->setValue(canvas->verticalScrollBar()->maximum());
        QVERIFY(Picture(view) != top);

        view.SetCurrentState(1);  // scrolls back to the top
        QCOMPARE(canvas->verticalScrollBar()->value(), 0);
        view.SetCurrentState(48);
        QVERIFY(canvas->verticalScrollBar()->value() > 0);
        const int shown = canvas->verticalScrollBar()->value();
        view.SetCurrentState(47);  // already in sight: no scrolling
        QCOMPARE(canvas->verticalScrollBar()->value(), shown);

        QTest::keyClick(canvas, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view.Scale(), fitted * 1.25);
        QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(view.Scale(), fitted / 1.25);
        QTest::keyClick(canvas, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(view.Scale(), fitted);
    }
};

}  // namespace kt7::test

QTEST_MAIN(kt7::test::StateDiagramViewTest)
#include "StateDiagramViewTest.moc"
