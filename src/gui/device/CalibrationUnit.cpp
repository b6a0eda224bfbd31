/*
 * Builds the calibration service window and the opener that guards it with two access codes. The
 * window owns a CalibrationSession over the device link and a GuiDialogs for its messages. Each
 * button, trim bar move and timer tick runs one session step through Run. Run then calls
 * ShowSession, which copies the session's enabled controls, readings and trim registers into the
 * widgets and starts or stops the timer. Steps do not nest: a step that arrives while another is
 * running is dropped.
 */
#include "gui/device/CalibrationUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "device/CalibrationAccess.h"
#include "gui/lang/LadderMessage.h"
#include "model/Project.h"
#include "serial/QtSerialLink.h"

namespace kt7 {

namespace {

constexpr int kWindowWidth = 530;
constexpr int kWindowHeight = 375;
constexpr int kTrimBarHeight = 96;
// The trim bars range from 0 to twice their rest value, so rest is the exact middle.
constexpr int kTrimBarMaximum = 2 * kTrimBarRest;
constexpr BilingualText kOk{"OK", "Tamam"};
// The first five captions go with the raw readings. The last four go with the scaled readings and,
// in the same order, with kTrimBars.
constexpr const char* kReadingCaptions[9] = {
    "AnCh0:", "AnCh1:", "AnCh2:", "AnCh3:", "AnCh4:", "V12:", "An1:", "An2:", "PTC:"};
constexpr TrimBar kTrimBars[4] = {TrimBar::V12, TrimBar::An1, TrimBar::An2, TrimBar::Ptc};
constexpr const char* kDs1307Help = "DS1307: START -> Clock Out -> Saat/Tarih Yükle -> STOP";
constexpr const char* kHt1382Help =
    "HT1382: START -> Clock Out -> HT1382 TDB0 -> HT1382 Calibrate -> HT1382TDB1 -> STOP";
// The settings file of the editor for this user (registry or configuration file, as the platform keeps them).
constexpr const char* kSettingsOrganization = "KT7";
constexpr const char* kSettingsApplication = "Ladder Editor";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* ValueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Each value box is at least as wide as the sample text in its font, so changing readings do
    // not resize the layout.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(" 000.0 Ohm "));
    return label;
}

QHBoxLayout* CaptionedValue(const char* caption, QLabel* value) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, value->parentWidget());
    // Every caption column gets the same minimum width, the width of "TDB1b: ", so the value boxes
    // line up.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("TDB1b: "));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(label);
    row->addWidget(value, 1);
    return row;
}

// The codes of the environment variable when it is set, else of the user's settings file.
std::optional<CalibrationCodes> ConfiguredCalibrationCodes() {
    // An empty environment variable counts as unset, and the settings file is read instead.
    QString setting = qEnvironmentVariable(kCalibrationCodesVariable);
    if (setting.isEmpty())
        setting = QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganization,
                            kSettingsApplication)
                      .value(kCalibrationCodesSettingKey)
                      .toString();
    // ParseCalibrationCodes decides whether the text found gives codes; when it gives none, the
    // opener warns and stops.
    return ParseCalibrationCodes(setting.toStdString());
}

// One access-code box; true only for an accepted entry equal to `code`. The entry is masked.
bool AccessCodeEntered(QWidget* parent, const BilingualText& prompt, Language language,
                       const std::string& code, const DialogRunner& run) {
    QInputDialog box(parent);
    box.setObjectName("CalibrationAccessCode");
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Password);
    box.setWindowTitle(QString::fromUtf8(kCalibrationAccessTitle.In(language)));
    box.setLabelText(QString::fromUtf8(prompt.In(language)));
    // A cancelled box fails the check before the entry is compared.
    return run(box) == QDialog::Accepted && CalibrationCodeMatches(box.textValue().toStdString(), code);
}

}  // namespace

TCalibrationForm::TCalibrationForm(Language language, DeviceLink port, DialogRunner run, QWidget* parent,
                                   std::function<CalendarDateTime()> clock)
    : QDialog(parent), language_(language), port_(std::move(port)) {
    setModal(true);
    setObjectName("TCalibrationForm");
    // dialogs_ is made before session_, which keeps references to it and to the port's link.
    // session_ is declared after port_ and dialogs_, so it is destroyed before both.
    dialogs_ = std::make_unique<GuiDialogs>(
        this, [language] { return language; }, std::move(run));
    session_ = std::make_unique<CalibrationSession>(*port_.link, port_.name, *dialogs_, std::move(clock));

    TitleLabel = new QLabel(QString::fromUtf8(MessageString(MessageId::Calibration, language)), this);
    QFont titleFont = TitleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    TitleLabel->setFont(titleFont);

    auto* readings = new QHBoxLayout;
    BuildReadings(readings);

    RelayGroup = new QGroupBox("  Röleler / Relays  ", this);
    RelaysOffButton = new QRadioButton("OFF", RelayGroup);
    RelaysOnButton = new QRadioButton("ON", RelayGroup);
    // Relays start off. Each timer tick reads the ON button to tell the session which way to drive
    // them.
    RelaysOffButton->setChecked(true);
    auto* relays = new QHBoxLayout(RelayGroup);
    relays->addWidget(RelaysOffButton);
    relays->addWidget(RelaysOnButton);

    StartButton = new QPushButton("START", this);
    StopButton = new QPushButton("STOP", this);
    OKButton = new QPushButton(QString::fromUtf8(kOk.In(language)), this);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(RelayGroup);
    runRow->addStretch();
    runRow->addWidget(StartButton);
    runRow->addWidget(StopButton);
    runRow->addWidget(OKButton);

    ClockOutButton = new QPushButton(" Clock Out", this);
    Tdb0Button = new QPushButton("HT1382 TDB0", this);
    CalibrateButton = new QPushButton("HT1382 Calibrate", this);
    Tdb1Button = new QPushButton("HT1382 TDB1", this);
    LoadDateTimeButton = new QPushButton("Saat/Tarih Yükle", this);
    FrequencyEdit = new QLineEdit(this);
    // The nominal frequency is the starting text; Calibrate reads whatever the masked edit holds
    // when it is clicked.
    FrequencyEdit->setInputMask(kCrystalFrequencyMask);
    FrequencyEdit->setText(kNominalCrystalFrequency);
    Tdb0Value = ValueLabel(this);
    Tdb1aValue = ValueLabel(this);
    Tdb1bValue = ValueLabel(this);
    // Each clock chip step with what it shows below it, in the order the steps go.
    auto* clockChip = new QGridLayout;
    // The four step buttons get equal column stretch, so they share the window's width.
    QPushButton* const steps[4] = {ClockOutButton, Tdb0Button, CalibrateButton, Tdb1Button};
    for (int column = 0; column < 4; ++column) {
        clockChip->addWidget(steps[column], 0, column);
        clockChip->setColumnStretch(column, 1);
    }
    clockChip->addWidget(LoadDateTimeButton, 1, 0);
    clockChip->addLayout(CaptionedValue("TDB0:", Tdb0Value), 1, 1);
    clockChip->addWidget(FrequencyEdit, 1, 2);
    clockChip->addLayout(CaptionedValue("TDB1a:", Tdb1aValue), 1, 3);
    clockChip->addLayout(CaptionedValue("TDB1b:", Tdb1bValue), 2, 3);

    auto* help = new QLabel(QString::fromUtf8(kDs1307Help) + "\n" + QString::fromUtf8(kHt1382Help), this);
    QFont helpFont = help->font();
    helpFont.setPointSizeF(helpFont.pointSizeF() * 0.85);
    help->setFont(helpFont);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TitleLabel);
    layout->addLayout(readings);
    layout->addLayout(runRow);
    layout->addLayout(clockChip);
    layout->addWidget(help);
    layout->addStretch();

    Timer = new QTimer(this);
    // The timer is only started by ShowSession, and only when the session's timer control is on.
    Timer->setInterval(kCalibrationTimerMs);
    connect(Timer, &QTimer::timeout, this, &TCalibrationForm::TimerTimer);
    // Every click goes through Run, so it is ignored while another step is under way, and the
    // window is refreshed after it.
    connect(StartButton, &QPushButton::clicked, this, [this] { Run([this] { session_->Start(); }); });
    connect(StopButton, &QPushButton::clicked, this, [this] { Run([this] { session_->Stop(); }); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ClockOutButton, &QPushButton::clicked, this, [this] { Run([this] { session_->ClockOut(); }); });
    connect(Tdb0Button, &QPushButton::clicked, this, [this] { Run([this] { session_->ReadTdb0(); }); });
    connect(CalibrateButton, &QPushButton::clicked, this,
            [this] { Run([this] { session_->Calibrate(FrequencyEdit->text().toStdString()); }); });
    connect(Tdb1Button, &QPushButton::clicked, this, [this] { Run([this] { session_->ReadTdb1(); }); });
    connect(LoadDateTimeButton, &QPushButton::clicked, this,
            [this] { Run([this] { session_->LoadDateTime(); }); });

    // Enter in the frequency edit must not press START or STOP.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    setFixedSize(kWindowWidth, kWindowHeight);
    // This first ShowSession sets the controls and values from the session's initial state before
    // the window is shown.
    ShowSession();
}

// The destructor is defined here, not in the header where GuiDialogs is only declared, so the
// unique_ptr can destroy a complete type.
TCalibrationForm::~TCalibrationForm() = default;

void TCalibrationForm::BuildReadings(QHBoxLayout* row) {
    auto* raw = new QGridLayout;
    for (int k = 0; k < 5; ++k) {
        raw->addWidget(new QLabel(kReadingCaptions[k], this), k, 0, Qt::AlignRight);
        ReadingValues[k] = ValueLabel(this);
        raw->addWidget(ReadingValues[k], k, 1);
    }
    // Each scaled reading sits above its trim bar; the bars rest in the middle.
    auto* scaled = new QGridLayout;
    for (int bar = 0; bar < 4; ++bar) {
        scaled->addWidget(new QLabel(kReadingCaptions[5 + bar], this), 0, bar, Qt::AlignHCenter);
        ReadingValues[5 + bar] = ValueLabel(this);
        ReadingValues[5 + bar]->setAlignment(Qt::AlignCenter);
        scaled->addWidget(ReadingValues[5 + bar], 1, bar);
        auto* trim = new QScrollBar(Qt::Vertical, this);
        trim->setRange(0, kTrimBarMaximum);
        trim->setPageStep(10);
        // Each bar starts at rest, and TrimBarMoved puts it back there after every move, so the
        // bar works as a spring-back control rather than a position.
        trim->setValue(kTrimBarRest);
        trim->setMinimumHeight(kTrimBarHeight);
        scaled->addWidget(trim, 2, bar, Qt::AlignHCenter);
        TrimBars[bar] = trim;
        // The bar index is captured, so one slot serves all four bars.
        connect(trim, &QScrollBar::valueChanged, this,
                [this, bar](int position) { TrimBarMoved(bar, position); });
    }
    row->addLayout(raw);
    row->addSpacing(12);
    row->addLayout(scaled, 1);
}

template <typename Step>
void TCalibrationForm::Run(Step step) {
    // A step whose message dialog turns the event loop can let a timer tick or another click
    // arrive; such a re-entrant step is dropped, not run inside the first one.
    if (stepRunning_) return;
    stepRunning_ = true;
    step();
    stepRunning_ = false;
    // ShowSession runs after every completed step, even one that changed nothing.
    ShowSession();
}

void TCalibrationForm::TimerTimer() {
    // Each tick runs one readings cycle and passes whether the ON button is checked.
    Run([this] { session_->ReadingsCycle(RelaysOnButton->isChecked()); });
}

void TCalibrationForm::TrimBarMoved(int bar, int position) {
    // Putting the bar back to rest below emits valueChanged again with the rest value; this return
    // keeps that from becoming a second step.
    if (position == kTrimBarRest) return;
    // A vertical bar's value grows downwards; the trim steps count up as up.
    const int raised = kTrimBarMaximum - position;
    Run([this, bar, raised] { session_->MoveTrimBar(kTrimBars[bar], raised); });
    TrimBars[bar]->setValue(kTrimBarRest);
}

void TCalibrationForm::reject() {
    // Escape and the title-bar close button both arrive here; while a run is open, they do
    // nothing.
    if (!session_->Running()) QDialog::reject();
}

void TCalibrationForm::ShowSession() {
    const CalibrationControls& controls = session_->Controls();
    QString caption = QString::fromUtf8(MessageString(MessageId::Calibration, language_));
    // The connected model's name is added to the title only while a run is open.
    if (session_->Running()) caption += " - " + Text(session_->ModelName());
    setWindowTitle(caption);
    StartButton->setEnabled(controls.start);
    OKButton->setEnabled(controls.ok);
    StopButton->setEnabled(controls.stop);
    for (QScrollBar* trim : TrimBars) trim->setEnabled(controls.trimBars);
    RelayGroup->setEnabled(controls.relays);
    LoadDateTimeButton->setEnabled(controls.loadDateTime);
    ClockOutButton->setEnabled(controls.clockOut);
    Tdb0Button->setEnabled(controls.readTdb0);
    CalibrateButton->setEnabled(controls.calibrate);
    Tdb1Button->setEnabled(controls.readTdb1);
    // The nine texts fill ReadingValues in caption order.
    const std::array<std::string, 9> readings = CalibrationReadingTexts(session_->Readings());
    for (size_t k = 0; k < readings.size(); ++k) ReadingValues[k]->setText(Text(readings[k]));
    Tdb0Value->setText(Text(TrimRegisterText(session_->Tdb0())));
    Tdb1aValue->setText(Text(TrimRegisterText(session_->Tdb1a())));
    Tdb1bValue->setText(Text(TrimRegisterText(session_->Tdb1b())));
    // start() on an active QTimer restarts its interval, so it is called only when the timer is
    // idle; otherwise every refresh would reset the wait for the next tick.
    if (controls.timer && !Timer->isActive()) Timer->start();
    if (!controls.timer) Timer->stop();
}

TableWindowOpener CalibrationOpener(DialogRunner run) {
    return [run](QWidget* parent, Project& project, int) {
        const Language language = project.CurrentLanguage();
        // The codes are read each time the command runs, so a changed setting takes effect without
        // a restart.
        const std::optional<CalibrationCodes> codes = ConfiguredCalibrationCodes();
        if (!codes) {
            GuiDialogs(
                parent, [language] { return language; }, run)
                .Show(CalibrationCodesMissingMessage(), MessageKind::Warning, kButtonOk, kDefaultFirst);
            return;
        }
        // A wrong entry ends the command without a word.
        if (!AccessCodeEntered(parent, kCalibrationLevel1Prompt, language, codes->level1, run) ||
            !AccessCodeEntered(parent, kCalibrationLevel2Prompt, language, codes->level2, run))
            return;
        // The port name comes from the project's configured COM port, and the new link is moved
        // into the window, which owns it from then on.
        DeviceLink port{std::make_unique<QtSerialLink>(), DevicePortName(project.Blocks().comPort)};
        TCalibrationForm form(language, std::move(port), run, parent);
        run(form);
    };
}

}  // namespace kt7
