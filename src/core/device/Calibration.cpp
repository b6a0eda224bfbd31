/*
 * Runs the calibration conversation with the device over a FrameLink, plus the pure helpers that
 * turn trim bar moves, crystal frequencies and raw readings into commands and text. Start must
 * succeed before the other methods are used: it connects, checks the device type and firmware, and
 * switches the device into calibration mode. Most commands go through Command, which sets the key
 * and retries until the link's failure count reaches kRetryLimit. Stop saves the calibration, and
 * the firmware version recorded by Start decides which stop result is returned.
 */
#include "device/Calibration.h"

#include <algorithm>
#include <cmath>

#include "device/DeviceConversation.h"

namespace kt7 {

namespace {

// The loop ends only when the step succeeds or when the link's failure counter reaches
// kRetryLimit, so the step must make exchanges that the link counts. A failed attempt is repeated
// from the start of the step.
template <typename Step>
bool Retry(FrameLink& link, Step step) {
    for (;;) {
        if (step()) return true;
        if (link.ExchangeFailures() >= kRetryLimit) return false;
    }
}

std::string Padded(uint16_t value, size_t digits) {
    std::string text = std::to_string(value);
    // Left-pads with zeros up to the given width. For example, 5 with 4 digits becomes "0005".
    // Longer numbers are not cut.
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace

std::optional<MessageId> CalibrationStartMessage(CalibrationStart outcome) {
    switch (outcome) {
        case CalibrationStart::Started:
            return std::nullopt;
        case CalibrationStart::UnlistedType:
            return MessageId::DeviceNotSupportedVisitWeb;
        case CalibrationStart::VersionMismatch:
            return MessageId::FirmwareVersionMismatch;
        case CalibrationStart::Modem:
            return MessageId::DialUpModemOnPort;
        case CalibrationStart::NoResponse:
            // NoResponse, and any value not listed, falls through to the "does not respond"
            // message.
            break;
    }
    return MessageId::DeviceDoesNotRespond;
}

std::optional<TrimPlan> TrimPlanForBar(TrimBar bar, int position) {
    // A bar at rest needs no command. Above rest means increase for every bar except Ptc, whose
    // direction is inverted. For example, An1 above rest gives channel 1, increase, 3 steps.
    if (position == kTrimBarRest) return std::nullopt;
    const bool up = position > kTrimBarRest;
    switch (bar) {
        case TrimBar::V12:
            return TrimPlan{0, up, 1};
        case TrimBar::An1:
            return TrimPlan{1, up, 3};
        case TrimBar::An2:
            return TrimPlan{2, up, 3};
        case TrimBar::Ptc:
            return TrimPlan{3, !up, 2};
    }
    return std::nullopt;
}

std::optional<uint8_t> ClockTrimByte(int32_t frequency) {
    if (frequency < kMinimumCrystalFrequency || frequency > kMaximumCrystalFrequency) return std::nullopt;
    // ppm is the deviation from 3276800. Below that value it is positive, above it negative. For
    // example, 3276768 gives about 9.77 ppm.
    const double ppm = (1.0 - frequency / 3276800.0) * 1000000.0;
    const double magnitude = std::fabs(ppm);
    int trim;
    // A fine trim sets bit 0x80. For example, 9.77 / 1.017 rounds to 10, which gives 0x8A, or 0xCA
    // with the sign bit 0x40 when ppm is negative.
    if (magnitude < 62) {
        trim = static_cast<int>(std::nearbyint(magnitude / 1.017));
        if (trim != 0 && ppm < 0) trim |= 0x40;
        trim |= 0x80;
    } else {
        // A coarse trim has no 0x80 bit and is capped at 63. For example, 100 ppm / 3.052 rounds
        // to 33, which gives 0x21.
        trim = std::min(63, static_cast<int>(std::nearbyint(magnitude / 3.052)));
        if (trim != 0 && ppm < 0) trim |= 0x40;
    }
    return static_cast<uint8_t>(trim);
}

std::string VoltReadingText(uint16_t reading) {
    std::string digits = Padded(reading, 4);
    // Two decimals are used: 1234 gives "12.34 Volt" and 5 gives "00.05 Volt".
    digits.insert(digits.size() - 2, ".");
    return digits + " Volt";
}

std::string PtcReadingText(uint16_t reading) {
    std::string digits = Padded(reading, 4);
    digits.insert(digits.size() - 1, ".");
    // One decimal is used. Readings under 1000 get a leading space, so 999 gives " 099.9 Ohm" and
    // 1234 gives "123.4 Ohm".
    return (reading < 1000 ? " " : "") + digits + " Ohm";
}

uint8_t ToBcd(int value) {
    // Values are clamped to 0 … 99 before packing into two decimal digits. For example, 45 gives
    // 0x45 and 123 gives 0x99.
    value = std::clamp(value, 0, 99);
    return static_cast<uint8_t>((value / 10) * 16 + value % 10);
}

bool CalibrationConversation::Command(uint8_t subCommand, uint8_t argument, uint16_t* value) {
    return Retry(
        link_, [&] { return link_.SetKey() && link_.Exchange(kDeviceCommand, subCommand, argument, value); });
}

CalibrationStart CalibrationConversation::Start() {
    link_.BeginConversation();
    modelName_.clear();
    firmwareVersion_ = 0;
    bool connected = false;
    // Each failed connect raises the link's failure count. After kDownloadResetKeyAfter failures
    // the key is reset on every further pass, until kDownloadConnectLimit ends the attempt.
    while (!connected) {
        connected = link_.Exchange(kDeviceCommand, kSubConnect, kConnectArgument);
        if (connected) break;
        if (link_.ExchangeFailures() >= kDownloadConnectLimit) return CalibrationStart::NoResponse;
        if (link_.ExchangeFailures() >= kDownloadResetKeyAfter) {
            link_.ResetKey();
            if (link_.ExchangeFailures() >= kDownloadConnectLimit) return CalibrationStart::NoResponse;
        }
    }
    uint16_t type = 0;
    if (!Command(kSubDeviceType, 0, &type)) return CalibrationStart::NoResponse;
    // A device type of 1, or a firmware version of 0 reported later, is treated as a modem
    // answering on the port.
    if (type == 1) return CalibrationStart::Modem;
    const char* model = DeviceModelName(type, false);
    if (model == nullptr) return CalibrationStart::UnlistedType;
    uint16_t version = 0;
    if (!Command(kSubFirmwareVersion, 0, &version)) return CalibrationStart::NoResponse;
    if (version == 0) return CalibrationStart::Modem;
    if (version < kFirstCalibrationVersion || version > kLastCalibrationVersion)
        return CalibrationStart::VersionMismatch;
    if (!Command(kSubControl, kControlEnterCalibration)) return CalibrationStart::NoResponse;
    // The model name and version are stored only after every step succeeded. After a failed Start
    // they stay cleared, so Stop reports SavedWithoutNotice.
    modelName_ = model;
    firmwareVersion_ = version;
    return CalibrationStart::Started;
}

bool CalibrationConversation::ReadCycle(bool relaysOn, CalibrationReadings& readings) {
    return Retry(link_, [&] {
        CalibrationReadings cycle;
        if (!link_.SetKey()) return false;
        // All five raw readings and the four scaled readings are read into a local record. They
        // are copied to `readings` only after the relay command also succeeded, so a failed cycle
        // never leaves half-updated values.
        for (uint8_t k = 0; k < 5; ++k)
            if (!link_.Exchange(kDeviceCommand, kSubRawReading, k, &cycle.raw[k])) return false;
        uint16_t* scaled[4] = {&cycle.v12, &cycle.an1, &cycle.an2, &cycle.ptc};
        for (uint8_t k = 0; k < 4; ++k)
            if (!link_.Exchange(kDeviceCommand, kSubScaledReading, k, scaled[k])) return false;
        if (!link_.Exchange(kDeviceCommand, kSubControl, relaysOn ? kControlRelaysOn : kControlRelaysOff))
            return false;
        readings = cycle;
        return true;
    });
}

bool CalibrationConversation::MoveTrimBar(TrimBar bar, int position) {
    const std::optional<TrimPlan> plan = TrimPlanForBar(bar, position);
    if (!plan) return true;
    // Each step is a separately retried command. If one step fails, the steps already sent stay
    // applied and false is returned.
    for (int i = 0; i < plan->steps; ++i)
        if (!Command(plan->increase ? kSubTrimUp : kSubTrimDown, plan->channel)) return false;
    return true;
}

bool CalibrationConversation::LoadDateTime() {
    CalendarDateTime now;
    if (!Retry(link_, [&] {
            // The clock is read again on each attempt, so a retried year reflects the time of that
            // attempt. Years before 2000 are sent as 0.
            now = clock_();
            return link_.SetKey() && link_.Exchange(kDeviceCommand, kSubClockYear,
                                                    now.year < 2000 ? 0 : ToBcd(now.year - 2000));
        }))
        return false;
    // Only the key and the year are retried; the rest goes once, in order.
    return link_.Exchange(kDeviceCommand, kSubClockMonth, ToBcd(now.month)) &&
           link_.Exchange(kDeviceCommand, kSubClockDay, ToBcd(now.day)) &&
           link_.Exchange(kDeviceCommand, kSubClockHour, ToBcd(now.hour) & 0x3F) &&
           link_.Exchange(kDeviceCommand, kSubClockMinute, ToBcd(now.minute)) &&
           link_.Exchange(kDeviceCommand, kSubClockSecond, ToBcd(now.second)) &&
           link_.Exchange(kDeviceCommand, kSubClockFinish, 0);
}

bool CalibrationConversation::ClockOut() {
    return LoadDateTime() && Command(kSubClockOut, 0);
}

bool CalibrationConversation::ReadTrimRegister(uint8_t& value) {
    uint16_t reply = 0;
    if (!Command(kSubReadTrim, 0, &reply)) return false;
    // Only the low byte of the reply is the trim register.
    value = static_cast<uint8_t>(reply & 0xFF);
    return true;
}

bool CalibrationConversation::ReadTrimRegisterAndLoadDateTime(uint8_t& value) {
    return ReadTrimRegister(value) && LoadDateTime();
}

bool CalibrationConversation::WriteTrimRegister(uint8_t trim) {
    return Command(kSubWriteTrim, trim);
}

CalibrationStop CalibrationConversation::Stop() {
    // The three control commands form one step. If any of them fails, the whole sequence is sent
    // again from the key.
    const bool saved = Retry(link_, [&] {
        return link_.SetKey() && link_.Exchange(kDeviceCommand, kSubControl, kControlSave1) &&
               link_.Exchange(kDeviceCommand, kSubControl, kControlRelaysOff) &&
               link_.Exchange(kDeviceCommand, kSubControl, kControlSave3);
    });
    if (!saved) return CalibrationStop::NoResponse;
    // A 2.2 device stores its calibration too, but has no notice for it.
    return firmwareVersion_ > kFirstCalibrationVersion ? CalibrationStop::Saved
                                                       : CalibrationStop::SavedWithoutNotice;
}

}  // namespace kt7
