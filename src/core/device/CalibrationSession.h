#pragma once
// A calibration run as the service window drives it: the port, the conversation, the step of the
// clock chip that comes next, what the window shows and which of its controls are enabled. Any
// failed exchange ends the run as STOP does and is reported once, as DeviceDoesNotRespond.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "device/Calibration.h"
#include "device/SerialLink.h"
#include "lang/Messages.h"

namespace kt7 {

struct CalibrationControls {
    bool start = true;
    bool ok = true;
    bool stop = false;
    bool trimBars = false;
    bool relays = false;
    bool loadDateTime = false;
    bool clockOut = false;
    bool readTdb0 = false;
    bool calibrate = false;
    bool readTdb1 = false;
    bool timer = false;  // the readings cycle
};

// The nine readings as the window shows them: AnCh0 … AnCh4, V12, An1, An2, PTC; "----" while
// no run is reading.
std::array<std::string, 9> CalibrationReadingTexts(const std::optional<CalibrationReadings>& readings);
// A trim register value in decimal; "---" while idle.
std::string TrimRegisterText(std::optional<uint8_t> value);
// The typed crystal frequency (digits; blanks of an unfinished entry are ignored); empty when it
// holds no digit or anything else.
std::optional<int32_t> ParseCrystalFrequency(const std::string& text);

constexpr int kCalibrationTimerMs = 300;
constexpr const char* kCrystalFrequencyMask = "9999999";
constexpr const char* kNominalCrystalFrequency = "3276800";
constexpr const char* kFrequencyRangeMessage =
    "Frekans Aralığı / Frequency Range: 3270000...3280000. Tekrar girin / Enter again...";

class CalibrationSession {
  public:
    CalibrationSession(SerialLink& port, std::string portName, UserDialogs& dialogs,
                       std::function<CalendarDateTime()> clock = LocalDateTimeNow);

    // START: opens the port and enters calibration; a refusal shows its message and closes the port.
    bool Start();
    // STOP: the save chain and its message, then the port closes.
    void Stop();
    // One readings cycle (the timer); the relays as the window selects them.
    void ReadingsCycle(bool relaysOn);
    void MoveTrimBar(TrimBar bar, int position);
    void LoadDateTime();
    void ClockOut();
    void ReadTdb0();
    // "HT1382 Calibrate" with the frequency as typed; a value outside the range is refused with
    // kFrequencyRangeMessage and sends nothing.
    void Calibrate(const std::string& frequencyText);
    void ReadTdb1();

    bool Running() const { return running_; }
    const CalibrationControls& Controls() const { return controls_; }
    const std::optional<CalibrationReadings>& Readings() const { return readings_; }
    std::optional<uint8_t> Tdb0() const { return tdb0_; }
    std::optional<uint8_t> Tdb1a() const { return tdb1a_; }
    std::optional<uint8_t> Tdb1b() const { return tdb1b_; }
    // The device's model while a run is open, "" otherwise.
    std::string ModelName() const { return running_ ? conversation_.ModelName() : std::string(); }

  private:
    // Ends the run after a failed step; returns `ok`.
    bool Checked(bool ok);
    // The common end of STOP and of a failure: idle controls, the save chain, the port closed.
    CalibrationStop EndRun();
    void Tell(const MessageText& text, MessageKind kind);

    SerialLink& port_;
    std::string portName_;
    UserDialogs& dialogs_;
    FrameLink link_;
    CalibrationConversation conversation_;
    bool running_ = false;
    CalibrationControls controls_;
    std::optional<CalibrationReadings> readings_;
    std::optional<uint8_t> tdb0_;
    std::optional<uint8_t> tdb1a_;
    std::optional<uint8_t> tdb1b_;
};

}  // namespace kt7
