// The Data Transfer commands on a port that never answers and against the device emulator: the
// questions, the busy state (progress bar, label, closed menus) while a conversation runs and
// gone before its result, the messages and the port closed at the end.
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>
#include <filesystem>

#include "DeviceEmulator.h"
#include "GuiTestSupport.h"
#include "device/SerialLink.h"

using namespace kt7;
using test::Emulator;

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

// Whether this process holds the device open.
bool HoldsOpen(const std::string& device) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.starts_with(device)) return true;
    }
    return false;
}

enum class DeviceCommand { Download, Erase, Check };

// KT7_PORT as a test sets it (nullptr: unset), put back as it was at the end.
class PortOverride {
  public:
    PortOverride() : wasSet_(qEnvironmentVariableIsSet(kName)), saved_(qgetenv(kName)) {}
    ~PortOverride() { Set(wasSet_ ? saved_.constData() : nullptr); }
    void Set(const char* value) {
        if (value == nullptr)
            qunsetenv(kName);
        else
            qputenv(kName, value);
    }

  private:
    static constexpr const char* kName = "KT7_PORT";
    bool wasSet_;
    QByteArray saved_;
};

// Records whether a widget was ever shown.
class ShowWatcher : public QObject {
  public:
    explicit ShowWatcher(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) shown = true;
        return false;
    }
    bool shown = false;
};

}  // namespace

Q_DECLARE_METATYPE(DeviceCommand)
Q_DECLARE_METATYPE(kt7::MenuId)
Q_DECLARE_METATYPE(kt7::MessageId)

class LadderDeviceTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void DownloadWithoutAnswerFails();
    void EraseAndResetAskFirst();
    void CheckDeviceWithoutAnswer();
    void DownloadToTheEmulator();
    void EraseShowsItsProgressCheckAndResetShowNone();
    void ImageErrorsComeBeforeTheBusyState();
    void APulledCableEndsTheCommand_data();
    void APulledCableEndsTheCommand();
    void ComSettingAndPortOverrideNameTheDevice();

  private:
    bool BusyShown() const {
        return form->CommProgressBar()->isVisible() || form->DownloadLabel()->isVisible();
    }
    std::unique_ptr<test::DialogScript> dialogs;
    std::unique_ptr<TMainForm> form;
    std::function<DeviceLink(int comPort)> deviceLink;
    std::vector<bool> busyAtMessage;  // per message: was the progress bar or the label showing?
    PortLog log;
};

void LadderDeviceTest::init() {
    log = PortLog();
    busyAtMessage.clear();
    dialogs = std::make_unique<test::DialogScript>();
    deviceLink = [this](int comPort) {
        return DeviceLink{std::make_unique<SilentLink>(log, *form), "ttyTEST" + std::to_string(comPort)};
    };
    EditorServices services = dialogs->Services();
    services.deviceLink = [this](int comPort) { return deviceLink(comPort); };
    services.runDialog = [this](QDialog& dialog) {
        busyAtMessage.push_back(BusyShown());
        return dialogs->Run(dialog);
    };
    form = std::make_unique<TMainForm>(services);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void LadderDeviceTest::cleanup() {
    form->CurrentProject().TakeReferenceImage();
    form.reset();
    dialogs.reset();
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
    QCOMPARE(busyAtMessage.back(), false);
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
    Emulator emulator;
    QVERIFY(!emulator.terminal.empty());
    deviceLink = [&emulator](int) { return emulator.Link(); };
    test::BuildSampleDiagram(form->CurrentProject());
    form->Action(MenuId::English)->trigger();
    QString labelDuringDownload;
    connect(form->CommProgressBar(), &QProgressBar::valueChanged, this,
            [&] { labelDuringDownload = form->DownloadLabel()->text(); });
    dialogs->answers = {kResultSecond};  // no review of the warnings
    form->Action(MenuId::Download)->trigger();
    QCOMPARE(dialogs->Seen().size(), size_t(2));
    QCOMPARE(dialogs->Seen()[0].text,
             QString::fromUtf8(MessageString(MessageId::ReviewWarningsBeforeDownload, Language::English)));
    QCOMPARE(labelDuringDownload, "Downloading to device : KT7-A-XXXX-14D-RTC");
    // The result comes after the progress bar and the label are gone.
    QCOMPARE(dialogs->Seen()[1].text,
             QString::fromUtf8(MessageString(MessageId::DownloadSuccessful, Language::English)));
    QCOMPARE(busyAtMessage, (std::vector<bool>{false, false}));
    QVERIFY(form->Menu(MenuId::File)->menuAction()->isEnabled());
}

void LadderDeviceTest::EraseShowsItsProgressCheckAndResetShowNone() {
    Emulator emulator;
    QVERIFY(!emulator.terminal.empty());
    deviceLink = [&emulator](int) { return emulator.Link(); };
    form->Action(MenuId::English)->trigger();
    ShowWatcher label(form->DownloadLabel());
    ShowWatcher progress(form->CommProgressBar());

    // An erase runs the download's conversation: progress bar and label naming the device, both
    // hidden before its result.
    dialogs->answers = {kResultFirst};
    form->Action(MenuId::EraseDevice)->trigger();
    QCOMPARE(dialogs->Seen().back().text,
             QString::fromUtf8(MessageString(MessageId::DeviceErased, Language::English)));
    QVERIFY(progress.shown);
    QVERIFY(label.shown);
    QCOMPARE(form->DownloadLabel()->text(), "Downloading to device : KT7-A-XXXX-14D-RTC");
    QCOMPARE(busyAtMessage.back(), false);

    // The device check and the reset show no progress at all.
    progress.shown = false;
    label.shown = false;
    form->Action(MenuId::CheckDevice)->trigger();
    QCOMPARE(dialogs->Seen().back().text, "Device Type: KT7-A-XXXX-14D-RTC, Firmware Version: 2.4");
    QCOMPARE(busyAtMessage.back(), false);
    dialogs->Clear();
    dialogs->answers = {kResultFirst};
    form->Action(MenuId::ResetDevice)->trigger();
    QCOMPARE(dialogs->Seen().size(), size_t(1));  // the question; a reset that worked says nothing
    QVERIFY(!progress.shown);
    QVERIFY(!label.shown);
}

void LadderDeviceTest::ImageErrorsComeBeforeTheBusyState() {
    Emulator emulator;
    QVERIFY(!emulator.terminal.empty());
    deviceLink = [&emulator](int) { return emulator.Link(); };
    test::BuildSampleDiagram(form->CurrentProject());
    // An edge on an alarm contact (the editor refuses it; a file may hold it).
    form->CurrentProject().Diagram().Contact(5, 3) = ContactCell{kRTCWA, 1, kFallingEdge};
    form->Action(MenuId::English)->trigger();
    ShowWatcher progress(form->CommProgressBar());
    dialogs->answers = {kResultSecond};  // no review of the warnings
    form->Action(MenuId::Download)->trigger();
    QCOMPARE(dialogs->Seen().size(), size_t(2));
    QCOMPARE(dialogs->Seen()[1].text,
             QString::fromUtf8(MessageString(MessageId::FallingEdgeNotValid, Language::English)));
    QVERIFY(!progress.shown);
    QVERIFY(form->Menu(MenuId::File)->menuAction()->isEnabled());
}

void LadderDeviceTest::APulledCableEndsTheCommand_data() {
    QTest::addColumn<DeviceCommand>("command");
    QTest::addColumn<MenuId>("speed");
    QTest::addColumn<QStringList>("pull");  // emulator options that pull the cable at a chosen frame
    QTest::addColumn<MessageId>("success");
    // A download's frames: 1 connect, 2-5 type and version, 6-20 offsets, 21-22 erase, 23-27 header
    // read, then the program groups.
    QTest::newRow("fast download, emulator exits")
        << DeviceCommand::Download << MenuId::CommFast << QStringList{"--exit-after", "400"}
        << MessageId::DownloadSuccessful;
    QTest::newRow("normal download, terminal closed")
        << DeviceCommand::Download << MenuId::CommNormal << QStringList{"--hang-up-after", "3000"}
        << MessageId::DownloadSuccessful;
    QTest::newRow("erase, emulator exits after the erase command")
        << DeviceCommand::Erase << MenuId::CommFast << QStringList{"--exit-after", "22"}
        << MessageId::DeviceErased;
    QTest::newRow("check device, terminal closed at the version")
        << DeviceCommand::Check << MenuId::CommFast << QStringList{"--hang-up-after", "3"}
        << MessageId::DeviceType;
}

// The device disappears in the middle of a command: its result is "does not respond", the port is
// closed, the busy state is gone, and the next command against a device that is there succeeds.
void LadderDeviceTest::APulledCableEndsTheCommand() {
    QFETCH(DeviceCommand, command);
    QFETCH(MenuId, speed);
    QFETCH(QStringList, pull);
    QFETCH(MessageId, success);
    test::BuildSampleDiagram(form->CurrentProject());
    form->Action(MenuId::English)->trigger();
    form->Action(speed)->trigger();
    auto run = [&] {
        dialogs->Clear();
        busyAtMessage.clear();
        if (command == DeviceCommand::Download)
            form->Action(MenuId::Download)->trigger();  // No to the review
        if (command == DeviceCommand::Erase) {
            dialogs->answers = {kResultFirst};
            form->Action(MenuId::EraseDevice)->trigger();
        }
        if (command == DeviceCommand::Check) form->Action(MenuId::CheckDevice)->trigger();
        QVERIFY(!dialogs->Seen().empty());
        QCOMPARE(busyAtMessage.back(), false);
        QVERIFY(form->Menu(MenuId::File)->menuAction()->isEnabled());
        QVERIFY(form->Menu(MenuId::DataTransfer)->menuAction()->isEnabled());
        QVERIFY(form->Grid()->isEnabled());
    };
    auto lastMessage = [&] { return dialogs->Seen().back().text; };

    Emulator pulled(pull);
    QVERIFY(!pulled.terminal.empty());
    {  // the check below sees an open port
        QtSerialLink probe;
        QVERIFY(probe.Open(pulled.terminal));
        QVERIFY(HoldsOpen(pulled.terminal));
    }
    QVERIFY(!HoldsOpen(pulled.terminal));
    deviceLink = [&pulled](int) { return pulled.Link(); };
    run();
    QCOMPARE(lastMessage(),
             QString::fromUtf8(MessageString(MessageId::DeviceDoesNotRespond, Language::English)));
    for (const test::SeenDialog& seen : dialogs->Seen())
        QVERIFY(seen.text !=
                QString::fromUtf8(MessageString(MessageId::CanNotOpenComPort, Language::English)));
    QVERIFY(!HoldsOpen(pulled.terminal));

    // Any next command will do; Fast keeps the test short.
    form->Action(MenuId::CommFast)->trigger();
    Emulator replugged;
    QVERIFY(!replugged.terminal.empty());
    deviceLink = [&replugged](int) { return replugged.Link(); };
    run();
    QVERIFY(lastMessage().startsWith(QString::fromUtf8(MessageString(success, Language::English))));
    QVERIFY(!HoldsOpen(replugged.terminal));
}

// Every COM entry of the menu, and numbers a file may hold, through the system's naming to the
// port that is opened; KT7_PORT, when it holds a name, wins over all of them.
void LadderDeviceTest::ComSettingAndPortOverrideNameTheDevice() {
    PortOverride portOverride;
    const EditorServices system = SystemServices();
    const struct {
        MenuId entry;  // None: the number comes from a file
        int32_t comPort;
        std::string device;
    } settings[] = {
        {MenuId::Com1, 1, "/dev/ttyS0"},     {MenuId::Com2, 2, "/dev/ttyS1"},
        {MenuId::Com3, 3, "/dev/ttyS2"},     {MenuId::Com4, 4, "/dev/ttyS3"},
        {MenuId::Com20, 20, "/dev/ttyUSB0"}, {MenuId::Com21, 21, "/dev/ttyUSB1"},
        {MenuId::None, 7, "/dev/ttyS0"},     {MenuId::None, 0, "/dev/ttyS0"},
        {MenuId::None, -1, "/dev/ttyS0"},    {MenuId::None, INT32_MAX, "/dev/ttyS0"},
    };
    auto select = [&](const auto& setting) {
        if (setting.entry == MenuId::None)
            form->CurrentProject().Blocks().comPort = setting.comPort;
        else
            form->Action(setting.entry)->trigger();
        QCOMPARE(form->CurrentProject().Blocks().comPort, setting.comPort);
    };

    // Unset or empty, the COM setting names the device (opened here on a link that never answers).
    deviceLink = [&](int comPort) {
        return DeviceLink{std::make_unique<SilentLink>(log, *form), system.deviceLink(comPort).name};
    };
    for (const char* override : {static_cast<const char*>(nullptr), ""}) {
        portOverride.Set(override);
        for (const auto& setting : settings) {
            select(setting);
            form->Action(MenuId::CheckDevice)->trigger();
            QCOMPARE(log.name, setting.device);
        }
    }

    // Set, it names the device whatever the setting: here the emulator, which answers. (A menu
    // entry and a number from a file; each check after the first waits out the key the last left.)
    Emulator emulator;
    QVERIFY(!emulator.terminal.empty());
    portOverride.Set(emulator.terminal.c_str());
    deviceLink = system.deviceLink;
    form->Action(MenuId::English)->trigger();
    for (const auto& setting : {settings[5], settings[6]}) {
        select(setting);
        form->Action(MenuId::CheckDevice)->trigger();
        QCOMPARE(dialogs->Seen().back().text, "Device Type: KT7-A-XXXX-14D-RTC, Firmware Version: 2.4");
    }
}

QTEST_MAIN(LadderDeviceTest)
#include "LadderDeviceTest.moc"
