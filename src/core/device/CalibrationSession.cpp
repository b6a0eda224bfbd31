/*
 * Holds one calibration run for the service window over a borrowed serial port and dialogs. The
 * session owns the frame link and the conversation, and keeps whether a run is open, the enabled
 * controls, the latest readings and the three trim register values. Start opens the port and
 * enters calibration. Each later step does nothing unless running_, and passes its exchange result
 * through Checked, which on failure ends the run and shows DeviceDoesNotRespond once. The clock
 * steps enable one another in order: ClockOut, then ReadTdb0, then Calibrate, then ReadTdb1.
 */
#include "device/CalibrationSession.h"

#include <cctype>

namespace kt7 {

namespace {

constexpr const char* kIdleReading = "----";
constexpr const char* kIdleTrimRegister = "---";

CalibrationControls StartedControls() {
    CalibrationControls controls;
    // Start and ok are disabled while a run is open. readTdb0, calibrate and readTdb1 keep their
    // default false and are opened one at a time by the clock steps.
    controls.start = controls.ok = false;
    controls.stop = controls.trimBars = controls.relays = controls.loadDateTime = controls.clockOut = true;
    controls.timer = true;
    return controls;
}

}  // namespace

std::array<std::string, 9> CalibrationReadingTexts(const std::optional<CalibrationReadings>& readings) {
    std::array<std::string, 9> texts;
    // With no readings, both before a run and after EndRun clears them, all nine slots show
    // "----".
    if (!readings) {
        texts.fill(kIdleReading);
        return texts;
    }
    // Slots 0…4 hold the raw channels as plain decimals; slots 5…8 hold the scaled readings.
    for (size_t k = 0; k < readings->raw.size(); ++k) texts[k] = std::to_string(readings->raw[k]);
    texts[5] = VoltReadingText(readings->v12);
    texts[6] = VoltReadingText(readings->an1);
    texts[7] = VoltReadingText(readings->an2);
    texts[8] = PtcReadingText(readings->ptc);
    return texts;
}

std::string TrimRegisterText(std::optional<uint8_t> value) {
    return value ? std::to_string(*value) : kIdleTrimRegister;
}

std::optional<int32_t> ParseCrystalFrequency(const std::string& text) {
    int64_t value = 0;
    int digits = 0;
    for (const char c : text) {
        // Blanks are skipped, so a partly typed masked entry still parses.
        if (c == ' ') continue;
        // A non-digit or a tenth digit rejects the text. At most nine digits keep the value below
        // 10^9, so the cast to int32_t cannot overflow. For example, "32 768" gives 32768, which
        // ClockTrimByte then refuses as out of range.
        if (!std::isdigit(static_cast<unsigned char>(c)) || ++digits > 9) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (digits == 0) return std::nullopt;
    return static_cast<int32_t>(value);
}

// link_ is declared before conversation_, so it is built from the port before the conversation
// takes a reference to it.
CalibrationSession::CalibrationSession(SerialLink& port, std::string portName, UserDialogs& dialogs,
                                       std::function<CalendarDateTime()> clock)
    : port_(port),
      portName_(std::move(portName)),
      dialogs_(dialogs),
      link_(port),
      conversation_(link_, std::move(clock)) {}

void CalibrationSession::Tell(const MessageText& text, MessageKind kind) {
    dialogs_.Show(text, kind, kButtonOk, kDefaultFirst);
}

bool CalibrationSession::Start() {
    // A second START during a run does nothing and reports success.
    if (running_) return true;
    // A port that does not open has shown its message; the conversation then fails on its own.
    OpenPort(port_, portName_, dialogs_);
    const CalibrationStart outcome = conversation_.Start();
    // Only Started maps to nullopt. Any refusal closes the port and leaves running_ false with the
    // default controls.
    if (const std::optional<MessageId> message = CalibrationStartMessage(outcome)) {
        ClosePort(port_);
        Tell(MessageText::Of(*message), MessageKind::Error);
        return false;
    }
    running_ = true;
    controls_ = StartedControls();
    return true;
}

// The controls go idle and the trim values are cleared before the save chain runs. The port closes
// after it, and readings are cleared last so the window falls back to "----".
CalibrationStop CalibrationSession::EndRun() {
    running_ = false;
    controls_ = CalibrationControls();
    tdb0_.reset();
    tdb1a_.reset();
    tdb1b_.reset();
    const CalibrationStop stopped = conversation_.Stop();
    ClosePort(port_);
    readings_.reset();
    return stopped;
}

void CalibrationSession::Stop() {
    if (!running_) return;
    switch (EndRun()) {
        case CalibrationStop::Saved:
            Tell(MessageText::Of(MessageId::CalibrationSaved), MessageKind::Information);
            break;
        case CalibrationStop::SavedWithoutNotice:
            break;
        case CalibrationStop::NoResponse:
            Tell(MessageText::Of(MessageId::DeviceDoesNotRespond), MessageKind::Error);
            break;
    }
}

// The caller gets `ok` back and must stop its step on false, because the run is already closed.
bool CalibrationSession::Checked(bool ok) {
    if (ok) return true;
    // The save chain still runs, but the run failed: one message says so, whatever the chain did.
    EndRun();
    Tell(MessageText::Of(MessageId::DeviceDoesNotRespond), MessageKind::Error);
    return false;
}

void CalibrationSession::ReadingsCycle(bool relaysOn) {
    if (!running_) return;
    CalibrationReadings readings;
    // readings_ changes only on success; on failure EndRun has already cleared it.
    if (Checked(conversation_.ReadCycle(relaysOn, readings))) readings_ = readings;
}

void CalibrationSession::MoveTrimBar(TrimBar bar, int position) {
    if (running_) Checked(conversation_.MoveTrimBar(bar, position));
}

void CalibrationSession::LoadDateTime() {
    if (running_) Checked(conversation_.LoadDateTime());
}

void CalibrationSession::ClockOut() {
    if (!running_ || !Checked(conversation_.ClockOut())) return;
    // Clock-out disables itself and opens the first trim register read.
    controls_.clockOut = false;
    controls_.readTdb0 = true;
}

void CalibrationSession::ReadTdb0() {
    uint8_t value = 0;
    if (!running_ || !Checked(conversation_.ReadTrimRegister(value))) return;
    tdb0_ = value;
    controls_.readTdb0 = false;
    controls_.calibrate = true;
}

void CalibrationSession::Calibrate(const std::string& frequencyText) {
    if (!running_) return;
    const std::optional<int32_t> frequency = ParseCrystalFrequency(frequencyText);
    // Unparsable text and an out-of-range frequency get the same message. Nothing is sent and the
    // run stays open.
    const std::optional<uint8_t> trim = frequency ? ClockTrimByte(*frequency) : std::nullopt;
    if (!trim) {
        Tell(MessageText::Literal(kFrequencyRangeMessage), MessageKind::Error);
        return;
    }
    if (!Checked(conversation_.WriteTrimRegister(*trim))) return;
    // Tdb1a holds the byte sent, not one read back.
    tdb1a_ = *trim;
    controls_.calibrate = false;
    controls_.readTdb1 = true;
}

void CalibrationSession::ReadTdb1() {
    if (!running_) return;
    uint8_t value = 0;
    if (!Checked(conversation_.ReadTrimRegisterAndLoadDateTime(value))) return;
    // Tdb1b holds the value read after the write, beside Tdb1a. readTdb1 stays enabled, so this
    // step can be repeated.
    tdb1b_ = value;
    controls_.calibrate = false;
}

}  // namespace kt7
