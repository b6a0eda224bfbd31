/*
 * Runs the device conversations over a FrameLink: the download of program and parameter images,
 * the device check and the reset, plus the messages that report them. Each conversation connects,
 * then asks for the type and the firmware version. Every exchange is wrapped in Retry, which
 * repeats it until it succeeds or the link's failure count reaches kRetryLimit. HandleDownload
 * erases the device, writes and reads back the program words after the header and the parameters,
 * compares them, and only then writes and verifies the header group. Any failure returns without
 * setting a result. The outer functions open the port, run a conversation, close the port and show
 * the outcome.
 */
#include "device/DeviceConversation.h"

#include <algorithm>
#include <array>

#include "check/Warnings.h"
#include "device/ImageHeader.h"

namespace kt7 {

namespace {

// Entries with downloadable false are still named by the device check but refused by the download.
struct DeviceModel {
    uint16_t typeCode;
    const char* name;
    bool downloadable;
};

// DeviceModelName scans this table in order and returns the first entry that matches.
constexpr DeviceModel kDeviceModels[] = {
    {0x0102, "KT7-A-XXXX-14D", true},       {0x0103, "KT7-A-XXXX-12D2A", true},
    {0x0104, "KT7-P-XXXX-10D2A", true},     {0x0105, "KT7-A-XXXX-8D", true},
    {0x0122, "KT7-S-XXXX-14D", true},       {0x0123, "KT7-S-XXXX-12D2A", true},
    {0x0142, "KT7-A-XXXX-14D-RTC", true},   {0x0143, "KT7-A-XXXX-12D2A-RTC", true},
    {0x0144, "KT7-P-XXXX-10D2A-RTC", true}, {0x0145, "KT7-A-XXXX-8D-RTC", true},
    {0x0182, "KT7-G1-XXXX-14D", false},     {0x0183, "KT7-G1-XXXX-12D2A", false},
};

constexpr uint16_t kModemType = 1;  // the type request (8, 1, 0) echoed back
// A version word of 0 is taken as a modem answering, as type 1 is.
constexpr uint16_t kModemVersion = 0;
constexpr uint16_t kNeutralPtcOffset = 100;
constexpr uint16_t kNeutralAnalogOffset = 2000;
constexpr int kFastParameterGroupLimit = 479;  // 32-word parameter groups start below this word
constexpr int kFastProgressPerParameterGroup = 10;

// Low and High split a word into its bytes for the two exchange arguments. For example, 0x01E0
// gives 0xE0 and 0x01.
uint8_t Low(int word) {
    return static_cast<uint8_t>(word & 0xFF);
}
uint8_t High(int word) {
    return static_cast<uint8_t>((word >> 8) & 0xFF);
}

// Tries `step` until it succeeds; false once the conversation has used up its failures.
template <typename Step>
bool Retry(FrameLink& link, Step step) {
    for (;;) {
        if (step()) return true;
        // No attempt count is kept here; the loop ends only on success or when the link's
        // ExchangeFailures reaches kRetryLimit.
        if (link.ExchangeFailures() >= kRetryLimit) return false;
    }
}

// Connect loop; the key is reset once the failures reach `resetAfter`.
bool Connect(FrameLink& link, int resetAfter, int giveUpAt) {
    while (!link.Exchange(kDeviceCommand, kSubConnect, kConnectArgument)) {
        if (link.ExchangeFailures() >= giveUpAt) return false;
        // Once failures reach resetAfter, every further failed connect resets the key. The give-up
        // limit is checked again after ResetKey, before the next connect.
        if (link.ExchangeFailures() >= resetAfter) {
            link.ResetKey();
            if (link.ExchangeFailures() >= giveUpAt) return false;
        }
    }
    return true;
}

bool Ask(UserDialogs& dialogs, const MessageText& text) {
    // True only when the first button (Yes) is chosen.
    return dialogs.Show(text, MessageKind::Warning, kButtonYes | kButtonNo, kDefaultFirst) == kResultFirst;
}

void Tell(UserDialogs& dialogs, MessageId message, MessageKind kind) {
    dialogs.Show(MessageText::Of(message), kind, kButtonOk, kDefaultFirst);
}

// Moves words between the images and the device, group by group, in the speed's frames.
class Transfer {
  public:
    // Only references are kept, so the link and the options must outlive the Transfer.
    Transfer(FrameLink& link, const DownloadOptions& options) : link_(link), options_(options) {}

    void Step() const {
        if (options_.progress) options_.progress();
    }

    bool WriteProgramGroup(int start, const BlockWords& words) {
        return Retry(link_, [&] {
            // Each attempt sets the key and the start address again, so a retry restarts the whole
            // group.
            if (!link_.SetKey() || !link_.Exchange(kSetProgramWriteAddress, Low(start), High(start)))
                return false;
            if (options_.speed == TransferSpeed::Fast)
                return link_.WriteBlock(kDeviceCommand, kSubWriteBlock, 0, words);
            // At normal speed the words follow one exchange each after the address was set once.
            for (uint16_t word : words)
                if (!link_.Exchange(kWriteProgramWord, Low(word), High(word))) return false;
            return true;
        });
    }

    bool ReadProgramGroup(int start, BlockWords& words) {
        return Retry(link_, [&] {
            if (!link_.SetKey() || !link_.Exchange(kSetProgramReadAddress, Low(start), High(start)))
                return false;
            if (options_.speed == TransferSpeed::Fast)
                return link_.ReadBlock(kDeviceCommand, kSubReadBlock, 0, words);
            for (int k = 0; k < kBlockWords; ++k)
                if (!link_.Exchange(kReadProgramWord, Low(start + k), High(start + k), &words[k]))
                    return false;
            return true;
        });
    }

    // Writes parameter words from..511; false when given up.
    bool WriteParameters(int from, const ParameterImage& image) {
        for (int start = from; start < kParameterWordCount;) {
            // Fast mode sends block groups only while the start is below 479. From 0 the groups
            // start at 0, 32, … 448; the next start, 480, and every word after it go one at a time
            // up to 511.
            const bool group = options_.speed == TransferSpeed::Fast && start < kFastParameterGroupLimit;
            const int count = group ? kBlockWords : 1;
            const bool ok = Retry(link_, [&] {
                const bool sent = link_.SetKey() &&
                                  link_.Exchange(kSetParameterWriteAddress, Low(start), High(start)) &&
                                  WriteParameterWords(start, count, image);
                // These progress steps run on every attempt, failed ones included, so a retried
                // group advances progress more than once.
                if (group)
                    for (int i = 0; i < kFastProgressPerParameterGroup; ++i) Step();
                return sent;
            });
            if (!ok) return false;
            Step();
            start += count;
        }
        return true;
    }

    bool ReadParameters(int from, std::array<uint16_t, kParameterWordCount>& readBack) {
        for (int start = from; start < kParameterWordCount;) {
            const bool group = options_.speed == TransferSpeed::Fast && start < kFastParameterGroupLimit;
            const int count = group ? kBlockWords : 1;
            const bool ok = Retry(link_, [&] {
                if (!link_.SetKey() || !link_.Exchange(kSetParameterReadAddress, Low(start), High(start)))
                    return false;
                if (group) {
                    BlockWords words{};
                    if (!link_.ReadBlock(kDeviceCommand, kSubReadBlock, 1, words)) return false;
                    // A group lands in readBack at its start index.
                    std::copy(words.begin(), words.end(), readBack.begin() + start);
                    return true;
                }
                return link_.Exchange(kReadParameterWord, Low(start), High(start), &readBack[start]);
            });
            if (!ok) return false;
            Step();
            start += count;
        }
        return true;
    }

  private:
    // The address was set once before this, and each image word then goes in its own exchange.
    bool WriteParameterWords(int start, int count, const ParameterImage& image) {
        for (int i = start; i < start + count; ++i) {
            const uint16_t word = ParameterWord(image, i);
            if (!link_.Exchange(kWriteParameterWord, Low(word), High(word))) return false;
        }
        return true;
    }

    FrameLink& link_;
    const DownloadOptions& options_;
};

BlockWords ProgramGroup(const ProgramImage& image, int start) {
    BlockWords words{};
    for (int k = 0; k < kBlockWords; ++k) words[k] = ProgramWord(image, start + k);
    return words;
}

bool UsesClock(const Project& project) {
    // The project counts as using the clock if its diagram has a weekly alarm, a yearly alarm or
    // an errRtc use.
    const RtcUsage usage = CheckRTCUsage(project.Diagram());
    return usage.weeklyAlarm || usage.yearlyAlarm || usage.errRtc;
}

}  // namespace

TransferSpeed SpeedFromSetting(int32_t communicationSpeed) {
    // Only setting 2 selects Normal; any other value, including 0, gives Fast.
    return communicationSpeed == 2 ? TransferSpeed::Normal : TransferSpeed::Fast;
}

const char* DeviceModelName(uint16_t typeCode, bool downloadTable) {
    for (const DeviceModel& model : kDeviceModels)
        if (model.typeCode == typeCode && (model.downloadable || !downloadTable)) return model.name;
    return nullptr;
}

std::string FirmwareVersionText(uint16_t version) {
    // The high byte is shown before the dot and the low byte after it. For example, 514 = 0x0202
    // gives "2.2" and 516 gives "2.4".
    return std::to_string(version >> 8) + "." + std::to_string(version & 0xFF);
}

std::string AnalogOffsetList(const std::array<uint16_t, 5>& words) {
    std::string list;
    auto add = [&list](const std::string& entry) {
        if (!list.empty()) list += ", ";
        list += entry;
    };
    // Word 0 packs PTC1 in its low byte and PTC2 in its high byte, each neutral at 100. Words 1…4
    // are neutral at 2000. For example, word 0 = 0x6466 gives ptc1 102, which adds "PTC1
    // Offset=2", and words[2] = 1990 adds "AnIn2 Offset=-10". An empty list means every offset is
    // neutral.
    const int ptc1 = words[0] & 0xFF;
    const int ptc2 = words[0] >> 8;
    if (ptc1 != kNeutralPtcOffset) add("PTC1 Offset=" + std::to_string(ptc1 - kNeutralPtcOffset));
    if (ptc2 != kNeutralPtcOffset) add("PTC2 Offset=" + std::to_string(ptc2 - kNeutralPtcOffset));
    for (int i = 1; i < 5; ++i)
        if (words[i] != kNeutralAnalogOffset)
            add("AnIn" + std::to_string(i) +
                " Offset=" + std::to_string(int{words[i]} - kNeutralAnalogOffset));
    return list;
}

DownloadReport HandleDownload(int mode, const Project& project, const DeviceImages& images, FrameLink& link,
                              UserDialogs& dialogs, const DownloadOptions& options) {
    DownloadReport report;
    Transfer transfer(link, options);

    link.BeginConversation();
    link.FlushDeviceReceiver();
    if (!Connect(link, kDownloadResetKeyAfter, kDownloadConnectLimit)) return report;

    uint16_t type = 0;
    if (!Retry(link,
               [&] { return link.SetKey() && link.Exchange(kDeviceCommand, kSubDeviceType, 0, &type); }))
        return report;
    report.deviceType = type;
    // The modem test comes before the table lookup, so type 1 is never looked up.
    if (type == kModemType) {
        report.result = kResultModem;
        return report;
    }
    const char* model = DeviceModelName(type, true);
    if (model == nullptr) {
        report.result = kResultUnsupportedDevice;
        return report;
    }
    report.modelName = model;
    // The warning applies only when the device lacks a clock and the diagram uses one.
    report.clockMissing = !DeviceHasClock(type) && UsesClock(project);
    if (options.deviceNamed) options.deviceNamed(report.modelName);

    uint16_t version = 0;
    if (!Retry(link, [&] {
            return link.SetKey() && link.Exchange(kDeviceCommand, kSubFirmwareVersion, 0, &version);
        }))
        return report;
    report.firmwareVersion = version;
    if (version == kModemVersion) {
        report.result = kResultModem;
        return report;
    }
    // The version checks run in order: modem, too old to program at all, then older than the
    // diagram's required features.
    if (version < kFirstProgrammableVersion) {
        report.result = kResultOldFirmware;
        return report;
    }
    report.required = DetermineLadderDiagramVersionWithReport(project, version, options.language);
    if (version < report.required.version) {
        report.result = kResultMissingFeatures;
        return report;
    }

    if (report.clockMissing && !Ask(dialogs, MessageText::Of(MessageId::NoClockDownloadQuestion))) {
        report.result = kResultCancelled;
        return report;
    }

    // Five words from kFirstParameterWord hold the analog offsets, read one by one.
    std::array<uint16_t, 5> offsets{};
    for (int i = 0; i < 5; ++i) {
        const int word = kFirstParameterWord + i;
        if (!Retry(link, [&] {
                return link.SetKey() && link.Exchange(kSetParameterReadAddress, Low(word), High(word)) &&
                       link.Exchange(kReadParameterWord, 0, 0, &offsets[i]);
            }))
            return report;
    }
    report.offsetList = AnalogOffsetList(offsets);
    if (!report.offsetList.empty()) {
        // Answering No to resetting keeps the offsets: parameter writes and reads then start at
        // kFirstKeptParameterWord. Answering Yes asks for confirmation, and No there cancels the
        // download.
        if (!Ask(dialogs,
                 MessageText::Literal(report.offsetList).Add(MessageId::AnalogOffsetsResetQuestion))) {
            report.parameterStart = kFirstKeptParameterWord;
        } else if (!Ask(dialogs, MessageText::Of(MessageId::AnalogOffsetsResetConfirm))) {
            report.result = kResultCancelled;
            return report;
        }
    }

    // The erase is followed by setting the program write address to 0.
    if (!Retry(link,
               [&] { return link.SetKey() && link.Exchange(kDeviceCommand, kSubControl, kControlErase); }))
        return report;
    if (!Retry(link, [&] { return link.SetKey() && link.Exchange(kSetProgramWriteAddress, 0, 0); }))
        return report;

    BlockWords header{};
    if (!transfer.ReadProgramGroup(0, header)) return report;
    bool erased = true;
    // Every header word must read back as kErasedWord; otherwise the download ends without a
    // result.
    for (uint16_t word : header) erased = erased && word == kErasedWord;
    if (!erased) return report;
    // Erase mode stops here, after the erase has been checked.
    if (mode == kEraseMode) {
        report.result = kResultErased;
        return report;
    }

    // The whole program memory after the header; devices newer than 516 get the same range.
    const int lastWord = kLastProgramWordIndex;
    // Program groups after the header are written in kBlockWords steps up to the last word, with
    // one progress step each.
    for (int start = kImageHeaderWordCount; start <= lastWord; start += kBlockWords) {
        if (!transfer.WriteProgramGroup(start, ProgramGroup(images.program, start))) return report;
        transfer.Step();
    }
    std::array<uint16_t, kProgramWordCount> programReadBack;
    // Positions that are never read keep kErasedWord.
    programReadBack.fill(kErasedWord);
    for (int start = kImageHeaderWordCount; start <= lastWord; start += kBlockWords) {
        BlockWords words{};
        if (!transfer.ReadProgramGroup(start, words)) return report;
        std::copy(words.begin(), words.end(), programReadBack.begin() + start);
        transfer.Step();
    }
    const int parameterStart = report.parameterStart;
    if (!transfer.WriteParameters(parameterStart, images.parameters)) return report;
    std::array<uint16_t, kParameterWordCount> parameterReadBack;
    parameterReadBack.fill(kErasedWord);
    if (!transfer.ReadParameters(parameterStart, parameterReadBack)) return report;

    // The comparison runs only after all writes and reads. A mismatch returns without a result,
    // leaving the header erased.
    for (int i = kImageHeaderWordCount; i <= lastWord; ++i)
        if (programReadBack[i] != ProgramWord(images.program, i)) return report;
    for (int i = parameterStart; i < kParameterWordCount; ++i)
        if (parameterReadBack[i] != ParameterWord(images.parameters, i)) return report;

    const ImageHeader imageHeader = ComputeImageHeader(images.program, lastWord);
    BlockWords headerWords{};
    std::copy(imageHeader.begin(), imageHeader.end(), headerWords.begin());
    // The header goes in last, so it is written only after the rest has been verified.
    if (!transfer.WriteProgramGroup(0, headerWords)) return report;
    BlockWords headerReadBack;
    headerReadBack.fill(kErasedWord);
    if (!transfer.ReadProgramGroup(0, headerReadBack)) return report;
    // The header group must read back word for word.
    if (headerReadBack != headerWords) return report;

    if (report.clockMissing) Tell(dialogs, MessageId::NoClockHardware, MessageKind::Warning);
    if (!report.offsetList.empty())
        Tell(dialogs,
             report.parameterStart == kFirstParameterWord ? MessageId::AnalogOffsetsReset
                                                          : MessageId::AnalogOffsetsUnchanged,
             MessageKind::Warning);
    report.result = kResultDownloaded;
    return report;
}

MessageText DownloadResultMessage(const DownloadReport& report, MessageKind* kind) {
    // Error is the default kind; kind may be null when only the text is wanted.
    MessageKind shownKind = MessageKind::Error;
    MessageText text;
    switch (report.result) {
        case kResultDownloaded:
            text = MessageText::Of(MessageId::DownloadSuccessful);
            shownKind = MessageKind::Information;
            break;
        case kResultUnsupportedDevice:
            text = MessageText::Of(MessageId::DeviceNotSupportedVisitWeb);
            break;
        case kResultOldFirmware:
            text = MessageText::Of(MessageId::DeviceFirmwareVersionIs)
                       .Add(FirmwareVersionText(report.firmwareVersion) + " .")
                       .Add(MessageId::FirmwareVersionMismatch);
            break;
        case kResultErased:
            text = MessageText::Of(MessageId::DeviceErased);
            shownKind = MessageKind::Information;
            break;
        case kResultModem:
            text = MessageText::Of(MessageId::DialUpModemOnPort);
            break;
        case kResultCancelled:
            text = MessageText::Of(MessageId::DownloadCancelledByUser);
            shownKind = MessageKind::Warning;
            break;
        case kResultMissingFeatures:
            // The text names the device version, the features the diagram needs, and the minimum
            // version they require.
            text = MessageText::Of(MessageId::ConnectedDeviceIsV)
                       .Add(FirmwareVersionText(report.firmwareVersion))
                       .Add(MessageId::FeaturesNotSupported)
                       .Add(report.required.text)
                       .Add(MessageId::MinimumVersionShouldBeV)
                       .Add(FirmwareVersionText(static_cast<uint16_t>(report.required.version)))
                       .Add(MessageId::DownloadNotPossible);
            break;
        // Any other result, including a download that returned early, is shown as
        // DeviceDoesNotRespond.
        default:
            text = MessageText::Of(MessageId::DeviceDoesNotRespond);
            break;
    }
    if (kind != nullptr) *kind = shownKind;
    return text;
}

void ShowDownloadResult(const DownloadReport& report, UserDialogs& dialogs) {
    MessageKind kind;
    const MessageText text = DownloadResultMessage(report, &kind);
    dialogs.Show(text, kind, kButtonOk, kDefaultFirst);
}

DownloadReport HandleDownloadAll(int mode, const Project& project, SerialLink& port,
                                 const std::string& portName, UserDialogs& dialogs,
                                 const DownloadOptions& options) {
    DeviceImages images;
    const PrepareDownloadResult prepared = PrepareDownload(project.Blocks(), images);
    // Image errors are shown and the port is never opened. imagesBuilt false separates this case
    // from a conversation failure.
    if (!prepared.ok) {
        ShowImageErrors(prepared, dialogs);
        DownloadReport report;
        report.imagesBuilt = false;
        return report;
    }
    // started runs before the port opens; finished runs after the conversation and before the
    // result dialog.
    if (options.started) options.started();
    FrameLink link(port);
    OpenPort(port, portName, dialogs);
    const DownloadReport report = HandleDownload(mode, project, images, link, dialogs, options);
    if (options.finished) options.finished();
    ShowDownloadResult(report, dialogs);
    ClosePort(port);
    return report;
}

CheckDeviceReport CheckDeviceConversation(FrameLink& link) {
    CheckDeviceReport report;
    link.BeginConversation();
    // The check uses its own connect limits, and it names non-downloadable models as well.
    if (!Connect(link, kCheckResetKeyAfter, kCheckConnectLimit)) return report;
    uint16_t type = 0;
    if (!Retry(link,
               [&] { return link.SetKey() && link.Exchange(kDeviceCommand, kSubDeviceType, 0, &type); }))
        return report;
    report.deviceType = type;
    if (type == kModemType) {
        report.outcome = CheckOutcome::Modem;
        return report;
    }
    const char* model = DeviceModelName(type, false);
    if (model == nullptr) {
        report.outcome = CheckOutcome::UnlistedType;
        return report;
    }
    report.modelName = model;
    uint16_t version = 0;
    if (!Retry(link, [&] {
            return link.SetKey() && link.Exchange(kDeviceCommand, kSubFirmwareVersion, 0, &version);
        }))
        return report;
    report.firmwareVersion = version;
    // No version range is checked here; only 0 is treated as a modem.
    report.outcome = version == kModemVersion ? CheckOutcome::Modem : CheckOutcome::Success;
    return report;
}

MessageText CheckDeviceMessage(const CheckDeviceReport& report, MessageKind* kind) {
    MessageKind shownKind = MessageKind::Error;
    MessageText text;
    switch (report.outcome) {
        case CheckOutcome::Success:
            text = MessageText::Of(MessageId::DeviceType)
                       .Add(report.modelName)
                       .Add(MessageId::FirmwareVersion)
                       .Add(FirmwareVersionText(report.firmwareVersion));
            shownKind = MessageKind::Information;
            break;
        case CheckOutcome::UnlistedType:
            text = MessageText::Of(MessageId::UnknownDeviceType);
            shownKind = MessageKind::Warning;
            break;
        case CheckOutcome::Modem:
            text = MessageText::Of(MessageId::DialUpModemOnPort);
            break;
        case CheckOutcome::NoResponse:
            text = MessageText::Of(MessageId::DeviceDoesNotRespond);
            break;
    }
    if (kind != nullptr) *kind = shownKind;
    return text;
}

CheckDeviceReport CheckDevice(SerialLink& port, const std::string& portName, UserDialogs& dialogs) {
    FrameLink link(port);
    OpenPort(port, portName, dialogs);
    const CheckDeviceReport report = CheckDeviceConversation(link);
    // The port is closed before the result dialog is shown.
    ClosePort(port);
    MessageKind kind;
    const MessageText text = CheckDeviceMessage(report, &kind);
    dialogs.Show(text, kind, kButtonOk, kDefaultFirst);
    return report;
}

bool ResetDeviceConversation(FrameLink& link) {
    link.BeginConversation();
    // The reset uses the same connect limits as the check, then a single retried reset command.
    if (!Connect(link, kCheckResetKeyAfter, kCheckConnectLimit)) return false;
    return Retry(link, [&] { return link.SetKey() && link.Exchange(kDeviceCommand, kSubReset, 0); });
}

bool ResetDevice(SerialLink& port, const std::string& portName, UserDialogs& dialogs) {
    FrameLink link(port);
    OpenPort(port, portName, dialogs);
    const bool ok = ResetDeviceConversation(link);
    ClosePort(port);
    if (!ok) Tell(dialogs, MessageId::DeviceDoesNotRespond, MessageKind::Error);
    return ok;
}

}  // namespace kt7
