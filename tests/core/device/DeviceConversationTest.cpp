/*
 * Runs downloads, erases, device checks, resets and calibrations against the emulated device,
 * either through a FrameLink over an EmulatedLink or, for CheckDevice, HandleDownloadAll and
 * ResetDevice, through the port itself. Each test sets the emulator's type, firmware, stored words
 * or faults before the call. It then checks the result code, the dialogs collected by
 * RecordingDialogs, the emulator's memory and counters, and the port's opens, closes and
 * time-outs. DownloadRun builds the images with PrepareDownload, hands them to HandleDownload and
 * keeps the report, failure count and traffic, and ExpectDeviceHoldsImages compares the emulator's
 * memory with those images. The failure tables treat kRetryLimit, seven failed exchanges, as the
 * point where a conversation gives up.
 */
#include <gtest/gtest.h>

#include "core/device/EmulatedLink.h"
#include "device/Calibration.h"
#include "device/DeviceConversation.h"
#include "device/ImageHeader.h"
#include "model/Operands.h"
#include "support/DiagramLines.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

using test::EmulatedLink;

// Builds one diagram line: a normally open contact of the given kind, number 1, driving coil kDQ
// 1. kNetIn and clock contacts let a test ask for features that depend on firmware or hardware.
Project SimpleProject(int32_t firstContactKind = kDIn) {
    Project project;
    test::PutLine(project.Diagram(), 1, {{firstContactKind, 1, kNormallyOpen}}, {kDQ, 1, 0});
    return project;
}

// Collects everything one download touches, so a test can inspect the emulator, the dialogs and
// the report after the call.
struct DownloadRun {
    EmulatedLink port;
    test::RecordingDialogs dialogs;
    DeviceImages images;
    DownloadReport report;
    int progressSteps = 0;

    // PrepareDownload fills images from the project's blocks and must succeed first. A FrameLink
    // made per call means failures and traffic count this download only, and progress counts each
    // step HandleDownload reports.
    DownloadReport Download(const Project& project, int mode = kDownloadMode,
                            TransferSpeed speed = TransferSpeed::Fast) {
        EXPECT_TRUE(PrepareDownload(project.Blocks(), images).ok);
        FrameLink link(port);
        DownloadOptions options;
        options.speed = speed;
        options.progress = [this] { ++progressSteps; };
        report = HandleDownload(mode, project, images, link, dialogs, options);
        failures = link.ExchangeFailures();
        traffic = link.Traffic();
        return report;
    }
    int failures = 0;
    LinkTraffic traffic;

    // The device holds the image with its header, and the parameters from `start` on.
    void ExpectDeviceHoldsImages(int parameterStart = 5) const {
        // The first kImageHeaderWordCount words must hold the header computed from the program
        // image, and the rest the image itself. Parameter words below parameterStart are skipped
        // because the device may keep its own values there.
        const ImageHeader header = ComputeImageHeader(images.program);
        for (int i = 0; i < kProgramWordCount; ++i) {
            const uint16_t expected = i < kImageHeaderWordCount ? header[i] : ProgramWord(images.program, i);
            ASSERT_EQ(port.device.program[i], expected) << "program word " << i;
        }
        for (int i = parameterStart; i < kParameterWordCount; ++i)
            ASSERT_EQ(port.device.parameters[i], ParameterWord(images.parameters, i))
                << "parameter word " << i;
        EXPECT_EQ(port.device.program[0], 7488);
        EXPECT_EQ(port.device.program[5], 7488);
        EXPECT_EQ(port.device.program[31], 0x8888);
    }
};

// Both speeds must leave the same memory behind; only the way the words travel differs.
TEST(DeviceConversationTest, FastAndNormalDownloadsLeaveTheImagesInTheDevice) {
    const Project project = SimpleProject();
    DownloadRun fast;
    ASSERT_EQ(fast.Download(project).result, kResultDownloaded);
    fast.ExpectDeviceHoldsImages();
    EXPECT_EQ(fast.failures, 0);
    EXPECT_TRUE(fast.dialogs.shown.empty());
    EXPECT_EQ(fast.port.device.stats.erases, 1u);

    DownloadRun normal;
    ASSERT_EQ(normal.Download(project, kDownloadMode, TransferSpeed::Normal).result, kResultDownloaded);
    normal.ExpectDeviceHoldsImages();
    EXPECT_EQ(normal.failures, 0);
    // Word by word moves every program word in its own frame.
    EXPECT_EQ(fast.traffic.blocksSent, 235u);  // 234 groups after the header, then the header
    EXPECT_EQ(normal.traffic.blocksSent, 0u);
    // For Normal mode only the ratio to Fast mode's frame count is pinned, not an exact count.
    EXPECT_GT(normal.traffic.framesSent, 7u * fast.traffic.framesSent);

    // Progress: program write and read 234 steps each; parameters 15 groups + 27 words, the groups
    // with ten extra steps each in Fast mode.
    EXPECT_EQ(fast.progressSteps, 234 + 234 + (15 * 11 + 27) + (15 + 27));
    // Normal takes one step per parameter word, 507 for the write and 507 for the read, the same
    // words Fast carries as 15 groups and 27 single words; that makes 1482 steps in all.
    EXPECT_EQ(normal.progressSteps, 234 + 234 + 507 + 507);
}

// Describes one expected download outcome: the emulator's type and firmware, the project's contact
// kind, an optional fault setup run on the emulator before the call, the mode, the result code and
// the first message of DownloadResultMessage.
struct ResultCase {
    const char* name;
    uint16_t type = 0x0142;
    uint16_t version = 0x0204;
    int32_t contact = kDIn;
    std::function<void(devsim::DeviceModel&)> setUp;
    int mode = kDownloadMode;
    int result;
    int failures = -1;                                         // -1: not checked
    MessageId firstMessage = MessageId::DeviceDoesNotRespond;  // first message of the result
};

// Type code 1 and firmware 0x0000 both count as a modem, 2.2 is refused as old, and a kNetIn
// contact needs 2.4, so 2.3 reports missing features. Recoverable faults still end in
// kResultDownloaded with the count of failed exchanges pinned. An erase that leaves data behind,
// or a program word that will not change, ends in kResultNoResponse without any failed exchange.
TEST(DeviceConversationTest, EveryDeviceAnswerEndsInItsResult) {
    const ResultCase cases[] = {
        {"extension module",
         0x0182,
         0x0204,
         kDIn,
         {},
         kDownloadMode,
         kResultUnsupportedDevice,
         0,
         MessageId::DeviceNotSupportedVisitWeb},
        {"unknown type",
         0x0199,
         0x0204,
         kDIn,
         {},
         kDownloadMode,
         kResultUnsupportedDevice,
         0,
         MessageId::DeviceNotSupportedVisitWeb},
        {"type 1", 0x0001, 0x0204, kDIn, {}, kDownloadMode, kResultModem, 0, MessageId::DialUpModemOnPort},
        {"version 0", 0x0142, 0x0000, kDIn, {}, kDownloadMode, kResultModem, 0, MessageId::DialUpModemOnPort},
        {"firmware 2.2",
         0x0142,
         0x0202,
         kDIn,
         {},
         kDownloadMode,
         kResultOldFirmware,
         0,
         MessageId::DeviceFirmwareVersionIs},
        {"NetIn on 2.3",
         0x0142,
         0x0203,
         kNetIn,
         {},
         kDownloadMode,
         kResultMissingFeatures,
         0,
         MessageId::ConnectedDeviceIsV},
        {"NetIn on 2.4",
         0x0142,
         0x0204,
         kNetIn,
         {},
         kDownloadMode,
         kResultDownloaded,
         0,
         MessageId::DownloadSuccessful},
        {"later firmware",
         0x0142,
         0x0205,
         kDIn,
         {},
         kDownloadMode,
         kResultDownloaded,
         0,
         MessageId::DownloadSuccessful},
        {"modem echo", 0x0142, 0x0204, kDIn, [](auto& d) { d.faults.echo = true; }, kDownloadMode,
         kResultModem, -1, MessageId::DialUpModemOnPort},
        {"dropped frame", 0x0142, 0x0204, kDIn, [](auto& d) { d.faults.dropFrames = {40}; }, kDownloadMode,
         kResultDownloaded, 1, MessageId::DownloadSuccessful},
        {"corrupted reply", 0x0142, 0x0204, kDIn,
         [](auto& d) {
             // Three replies are damaged; each costs one failed exchange and is retried.
             d.faults.corruptReplies = {3, 60, 500};
         },
         kDownloadMode, kResultDownloaded, 3, MessageId::DownloadSuccessful},
        {"late replies", 0x0142, 0x0204, kDIn,
         [](auto& d) {
             d.faults.lateReplies = {5, 40, 41};
         },
         kDownloadMode, kResultDownloaded, -1, MessageId::DownloadSuccessful},
        {"six failures are survived", 0x0142, 0x0204, kDIn,
         [](auto& d) { d.faults.dropFrames = {10, 20, 30, 40, 50, 60}; }, kDownloadMode, kResultDownloaded, 6,
         MessageId::DownloadSuccessful},
        {"the seventh failure ends it", 0x0142, 0x0204, kDIn,
         [](auto& d) { d.faults.dropFrames = {10, 20, 30, 40, 50, 60, 70}; }, kDownloadMode,
         kResultNoResponse, 7, MessageId::DeviceDoesNotRespond},
        {"silent after 100 frames", 0x0142, 0x0204, kDIn, [](auto& d) { d.faults.silentAfter = 100; },
         kDownloadMode, kResultNoResponse, 7, MessageId::DeviceDoesNotRespond},
        {"no device", 0x0142, 0x0204, kDIn, [](auto& d) { d.faults.silentAfter = 0; }, kDownloadMode,
         kResultNoResponse, 12, MessageId::DeviceDoesNotRespond},
        {"device holds another key", 0x0142, 0x0204, kDIn,
         [](auto& d) {
             // With keyIdleMs at 0, the device sits in another key; the download still gets
             // through after five failed exchanges.
             d.keyIdleMs = 0;
             d.SetKey(0x33);
         },
         kDownloadMode, kResultDownloaded, 5, MessageId::DownloadSuccessful},
        {"erase that does not erase", 0x0142, 0x0204, kDIn,
         [](auto& d) {
             // The erase is acknowledged but leaves word 3 at 0x1234, so the device's memory no
             // longer matches what was expected.
             d.faults.eraseIgnored = true;
             d.program[3] = 0x1234;
         },
         kDownloadMode, kResultNoResponse, 0, MessageId::DeviceDoesNotRespond},
        {"erase that does not erase, erase mode", 0x0142, 0x0204, kDIn,
         [](auto& d) {
             d.faults.eraseIgnored = true;
             d.program[3] = 0x1234;
         },
         kEraseMode, kResultNoResponse, 0, MessageId::DeviceDoesNotRespond},
        {"stuck program word fails the verification", 0x0142, 0x0204, kDIn,
         [](auto& d) { d.faults.stuckProgramWord = 100; }, kDownloadMode, kResultNoResponse, 0,
         MessageId::DeviceDoesNotRespond},
        {"erase", 0x0142, 0x0204, kDIn, [](auto& d) { d.program.fill(0x0000); }, kEraseMode, kResultErased, 0,
         MessageId::DeviceErased},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadRun run;
        run.port.device.deviceType = c.type;
        run.port.device.firmwareVersion = c.version;
        if (c.setUp) c.setUp(run.port.device);
        const DownloadReport report = run.Download(SimpleProject(c.contact), c.mode);
        EXPECT_EQ(report.result, c.result);
        if (c.failures >= 0) {
            EXPECT_EQ(run.failures, c.failures);
        }
        MessageKind kind;
        EXPECT_EQ(DownloadResultMessage(report, &kind).FirstMessage(), c.firstMessage);
        if (c.result == kResultDownloaded) run.ExpectDeviceHoldsImages();
        if (c.result == kResultErased) {
            // Every word must read 0xFFFF although the setup zeroed the program, which shows the
            // erase really ran.
            for (uint16_t word : run.port.device.program) ASSERT_EQ(word, 0xFFFF);
        }
        // A dead line costs one time-out per failure and nothing more.
        EXPECT_LE(run.port.timeouts, 12);
    }
}

// Frames of a download as the device counts them: 1 connect; 2-3 key, type; 4-5 key, version;
// 6-20 key, read address, word for each of the five offsets; 21-22 key, erase; 23-24 key, write
// address 0; 25-27 key, read address 0, header block. A check stops after the version.
TEST(DeviceConversationTest, ADeviceFallingSilentAtAnyStepDoesNotRespond) {
    // answered is the number of frames the device takes before going quiet, counted as in the
    // comment above; typeRead and versionRead are what the report knew by then.
    struct Case {
        const char* step;
        int mode;
        uint64_t answered;  // frames answered before the silence
        uint16_t typeRead;
        uint16_t versionRead;
        uint64_t erases;
    } const cases[] = {
        {"right after connecting", kDownloadMode, 1, 0, 0, 0},
        {"type request", kDownloadMode, 2, 0, 0, 0},
        {"version request", kDownloadMode, 4, 0x0142, 0, 0},
        {"first offset", kDownloadMode, 5, 0x0142, 0x0204, 0},
        {"third offset word", kDownloadMode, 13, 0x0142, 0x0204, 0},
        {"erase command", kDownloadMode, 21, 0x0142, 0x0204, 0},
        {"right after the erase", kDownloadMode, 22, 0x0142, 0x0204, 1},
        {"header read of an erase", kEraseMode, 26, 0x0142, 0x0204, 1},
    };
    // At answered = 21 the key before the erase is answered but the erase itself is not, so erases
    // stays 0; at 22 the erase has gone through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        DownloadRun run;
        run.port.device.faults.silentAfter = c.answered;
        const DownloadReport report = run.Download(SimpleProject(), c.mode);
        EXPECT_EQ(report.result, kResultNoResponse);
        EXPECT_EQ(DownloadResultMessage(report, nullptr).FirstMessage(), MessageId::DeviceDoesNotRespond);
        // Seven failed exchanges end it, each after one full time-out.
        EXPECT_EQ(run.failures, kRetryLimit);
        EXPECT_EQ(run.port.timeouts, kRetryLimit);
        EXPECT_EQ(report.deviceType, c.typeRead);
        EXPECT_EQ(report.firmwareVersion, c.versionRead);
        EXPECT_EQ(run.port.device.stats.erases, c.erases);
        // HandleDownload shows no dialog for a dead device; the message comes from
        // DownloadResultMessage, for the caller to show.
        EXPECT_TRUE(run.dialogs.shown.empty());
    }

    // A check needs only the frames up to the version, so silence is tried after frames 1, 2 and
    // 4. Unlike HandleDownload, CheckDevice shows its message itself and closes the port.
    const struct {
        const char* step;
        uint64_t answered;
    } checks[] = {
        {"check, right after connecting", 1}, {"check, type request", 2}, {"check, version request", 4}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.step);
        EmulatedLink port;
        port.device.faults.silentAfter = c.answered;
        test::RecordingDialogs dialogs;
        EXPECT_EQ(CheckDevice(port, "pty", dialogs).outcome, CheckOutcome::NoResponse);
        EXPECT_EQ(dialogs.Messages(), test::MessageIds{MessageId::DeviceDoesNotRespond});
        EXPECT_EQ(port.timeouts, kRetryLimit);
        EXPECT_EQ(port.closes, 1);
    }
}

// The cable pulled in the middle of a command: the command ends with "does not respond", the port
// is closed, the busy state ends, and the same port works again once a device is plugged back in.
TEST(DeviceConversationTest, APulledCableEndsTheCommandAndThePortWorksAgain) {
    enum class Command { Download, Erase, Check };
    // answered sets hangUpAfter: the emulator takes that many frames and then acts as a pulled
    // cable.
    struct Case {
        const char* name;
        Command command;
        TransferSpeed speed;
        uint64_t answered;  // frames answered before the cable goes
    } const cases[] = {
        {"fast, program write", Command::Download, TransferSpeed::Fast, 400},
        {"fast, parameter write", Command::Download, TransferSpeed::Fast, 1500},
        {"fast, header write", Command::Download, TransferSpeed::Fast, 2150},
        {"normal, program write", Command::Download, TransferSpeed::Normal, 3000},
        {"normal, program read-back", Command::Download, TransferSpeed::Normal, 12000},
        {"erase, header read", Command::Erase, TransferSpeed::Fast, 22},
        {"check, type request", Command::Check, TransferSpeed::Fast, 1},
        {"check, version request", Command::Check, TransferSpeed::Fast, 3},
    };
    const Project project = SimpleProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedLink port;
        int started = 0, finished = 0;
        DownloadOptions options;
        options.speed = c.speed;
        options.started = [&] { ++started; };
        options.finished = [&] { ++finished; };
        // Reports whether the command reached its success outcome. HandleDownloadAll opens and
        // closes the port itself, unlike the FrameLink path of DownloadRun.
        auto run = [&](test::RecordingDialogs& dialogs) {
            if (c.command == Command::Check)
                return CheckDevice(port, "pty", dialogs).outcome == CheckOutcome::Success;
            const int mode = c.command == Command::Erase ? kEraseMode : kDownloadMode;
            const int result = HandleDownloadAll(mode, project, port, "pty", dialogs, options).result;
            return result == (mode == kEraseMode ? kResultErased : kResultDownloaded);
        };

        port.device.faults.hangUpAfter = c.answered;
        test::RecordingDialogs pulled;
        EXPECT_FALSE(run(pulled));
        EXPECT_TRUE(port.device.HungUp());
        EXPECT_EQ(pulled.Messages(), test::MessageIds{MessageId::DeviceDoesNotRespond});
        EXPECT_EQ(port.opens, 1);
        EXPECT_EQ(port.closes, 1);
        EXPECT_FALSE(port.IsOpen());
        // started and finished must pair up even when the command fails.
        EXPECT_EQ(started, finished);
        // A dead port is given up after the conversation's failures, not hammered.
        EXPECT_LE(port.refusedWrites, kRetryLimit);

        // A fresh model and an emptied pending buffer meet the second run like a device plugged
        // back in. The port object is reused, so its open and close counts carry on.
        port.device = devsim::DeviceModel();
        port.pending.clear();
        test::RecordingDialogs again;
        EXPECT_TRUE(run(again));
        EXPECT_EQ(port.closes, 2);
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(started, finished);
    }
}

// Firmware words show as major.minor, with 0x0202 as 2.2, and the result messages splice these
// texts between the fixed message strings.
TEST(DeviceConversationTest, ResultMessagesCarryTheVersions) {
    DownloadRun old;
    old.port.device.firmwareVersion = 0x0202;
    old.Download(SimpleProject());
    EXPECT_EQ(DownloadResultMessage(old.report, nullptr).Render(Language::English),
              std::string(MessageString(MessageId::DeviceFirmwareVersionIs, Language::English)) + "2.2 ." +
                  MessageString(MessageId::FirmwareVersionMismatch, Language::English));

    // The missing-features message names each contact kind the device is too old for, here NetIn
    // with 2.4 as the minimum, and it is an error.
    DownloadRun netIn;
    netIn.port.device.firmwareVersion = 0x0203;
    netIn.Download(SimpleProject(kNetIn));
    MessageKind kind;
    const MessageText text = DownloadResultMessage(netIn.report, &kind);
    EXPECT_EQ(kind, MessageKind::Error);
    EXPECT_EQ(text.Render(Language::English),
              std::string(MessageString(MessageId::ConnectedDeviceIsV, Language::English)) + "2.3" +
                  MessageString(MessageId::FeaturesNotSupported, Language::English) + "NetIn" +
                  MessageString(MessageId::MinimumVersionShouldBeV, Language::English) + "2.4" +
                  MessageString(MessageId::DownloadNotPossible, Language::English));
}

// The first word holds the two PTC offsets, one per byte around 100, with PTC1 in the low byte, so
// 0x6567 gives PTC1 +3 and PTC2 +1. The other four words are AnIn1 to AnIn4 around 2000. Neutral
// words are left out, all neutral gives an empty string, and 65535 yields 63535 rather than a
// negative value.
TEST(DeviceConversationTest, AnalogOffsetListNamesEveryNonNeutralWord) {
    EXPECT_EQ(AnalogOffsetList({100 + 100 * 256, 2000, 2000, 2000, 2000}), "");
    EXPECT_EQ(AnalogOffsetList({0x6567, 2000, 1990, 2000, 2000}),
              "PTC1 Offset=3, PTC2 Offset=1, AnIn2 Offset=-10");
    EXPECT_EQ(AnalogOffsetList({0x6464, 2001, 2000, 2000, 0}), "AnIn1 Offset=1, AnIn4 Offset=-2000");
    EXPECT_EQ(AnalogOffsetList({0x0000, 65535, 2000, 2000, 2000}),
              "PTC1 Offset=-100, PTC2 Offset=-100, AnIn1 Offset=63535");
}

// answers are replayed in order to the questions, messages lists every dialog shown, and
// parameterStart is where the download starts writing parameter words.
struct QuestionCase {
    const char* name;
    uint16_t type;
    int32_t contact;
    std::array<uint16_t, 5> offsets;
    std::deque<int> answers;
    int result;
    test::MessageIds messages;  // every dialog of the conversation
    int parameterStart;
};

// Device type 0x0102 has no clock, and a kRTCWA or kRTCYA contact makes that matter, so the clock
// question comes first; a non-neutral offset list brings the reset question. Answer 1 goes on and
// 0 stops. Keeping the offsets starts the parameter write at word 10, so words 5 to 9 stay as the
// device had them, while resetting them needs a confirmation.
TEST(DeviceConversationTest, QuestionsDecideWhatHappens) {
    const std::array<uint16_t, 5> neutral{0x6464, 2000, 2000, 2000, 2000};
    const std::array<uint16_t, 5> offsets{0x6567, 2000, 1990, 2000, 2000};
    const QuestionCase cases[] = {
        {"clock missing, go on",
         0x0102,
         kRTCWA,
         neutral,
         {1},
         kResultDownloaded,
         {MessageId::NoClockDownloadQuestion, MessageId::NoClockHardware},
         5},
        {"clock missing, cancel",
         0x0102,
         kRTCWA,
         neutral,
         {0},
         kResultCancelled,
         {MessageId::NoClockDownloadQuestion},
         5},
        {"clock present", 0x0142, kRTCWA, neutral, {}, kResultDownloaded, {}, 5},
        {"no clock, not used", 0x0102, kDIn, neutral, {}, kResultDownloaded, {}, 5},
        {"offsets kept",
         0x0142,
         kDIn,
         offsets,
         {0},
         kResultDownloaded,
         {MessageId::AnalogOffsetsResetQuestion, MessageId::AnalogOffsetsUnchanged},
         10},
        {"offsets reset",
         0x0142,
         kDIn,
         offsets,
         {1, 1},
         kResultDownloaded,
         {MessageId::AnalogOffsetsResetQuestion, MessageId::AnalogOffsetsResetConfirm,
          MessageId::AnalogOffsetsReset},
         5},
        {"offsets reset, not confirmed",
         0x0142,
         kDIn,
         offsets,
         {1, 0},
         kResultCancelled,
         {MessageId::AnalogOffsetsResetQuestion, MessageId::AnalogOffsetsResetConfirm},
         5},
        {"both",
         0x0102,
         kRTCYA,
         offsets,
         {1, 0},
         kResultDownloaded,
         {MessageId::NoClockDownloadQuestion, MessageId::AnalogOffsetsResetQuestion,
          MessageId::NoClockHardware, MessageId::AnalogOffsetsUnchanged},
         10},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadRun run;
        run.port.device.deviceType = c.type;
        run.port.device.SetAnalogOffsets(c.offsets);
        run.dialogs.answers = c.answers;
        EXPECT_EQ(run.Download(SimpleProject(c.contact)).result, c.result);
        EXPECT_EQ(run.dialogs.Messages(), c.messages);
        EXPECT_EQ(run.report.parameterStart, c.parameterStart);
        if (c.result == kResultDownloaded) {
            run.ExpectDeviceHoldsImages(c.parameterStart);
            if (c.parameterStart == 10) {  // the device keeps its offsets
                for (int i = 0; i < 5; ++i) EXPECT_EQ(run.port.device.parameters[5 + i], c.offsets[i]);
            }
        }
        if (c.offsets != neutral) {
            // The offset question is the second dialog when the clock question came before it; its
            // first part is the offset list and its second the question.
            const MessageText& question = run.dialogs.shown[c.type == 0x0102 ? 1 : 0].text;
            EXPECT_EQ(question.parts[0].text, "PTC1 Offset=3, PTC2 Offset=1, AnIn2 Offset=-10");
            EXPECT_EQ(question.parts[1].message, MessageId::AnalogOffsetsResetQuestion);
        }
    }
}

// A check accepts extension module 0x0183, which downloads refuse, and reports an unlisted type.
// It treats an echo or firmware 0 as a modem, and a device in another key still succeeds.
TEST(DeviceConversationTest, CheckDeviceAndReset) {
    struct Case {
        const char* name;
        uint16_t type;
        uint16_t version;
        std::function<void(devsim::DeviceModel&)> setUp;
        CheckOutcome outcome;
        MessageId message;
    } const cases[] = {
        {"listed", 0x0142, 0x0204, {}, CheckOutcome::Success, MessageId::DeviceType},
        {"extension module", 0x0183, 0x0203, {}, CheckOutcome::Success, MessageId::DeviceType},
        {"unlisted", 0x0177, 0x0204, {}, CheckOutcome::UnlistedType, MessageId::UnknownDeviceType},
        {"modem", 0x0142, 0x0204, [](auto& d) { d.faults.echo = true; }, CheckOutcome::Modem,
         MessageId::DialUpModemOnPort},
        {"version 0", 0x0142, 0x0000, {}, CheckOutcome::Modem, MessageId::DialUpModemOnPort},
        {"silent", 0x0142, 0x0204, [](auto& d) { d.faults.silentAfter = 0; }, CheckOutcome::NoResponse,
         MessageId::DeviceDoesNotRespond},
        {"other key", 0x0142, 0x0204,
         [](auto& d) {
             d.keyIdleMs = 0;
             d.SetKey(0x10);
         },
         CheckOutcome::Success, MessageId::DeviceType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedLink port;
        port.device.deviceType = c.type;
        port.device.firmwareVersion = c.version;
        if (c.setUp) c.setUp(port.device);
        test::RecordingDialogs dialogs;
        const CheckDeviceReport report = CheckDevice(port, "pty", dialogs);
        EXPECT_EQ(report.outcome, c.outcome);
        ASSERT_EQ(dialogs.Messages(), test::MessageIds{c.message});
        EXPECT_LE(port.timeouts, 4);
    }

    EmulatedLink port;
    port.device.SetKey(0x77);
    port.device.keyIdleMs = 0;
    test::RecordingDialogs dialogs;
    // The check message is the device type text, the model name, the firmware text and the
    // version, in that order.
    EXPECT_EQ(CheckDeviceMessage(CheckDevice(port, "pty", dialogs), nullptr).Render(Language::English),
              std::string(MessageString(MessageId::DeviceType, Language::English)) + "KT7-A-XXXX-14D-RTC" +
                  MessageString(MessageId::FirmwareVersion, Language::English) + "2.4");
    EXPECT_EQ(port.timeouts, 2);  // two failed connects, then ResetKey

    EXPECT_TRUE(ResetDevice(port, "pty", dialogs));
    EXPECT_EQ(port.device.stats.resets, 1u);
    // The connect is answered and nothing after it is, so the reset fails with one message.
    port.device.faults.silentAfter = 1;
    test::RecordingDialogs failed;
    EXPECT_FALSE(ResetDevice(port, "pty", failed));
    EXPECT_EQ(failed.Messages(), test::MessageIds{MessageId::DeviceDoesNotRespond});
}

// The accepted frequencies run from 3270000 to 3280000; a value just outside either end gives no
// trim byte.
TEST(CalibrationTest, TrimByteOfTheCrystalFrequency) {
    struct Case {
        int32_t frequency;
        std::optional<uint8_t> trim;
    } const cases[] = {
        {3276800, 0x80},          // p = 0
        {3276900, 0xDE},          // p ≈ −30.5: 30, sign and fine-range bits
        {3276700, 0x9E},          // p ≈ +30.5: 30 and the fine-range bit
        {3276600, 0xBC},          // p ≈ +61.0: still the fine range, 60
        {3276596, 0x14},          // p ≈ +62.3: the coarse range, round(20.4) = 20
        {3270000, 0x3F},          // p ≈ +2075: capped at 63
        {3280000, 0x7F},          // p ≈ −976.6: capped at 63, with the sign bit
        {3269999, std::nullopt},  // outside the accepted range
        {3280001, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockTrimByte(c.frequency), c.trim) << c.frequency;
}

// Position 50 is the bar's middle and needs no trim, and for Ptc a position below it still
// increases. VoltReadingText takes hundredths of a volt and PtcReadingText tenths of an ohm; below
// 100 Ohm the PTC text gets a leading blank and zero.
TEST(CalibrationTest, TrimBarsAndReadingTexts) {
    EXPECT_FALSE(TrimPlanForBar(TrimBar::V12, 50));
    const auto ptcDown = TrimPlanForBar(TrimBar::Ptc, 40);
    ASSERT_TRUE(ptcDown);
    EXPECT_EQ(ptcDown->channel, 3);
    EXPECT_TRUE(ptcDown->increase);
    EXPECT_EQ(ptcDown->steps, 2);
    const auto an2Up = TrimPlanForBar(TrimBar::An2, 51);
    EXPECT_EQ(an2Up->steps, 3);
    EXPECT_TRUE(an2Up->increase);
    EXPECT_EQ(TrimPlanForBar(TrimBar::V12, 0)->steps, 1);
    EXPECT_FALSE(TrimPlanForBar(TrimBar::V12, 0)->increase);

    EXPECT_EQ(VoltReadingText(1234), "12.34 Volt");
    EXPECT_EQ(VoltReadingText(5), "00.05 Volt");
    EXPECT_EQ(PtcReadingText(123), " 012.3 Ohm");
    EXPECT_EQ(PtcReadingText(1234), "123.4 Ohm");
    EXPECT_EQ(ToBcd(59), 0x59);
    EXPECT_EQ(ToBcd(7), 0x07);
}

TEST(CalibrationTest, ARunAgainstTheDevice) {
    EmulatedLink port;
    FrameLink link(port);
    // The clock returns the same date as in the session test, so the same clock bytes are
    // expected.
    CalibrationConversation calibration(link, [] { return CalendarDateTime{2026, 12, 13, 23, 45, 7}; });
    ASSERT_EQ(calibration.Start(), CalibrationStart::Started);
    EXPECT_EQ(calibration.ModelName(), "KT7-A-XXXX-14D-RTC");
    EXPECT_TRUE(port.device.calibrating);

    CalibrationReadings readings;
    // true switches the relays on for this cycle; raw[4] and v12 are the emulator's values before
    // any trim moves.
    ASSERT_TRUE(calibration.ReadCycle(true, readings));
    EXPECT_TRUE(port.device.relaysOn);
    EXPECT_EQ(readings.raw[4], 900);
    EXPECT_EQ(readings.v12, 1200);
    ASSERT_TRUE(calibration.MoveTrimBar(TrimBar::Ptc, 0));  // down on the bar: two increases
    ASSERT_TRUE(calibration.MoveTrimBar(TrimBar::An1, 100));
    ASSERT_TRUE(calibration.ReadCycle(false, readings));
    EXPECT_EQ(readings.ptc, 1002);
    EXPECT_EQ(readings.an1, 503);
    EXPECT_FALSE(port.device.relaysOn);

    // ClockOut loads the date-time into the device and marks it set. The trim register then reads
    // 0x80, the byte for the nominal frequency, until 0xDE is written and read back.
    ASSERT_TRUE(calibration.ClockOut());
    EXPECT_EQ(port.device.clock, (std::array<uint8_t, 6>{0x26, 0x12, 0x13, 0x23, 0x45, 0x07}));
    EXPECT_TRUE(port.device.clockSet);
    uint8_t trim = 0;
    ASSERT_TRUE(calibration.ReadTrimRegister(trim));
    EXPECT_EQ(trim, 0x80);
    ASSERT_TRUE(calibration.WriteTrimRegister(0xDE));
    ASSERT_TRUE(calibration.ReadTrimRegisterAndLoadDateTime(trim));
    EXPECT_EQ(trim, 0xDE);
    EXPECT_EQ(calibration.Stop(), CalibrationStop::Saved);
    // Every exchange of the run succeeded on the first try.
    EXPECT_EQ(link.ExchangeFailures(), 0);

    struct Case {
        uint16_t type, version;
        bool echo;
        CalibrationStart start;
        std::optional<MessageId> message;
    } const starts[] = {
        {0x0142, 0x0202, false, CalibrationStart::Started, std::nullopt},
        {0x0142, 0x0201, false, CalibrationStart::VersionMismatch, MessageId::FirmwareVersionMismatch},
        {0x0142, 0x0205, false, CalibrationStart::VersionMismatch, MessageId::FirmwareVersionMismatch},
        {0x0199, 0x0204, false, CalibrationStart::UnlistedType, MessageId::DeviceNotSupportedVisitWeb},
        {0x0183, 0x0204, false, CalibrationStart::Started, std::nullopt},
        {0x0142, 0x0204, true, CalibrationStart::Modem, MessageId::DialUpModemOnPort},
    };
    // Calibration accepts 0x0202 and 0x0204, refuses 0x0201 and 0x0205, accepts extension module
    // 0x0183 and reports an unlisted type. Only a started 2.2 run is stopped, to see it save
    // without a notice.
    for (const Case& c : starts) {
        EmulatedLink other;
        other.device.deviceType = c.type;
        other.device.firmwareVersion = c.version;
        other.device.faults.echo = c.echo;
        FrameLink otherLink(other);
        CalibrationConversation run(otherLink);
        const CalibrationStart outcome = run.Start();
        EXPECT_EQ(outcome, c.start) << c.type << " " << c.version;
        EXPECT_EQ(CalibrationStartMessage(outcome), c.message);
        if (outcome == CalibrationStart::Started && c.version == 0x0202) {
            EXPECT_EQ(run.Stop(), CalibrationStop::SavedWithoutNotice);
        }
    }

    // A device that stops answering ends the save chain after the seventh failure.
    EmulatedLink dying;
    FrameLink dyingLink(dying);
    CalibrationConversation run(dyingLink);
    ASSERT_EQ(run.Start(), CalibrationStart::Started);
    // Two more frames are answered, so the save chain is cut partway through.
    dying.device.faults.silentAfter = dying.device.stats.framesAccepted + 2;
    EXPECT_EQ(run.Stop(), CalibrationStop::NoResponse);
    EXPECT_EQ(dyingLink.ExchangeFailures(), 7);
}

}  // namespace
}  // namespace kt7
