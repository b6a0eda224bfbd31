#pragma once
// The calibration service window: readings of a connected device on a 300 ms cycle, trim bars,
// relays, the date/time load and the clock chip steps. The run itself (port, conversation,
// enabled controls) is the core's CalibrationSession; the window shows it and forwards the clicks.

#include <QDialog>
#include <array>
#include <memory>

#include "device/CalibrationSession.h"
#include "gui/editor/EditorServices.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QScrollBar;
class QTimer;

namespace kt7 {

class GuiDialogs;

class TCalibrationForm : public QDialog {
    Q_OBJECT
  public:
    // `clock` gives the date and time the loads send (the PC's clock unless a test fixes it).
    TCalibrationForm(Language language, DeviceLink port, DialogRunner run, QWidget* parent = nullptr,
                     std::function<CalendarDateTime()> clock = LocalDateTimeNow);
    ~TCalibrationForm() override;

    QLabel* TitleLabel = nullptr;
    std::array<QLabel*, 9> ReadingValues{};  // AnCh0 … AnCh4, V12, An1, An2, PTC
    std::array<QScrollBar*, 4> TrimBars{};   // V12, An1, An2, PTC
    QGroupBox* RelayGroup = nullptr;
    QRadioButton* RelaysOffButton = nullptr;
    QRadioButton* RelaysOnButton = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* ClockOutButton = nullptr;
    QPushButton* Tdb0Button = nullptr;
    QPushButton* CalibrateButton = nullptr;
    QPushButton* Tdb1Button = nullptr;
    QLineEdit* FrequencyEdit = nullptr;
    QLabel* Tdb0Value = nullptr;
    QLabel* Tdb1aValue = nullptr;
    QLabel* Tdb1bValue = nullptr;
    QPushButton* LoadDateTimeButton = nullptr;
    QTimer* Timer = nullptr;

  public slots:
    // While a run is open only OK leaves the window (it stops nothing on its own).
    void reject() override;

  private:
    void BuildReadings(QHBoxLayout* row);
    // Runs one step of the session and shows the outcome.
    template <typename Step>
    void Run(Step step);
    void TimerTimer();
    void TrimBarMoved(int bar, int position);
    void ShowSession();

    Language language_;
    DeviceLink port_;
    std::unique_ptr<GuiDialogs> dialogs_;
    std::unique_ptr<CalibrationSession> session_;
    bool stepRunning_ = false;  // the message dialogs of a step turn the event loop
};

// The Data Transfer entry: asks for the two access codes configured for this user and opens the
// window on the project's port when both are right. Without configured codes it says so.
TableWindowOpener CalibrationOpener(DialogRunner run);

}  // namespace kt7
