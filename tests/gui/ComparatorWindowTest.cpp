// The counter and analog comparator windows: pages under tabs that wait while a cell is edited,
// the equation of the current row, lists that offer what the row's parameter has, cell colours,
// the red rows of comparators whose display formats differ, and the warning when such a window
// closes. Also the picture of a comparator function.
#include <QLabel>
#include <QTabBar>

#include "TableWindowTestSupport.h"
#include "gui/tables/AnalogComparatorUnit.h"
#include "gui/tables/ComparatorFunctionPicture.h"
#include "gui/tables/CounterComparatorUnit.h"
#include "lang/DialogTexts.h"
#include "tables/AnalogComparatorRules.h"

using namespace kt7;

class ComparatorWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void CounterComparatorTableAndPresets();
    void AnalogComparatorListsAndEquations();
    void AnalogComparatorRedRowsAndClosingWarning();
    void HostileComparatorRecordsShowAsStored();
    void FunctionPictureSwitchesWhereTheFunctionSays();

  private:
    // Rebuilt in init for each test, so edits made through one window never reach another test.
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

using test::Ink;
using test::ShowPage;

// The expected text colour of one cell, found by its column header, with the header also serving
// as the failure message.
struct InkCase {
    int row;
    const char* column;
    Qt::GlobalColor colour;
};

void ExpectInks(TTableForm& table, std::initializer_list<InkCase> cases) {
    for (const InkCase& c : cases)
        QVERIFY2(Ink(table, c.row, test::ColumnOf(table, c.column)) == QColor(c.colour), c.column);
}

}  // namespace

void ComparatorWindowTest::init() {
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void ComparatorWindowTest::CounterComparatorTableAndPresets() {
    // A reference into the project's records, so the checks read what the window's edits stored.
    const CntCmpRecord& third = project->Blocks().counterComparators[2];
    script->Open(WindowId::CounterComparators, *project, [&](TTableForm& table) {
        auto& form = static_cast<TCounterComparatorForm&>(table);
        QVERIFY(table.TabSet->isVisible());
        QCOMPARE(table.TabSet->count(), 2);
        QCOMPARE(table.TabSet->tabText(1), test::Message(MessageId::ComparatorPresets));
        QCOMPARE(form.FormatLabel->text(), test::Message(MessageId::CounterComparatorFormat));
        const int offset = test::ColumnOf(table, "Offset");

        QVERIFY(test::EnterValue(table, 2, offset, "-5", false));
        QCOMPARE(third.offset, -5);
        QCOMPARE(test::CellText(table, 2, offset), QString("-5"));
        // The -5 offset appears in the equation as "(Cnt1 - 5)". The equation of the current row
        // is drawn in blue.
        QCOMPARE(form.EquationLabel->text(), QString("CntCmp3 = ON, if;   (Cnt1 - 5) > (Cnt1)"));
        QCOMPARE(form.EquationLabel->palette().color(QPalette::WindowText), QColor(Qt::blue));
        // The edit shows the sign and four digits; the tabs wait while it is open.
        test::PressOn(table, 2, offset, Qt::Key_F2);
        QVERIFY(test::OpenEditor());
        // The open editor pads to a sign and four digits, so -5 shows as -0005.
        QCOMPARE(test::OpenEditor()->displayText(), QString("-0005"));
        QVERIFY(!table.TabSet->isEnabled());
        QTest::keyClick(test::OpenEditor(), Qt::Key_Escape);
        QVERIFY(table.TabSet->isEnabled());
        // 10000 lies outside -9999...9999. It brings the range message, the first of the two
        // messages checked at the end, and leaves the offset at -5.
        QVERIFY(test::EnterValue(table, 2, offset, "10000", true));
        QCOMPARE(third.offset, -5);

        test::ChooseFromList(table, 2, test::ColumnOf(table, "Operator"), kCntCmpNotEqual);
        QCOMPARE(test::CellText(table, 2, test::ColumnOf(table, "Operator")), QString("<>, !="));
        QCOMPARE(form.EquationLabel->text(), QString("CntCmp3 = ON, if;   (Cnt1 - 5) != (Cnt1)"));
        // List item 11 stores number 12 because items count from 0 and numbers from 1. Choosing a
        // new Parameter B type below resets the number to 1.
        test::ChooseFromList(table, 2, test::ColumnOf(table, "Param.B No"), 11);
        QCOMPARE(third.parameterBNumber, 12);
        test::ChooseFromList(table, 2, test::ColumnOf(table, "Parameter B"), kCntCmpPreset);
        QCOMPARE(third.parameterBNumber, 1);
        test::ChooseFromList(table, 1, test::ColumnOf(table, "Parameter A"), kCntCmpCounterPreset);
        test::ChooseFromList(table, 1, test::ColumnOf(table, "Operator"), kCntCmpLess);
        QVERIFY(test::EnterValue(table, 1, offset, "7", false));
        QCOMPARE(form.EquationLabel->text(), QString("CntCmp2 = ON, if;   (CntPrst1 + 7) < (Cnt1)"));
        // Expected colours after the edits above, taken from each record's stored values.
        ExpectInks(table, {{2, "Offset", Qt::blue},
                           {2, "Operator", Qt::black},
                           {2, "Parameter B", Qt::red},
                           {2, "Parameter A", Qt::black},
                           {1, "Parameter A", Qt::blue},
                           {1, "Offset", Qt::red},
                           {1, "Operator", Qt::blue},
                           {0, "Operator", Qt::red}});

        // The presets page hides the equation. Row 4 is CntCmpPrst5.
        ShowPage(table, 1);
        QVERIFY(!form.EquationLabel->isVisible());
        QCOMPARE(test::CellText(table, 4, 0), QString("CntCmpPrst5"));
        // Entering 5 brings the MaxSetBelowPreset message, the second message checked at the end,
        // and the record's preset then reads 5.
        QVERIFY(test::EnterValue(table, 4, test::ColumnOf(table, "Max.SET"), "5", false));
        QCOMPARE(project->Blocks().counterComparators[4].preset, 5);
        ExpectInks(table, {{4, "Max.SET", Qt::red}, {4, "Min.SET", Qt::black}, {3, "Max.SET", Qt::black}});
        ShowPage(table, 0);
        QVERIFY(form.EquationLabel->isVisible());
    });
    // The expected messages are listed in the order the edits raised them.
    const QString range =
        test::Message(MessageId::ValidRangePrefix) + "-9999...9999" + test::Message(MessageId::EnterNewValue);
    QCOMPARE(test::MessagesShown(script->dialogs),
             (QStringList{range, test::Message(MessageId::MaxSetBelowPreset)}));
}

void ComparatorWindowTest::AnalogComparatorListsAndEquations() {
    const AnalogComparatorRecord& second = project->Blocks().analogComparators[1];
    script->Open(WindowId::AnalogComparators, *project, [&](TTableForm& table) {
        auto& form = static_cast<TAnalogComparatorForm&>(table);
        QCOMPARE(table.TabSet->count(), 3);
        QCOMPARE(table.TabSet->tabText(2), test::Message(MessageId::ComparatorHysteresisValues));
        const int typeA = test::ColumnOf(table, "Parameter A"), numberA = test::ColumnOf(table, "Param.A No");
        const int hysteresis = test::ColumnOf(table, "AnCmpHys No");

        // The number list offers the numbers of the parameter's type.
        const struct {
            int32_t type;
            int items;
        } lists[] = {{kAnalogParameterPtc, 2}, {kAnalogParameterAnIn, 4}, {kAnalogParameterPreset, 16}};
        for (const auto& list : lists) {
            test::ChooseFromList(table, 1, typeA, list.type);
            QCOMPARE(second.parameterANumber, 1);
            test::DoubleClick(table, 1, numberA);
            QComboBox* open = test::OpenList(table);
            QVERIFY(open);
            QCOMPARE(open->count(), list.items);
            test::ChooseFromOpenList(open, list.items - 1);
            QCOMPARE(second.parameterANumber, list.items);
        }
        // Only the hysteresis functions choose a hysteresis value.
        test::DoubleClick(table, 1, hysteresis);
        QVERIFY(!test::OpenList(table));
        test::ChooseFromList(table, 1, test::ColumnOf(table, "Operator"), kAnalogHysteresisPlus);
        test::DoubleClick(table, 1, hysteresis);
        QCOMPARE(test::OpenList(table)->count(), 16);
        test::ChooseFromOpenList(test::OpenList(table), 4);
        QCOMPARE(test::CellText(table, 1, hysteresis), QString("AnCmpHys5"));
        // Here A is AnCmpPrst16, left from the last loop pass, and B is PTC1. The ON condition
        // adds the hysteresis value to B, while the OFF condition compares with B alone.
        QCOMPARE(form.OnEquationLabel->text(),
                 QString("AnCmp2 = ON, if;     (AnCmpPrst16) >= (PTC1  +  AnCmpHys5)"));
        QCOMPARE(form.OffEquationLabel->text(), QString("AnCmp2 = OFF, if;   (AnCmpPrst16) <= (PTC1)"));
        QVERIFY(form.OffEquationLabel->isVisible());
        QCOMPARE(form.FunctionPicture->Function(), kAnalogHysteresisPlus);
        ExpectInks(table, {{1, "Operator", Qt::magenta}, {0, "Operator", Qt::red}});

        // Moving the current row to row 0 switches the equations and the picture to that row's
        // plain ">" function, which has no OFF line.
        table.Grid()->setCurrentIndex(test::Cell(table, 0, 1));
        QCOMPARE(form.OnEquationLabel->text(), QString("AnCmp1 = ON, if;   (PTC1) > (PTC1)"));
        QVERIFY(!form.OffEquationLabel->isVisible());
        QCOMPARE(form.FunctionPicture->Function(), kAnalogGreater);

        // 300 is refused with the 0-to-25 filter-time message. "025" stores 25, shown as "02.5",
        // so the cell reads in tenths of a second.
        QVERIFY(test::EnterValue(table, 0, test::ColumnOf(table, "FtON(sec)"), "300", false));
        QVERIFY(test::EnterValue(table, 0, test::ColumnOf(table, "FtON(sec)"), "025", true));
        QCOMPARE(project->Blocks().analogComparators[0].ftOn, 25);
        QCOMPARE(test::CellText(table, 0, test::ColumnOf(table, "FtON(sec)")), QString("02.5"));

        // The pages of presets and hysteresis values show their ranges instead.
        ShowPage(table, 1);
        QVERIFY(!form.OnEquationLabel->isVisible());
        QVERIFY(form.RangeInfoLabel->isVisible());
        QCOMPARE(form.RangeInfoLabel->text(), test::Message(MessageId::AnalogPresetRangeNote));
        QVERIFY(test::EnterValue(table, 2, test::ColumnOf(table, "Min.SET"), "-5", false));
        QCOMPARE(project->Blocks().analogComparators[2].presetMinSet, -5);
        ExpectInks(table, {{2, "Min.SET", Qt::red}, {2, "Preset", Qt::black}});
        ShowPage(table, 2);
        QCOMPARE(test::CellText(table, 0, 0), QString("AnCmpHys1"));
        QCOMPARE(form.RangeInfoLabel->text(), test::Message(MessageId::HysteresisRangeNote));
        // Entering 0 brings the range message, and the record's hysteresis Min.SET then reads 1.
        QVERIFY(test::EnterValue(table, 0, test::ColumnOf(table, "Min.SET"), "0", true));
        QCOMPARE(project->Blocks().analogComparators[0].hysteresisMinSet, 1);
    });
    QCOMPARE(test::MessagesShown(script->dialogs),
             (QStringList{test::Message(MessageId::ValidFilterTime0To25),
                          test::Message(MessageId::ValidRange1ToMaxSet)}));
}

void ComparatorWindowTest::AnalogComparatorRedRowsAndClosingWarning() {
    AnalogComparatorRecord& third = project->Blocks().analogComparators[2];
    // Comparator 3 (row 2) reads preset 16 as its A parameter, so it depends on that preset's
    // display format.
    third.parameterAType = kAnalogParameterPreset;
    third.parameterANumber = 16;
    script->Open(WindowId::AnalogComparators, *project, [&](TTableForm& table) {
        const auto rowInk = [&](int row) {
            QSet<QRgb> inks;
            for (int c = 0; c < table.Grid()->model()->columnCount(); ++c) inks << Ink(table, row, c).rgb();
            return inks;
        };
        // Before the change, row 2 is not painted entirely red.
        QVERIFY(rowInk(2) != QSet<QRgb>{QColor(Qt::red).rgb()});
        // The preset that comparator 3 reads gets another display format.
        ShowPage(table, 1);
        // Row 15 on the presets page is preset 16. Giving it the tenths format makes it differ
        // from the other side of comparator 3.
        test::ChooseFromList(table, 15, test::ColumnOf(table, "LCD Format"), kAnalogFormatTenths);
        ShowPage(table, 0);
        QCOMPARE(rowInk(2), QSet<QRgb>{QColor(Qt::red).rgb()});
        QVERIFY(rowInk(1).contains(QColor(Qt::black).rgb()));
        // Nothing is shown while the window is open. The inconsistency warning comes only when it
        // closes.
        QVERIFY(script->dialogs.Seen().empty());
    });
    QCOMPARE(test::MessagesShown(script->dialogs),
             QStringList{test::Message(MessageId::AnalogFormatsInconsistent)});
    QCOMPARE(script->dialogs.Seen()[0].title,
             QString::fromUtf8(DialogTitle(MessageKind::Warning, Language::English)));
    // Consistent again, the window closes without a word.
    third.parameterANumber = 1;
    script->dialogs.Clear();
    script->Open(WindowId::AnalogComparators, *project, [](TTableForm&) {});
    QVERIFY(script->dialogs.Seen().empty());
}

// Codes from a damaged file show as numbers, describe no condition and draw no picture; every such
// row is red, since it names no parameter whose format could be compared.
void ComparatorWindowTest::HostileComparatorRecordsShowAsStored() {
    // Every record gets extreme or unknown codes, so each page and row has to draw values that no
    // list offers.
    for (AnalogComparatorRecord& r : project->Blocks().analogComparators) {
        r.parameterAType = INT32_MIN;
        r.parameterANumber = -1;
        r.function = 250;
        r.hysteresisNumber = INT32_MAX;
        r.ftOn = INT32_MAX;
        r.presetLcdFormat = -1;
    }
    script->Open(WindowId::AnalogComparators, *project, [&](TTableForm& table) {
        auto& form = static_cast<TAnalogComparatorForm&>(table);
        // Each page is shown and grabbed, presets and hysteresis first, to check that drawing the
        // bad values still gives a picture.
        for (const int page : {2, 1, 0}) {
            ShowPage(table, page);
            QVERIFY(!table.grab().isNull());
        }
        QCOMPARE(test::CellText(table, 3, test::ColumnOf(table, "Operator")), QString("250"));
        QCOMPARE(test::CellText(table, 3, test::ColumnOf(table, "Parameter A")), QString::number(INT32_MIN));
        QCOMPARE(form.OnEquationLabel->text(), QString());
        QVERIFY(!form.OffEquationLabel->isVisible());
        // Counts the non-white pixels of the function picture. Zero means the unknown function 250
        // drew nothing.
        const QImage picture = form.FunctionPicture->grab().toImage();
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += picture.pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(inked, 0);
        // The Comment column is checked on every row as proof that the whole row is red.
        for (int row = 0; row < kAnalogComparatorCount; ++row)
            QCOMPARE(Ink(table, row, test::ColumnOf(table, "Comment")), QColor(Qt::red));
    });
    QCOMPARE(test::MessagesShown(script->dialogs),
             QStringList{test::Message(MessageId::AnalogFormatsInconsistent)});
}

// The picture switches the contact where the function does: the plain operators at the level of B,
// the hysteresis functions at the far edge of the band (ON) and at B (OFF), never inside the band.
void ComparatorWindowTest::FunctionPictureSwitchesWhereTheFunctionSays() {
    using Picture = ComparatorFunctionPicture;
    // Expected ON-interval counts for each function code. Three of the codes switch ON twice in
    // the picture, the rest once.
    const size_t onIntervals[kAnalogFunctionCount] = {1, 1, 1, 2, 2, 2, 1, 1};
    for (int32_t function = 0; function < kAnalogFunctionCount; ++function)
        QCOMPARE(Picture::OnIntervals(function).size(), onIntervals[function]);
    // An unknown function code yields no interval.
    QVERIFY(Picture::OnIntervals(250).empty());
    for (const int32_t function : {kAnalogHysteresisPlus, kAnalogHysteresisMinus}) {
        // The sign folds the plus and minus functions into one set of checks, with "above" meaning
        // below for the minus function.
        const double sign = function == kAnalogHysteresisPlus ? 1 : -1;
        const double b = Picture::LevelB(function), edge = Picture::HysteresisLevel(function);
        // The hysteresis edge lies beyond B in the function's direction.
        QVERIFY(sign * (edge - b) > 0);
        const auto [on, off] = Picture::OnIntervals(function).front();
        // The first ON interval starts where A reaches the edge and ends where it falls back to B,
        // both within 0.01.
        QVERIFY(qAbs(Picture::ValueA(function, on) - edge) < 0.01);
        QVERIFY(qAbs(Picture::ValueA(function, off) - b) < 0.01);
        // A was inside the band before it switched ON, and came back into it while ON.
        bool bandBefore = false, bandWhileOn = false;
        // Samples A at steps of 0.01 over the picture. A 0.02 margin keeps the samples near B or
        // the edge from counting as inside the band.
        for (double t = 0; t < 1; t += 0.01) {
            const double a = sign * Picture::ValueA(function, t);
            const bool inBand = a > sign * b + 0.02 && a < sign * edge - 0.02;
            bandBefore = bandBefore || (inBand && t < on);
            bandWhileOn = bandWhileOn || (inBand && t > on && t < off);
        }
        QVERIFY(bandBefore);
        QVERIFY(bandWhileOn);
    }
}

QTEST_MAIN(ComparatorWindowTest)
#include "ComparatorWindowTest.moc"
