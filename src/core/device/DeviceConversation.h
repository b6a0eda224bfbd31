#pragma once
// The conversations of the Data Transfer menu over the frame layer: download and erase (one
// conversation with a mode), device check and device reset. Each returns a result the caller turns
// into the final message; questions go through UserDialogs, progress through a callback.

#include <cstdint>
#include <functional>
#include <string>

#include "device/DeviceImage.h"
#include "device/FrameProtocol.h"
#include "lang/Messages.h"
#include "model/Project.h"
#include "model/VersionFeatures.h"

namespace kt7 {

// How words move (the line speed is always the same).
enum class TransferSpeed { Fast, Normal };
// The project setting: 2 is Normal, anything else Fast.
TransferSpeed SpeedFromSetting(int32_t communicationSpeed);

constexpr int kDownloadMode = 0;
constexpr int kEraseMode = 1;

// Results of HandleDownload.
constexpr int kResultNoResponse = -1;  // an exchange given up, or a verification failed
constexpr int kResultDownloaded = 0;
constexpr int kResultUnsupportedDevice = 1;  // type code without a model in the download table
constexpr int kResultOldFirmware = 2;        // below 515
constexpr int kResultErased = 3;
constexpr int kResultModem = 4;            // type 1 or version 0: our own frames echoed back
constexpr int kResultCancelled = 5;        // No in one of the questions
constexpr int kResultMissingFeatures = 6;  // firmware older than the project needs

// Give-up thresholds of ExchangeFailures.
constexpr int kRetryLimit = 7;             // any step after the connect
constexpr int kDownloadResetKeyAfter = 5;  // connect of download and calibration
constexpr int kDownloadConnectLimit = 12;
constexpr int kCheckResetKeyAfter = 2;  // connect of device check and reset
constexpr int kCheckConnectLimit = 4;

// Firmware versions (high byte major, low byte minor).
constexpr uint16_t kFirstProgrammableVersion = 515;  // 2.3
constexpr uint16_t kFirstParameterWord = 5;          // analog offsets live in words 5 … 9
constexpr uint16_t kFirstKeptParameterWord = 10;     // start when the device keeps its offsets

// Model name of a device type code; nullptr when the code has none. The download table holds the
// first ten models; the full table adds the extension modules, which cannot be programmed.
const char* DeviceModelName(uint16_t typeCode, bool downloadTable);
constexpr bool DeviceHasClock(uint16_t typeCode) {
    return (typeCode & 0x40) != 0;
}
// "2.4" for 0x0204.
std::string FirmwareVersionText(uint16_t version);

// The offsets list of parameter words 5 … 9 ("PTC1 Offset=3, AnIn2 Offset=-10"); "" when every
// word holds its neutral value.
std::string AnalogOffsetList(const std::array<uint16_t, 5>& words);

struct DownloadReport {
    int result = kResultNoResponse;
    bool imagesBuilt = true;  // false: PrepareDownload refused the project, nothing was sent
    uint16_t deviceType = 0;
    uint16_t firmwareVersion = 0;
    std::string modelName;
    bool clockMissing = false;
    std::string offsetList;  // analog offsets the device reported ("" when none)
    uint16_t parameterStart = kFirstParameterWord;
    RequiredVersion required{515, {}};
};

struct DownloadOptions {
    TransferSpeed speed = TransferSpeed::Fast;
    Language language = Language::English;                      // of the composed texts (feature list)
    std::function<void()> progress;                             // one progress step
    std::function<void(const std::string& model)> deviceNamed;  // the model, once identified
    // HandleDownloadAll: the images are built and the port is about to open; the conversation is
    // over and its final message comes next. The editor shows its busy state in between.
    std::function<void()> started;
    std::function<void()> finished;
};

// The download (mode 0) or erase (mode 1) conversation on an opened link; the success notes
// (no clock, offsets) are shown here, the final message by the caller.
DownloadReport HandleDownload(int mode, const Project& project, const DeviceImages& images, FrameLink& link,
                              UserDialogs& dialogs, const DownloadOptions& options);

// The final message of a download result, with its dialog kind.
MessageText DownloadResultMessage(const DownloadReport& report, MessageKind* kind);
void ShowDownloadResult(const DownloadReport& report, UserDialogs& dialogs);

// The whole command: images, port open, conversation, final message, port closed (in every
// outcome). `portName` is the device to open.
DownloadReport HandleDownloadAll(int mode, const Project& project, SerialLink& port,
                                 const std::string& portName, UserDialogs& dialogs,
                                 const DownloadOptions& options);

enum class CheckOutcome { Success, UnlistedType, Modem, NoResponse };

struct CheckDeviceReport {
    CheckOutcome outcome = CheckOutcome::NoResponse;
    uint16_t deviceType = 0;
    uint16_t firmwareVersion = 0;
    std::string modelName;
};

// Identification on an opened link: connect, type, version.
CheckDeviceReport CheckDeviceConversation(FrameLink& link);
MessageText CheckDeviceMessage(const CheckDeviceReport& report, MessageKind* kind);
// Open, identify, close, show the outcome.
CheckDeviceReport CheckDevice(SerialLink& port, const std::string& portName, UserDialogs& dialogs);

// Reset (reboot) on an opened link; true when the device took the command.
bool ResetDeviceConversation(FrameLink& link);
// Open, reset, close; DeviceDoesNotRespond on failure, nothing on success. The question whether to reset is
// the caller's.
bool ResetDevice(SerialLink& port, const std::string& portName, UserDialogs& dialogs);

}  // namespace kt7
