// The calibration window against the device emulator on a pseudo-terminal: START, a readings
// cycle (the timer triggered, not waited for), trim steps from clicks on the bars, the clock chip
// steps, the date/time load and STOP with what the device kept; the access codes in front of it;
// screenshots in both languages.
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "DeviceEmulator.h"
#include "GuiTestSupport.h"
#include "device/CalibrationAccess.h"
#include "gui/device/CalibrationUnit.h"

using namespace kt7;

namespace {

constexpr CalendarDateTime kFixedClock{2026, 12, 13, 23, 45, 7};

QString ShotFolder() {
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

QStringList Readings(const TCalibrationForm& form) {
    QStringList texts;
    for (const QLabel* value : form.ReadingValues) texts << value->text();
    return texts;
}

QStringList TrimRegisters(const TCalibrationForm& form) {
    return {form.Tdb0Value->text(), form.Tdb1aValue->text(), form.Tdb1bValue->text()};
}

// Fires the timer's timeout signal directly instead of waiting 300 ms, so one readings cycle runs
// at once inside the test. It first checks that the form armed the timer with that 300 ms period,
// so a changed polling rate fails here.
void TriggerTimer(TCalibrationForm& form) {
    QVERIFY(form.Timer->isActive());
    QCOMPARE(form.Timer->interval(), 300);
    QVERIFY(QMetaObject::invokeMethod(form.Timer, "timeout"));
}

// Answers the access-code boxes from a queue (an empty queue cancels), records the message
// dialogs and the windows it is asked to run.
class AccessScript {
  public:
    // Plays one dialog. An input box records "title|label" and clears masked unless it echoes as a
    // password. It takes the next queued entry, or rejects when the queue is empty. A message form
    // records its text and answers kResultFirst. Any other dialog counts as an opened window,
    // recorded by its title.
    int Run(QDialog& dialog) {
        if (auto* box = qobject_cast<QInputDialog*>(&dialog)) {
            boxes << box->windowTitle() + "|" + box->labelText();
            masked = masked && box->textEchoMode() == QLineEdit::Password;
            if (entries.isEmpty()) return QDialog::Rejected;
            box->setTextValue(entries.takeFirst());
            return QDialog::Accepted;
        }
        if (auto* message = qobject_cast<TLadderInformationForm*>(&dialog)) {
            messages << message->MessageLabel->text();
            return kResultFirst;
        }
        windows << dialog.windowTitle();
        return QDialog::Accepted;
    }
    // The runner captures this, not a copy. Assigning a fresh AccessScript to the same variable,
    // as AccessCodes does between cases, keeps runners built earlier pointing at the current
    // script.
    DialogRunner Runner() {
        return [this](QDialog& dialog) { return Run(dialog); };
    }
    QStringList entries, boxes, messages, windows;
    // Stays true only while every access-code box seen so far hid its input.
    bool masked = true;
};

}  // namespace

class CalibrationWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void ARunAgainstTheEmulator();
    void RefusedStartLeavesTheWindowIdle();
    void AccessCodes();
    void WritesScreenshots();

  private:
    // Lives for the whole test case, so every QSettings write in these tests lands in this folder.
    QTemporaryDir settingsFolder_;
};

void CalibrationWindowTest::initTestCase() {
    // The user's own settings file stays out of the tests.
    QVERIFY(settingsFolder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    // Unset so that AccessCodes starts from the state where no codes are configured.
    qunsetenv(kCalibrationCodesVariable);
}

void CalibrationWindowTest::ARunAgainstTheEmulator() {
    test::Emulator emulator;
    QVERIFY(!emulator.terminal.empty());
    test::DialogScript dialogs;
    // The lambda stands in for the wall clock. The date/time load then sends kFixedClock, which
    // the emulator's summary reports as clock=26-12-13_23:45:07.
    TCalibrationForm form(Language::English, emulator.Link(), dialogs.Runner(), nullptr,
                          [] { return kFixedClock; });
    form.show();
    const QStringList idle(9, "----");
    QCOMPARE(form.windowTitle(), "Calibration");
    QCOMPARE(form.size(), QSize(530, 375));
    // Idle, each of the nine reading labels shows "----" and each trim register "---".
    QCOMPARE(Readings(form), idle);
    QCOMPARE(TrimRegisters(form), QStringList(3, "---"));
    QVERIFY(form.StartButton->isEnabled() && form.OKButton->isEnabled());
    QVERIFY(!form.StopButton->isEnabled() && !form.RelayGroup->isEnabled() && !form.TrimBars[0]->isEnabled());
    QVERIFY(!form.ClockOutButton->isEnabled() && !form.LoadDateTimeButton->isEnabled());
    QVERIFY(!form.Timer->isActive());

    // START reads the device type into the title. It enables the relays, trim bars and clock
    // output, but not the later clock-chip steps.
    QTest::mouseClick(form.StartButton, Qt::LeftButton);
    QCOMPARE(form.windowTitle(), "Calibration - KT7-A-XXXX-14D-RTC");
    QVERIFY(!form.StartButton->isEnabled() && !form.OKButton->isEnabled() && form.StopButton->isEnabled());
    QVERIFY(form.RelayGroup->isEnabled() && form.TrimBars[3]->isEnabled() &&
            form.ClockOutButton->isEnabled());
    QVERIFY(!form.Tdb0Button->isEnabled() && !form.CalibrateButton->isEnabled() &&
            !form.Tdb1Button->isEnabled());
    QTest::mouseClick(form.RelaysOnButton, Qt::LeftButton);
    QVERIFY(form.RelaysOnButton->isChecked());
    TriggerTimer(form);
    QCOMPARE(Readings(form), (QStringList{"500", "600", "700", "800", "900", "12.00 Volt", "05.00 Volt",
                                          "07.50 Volt", "100.0 Ohm"}));

    // A click below the PTC bar's handle moves it down: two increases; above V12's handle: one.
    QScrollBar* ptc = form.TrimBars[3];
    // Clicks 20 px above the bar's bottom end, below its handle. This pages the bar like a
    // scroll-bar click, not a drag.
    QTest::mouseClick(ptc, Qt::LeftButton, {}, QPoint(ptc->width() / 2, ptc->height() - 20));
    QCOMPARE(ptc->value(), 50);
    QScrollBar* v12 = form.TrimBars[0];
    QTest::mouseClick(v12, Qt::LeftButton, {}, QPoint(v12->width() / 2, 20));
    QCOMPARE(v12->value(), 50);
    // The next cycle shows the trims: the two PTC steps move 100.0 Ohm to 100.2 Ohm, and the one
    // V12 step moves 12.00 to 12.01 Volt.
    TriggerTimer(form);
    QCOMPARE(form.ReadingValues[8]->text(), "100.2 Ohm");
    QCOMPARE(form.ReadingValues[5]->text(), "12.01 Volt");

    // The clock-chip steps form a chain: clock out, then Tdb0, then calibrate, then Tdb1. Each
    // click disables its own button and enables the next.
    QTest::mouseClick(form.ClockOutButton, Qt::LeftButton);
    QVERIFY(!form.ClockOutButton->isEnabled() && form.Tdb0Button->isEnabled());
    QTest::mouseClick(form.Tdb0Button, Qt::LeftButton);
    QCOMPARE(form.Tdb0Value->text(), "128");
    QVERIFY(!form.Tdb0Button->isEnabled() && form.CalibrateButton->isEnabled());
    // Outside 3270000 … 3280000: the range message, nothing sent, the step stays.
    form.FrequencyEdit->selectAll();
    // 3269999 is one below the lower bound, so the range message comes up and Tdb1a stays "---".
    QTest::keyClicks(form.FrequencyEdit, "3269999");
    QTest::mouseClick(form.CalibrateButton, Qt::LeftButton);
    QCOMPARE(dialogs.Seen().size(), size_t(1));
    QCOMPARE(dialogs.Seen()[0].text, QString::fromUtf8(kFrequencyRangeMessage));
    QCOMPARE(form.Tdb1aValue->text(), "---");
    QVERIFY(form.CalibrateButton->isEnabled());
    // Cleared so that the STOP check below can expect exactly one message.
    dialogs.Clear();
    form.FrequencyEdit->selectAll();
    QTest::keyClicks(form.FrequencyEdit, "3276900");
    QTest::keyClick(form.FrequencyEdit, Qt::Key_Return);  // presses no button
    // The timer still runs, which shows that Return triggered no default button such as STOP.
    QVERIFY(form.Timer->isActive());
    QTest::mouseClick(form.CalibrateButton, Qt::LeftButton);
    // A frequency of 3276900 gives 222 in the trim register. The summary reports the same value as
    // trim-register=0xDE.
    QCOMPARE(form.Tdb1aValue->text(), "222");
    QVERIFY(!form.CalibrateButton->isEnabled() && form.Tdb1Button->isEnabled());
    QTest::mouseClick(form.Tdb1Button, Qt::LeftButton);
    QCOMPARE(form.Tdb1bValue->text(), "222");
    QTest::mouseClick(form.LoadDateTimeButton, Qt::LeftButton);
    QVERIFY(dialogs.Seen().empty());

    // While the run is open only OK (disabled) leaves the window; Escape does not.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());

    // STOP shows the saved message once and returns every label, the title and the buttons to the
    // idle state.
    QTest::mouseClick(form.StopButton, Qt::LeftButton);
    QCOMPARE(dialogs.Seen().size(), size_t(1));
    QCOMPARE(dialogs.Seen()[0].text,
             QString::fromUtf8(MessageString(MessageId::CalibrationSaved, Language::English)));
    QCOMPARE(Readings(form), idle);
    QCOMPARE(TrimRegisters(form), QStringList(3, "---"));
    QCOMPARE(form.windowTitle(), "Calibration");
    QVERIFY(!form.Timer->isActive() && form.StartButton->isEnabled() && !form.Tdb1Button->isEnabled());

    // The summary counts what the device kept. trims=1,0,0,2 are the steps per bar, bars 0 and 3
    // as clicked above. rejected=0 means the device refused no frame.
    const QString summary = emulator.Stop();
    QVERIFY2(summary.contains("calibration-saves=1 trims=1,0,0,2 relays=off clock-out=yes "
                              "trim-register=0xDE clock=26-12-13_23:45:07"),
             qPrintable(summary));
    QVERIFY2(summary.contains("rejected=0"), qPrintable(summary));
}

void CalibrationWindowTest::RefusedStartLeavesTheWindowIdle() {
    // A modem echoes every frame back: the type reads as 1.
    test::Emulator emulator({"--echo"});
    QVERIFY(!emulator.terminal.empty());
    test::DialogScript dialogs;
    // Built without the clock lambda, since this START fails before any date is sent.
    TCalibrationForm form(Language::Turkish, emulator.Link(), dialogs.Runner());
    QTest::mouseClick(form.StartButton, Qt::LeftButton);
    QCOMPARE(dialogs.Seen().size(), size_t(1));
    QCOMPARE(dialogs.Seen()[0].text,
             QString::fromUtf8(MessageString(MessageId::DialUpModemOnPort, Language::Turkish)));
    QCOMPARE(form.windowTitle(), "Kalibrasyon");
    QVERIFY(form.StartButton->isEnabled() && form.OKButton->isEnabled() && !form.StopButton->isEnabled());
    QVERIFY(!form.Timer->isActive());
    QCOMPARE(form.ReadingValues[0]->text(), "----");
}

void CalibrationWindowTest::AccessCodes() {
    Project project;
    project.Blocks().language = LanguageFlag(Language::English);
    AccessScript script;
    // The opener is built once here and reused for every case below, which only works because the
    // runner refers to script by address.
    const TableWindowOpener open = BuiltInTableWindow(WindowId::Calibration, script.Runner());
    QVERIFY(open);

    // Nothing configured: the menu entry says so and asks nothing.
    EditorServices services = SystemServices();
    services.runDialog = script.Runner();
    services.tableWindow = [&script](WindowId id) { return BuiltInTableWindow(id, script.Runner()); };
    services.startupSplash = false;
    // The menu entry is enabled even without codes. Triggering it shows one message naming the
    // variable, and no box or window.
    TMainForm main(services, {});
    QVERIFY(main.Action(WindowId::Calibration)->isEnabled());
    main.Action(WindowId::Calibration)->trigger();
    QCOMPARE(script.messages.size(), 1);
    QVERIFY(script.messages[0].contains("KT7_CALIBRATION_CODES"));
    QVERIFY(script.boxes.isEmpty() && script.windows.isEmpty());

    const QString level1 = "Kalibrasyon / Calibration|1.Seviye Şifre / Enter 1.Level Password";
    const QString level2 = "Kalibrasyon / Calibration|2.Seviye Şifre / Enter 2.Level Password";
    struct Case {
        const char* what;
        QStringList entries;
        QStringList boxes;
        bool opens;
    } const cases[] = {
        {"wrong first code", {"ABCDEFGX"}, {level1}, false},
        {"first code with more after it", {"ABCDEFGH1"}, {level1}, false},
        {"first box cancelled", {}, {level1}, false},
        {"wrong second code", {"ABCDEFGH", "12345670"}, {level1, level2}, false},
        {"both right", {"ABCDEFGH", "1234:678"}, {level1, level2}, true},
    };
    // Holds the first code before the first colon and the second code after it. As "both right"
    // shows, the second code may itself contain a colon. "ABCDEFGH1" fails, so a longer entry is
    // refused too.
    qputenv(kCalibrationCodesVariable, "ABCDEFGH:1234:678");
    for (const Case& c : cases) {
        // A fresh script per case, so each case's boxes, messages and windows are compared alone.
        script = AccessScript();
        script.entries = c.entries;
        // Each case is run with a null parent and -1 as the last argument.
        open(nullptr, project, -1);
        QCOMPARE(script.boxes, c.boxes);
        QVERIFY2(script.masked, c.what);
        QVERIFY2(script.messages.isEmpty(), c.what);  // a wrong entry ends the command silently
        QCOMPARE(script.windows, c.opens ? QStringList{"Calibration"} : QStringList{});
    }

    // Without the environment variable the user's settings file holds the codes.
    qunsetenv(kCalibrationCodesVariable);
    // Non-ASCII codes in the settings must match entries typed with the same letters. The window
    // then opens under its Turkish title because the project's language is Turkish.
    QSettings("KT7", "Ladder Editor").setValue(kCalibrationCodesSettingKey, "ŞİFRE123:ÇĞÜÖışçğ");
    script = AccessScript();
    script.entries = {"ŞİFRE123", "ÇĞÜÖışçğ"};
    project.Blocks().language = LanguageFlag(Language::Turkish);
    open(nullptr, project, -1);
    QCOMPARE(script.windows, QStringList{"Kalibrasyon"});
    // Removed so that the key does not stay in the test settings folder for later cases.
    QSettings("KT7", "Ladder Editor").remove(kCalibrationCodesSettingKey);
}

void CalibrationWindowTest::WritesScreenshots() {
    // One emulator serves both languages. Each form is stopped before the next one starts its run.
    test::Emulator emulator;
    QVERIFY(!emulator.terminal.empty());
    for (const Language language : {Language::English, Language::Turkish}) {
        const QString suffix = language == Language::English ? "en" : "tr";
        test::DialogScript dialogs;
        TCalibrationForm form(language, emulator.Link(), dialogs.Runner(), nullptr,
                              [] { return kFixedClock; });
        form.show();
        // The idle shot comes before START. The running shot comes after one readings cycle and
        // the first two clock-chip steps.
        QVERIFY(form.grab().save(QDir(ShotFolder()).filePath("CalibrationWindow-idle-" + suffix + ".png")));
        QTest::mouseClick(form.StartButton, Qt::LeftButton);
        TriggerTimer(form);
        QTest::mouseClick(form.ClockOutButton, Qt::LeftButton);
        QTest::mouseClick(form.Tdb0Button, Qt::LeftButton);
        QVERIFY(
            form.grab().save(QDir(ShotFolder()).filePath("CalibrationWindow-running-" + suffix + ".png")));
        QTest::mouseClick(form.StopButton, Qt::LeftButton);
        QVERIFY(!form.Timer->isActive());
    }
    // Codes are set so that the opener asks for the first code. The runner types "secret", saves
    // the box's picture, then rejects, so no second box follows.
    qputenv(kCalibrationCodesVariable, "ABCDEFGH:12345678");
    Project project;
    BuiltInTableWindow(WindowId::Calibration, [&](QDialog& dialog) {
        if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
            input->setTextValue("secret");
            input->show();
            dialog.grab().save(QDir(ShotFolder()).filePath("CalibrationAccessCode.png"));
        }
        return QDialog::Rejected;
    })(nullptr, project, -1);
    qunsetenv(kCalibrationCodesVariable);
}

QTEST_MAIN(CalibrationWindowTest)
#include "CalibrationWindowTest.moc"
