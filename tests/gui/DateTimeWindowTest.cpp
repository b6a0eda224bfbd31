// The date/time settings window: three radio groups in both languages, choices kept only while it
// is open, OK closes it. And the menu entries of the analog input, MODBUS and date/time windows.
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "TableWindowTestSupport.h"
#include "gui/tables/DateTimeUnit.h"

using namespace kt7;

// Each slot builds its own project or main window, so there is no init.
class DateTimeWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void RadioGroupsAndOk();
    void MenuEntries();
};

namespace {

// Runs the window shown, hands it to `act` and reports whether it closed as accepted.
struct DateTimeScript {
    std::function<void(TDateTimeSettingsForm& form)> act;
    // opened counts the date/time windows run. accepted counts those that closed with an accepted
    // result.
    int opened = 0;
    int accepted = 0;

    DialogRunner Runner() {
        return [this](QDialog& dialog) {
            auto* form = qobject_cast<TDateTimeSettingsForm*>(&dialog);
            // Any other dialog is rejected without being shown or counted.
            if (form == nullptr) return int(QDialog::Rejected);
            ++opened;
            form->show();
            // The window is made active so that the clicks reach it. If it is not active, the
            // script only warns and goes on.
            QApplication::setActiveWindow(form);
            if (!QTest::qWaitForWindowActive(form)) qWarning("date/time window not active");
            act(*form);
            // If act left the window open, it is closed here, so it never stays shown after the
            // runner returns.
            if (form->isVisible()) form->close();
            if (form->result() == QDialog::Accepted) ++accepted;
            return form->result();
        };
    }
};

// The texts come in the group's button order, which the cases below list as expected.
QStringList Choices(QButtonGroup* group) {
    QStringList texts;
    for (QAbstractButton* button : group->buttons()) texts << button->text();
    return texts;
}

}  // namespace

void DateTimeWindowTest::RadioGroupsAndOk() {
    struct Case {
        int flag;
        QString title;
        QStringList time, date, year;
    } const cases[] = {
        {0,
         "Date / Time Settings",
         {"HR:MN", "HR:MN:SC"},
         {"DD - MM", "MM - DD"},
         {"Last 2 digits", "4 digits"}},
        {1,
         "Tarih / Zaman Ayarları",
         {"SA:DA", "SA:DA:SN"},
         {"GG - AA", "AA - GG"},
         {"Son 2 hane", "4 hane"}},
    };
    for (const Case& c : cases) {
        Project project;
        project.Blocks().language = c.flag;
        // A copy runs from the start of Blocks to one past its end, so every byte is kept for the
        // final comparison.
        const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(&project.Blocks()),
                                          reinterpret_cast<const uint8_t*>(&project.Blocks() + 1));
        DateTimeScript script;
        const TableWindowOpener open = BuiltInTableWindow(WindowId::DateTime, script.Runner());
        QVERIFY(open);
        // The window is opened twice, so the second opening shows whether any choice from the
        // first one was kept.
        for (int opening = 0; opening < 2; ++opening) {
            script.act = [&](TDateTimeSettingsForm& form) {
                QCOMPARE(form.windowTitle(), c.title);
                QCOMPARE(Choices(form.TimeFormatButtons), c.time);
                QCOMPARE(Choices(form.DateFormatButtons), c.date);
                QCOMPARE(Choices(form.YearFormatButtons), c.year);
                QCOMPARE(form.OKButton->text(), QString("OK"));
                // Each opening starts from the first choices; a click moves only its own group.
                for (QButtonGroup* group :
                     {form.TimeFormatButtons, form.DateFormatButtons, form.YearFormatButtons})
                    QCOMPARE(group->checkedId(), 0);
                // Each opening clicks the second date choice, yet all three groups must again
                // start at 0 on the next opening.
                QTest::mouseClick(form.DateFormatButtons->button(1), Qt::LeftButton);
                QCOMPARE(form.DateFormatButtons->checkedId(), 1);
                QCOMPARE(form.TimeFormatButtons->checkedId(), 0);
                QTest::mouseClick(form.YearFormatButtons->button(1), Qt::LeftButton);
                // Clicking 1 and then 0 checks that the group can move back, ending where it
                // started.
                QTest::mouseClick(form.YearFormatButtons->button(0), Qt::LeftButton);
                QCOMPARE(form.YearFormatButtons->checkedId(), 0);
                QTest::mouseClick(form.OKButton, Qt::LeftButton);
                QVERIFY(!form.isVisible());
            };
            open(nullptr, project, -1);
        }
        // The script is made fresh for each case, so 2 means both openings of this language ended
        // through OK.
        QCOMPARE(script.accepted, 2);
        // Nothing reaches the project.
        QVERIFY(
            std::equal(before.begin(), before.end(), reinterpret_cast<const uint8_t*>(&project.Blocks())));
    }
}

void DateTimeWindowTest::MenuEntries() {
    test::TableWindowScript script;
    TMainForm form(script.Services());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The class names carry the namespace, as metaObject reports them.
    const std::pair<WindowId, const char*> windows[] = {
        {WindowId::AnalogInputs, "kt7::T_0_10V_AnalogInputsForm"}, {WindowId::Modbus, "kt7::TNetInsForm"}};
    for (const auto& [id, className] : windows) {
        QString opened;
        // The window is not driven; only the class of the table window that opens is recorded.
        script.act = [&](TTableForm& table) { opened = table.metaObject()->className(); };
        QVERIFY(form.Action(id)->isEnabled());
        form.Action(id)->trigger();
        QCOMPARE(opened, QString(className));
    }
    QCOMPARE(form.Action(WindowId::AnalogInputs)->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(form.Action(WindowId::Modbus)->shortcut(), QKeySequence("Ctrl+B"));
    // The date/time entry stays hidden: no command shows it.
    QVERIFY(!form.Action(WindowId::DateTime)->isVisible());
    // A reference image now means that destroying the main window raises no close question.
    form.CurrentProject().TakeReferenceImage();
}

QTEST_MAIN(DateTimeWindowTest)
#include "DateTimeWindowTest.moc"
