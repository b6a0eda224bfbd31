// The clock alarm windows: a tab per alarm, the channel cells with their switches, times and
// weekdays, the date lists, the ladder comment under the grid, and the overviews, which show what
// the core's alarm rules decide and follow every edit.
#include <QButtonGroup>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>

#include "TableWindowTestSupport.h"
#include "gui/tables/ClockAlarmForm.h"
#include "gui/tables/RTCWeeklyAlarmsUnit.h"
#include "gui/tables/RTCYearlyAlarmsUnit.h"
#include "gui/tables/WeeklyAlarmOverview.h"
#include "gui/tables/YearlyAlarmOverview.h"
#include "model/OperandKinds.h"

using namespace kt7;

// Qt Test calls init before every test slot, so each test starts from a new Project and a new
// script.
class AlarmWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void TabsChooseTheAlarm();
    void ChannelEditsFollowTheirSwitches();
    void LadderCommentAndItsSwitch();
    void YearlyDatesAndYearScrollBar();
    void HostileValuesStayInside();
    void MenuAndContactsOpenTheAlarm();

  private:
    // init recreates this before each test. The tests read alarm records straight out of it after
    // edits made in the window.
    std::unique_ptr<Project> project;
    // The script opens table windows on the project and collects the dialogs they would show, so
    // tests can check the messages.
    std::unique_ptr<test::TableWindowScript> script;
};

namespace {

bool IsRed(const QImage& image, const QRect& mark) {
    // Marks are in widget coordinates while grab() images are in device pixels, so the centre is
    // scaled by the device pixel ratio. The colour limits accept a strong red with little green or
    // blue.
    const QColor c = image.pixelColor(mark.center() * image.devicePixelRatio());
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

QImage Picture(QWidget* overview) {
    return overview->grab().toImage();
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    // Returning false lets each paint event still reach the widget, so counting does not change
    // what is drawn.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void ClickTab(TTableForm& table, int index) {
    // The click goes to the centre of the tab, so the tab bar's own click handling changes the
    // alarm. Processing events then lets the switch finish before the grid is read.
    QTest::mouseClick(table.TabSet, Qt::LeftButton, {}, table.TabSet->tabRect(index).center());
    QCoreApplication::processEvents();
}

}  // namespace

void AlarmWindowTest::init() {
    project = std::make_unique<Project>();
    // Language 0 gives the English headers and captions that the tests compare against.
    project->Blocks().language = 0;
    script = std::make_unique<test::TableWindowScript>();
}

void AlarmWindowTest::TabsChooseTheAlarm() {
    // Record indexes count from 0: alarm index 2 is alarm 3, on tab 2, and channel index 1 is grid
    // row 1.
    project->Blocks().weeklyAlarms[2][1].comment.Set("Lights");
    project->Blocks().weeklyAlarms[2][0].ladderComment.Set("Yard");
    script->Open(WindowId::WeeklyAlarms, *project, [&](TTableForm& table) {
        auto& form = static_cast<TClockAlarmForm&>(table);
        const int comment = test::ColumnOf(table, "Comment");
        // There are eight tabs, one per weekly alarm, each with four channel rows. The first
        // column numbers the rows from 1.
        QCOMPARE(table.TabSet->count(), 8);
        QCOMPARE(table.TabSet->tabText(7), QString("RTCWA8"));
        QCOMPARE(table.Grid()->model()->rowCount(), 4);
        QCOMPARE(test::CellText(table, 3, 0), QString("4"));
        // Before the tab click the grid shows alarm 1, whose row 1 has no comment.
        QCOMPARE(test::CellText(table, 1, comment), QString());
        ClickTab(table, 2);
        QCOMPARE(form.Alarm(), 3);
        QCOMPARE(test::CellText(table, 1, comment), QString("Lights"));
        QCOMPARE(form.LadderCommentLabel->text(), QString("RTCWA3 Ladder Comment"));
        QCOMPARE(form.LadderCommentEdit->text(), QString("Yard"));
        // An open editor holds the alarm.
        test::DoubleClick(table, 1, comment);
        // The tab bar stays disabled until the edit is committed. The text then lands only in
        // alarm 3, channel 2, as the check on alarm 1 confirms.
        QVERIFY(!table.TabSet->isEnabled());
        QVERIFY(test::TypeAndCommit("Street lights"));
        QVERIFY(table.TabSet->isEnabled());
        QCOMPARE(project->Blocks().weeklyAlarms[2][1].comment.View(), "Street lights");
        QCOMPARE(project->Blocks().weeklyAlarms[0][1].comment.View(), "");
    });
}

// Alarm 2, channel 1: ON 07:30 and OFF 17:00 on Monday. What is not in use cannot be edited.
void AlarmWindowTest::ChannelEditsFollowTheirSwitches() {
    // This is a reference into the project, read after each edit to see what the window stored.
    const WeeklyAlarmChannel& channel = project->Blocks().weeklyAlarms[1][0];
    script->Open(WindowId::WeeklyAlarms, *project, [&](TTableForm& table) {
        auto& form = static_cast<TRTCWeeklyAlarmsForm&>(table);
        const int on = test::ColumnOf(table, "ON"), onTime = test::ColumnOf(table, "ON Time");
        const int off = test::ColumnOf(table, "OFF"), offTime = test::ColumnOf(table, "OFF Time");
        const int monday = test::ColumnOf(table, "Mon");
        ClickTab(table, 1);
        // Both switches of this channel are still off. So Monday does not toggle, the ON Time
        // editor does not open, and the time cell is drawn grey.
        test::DoubleClick(table, 0, monday);
        QCOMPARE(test::CellText(table, 0, monday), QString("No"));
        test::DoubleClick(table, 0, onTime);
        QVERIFY(test::OpenEditor() == nullptr);
        QCOMPARE(table.Grid()->model()->index(0, onTime).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(0xC0, 0xC0, 0xC0));

        // Once ON and OFF are switched on, the same double click sets Monday, stored in
        // weekdays[0] and drawn red.
        test::DoubleClick(table, 0, on);
        test::DoubleClick(table, 0, off);
        test::DoubleClick(table, 0, monday);
        QCOMPARE(channel.weekdays[0], 1);
        QCOMPARE(table.Grid()->model()->index(0, monday).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(Qt::red));
        // Times are stored as minutes since midnight: 0730 gives 7*60 + 30 = 450, 1700 gives 1020,
        // and "23" gives 23*60 = 1380. 2400 and 0760 are refused with WrongTimeValue and leave the
        // stored times unchanged.
        const struct {
            int column;
            const char* typed;
            int32_t onTime, offTime;
            bool refused;
        } entries[] = {
            {onTime, "0730", 450, 0, false},     {onTime, "2400", 450, 0, true},
            {onTime, "0760", 450, 0, true},      {offTime, "1700", 450, 1020, false},
            {offTime, "23", 450, 1380, false},  // blanks count as 0
            {offTime, "1700", 450, 1020, false},
        };
        for (const auto& entry : entries) {
            // The message log is cleared for each entry, so each entry is checked only for its own
            // message.
            script->dialogs.Clear();
            QVERIFY(test::EnterValue(table, 0, entry.column, entry.typed, false));
            QCOMPARE(channel.onTime, entry.onTime);
            QCOMPARE(channel.offTime, entry.offTime);
            QCOMPARE(test::MessagesShown(script->dialogs),
                     entry.refused ? QStringList{test::Message(MessageId::WrongTimeValue)} : QStringList{});
        }
        QCOMPARE(test::CellText(table, 0, onTime), QString("07:30"));

        // The overview shows Monday 07:30 … 16:59 and nothing on Tuesday.
        QImage week = Picture(form.Overview);
        // MinuteMark takes a weekday (1 is Monday here) and a minute of the day. Minute 449 lies
        // just before ON, and 1020 is the OFF minute itself, which is not marked.
        QVERIFY(!IsRed(week, WeeklyAlarmOverview::MinuteMark(1, 449)));
        QVERIFY(IsRed(week, WeeklyAlarmOverview::MinuteMark(1, 450)));
        QVERIFY(IsRed(week, WeeklyAlarmOverview::MinuteMark(1, 1019)));
        QVERIFY(!IsRed(week, WeeklyAlarmOverview::MinuteMark(1, 1020)));
        QVERIFY(!IsRed(week, WeeklyAlarmOverview::MinuteMark(2, 600)));
        // Tuesday added: the overview repaints.
        PaintCounter counter(form.Overview);
        test::DoubleClick(table, 0, test::ColumnOf(table, "Tue"));
        // The paint count is checked before the next grab, because rendering for grab delivers
        // paint events of its own. So only the Tuesday edit can satisfy it.
        QTRY_VERIFY(counter.paints > 0);
        week = Picture(form.Overview);
        QVERIFY(IsRed(week, WeeklyAlarmOverview::MinuteMark(2, 600)));
        // Another alarm, another week.
        ClickTab(table, 0);
        // Tab 0 shows alarm 1, whose Monday has nothing set.
        QVERIFY(!IsRed(Picture(form.Overview), WeeklyAlarmOverview::MinuteMark(1, 600)));
    });
}

void AlarmWindowTest::LadderCommentAndItsSwitch() {
    // This is alarm 4 (index 3), the only record the switch edits below may change.
    const YearlyAlarmRecord& record = project->Blocks().yearlyAlarms[3][0];
    script->Open(WindowId::YearlyAlarms, *project, [&](TTableForm& table) {
        auto& form = static_cast<TClockAlarmForm&>(table);
        ClickTab(table, 3);
        QCOMPARE(form.LadderCommentLabel->text(), QString("RTCYA4 Ladder Comment"));
        QCOMPARE(form.InformationLabel->text(),
                 QString("RTCYA parameters may be updated via KT7 front panel with (SET3->Password=C7A9) if "
                         "\"LCD Prog.\" is \"Yes\"."));
        // Buttons 0 and 1 of the group stand for No and Yes, the values 0 and 1 of
        // showLadderComment.
        QAbstractButton* no = form.LadderCommentButtons->button(0);
        QAbstractButton* yes = form.LadderCommentButtons->button(1);
        QVERIFY(no->isChecked());
        // Leaving the edit stores the text and shows it.
        QTest::mouseClick(form.LadderCommentEdit, Qt::LeftButton);
        QTest::keyClicks(form.LadderCommentEdit, "Holidays");
        // Clicking No moves focus out of the edit, which stores the text. No was already checked,
        // so the switch stays 0.
        QTest::mouseClick(no, Qt::LeftButton);
        QCOMPARE(record.ladderComment.View(), "Holidays");
        QCOMPARE(record.showLadderComment, 0);
        QTest::mouseClick(yes, Qt::LeftButton);
        QCOMPARE(record.showLadderComment, 1);
        QVERIFY(yes->isChecked());
        // An empty text hides it, and Yes needs a text to show.
        form.LadderCommentEdit->selectAll();
        QTest::keyClick(form.LadderCommentEdit, Qt::Key_Delete);
        // Clearing the text and pressing Return stores the empty text and turns the switch back to
        // 0.
        QTest::keyClick(form.LadderCommentEdit, Qt::Key_Return);
        QCOMPARE(record.ladderComment.View(), "");
        QCOMPARE(record.showLadderComment, 0);
        // Yes is refused while the text is empty: the value stays 0 and No stays checked.
        QTest::mouseClick(yes, Qt::LeftButton);
        QCOMPARE(record.showLadderComment, 0);
        QVERIFY(no->isChecked());
        // Alarm 1 is untouched by the edits to alarm 4.
        QCOMPARE(project->Blocks().yearlyAlarms[0][0].ladderComment.View(), "");
    });
    // None of these edits shows a dialog.
    QVERIFY(script->dialogs.Seen().empty());
}

// Alarm 1 from 1 June (from 2012 on) through 31 August of every year; the lists show every item.
void AlarmWindowTest::YearlyDatesAndYearScrollBar() {
    const YearlyAlarmRecord& record = project->Blocks().yearlyAlarms[0][0];
    script->Open(WindowId::YearlyAlarms, *project, [&](TTableForm& table) {
        auto& form = static_cast<TRTCYearlyAlarmsForm&>(table);
        // A yearly alarm has one row per tab.
        QCOMPARE(table.Grid()->model()->rowCount(), 1);
        QCOMPARE(test::CellText(table, 0, 0), QString("1"));
        // The item is the position picked in the list. ON Year item 4 is shown as 12 and stored as
        // 4, so a shown year is its item plus 8.
        const struct {
            const char* column;
            int item;
            const char* shown;
        } choices[] = {
            {"ON Day", 1, "1"},    {"ON Month", 6, "6"},  {"ON Year", 4, "12"},
            {"OFF Day", 31, "31"}, {"OFF Month", 8, "8"},
        };
        for (const auto& choice : choices) {
            test::ChooseFromList(table, 0, test::ColumnOf(table, choice.column), choice.item);
            QCOMPARE(test::CellText(table, 0, test::ColumnOf(table, choice.column)), QString(choice.shown));
        }
        // The record holds the list items, not the shown values.
        QCOMPARE(record.onYear, 4);
        QCOMPARE(record.offMonth, 8);
        // DayMark takes an overview row, a month and a day, with row 0 as FirstYear(). With the ON
        // year three years after the first shown year, the alarm starts in row 3, and row 2 is
        // unmarked.
        QCOMPARE(form.Overview->FirstYear(), 2009);
        QImage years = Picture(form.Overview);
        const QRect firstJune2011 = YearlyAlarmOverview::DayMark(2, 6, 1);
        QVERIFY(!IsRed(years, firstJune2011));
        // Both ends are inclusive: 1 June and 31 August of that year are marked, while 31 May and
        // 1 September are not.
        QVERIFY(IsRed(years, YearlyAlarmOverview::DayMark(3, 6, 1)));
        QVERIFY(IsRed(years, YearlyAlarmOverview::DayMark(3, 8, 31)));
        QVERIFY(!IsRed(years, YearlyAlarmOverview::DayMark(3, 9, 1)));
        QVERIFY(!IsRed(years, YearlyAlarmOverview::DayMark(3, 5, 31)));
        // One step down the scroll bar: row 2 is 2012 now.
        QScrollBar* bar = form.Overview->YearScrollBar;
        PaintCounter counter(form.Overview);
        // A click a few pixels above the bottom of the bar scrolls one step, so FirstYear() moves
        // on by one and every year sits one row higher.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
        QCOMPARE(form.Overview->FirstYear(), 2010);
        QTRY_VERIFY(counter.paints > 0);
        years = Picture(form.Overview);
        QVERIFY(!IsRed(years, YearlyAlarmOverview::DayMark(1, 6, 1)));
        QVERIFY(IsRed(years, firstJune2011));
        // The last year is in view and chosen with one click.
        test::ChooseFromList(table, 0, test::ColumnOf(table, "ON Year"), 91);
        QCOMPARE(record.onYear, 91);
    });
    QVERIFY(script->dialogs.Seen().empty());
}

// Values no editor writes (a damaged file): shown as they are, nothing painted beyond the overview.
void AlarmWindowTest::HostileValuesStayInside() {
    WeeklyAlarmChannel& channel = project->Blocks().weeklyAlarms[0][0];
    // None of these values can come from an editor: both switches on, a time past the end of a
    // day, a negative time, and every weekday set.
    channel.on = channel.off = 1;
    channel.onTime = 5999;  // 99:99
    channel.offTime = -7;
    for (int32_t& weekday : channel.weekdays) weekday = 1;
    YearlyAlarmRecord& record = project->Blocks().yearlyAlarms[0][0];
    // The yearly record gets a negative day, a month far past 12, an ON year past the list and the
    // largest int32 as OFF year.
    record.onDay = -1;
    record.onMonth = 250;
    record.onYear = 95;
    record.offYear = INT32_MAX;
    // A switch value of 7 is neither No nor Yes.
    project->Blocks().weeklyAlarms[0][0].showLadderComment = 7;
    for (const WindowId id : {WindowId::WeeklyAlarms, WindowId::YearlyAlarms}) {
        script->Open(id, *project, [&](TTableForm& table) {
            if (id == WindowId::WeeklyAlarms) {
                // A time that cannot be a clock time is shown as its raw number.
                QCOMPARE(test::CellText(table, 0, test::ColumnOf(table, "ON Time")), QString("5999"));
                QCOMPARE(test::CellText(table, 0, test::ColumnOf(table, "OFF Time")), QString("-7"));
            } else {
                QCOMPARE(test::CellText(table, 0, test::ColumnOf(table, "ON Month")), QString("250"));
                // ON Year item 95 lies past the list but is still turned into a shown year, item
                // plus 2008.
                QCOMPARE(test::CellText(table, 0, test::ColumnOf(table, "ON Year")), QString("2103"));
            }
            QWidget* overview = table.findChild<QWidget*>(
                id == WindowId::WeeklyAlarms ? "WeeklyAlarmOverview" : "YearlyAlarmOverview");
            QVERIFY(overview);
            // Painted onto a larger white image, the margin stays white.
            constexpr int kMargin = 20;
            // The widget is rendered at an offset into a white image that is kMargin larger on
            // every side. Anything it draws outside its own rectangle then shows in the margin,
            // which grab() would clip away.
            QImage image(overview->size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            overview->render(&painter, QPoint(kMargin, kMargin), QRegion(),
                             QWidget::RenderFlags(QWidget::DrawChildren));
            painter.end();
            const QRect inside(QPoint(kMargin, kMargin), overview->size());
            // Any pixel in the margin that is not pure white fails the test with its coordinates.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!inside.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                        QFAIL(qPrintable(QString("painted at %1,%2").arg(x).arg(y)));
        });
    }
    QVERIFY(script->dialogs.Seen().empty());
}

// The menu opens alarm 1; a double click on a contact opens its alarm's tab.
void AlarmWindowTest::MenuAndContactsOpenTheAlarm() {
    TMainForm main(script->Services());
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    const struct {
        WindowId id;
        const char* className;
        int32_t kind;
        int32_t number;
    } cases[] = {
        {WindowId::WeeklyAlarms, "kt7::TRTCWeeklyAlarmsForm", kRTCWA, 3},
        {WindowId::YearlyAlarms, "kt7::TRTCYearlyAlarmsForm", kRTCYA, 8},
    };
    for (const auto& c : cases) {
        QString opened;
        int alarm = 0;
        // act runs for each table window the main form opens. It records the form's class and the
        // alarm it selected.
        script->act = [&](TTableForm& table) {
            opened = table.metaObject()->className();
            alarm = static_cast<TClockAlarmForm&>(table).Alarm();
        };
        QVERIFY(main.Action(c.id)->isEnabled());
        main.Action(c.id)->trigger();
        QCOMPARE(opened, QString(c.className));
        // Opened from the menu, the window starts on alarm 1.
        QCOMPARE(alarm, 1);

        LadderDiagram& diagram = main.CurrentProject().Diagram();
        diagram.Clear();
        // A single contact of the alarm's kind, numbered 3 or 8, is placed at row 2 of the first
        // contact column. RefreshDiagram makes the grid show it before the double click.
        SetContact(diagram, ContactColumnOf(1), 2, c.kind, c.number);
        main.RefreshDiagram();
        opened.clear();
        QTest::mouseDClick(main.Grid()->viewport(), Qt::LeftButton, {},
                           main.Grid()->CellRect({ContactColumnOf(1), 2}).center());
        QCOMPARE(opened, QString(c.className));
        // The double click opens the window on the contact's own alarm number.
        QCOMPARE(alarm, c.number);
    }
    main.CurrentProject().TakeReferenceImage();
}

// QTEST_MAIN creates the application and runs the slots. The moc include serves the Q_OBJECT class
// declared here.
QTEST_MAIN(AlarmWindowTest)
#include "AlarmWindowTest.moc"
