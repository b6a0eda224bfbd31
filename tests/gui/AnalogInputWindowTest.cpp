// The 0-10 V analog input window: signed readings through their mask and range rule, the info
// line, and the scaling picture following edits, rows and the language, clipped to its plot.
#include <climits>

#include "TableWindowTestSupport.h"
#include "gui/tables/AnalogInputUnit.h"
#include "gui/tables/AnalogScalingPicture.h"

using namespace kt7;

// Qt Test calls init before each slot, so each test gets a new English project and a new window
// script.
class AnalogInputWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void ReadingsThroughMaskAndRange();
    void InfoLineAndHeadersFollowTheLanguage();
    void PictureFollowsEditsAndRows();
    void HostileReadingsStayInThePlot();

  private:
    std::unique_ptr<Project> project;
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

// The analog inputs window is this form type, and the cast reaches its info label and scaling
// picture.
T_0_10V_AnalogInputsForm& Form(TTableForm& table) {
    return static_cast<T_0_10V_AnalogInputsForm&>(table);
}

// The picture as painted now, and the colour at a point of it (widget coordinates).
QColor PixelAt(const QImage& image, QPointF at) {
    // Widget coordinates are scaled by the device pixel ratio before indexing the grabbed image.
    return image.pixelColor((at * image.devicePixelRatio()).toPoint());
}

bool LineRed(const QColor& c) {
    // A pixel counts as the plotted line when its red is bright and well above its blue.
    return c.red() - c.blue() > 60 && c.red() > 120;
}

QImage Painted(AnalogScalingPicture& picture) {
    return picture.grab().toImage();
}

}  // namespace

void AnalogInputWindowTest::init() {
    project = std::make_unique<Project>();
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void AnalogInputWindowTest::ReadingsThroughMaskAndRange() {
    const QString range =
        test::Message(MessageId::ValidRangePrefix) + "-999...1000" + test::Message(MessageId::EnterNewValue);
    // The cases run in order on input 2 (row 1), each starting from what the last one left. A
    // refused 1001 keeps -999, the mask cuts "-1000" to "-100", which is accepted, and an empty
    // entry stores 0.
    struct Case {
        const char* column;
        const char* typed;
        int32_t stored;     // of input 2 afterwards
        const char* shown;  // in the cell
        bool refused;
    } const cases[] = {
        {"0V Reading Value", "-999", -999, "-999", false},
        {"0V Reading Value", "1001", -999, "-999", true},
        {"0V Reading Value", "-1000", -100, "-100", false},  // the mask takes no fifth key
        {"0V Reading Value", "-5", -5, "-5", false},
        {"10V Reading Value", "1000", 1000, "1000", false},
        {"10V Reading Value", "", 0, "0", false},
        {"10V Reading Value", "9999", 0, "0", true},
    };
    const AnalogInputParams& input = project->Blocks().analogInputs[1];
    script->Open(WindowId::AnalogInputs, *project, [&](TTableForm& table) {
        for (const Case& c : cases) {
            script->dialogs.Clear();
            const int column = test::ColumnOf(table, c.column);
            test::DoubleClick(table, 1, column);
            QVERIFY(test::OpenEditor());
            test::OpenEditor()->clear();
            QVERIFY(test::TypeAndCommit(c.typed));
            // Column 1 holds the 0 V reading, and the only other column used here holds the 10 V
            // reading.
            const int32_t stored = column == 1 ? input.reading0V : input.reading10V;
            QCOMPARE(stored, c.stored);
            QCOMPARE(test::CellText(table, 1, column), QString(c.shown));
            QCOMPARE(test::MessagesShown(script->dialogs), c.refused ? QStringList{range} : QStringList{});
        }
        // The editor opens on the stored negative value.
        test::DoubleClick(table, 1, 1);
        QVERIFY(test::OpenEditor());
        QCOMPARE(test::OpenEditor()->text(), QString("-5"));
        // Escape closes the editor without committing, so the stored -5 stays.
        QTest::keyClick(test::OpenEditor(), Qt::Key_Escape);
    });
}

void AnalogInputWindowTest::InfoLineAndHeadersFollowTheLanguage() {
    struct Case {
        int flag;
        const char* info;
        const char* samplesHeader;
    } const cases[] = {
        {0, "0V Reading Value, 10V Reading Value; Valid range: -999 ... +1000", "Samples"},
        {1, "0V Çevrim Değeri, 10V Çevrim Değeri; Tanımlı aralık: -999 ... +1000", "Örnekleme Adedi"},
    };
    for (const Case& c : cases) {
        // Flag 0 selects the English texts and flag 1 the Turkish ones.
        project->Blocks().language = c.flag;
        script->Open(WindowId::AnalogInputs, *project, [&](TTableForm& table) {
            T_0_10V_AnalogInputsForm& form = Form(table);
            QCOMPARE(form.LCDFormatInfoLabel->text(), QString::fromUtf8(c.info));
            QCOMPARE(table.Grid()->model()->headerData(3, Qt::Horizontal).toString(),
                     QString::fromUtf8(c.samplesHeader));
            // The row name in row 3 and the sample count of 8 in row 0 are the same in both
            // languages.
            QCOMPARE(test::CellText(table, 3, 0), QString("An10VIn4"));
            QCOMPARE(test::CellText(table, 0, 3), QString("8"));
            // The picture takes its language from the project, like the grid does.
            QCOMPARE(form.ScalingPicture->CurrentLanguage(), project->CurrentLanguage());
        });
    }
}

void AnalogInputWindowTest::PictureFollowsEditsAndRows() {
    // Input 3 (row 2) gets a falling line, used after the row change below.
    project->Blocks().analogInputs[2].reading0V = 500;
    project->Blocks().analogInputs[2].reading10V = -200;
    script->Open(WindowId::AnalogInputs, *project, [&](TTableForm& table) {
        AnalogScalingPicture& picture = *Form(table).ScalingPicture;
        // 0 V -> 0, 10 V -> 1000: the line climbs to the top right of the plot.
        const QPointF top = picture.LinePoint(10);
        QVERIFY(top.y() < picture.PlotArea().center().y());
        QVERIFY(LineRed(PixelAt(Painted(picture), picture.LinePoint(5))));

        // Column 2 is the 10 V reading of row 0. At -999 the line ends below the plot centre, and
        // the old top end no longer being red shows that the picture repainted.
        QVERIFY(test::EnterValue(table, 0, 2, "-999", false));
        const QPointF bottom = picture.LinePoint(10);
        QVERIFY(bottom.y() > picture.PlotArea().center().y());
        const QImage afterEdit = Painted(picture);
        QVERIFY(LineRed(PixelAt(afterEdit, picture.LinePoint(9))));
        QVERIFY(!LineRed(PixelAt(afterEdit, top)));

        // Another row, another line: falling from 500 to -200.
        table.Grid()->setCurrentIndex(test::Cell(table, 2, 1));
        QVERIFY(picture.LinePoint(0).y() < picture.LinePoint(10).y());
        QVERIFY(LineRed(PixelAt(Painted(picture), picture.LinePoint(2))));
    });
}

void AnalogInputWindowTest::HostileReadingsStayInThePlot() {
    // Each row gets int32 extremes as readings and an unusual lcdFormat.
    const int32_t hostile[][3] = {{INT32_MAX, INT32_MIN, 7}, {INT32_MIN, INT32_MIN, -1}, {-1, INT32_MAX, 2}};
    for (int n = 0; n < 3; ++n) {
        project->Blocks().analogInputs[n].reading0V = hostile[n][0];
        project->Blocks().analogInputs[n].reading10V = hostile[n][1];
        project->Blocks().analogInputs[n].lcdFormat = hostile[n][2];
    }
    script->Open(WindowId::AnalogInputs, *project, [&](TTableForm& table) {
        AnalogScalingPicture& picture = *Form(table).ScalingPicture;
        for (int row = 0; row < 3; ++row) {
            // The current row selects which input the picture draws, so each hostile row is
            // painted and checked in turn.
            table.Grid()->setCurrentIndex(test::Cell(table, row, 1));
            const QImage image = Painted(picture);
            // Two pixels are allowed around the plot area, and any line-red pixel beyond that
            // fails with its row and position.
            const QRectF plot = picture.PlotArea().adjusted(-2, -2, 2, 2);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (!plot.contains(QPointF(x, y)) && LineRed(PixelAt(image, QPointF(x, y))))
                        QFAIL(qPrintable(QString("row %1: line at %2,%3").arg(row).arg(x).arg(y)));
        }
    });
}

QTEST_MAIN(AnalogInputWindowTest)
#include "AnalogInputWindowTest.moc"
