#pragma once
// The calibration conversation: the service window drives these steps on an open port and shows
// their results. Every step follows the retry rule of the download (seven failed exchanges end the
// run); the window stops the run and shows DeviceDoesNotRespond when a step returns false.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "device/FrameProtocol.h"
#include "lang/MessageIds.h"
#include "model/Calendar.h"

namespace kt7 {

enum class CalibrationStart { Started, NoResponse, UnlistedType, VersionMismatch, Modem };
// Error message of a failed START; nullopt for Started.
std::optional<MessageId> CalibrationStartMessage(CalibrationStart outcome);

constexpr uint16_t kFirstCalibrationVersion = 514;
constexpr uint16_t kLastCalibrationVersion = 516;

struct CalibrationReadings {
    std::array<uint16_t, 5> raw{};  // AnCh0 … AnCh4
    uint16_t v12 = 0;
    uint16_t an1 = 0;
    uint16_t an2 = 0;
    uint16_t ptc = 0;
};

// A trim bar: 0 V12, 1 An1, 2 An2, 3 PTC; the bar rests at kTrimBarRest.
enum class TrimBar { V12 = 0, An1 = 1, An2 = 2, Ptc = 3 };
constexpr int kTrimBarRest = 50;
struct TrimPlan {
    uint8_t channel = 0;
    bool increase = false;
    int steps = 0;
};
// The steps one move of a bar sends; empty at the rest position. The PTC bar works the other way.
std::optional<TrimPlan> TrimPlanForBar(TrimBar bar, int position);

// The clock chip's trim byte for a measured crystal frequency in hundredths of a hertz; empty
// outside 3 270 000 … 3 280 000 (the range message is the window's).
std::optional<uint8_t> ClockTrimByte(int32_t frequency);
constexpr int32_t kMinimumCrystalFrequency = 3270000;
constexpr int32_t kMaximumCrystalFrequency = 3280000;

// Readings as the window shows them: "12.34 Volt", " 012.3 Ohm", "123.4 Ohm".
std::string VoltReadingText(uint16_t reading);
std::string PtcReadingText(uint16_t reading);

// Tens × 16 + units of 0 … 99.
uint8_t ToBcd(int value);

enum class CalibrationStop { Saved, SavedWithoutNotice, NoResponse };

class CalibrationConversation {
  public:
    // `clock` gives the snapshots of the date/time loads (the PC's local clock unless a test fixes it).
    explicit CalibrationConversation(FrameLink& link,
                                     std::function<CalendarDateTime()> clock = LocalDateTimeNow)
        : link_(link), clock_(std::move(clock)) {}

    // START on an opened port: connect, type, version 514 … 516, enter calibration.
    CalibrationStart Start();
    const std::string& ModelName() const { return modelName_; }
    uint16_t FirmwareVersion() const { return firmwareVersion_; }

    // One timer cycle: five raw channels, four scaled readings, then the relays.
    bool ReadCycle(bool relaysOn, CalibrationReadings& readings);
    // One move of a trim bar (the steps of TrimPlanForBar).
    bool MoveTrimBar(TrimBar bar, int position);
    // Loads the PC's date and time (one snapshot per attempt at the year).
    bool LoadDateTime();
    // " Clock Out": the date/time load, then the clock-out signal.
    bool ClockOut();
    // "HT1382 TDB0" and "HT1382 TDB1" read the trim register (TDB1 then loads the date/time again).
    bool ReadTrimRegister(uint8_t& value);
    bool ReadTrimRegisterAndLoadDateTime(uint8_t& value);
    // "HT1382 Calibrate": sends the trim byte.
    bool WriteTrimRegister(uint8_t trim);
    // STOP: the save chain, repeated until it succeeds or the failures reach seven.
    CalibrationStop Stop();

  private:
    bool Command(uint8_t subCommand, uint8_t argument, uint16_t* value = nullptr);

    FrameLink& link_;
    std::function<CalendarDateTime()> clock_;
    std::string modelName_;
    uint16_t firmwareVersion_ = 0;
};

}  // namespace kt7
