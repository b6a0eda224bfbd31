// Writes a PNG of every parameter table window in both languages into the build folder for a
// visual check, and checks in them what a look would: every window fits a 1280 x 800 screen and
// every header text fits its column.
#include <QDir>
#include <QHeaderView>

#include "TableWindowTestSupport.h"

using namespace kt7;

class TableWindowScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void WritesScreenshots();
};

namespace {

const WindowId kWindows[] = {WindowId::DiscreteInputs,     WindowId::Keys,
                             WindowId::DiscreteOutputs,    WindowId::AuxiliaryRelays,
                             WindowId::ConfigurationFlags, WindowId::PasswordFlags,
                             WindowId::SystemSettings,     WindowId::Timers,
                             WindowId::TimerTicks,         WindowId::Counters,
                             WindowId::FastCounters,       WindowId::WeeklyAlarms,
                             WindowId::YearlyAlarms};

QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

// A project whose cells show red values, ladder comments and long texts.
void FillSample(Project& project) {
    ProjectBlocks& blocks = project.Blocks();
    blocks.discreteInputs[0].filterOn = 25;
    blocks.discreteInputs[0].ladderComment.Set("Start button");
    blocks.discreteInputs[0].showLadderComment = 1;
    blocks.discreteInputs[1].comment.Set("Emergency stop, wired normally closed");
    blocks.auxiliaryRelays[2].value = 1;
    blocks.timers[1].function = 8;
    blocks.timers[1].retentive = 1;
    blocks.timers[2].timeUnit = 2;
    blocks.timers[2].tA = 90;
    blocks.timers[2].tAMax = 5999;
    blocks.counters[0].countDirection = 1;
    blocks.counters[0].minSet = 5;
    // Working days 07:00 … 17:00, and Saturday 22:00 through Sunday 06:00.
    WeeklyAlarmChannel(&week)[kAlarmChannelCount] = blocks.weeklyAlarms[0];
    week[0] = {0, 1, 7 * 60, 1, 17 * 60, {1, 1, 1, 1, 1, 0, 0}, {}, {}, 1, {}, {}};
    week[0].comment.Set("Office hours");
    week[0].ladderComment.Set("Office");
    week[1] = {1, 1, 22 * 60, 0, 0, {0, 0, 0, 0, 0, 1, 0}, {}, {}, 0, {}, {}};
    week[2] = {0, 0, 0, 1, 6 * 60, {0, 0, 0, 0, 0, 0, 1}, {}, {}, 0, {}, {}};
    // 1 June through 31 August from 2012 on.
    YearlyAlarmRecord& summer = blocks.yearlyAlarms[0][0];
    summer.onDay = 1;
    summer.onMonth = 6;
    summer.onYear = 4;
    summer.offDay = 31;
    summer.offMonth = 8;
    summer.comment.Set("Summer opening hours");
}

}  // namespace

void TableWindowScreenshotTest::WritesScreenshots() {
    Project project;
    FillSample(project);
    test::TableWindowScript script;
    int written = 0;
    QStringList clipped;
    for (const Language language : {Language::English, Language::Turkish}) {
        project.Blocks().language = language == Language::English ? 0 : 1;
        for (const WindowId id : kWindows) {
            script.Open(id, project, [&](TTableForm& table) {
                const QString name = QString("%1_%2.png")
                                         .arg(table.metaObject()->className() + 5)  // without "kt7::"
                                         .arg(language == Language::English ? "en" : "tr");
                QVERIFY2(table.width() <= 1280 && table.height() <= 800, qPrintable(name));
                QHeaderView* header = table.Grid()->horizontalHeader();
                for (int c = 0; c < header->count(); ++c) {
                    const QString text = table.Grid()->model()->headerData(c, Qt::Horizontal).toString();
                    const int needed = header->fontMetrics().horizontalAdvance(text) + 4;
                    if (needed > header->sectionSize(c))
                        clipped << QString("%1: %2 (%3 > %4)")
                                       .arg(name, text)
                                       .arg(needed)
                                       .arg(header->sectionSize(c));
                }
                QVERIFY(table.grab().save(QDir(ShotFolder()).filePath(name)));
                ++written;
            });
        }
    }
    QCOMPARE(written, 2 * int(std::size(kWindows)));
    if (!clipped.isEmpty()) qWarning() << clipped;
    QCOMPARE(clipped, QStringList());
}

QTEST_MAIN(TableWindowScreenshotTest)
#include "TableWindowScreenshotTest.moc"
