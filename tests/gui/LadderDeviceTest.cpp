// The Data Transfer commands on a scripted port that never answers: the questions, the busy state
// (progress bar, label, closed menus) while the conversation runs, the failure message and the
// port closed at the end.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QtTest>

#include "GuiTestSupport.h"
#include "device/SerialLink.h"
#include "serial/QtSerialLink.h"

using namespace kt7;

namespace {

struct PortLog {
    int opens = 0;
    int closes = 0;
    int writes = 0;
    bool busySeen = false;
    std::string name;
};

// A device that does not respond: every read times out at once.
class SilentLink : public SerialLink {
  public:
    SilentLink(PortLog& log, TMainForm& form) : log_(log), form_(form) {}
    bool Open(const std::string& name) override {
        ++log_.opens;
        log_.name = name;
        open_ = true;
        return true;
    }
    bool Configure(const DevicePort&) override { return true; }
    bool IsOpen() const override { return open_; }
    void Purge(PurgeDirection) override {}
    bool SetDtr(bool) override { return false; }
    bool SetRts(bool) override { return false; }
    size_t Write(const uint8_t*, size_t size) override {
        ++log_.writes;
        if (form_.CommProgressBar()->isVisible() && form_.DownloadLabel()->isVisible() &&
            !form_.Menu(MenuId::File)->menuAction()->isEnabled() &&
            !form_.Menu(MenuId::Language)->menuAction()->isEnabled())
            log_.busySeen = true;
        return size;
    }
    size_t Read(uint8_t*, size_t, int) override { return 0; }
    void Close() override {
        if (open_) ++log_.closes;
        open_ = false;
    }

  private:
    PortLog& log_;
    TMainForm& form_;
    bool open_ = false;
};

}  // namespace

class LadderDeviceTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void DownloadWithoutAnswerFails();
    void EraseAndResetAskFirst();
    void CheckDeviceWithoutAnswer();
    void DownloadToTheEmulator();

  private:
    std::unique_ptr<test::DialogScript> dialogs;
    std::unique_ptr<TMainForm> form;
    PortLog log;
};

void LadderDeviceTest::init() {
    log = PortLog();
    dialogs = std::make_unique<test::DialogScript>();
    form = std::make_unique<TMainForm>();
    TMainForm::SetDevicePortFactory([this](int comPort) {
        TMainForm::DevicePort port;
        port.link = std::make_unique<SilentLink>(log, *form);
        port.name = "ttyTEST" + std::to_string(comPort);
        return port;
    });
    form->UpdateMenuStates();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void LadderDeviceTest::cleanup() {
    form->CurrentProject().TakeReferenceImage();
    form.reset();
    dialogs.reset();
    TMainForm::SetDevicePortFactory({});
}

void LadderDeviceTest::DownloadWithoutAnswerFails() {
    QVERIFY(form->Action(MenuId::Download)->isEnabled());
    test::BuildSampleDiagram(form->CurrentProject());
    form->Action(MenuId::Com3)->trigger();
    form->Action(MenuId::English)->trigger();
    dialogs->answers = {kResultSecond, kResultFirst, kResultFirst};  // no review of the warnings, then OKs
    form->Action(MenuId::Download)->trigger();
    QCOMPARE(log.opens, 1);
    QCOMPARE(log.closes, 1);
    QCOMPARE(log.name, std::string("ttyTEST3"));
    QVERIFY(log.writes > 0);
    QVERIFY(log.busySeen);
    QVERIFY(!form->CommProgressBar()->isVisible());
    QVERIFY(form->Menu(MenuId::File)->menuAction()->isEnabled());
    QVERIFY(form->Grid()->isEnabled());
    const QString noResponse =
        QString::fromUtf8(MessageString(MessageId::DeviceDoesNotRespond, Language::English));
    QVERIFY(!dialogs->Seen().empty());
    QCOMPARE(dialogs->Seen().back().text, noResponse);
}

void LadderDeviceTest::EraseAndResetAskFirst() {
    dialogs->answers = {kResultSecond};
    form->Action(MenuId::EraseDevice)->trigger();
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::EraseDeviceQuestion, Language::Turkish)));
    QVERIFY(dialogs->Seen().back().secondDefault);
    QCOMPARE(log.opens, 0);
    dialogs->answers = {kResultSecond};
    form->Action(MenuId::ResetDevice)->trigger();
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::ResetDeviceQuestion, Language::Turkish)));
    QCOMPARE(log.opens, 0);
    dialogs->answers = {kResultFirst};
    form->Action(MenuId::ResetDevice)->trigger();
    QCOMPARE(log.opens, 1);
    QCOMPARE(log.closes, 1);
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::DeviceDoesNotRespond, Language::Turkish)));
}

void LadderDeviceTest::CheckDeviceWithoutAnswer() {
    form->Action(MenuId::CheckDevice)->trigger();
    QCOMPARE(log.opens, 1);
    QCOMPARE(log.closes, 1);
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::DeviceDoesNotRespond, Language::Turkish)));
    QCOMPARE(dialogs->Seen().back().title, QString("Hata"));
}

void LadderDeviceTest::DownloadToTheEmulator() {
    // The whole command against the device emulator on a pseudo-terminal, through the real port.
    const QString emulator =
        QDir(QCoreApplication::applicationDirPath()).filePath("../tools/devsim/kt7-devsim");
    if (!QFile::exists(emulator)) QSKIP("kt7-devsim is not built");
    QProcess devsim;
    devsim.start(emulator, {"--max-seconds", "120"});
    QVERIFY(devsim.waitForStarted());
    QVERIFY(devsim.waitForReadyRead(10000));
    const std::string terminal = devsim.readLine().trimmed().toStdString();
    QVERIFY(!terminal.empty());
    TMainForm::SetDevicePortFactory([terminal](int) {
        TMainForm::DevicePort port;
        port.link = std::make_unique<QtSerialLink>();
        port.name = terminal;
        return port;
    });
    std::vector<QString> seen;
    TLadderInformationForm::SetAnswerHook([&seen](TLadderInformationForm& form) {
        seen.push_back(form.MessageLabel->text());
        // No review of the warnings; every other question (a missing clock, offsets) Yes.
        return form.MessageLabel->text() == QString::fromUtf8(MessageString(
                                                MessageId::ReviewWarningsBeforeDownload, Language::English))
                   ? kResultSecond
                   : kResultFirst;
    });
    test::BuildSampleDiagram(form->CurrentProject());
    form->Action(MenuId::English)->trigger();
    form->Action(MenuId::Download)->trigger();
    TLadderInformationForm::SetAnswerHook({});
    devsim.terminate();
    devsim.waitForFinished(5000);
    qInfo() << "emulator:" << devsim.readAllStandardOutput().trimmed() << "dialogs:" << seen.size();
    QVERIFY(!seen.empty());
    QCOMPARE(seen.back(), QString::fromUtf8(MessageString(MessageId::DownloadSuccessful, Language::English)));
    QVERIFY(!form->CommProgressBar()->isVisible());
}

QTEST_MAIN(LadderDeviceTest)
#include "LadderDeviceTest.moc"
