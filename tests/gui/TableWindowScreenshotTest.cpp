// Writes a PNG of every parameter table window in both languages into the build folder for a
// visual check, and checks in them what a look would: every window fits a 1280 x 800 screen and
// every header text fits its column.
#include <QDir>
#include <QHeaderView>
#include <QTabBar>

#include "TableWindowTestSupport.h"
#include "gui/lcd/RunTimeScreenUnit.h"
#include "gui/lcd/V21MenuDesigner.h"
#include "gui/statemachine/StateMachineUnit.h"
#include "lcd/MenuLineOperations.h"
#include "model/TimerRecords.h"

using namespace kt7;

class TableWindowScreenshotTest : public QObject {
    Q_OBJECT
  private slots:
    void WritesScreenshots();
    void WritesDateTimeScreenshots();
    void WritesStateMachineScreenshots();
    void WritesRunTimeScreenShots();
    void WritesMenuDesignerScreenshots();
};

namespace {

const WindowId kWindows[] = {WindowId::DiscreteInputs,
                             WindowId::Keys,
                             WindowId::DiscreteOutputs,
                             WindowId::AuxiliaryRelays,
                             WindowId::ConfigurationFlags,
                             WindowId::PasswordFlags,
                             WindowId::SystemSettings,
                             WindowId::Timers,
                             WindowId::TimerTicks,
                             WindowId::Counters,
                             WindowId::FastCounters,
                             WindowId::AnalogInputs,
                             WindowId::Modbus,
                             WindowId::CounterComparators,
                             WindowId::AnalogComparators,
                             WindowId::WeeklyAlarms,
                             WindowId::YearlyAlarms};

// Builds the "screenshots" folder path beside the test executable and creates it on every call, so
// each save finds it in place even on a fresh build folder.
QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

// Saves the window's picture under `name` once it fits a 1366 × 768 screen.
void SaveFittingShot(QWidget& window, const QString& name, QStringList& written) {
    // QVERIFY2 returns only from this helper, so an oversized window is recorded as a failure, is
    // not saved and its name stays out of `written`; the caller's count check then falls short
    // too.
    QVERIFY2(window.width() <= 1366 && window.height() <= 768, qPrintable(name));
    // A failed save is not reported here: the name simply stays out of `written`, and the caller's
    // QCOMPARE on the count catches it.
    if (window.grab().save(QDir(ShotFolder()).filePath(name))) written << name;
}

// A project whose cells show red values, ladder comments and long texts.
void FillSample(Project& project) {
    // Each value below is set so that some cell shows a non-default state in the shot: filters,
    // red values, ladder comments with their show flag, or texts long enough to test column
    // widths.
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
    blocks.analogInputs[0].reading0V = -250;
    blocks.analogInputs[0].reading10V = 875;
    blocks.analogInputs[0].lcdFormat = 1;
    blocks.netInputs[0].ladderComment.Set("Remote start");
    blocks.netInputs[0].showLadderComment = 1;
    blocks.modbusSlave.baudRate = 1;
    blocks.modbusSlave.masterCanRead = 1;
    blocks.counterComparators[0].offset = -5;
    blocks.counterComparators[0].operatorCode = kCntCmpNotEqual;
    blocks.counterComparators[1].parameterBKind = kCntCmpPreset;
    blocks.counterComparators[1].offset = 120;
    blocks.counterComparators[1].minSet = 5;
    blocks.analogComparators[0].function = kAnalogHysteresisPlus;
    blocks.analogComparators[0].hysteresisNumber = 3;
    blocks.analogComparators[1].parameterBType = kAnalogParameterAnIn;  // read in tenths: red row
    blocks.analogInputs[0].lcdFormat = kAnalogFormatTenths;
    blocks.analogComparators[1].presetMinSet = -999;
    blocks.analogComparators[2].hysteresisLcdFormat = kAnalogFormatHundredths;
    // Working days 07:00 … 17:00, and Saturday 22:00 through Sunday 06:00.
    WeeklyAlarmChannel(&week)[kAlarmChannelCount] = blocks.weeklyAlarms[0];
    // Times are minutes since midnight (7 * 60 = 420 for 07:00, 17 * 60 = 1020 for 17:00); the
    // seven-flag array picks the days, here the first five.
    week[0] = {0, 1, 7 * 60, 1, 17 * 60, {1, 1, 1, 1, 1, 0, 0}, {}, {}, 1, {}, {}};
    week[0].comment.Set("Office hours");
    week[0].ladderComment.Set("Office");
    // Sixth flag only, on at 22 * 60 = 1320 with no off time; week[2] carries the seventh day with
    // the off time 6 * 60 = 360, which together make the Saturday-into-Sunday span.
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

// Stores "Element.Field=value" as `kt7 set` does; false when it names nothing or is refused.
bool Assign(Project& project, const char* assignment) {
    const std::string text = assignment;
    // The element is everything before the last dot that precedes '=', so dots in the value are
    // ignored: "SmA.3.C1Status=Ris.Edge" gives element "SmA.3", field "C1Status" and value
    // "Ris.Edge".
    const size_t equals = text.find('='), dot = text.rfind('.', equals);
    const auto element = FindTableElement(text.substr(0, dot));
    if (!element) return false;
    const TableField* field = FindTableField(*element, text.substr(dot + 1, equals - dot - 1));
    // False both when the field name is unknown for that element and when the field's setter
    // refuses the text; an empty value such as "Screen4.Sub2.Line2=" is passed on as an empty
    // string.
    return field && !field->set(project.Blocks(), element->number, text.substr(equals + 1)).IsRefused();
}

}  // namespace

void TableWindowScreenshotTest::WritesScreenshots() {
    Project project;
    FillSample(project);
    test::TableWindowScript script;
    int written = 0;
    QStringList clipped;
    for (const Language language : {Language::English, Language::Turkish}) {
        // Language is stored in the project as 0 for English and 1 for Turkish; every window reads
        // it when it opens.
        project.Blocks().language = language == Language::English ? 0 : 1;
        for (const WindowId id : kWindows) {
            script.Open(id, project, [&](TTableForm& table) {
                // Every page of a window whose tabs are pages, the later ones named by their number;
                // the first element of a window whose tabs choose the element.
                int pages = 1;
                // Tabs either switch between pages with their own grids or pick which element one
                // grid shows; switching to tab 1 and checking whether Grid() returns another
                // object tells the two apart.
                if (table.TabSet->count() > 1) {
                    const TableGridView* first = table.Grid();
                    table.TabSet->setCurrentIndex(1);
                    if (table.Grid() != first) pages = table.TabSet->count();
                }
                // Index 0 is set again first, so a window whose tabs pick the element is shot on
                // its first tab after the probe above moved it.
                for (int page = 0; page < pages; ++page) {
                    table.TabSet->setCurrentIndex(page);
                    // The name drops the first five characters of the class name, so
                    // "kt7::TTimerForm" on its second page in Turkish becomes
                    // "TTimerForm_page2_tr.png".
                    const QString name = QString("%1%2_%3.png")
                                             .arg(table.metaObject()->className() + 5)  // without "kt7::"
                                             .arg(page > 0 ? QString("_page%1").arg(page + 1) : QString())
                                             .arg(language == Language::English ? "en" : "tr");
                    QVERIFY2(table.width() <= 1280 && table.height() <= 800, qPrintable(name));
                    QHeaderView* header = table.Grid()->horizontalHeader();
                    for (int c = 0; c < header->count(); ++c) {
                        const QString text = table.Grid()->model()->headerData(c, Qt::Horizontal).toString();
                        // Four pixels of margin are added to the text width; a header counts as
                        // clipped when that sum exceeds its section width.
                        const int needed = header->fontMetrics().horizontalAdvance(text) + 4;
                        // Clipped headers are collected instead of failing at once, so one run
                        // lists every too-narrow column in both languages.
                        if (needed > header->sectionSize(c))
                            clipped << QString("%1: %2 (%3 > %4)")
                                           .arg(name, text)
                                           .arg(needed)
                                           .arg(header->sectionSize(c));
                    }
                    QVERIFY(table.grab().save(QDir(ShotFolder()).filePath(name)));
                }
                // Counts windows, not pages, so the total below is one per window per language.
                ++written;
            });
        }
    }
    QCOMPARE(written, 2 * int(std::size(kWindows)));
    // The list is printed as a warning first, because QCOMPARE of long string lists shows too
    // little of it.
    if (!clipped.isEmpty()) qWarning() << clipped;
    QCOMPARE(clipped, QStringList());
}

// The date/time settings window is no table: it is shot on its own.
void TableWindowScreenshotTest::WritesDateTimeScreenshots() {
    QStringList written;
    for (const Language language : {Language::English, Language::Turkish}) {
        // A fresh project for each language, so nothing from the first shot carries into the
        // second.
        Project project;
        project.Blocks().language = language == Language::English ? 0 : 1;
        const QString name =
            QString("TDateTimeSettingsForm_%1.png").arg(language == Language::English ? "en" : "tr");
        // The callback is handed the built dialog: it shows it, waits until it is exposed so
        // grab() paints real content, closes it and returns Accepted; -1 names no element.
        BuiltInTableWindow(WindowId::DateTime, [&](QDialog& dialog) {
            dialog.show();
            if (QTest::qWaitForWindowExposed(&dialog) &&
                dialog.grab().save(QDir(ShotFolder()).filePath(name)))
                written << name;
            dialog.close();
            return int(QDialog::Accepted);
        })(nullptr, project, -1);
    }
    // One picture per language.
    QCOMPARE(written.size(), 2);
}

// The state machine designer is shot on the pages a look needs: a table with a few states, an
// inputs page and the state diagram, each within a 1366 x 768 screen.
void TableWindowScreenshotTest::WritesStateMachineScreenshots() {
    Project project;
    const char* const assignments[] = {
        "SmA.Retentive=Yes",
        "SmA.1.C1Input=In1",
        "SmA.1.C1Next=2",
        "SmA.2.C1Input=Tmr",
        "SmA.2.Q1=ON",
        "SmA.2.Q2=PLS",
        "SmA.2.Comment=Filling",
        "SmA.3.C1Input=In2",
        "SmA.3.C1Status=Ris.Edge",
        "SmA.3.C2Input=In3",
        "SmA.3.C2Status=OFF",
        "SmA.3.C2Next=2",
        "SmA.3.Q3=ON",
        "SmA.3.Unit=Min:Sec",
        "SmA.3.tMax=10:00",
        "SmA.3.tSET=01:30",
        "SmA.4.C1Input=Tmr",
        "SmA.4.C1Next=1",
        "SmA.4.C2Input=In4",
        "SmA.4.C2Next=4",
        "SmA.4.Unit=FstCnt1",
        "SmA.4.Comment=Draining the tank after the wash cycle",
        "SmARst.LadderComment=Stop all",
        "SmAIn1.LadderComment=Start",
        "SmAIn1.Comment=Start button, panel",
    };
    // Each assignment must take; the failing text is the failure message, and QVERIFY2 ends the
    // test before any window opens.
    for (const char* assignment : assignments) QVERIFY2(Assign(project, assignment), assignment);
    test::TableWindowScript script;
    QStringList written;
    for (const Language language : {Language::English, Language::Turkish}) {
        project.Blocks().language = language == Language::English ? 0 : 1;
        // act runs inside the window that Runner() opens below, once per language with the
        // language just set.
        script.act = [&](TTableForm& table) {
            // File names use page + 1, so the diagram page is named after kDiagramPage + 1, not
            // after its place in this list.
            for (const int page : {0, 1, TStateMachineForm::kDiagramPage}) {
                table.TabSet->setCurrentIndex(page);
                // Lets the page switch lay out and paint before the grab.
                QCoreApplication::processEvents();
                const QString name = QString("TStateMachineForm_page%1_%2.png")
                                         .arg(page + 1)
                                         .arg(language == Language::English ? "en" : "tr");
                SaveFittingShot(table, name, written);
            }
        };
        BuiltInTableWindow(WindowId::StateMachines, script.Runner())(nullptr, project, kSmMachineA);
    }
    // Three pages in two languages.
    QCOMPARE(written.size(), 6);
}

// The run-time screen designer on the welcome screen, and on a screen whose first sub-screen shows a
// timer and whose second shows the date, each sub-screen in the preview.
void TableWindowScreenshotTest::WritesRunTimeScreenShots() {
    Project project;
    // The third timer, the one "ParamNo=3" below refers to, shows minutes and seconds so the
    // preview displays a time.
    project.Blocks().timers[2].timeUnit = kUnitMinSec;
    const char* const assignments[] = {
        "Screen4.Sub1.Line1=Filling tank",
        "Screen4.Sub1.Line2=Time left",
        "Screen4.Sub1.Parameter=Tmr; tA-Timer",
        "Screen4.Sub1.ParamNo=3",
        "Screen4.Sub1.Row=2",
        "Screen4.Sub1.Col=12",
        "Screen4.Sub1.Backlight=Flashing",
        "Screen4.Sub1.Comment=Counts down while the valve is open",
        "Screen4.Sub2.Active=Yes",
        "Screen4.Sub2.Line1=Today is",
        "Screen4.Sub2.Line2=",
        "Screen4.Sub2.Parameter=Date; DD/MM/YYYY",
        "Screen4.Sub2.Row=1",
        "Screen4.Sub2.Col=12",
        "Screen4.Sub2.Duration=5",
        "Screen4.Sub3.Active=Yes",
        "Screen4.Sub3.Line1=Oven    \"C",
        "Screen4.Sub3.Line2=Aux48 lamp",
        "Screen4.Sub3.Parameter=PTC; Reading",
        "Screen4.Sub3.Row=1",
        "Screen4.Sub3.Col=6",
        "Screen4.Sub3.Backlight=Aux48",
        "Screen4.Loops=4",
        "Screen4.LadderComment=Tank",
    };
    for (const char* assignment : assignments) QVERIFY2(Assign(project, assignment), assignment);
    test::TableWindowScript script;
    QStringList written;
    for (const Language language : {Language::English, Language::Turkish}) {
        project.Blocks().language = language == Language::English ? 0 : 1;
        script.act = [&](TTableForm& table) {
            // screen is the tab index (0 being the welcome screen), sub is 1-based and picks the
            // grid row sub - 1.
            const struct {
                int screen, sub;
                const char* name;
            } shots[] = {{0, 1, "welcome"}, {4, 1, "timer"}, {4, 2, "date"}};
            for (const auto& shot : shots) {
                table.TabSet->setCurrentIndex(shot.screen);
                // Selecting a cell of the sub-screen's row is what chooses the sub-screen the
                // preview shows.
                table.Grid()->setCurrentIndex(table.Grid()->model()->index(shot.sub - 1, 2));
                QCoreApplication::processEvents();
                const QString name = QString("TRunTimeScreenForm_%1_%2.png")
                                         .arg(shot.name)
                                         .arg(language == Language::English ? "en" : "tr");
                SaveFittingShot(table, name, written);
            }
        };
        BuiltInTableWindow(WindowId::RunTimeScreens, script.Runner())(nullptr, project, -1);
    }
    // Three shots in two languages.
    QCOMPARE(written.size(), 6);
}

// The menu designer on level 3 with a password and a few lines, the preview on a line with a
// timer whose placeholder sits on row 2.
void TableWindowScreenshotTest::WritesMenuDesignerScreenshots() {
    Project project;
    // Works on the third menu-lines block, the one the MenuL3 assignments fill, before those
    // assignments run.
    EraseLastLineMark(MenuLines(project.Blocks().menuLines[2]), 3);
    const char* const assignments[] = {
        "MenuL3.Password=4b1e",
        "MenuL3.Line1=Service menu",
        "MenuL3.1.Line1=Fill time",
        "MenuL3.1.Line2=t=",
        "MenuL3.1.Col=4",
        "MenuL3.1.Comment=Filling valve open time",
        "MenuL3.2.Line1=Oven \"C",
        "MenuL3.2.Parameter=AnCmp; Preset",
        "MenuL3.2.Row=1",
        "MenuL3.2.Col=12",
        "MenuL3.3.Line1=Batch count",
        "MenuL3.3.Parameter=Cnt; Preset",
        "MenuL3.3.ParamNo=4",
    };
    for (const char* assignment : assignments) QVERIFY2(Assign(project, assignment), assignment);
    test::TableWindowScript script;
    QStringList written;
    for (const Language language : {Language::English, Language::Turkish}) {
        project.Blocks().language = language == Language::English ? 0 : 1;
        script.act = [&](TTableForm& table) {
            // A real click at the centre of the third tab, which goes through the tab bar's mouse
            // handling to switch to level 3.
            QTest::mouseClick(table.TabSet, Qt::LeftButton, {}, table.TabSet->tabRect(2).center());
            // A click on line 1 shows it in the preview.
            QTest::mouseClick(table.Grid()->viewport(), Qt::LeftButton, {},
                              table.Grid()->visualRect(table.Grid()->model()->index(0, 1)).center());
            QCoreApplication::processEvents();
            const QString name =
                QString("TV21MenuDesignerForm_%1.png").arg(language == Language::English ? "en" : "tr");
            SaveFittingShot(table, name, written);
        };
        BuiltInTableWindow(WindowId::MenuDesigner, script.Runner())(nullptr, project, -1);
    }
    // One shot per language.
    QCOMPARE(written.size(), 2);
}

QTEST_MAIN(TableWindowScreenshotTest)
#include "TableWindowScreenshotTest.moc"
