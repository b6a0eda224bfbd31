// The calibration run as the window drives it (against the emulator's model), the texts it shows
// and the access codes in front of it.
#include <gtest/gtest.h>

#include "core/device/EmulatedLink.h"
#include "device/CalibrationAccess.h"
#include "device/CalibrationSession.h"
#include "support/RecordingDialogs.h"

namespace kt7 {
namespace {

using test::EmulatedLink;

// This is injected as the session's clock, so the date and time loaded into the device are known
// in advance. Each field arrives as two decimal digits in one byte: 2026 as 0x26 and 45 minutes as
// 0x45, as checked after ReadTdb1.
constexpr CalendarDateTime kFixedClock{2026, 12, 13, 23, 45, 7};

// The session is declared last because it is built from references to port and dialogs, and
// members are constructed in declaration order.
struct CalibrationRun {
    EmulatedLink port;
    test::RecordingDialogs dialogs;
    CalibrationSession session{port, "pty", dialogs, [] { return kFixedClock; }};
};

// Gathers the four clock-chip buttons in step order, so each check reads as which single step is
// open.
std::vector<bool> ClockChipButtons(const CalibrationControls& c) {
    return {c.clockOut, c.readTdb0, c.calibrate, c.readTdb1};
}

// After Start only ClockOut is enabled, and each step then enables just the next one. A rejected
// frequency leaves the calibrate step open, and the last step stays enabled so the trim register
// can be read again.
TEST(CalibrationSessionTest, TheClockChipStepsInTheirOrder) {
    CalibrationRun run;
    const CalibrationControls idle;
    EXPECT_TRUE(idle.start && idle.ok && !idle.stop && !idle.trimBars && !idle.relays && !idle.loadDateTime &&
                !idle.timer);
    EXPECT_EQ(ClockChipButtons(idle), (std::vector<bool>{false, false, false, false}));

    ASSERT_TRUE(run.session.Start());
    const CalibrationControls& c = run.session.Controls();
    EXPECT_TRUE(!c.start && !c.ok && c.stop && c.trimBars && c.relays && c.loadDateTime && c.timer);
    EXPECT_EQ(run.session.ModelName(), "KT7-A-XXXX-14D-RTC");
    EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{true, false, false, false}));

    run.session.ClockOut();
    EXPECT_TRUE(run.port.device.clockOut);
    EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{false, true, false, false}));
    run.session.ReadTdb0();
    EXPECT_EQ(run.session.Tdb0(), 0x80);
    EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{false, false, true, false}));

    // Outside the range: the message and nothing sent; blanks of an unfinished entry count for nothing.
    for (const char* typed : {"3269999", "3280001", "       ", "32769  "}) {
        // The frame count is taken before each attempt, so the check below proves that a rejected
        // entry sent no frame.
        const uint64_t frames = run.port.device.stats.framesAccepted;
        run.session.Calibrate(typed);
        ASSERT_EQ(run.dialogs.shown.size(), 1u) << typed;
        EXPECT_EQ(run.dialogs.shown[0].text.Render(Language::English), kFrequencyRangeMessage);
        EXPECT_EQ(run.dialogs.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(run.port.device.stats.framesAccepted, frames);
        EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{false, false, true, false}));
        run.dialogs.shown.clear();
    }
    // 3276900 is in the accepted range and, per ClockTrimByte, gives 0xDE; that byte lands in the
    // emulator's trim register and is kept as Tdb1a.
    run.session.Calibrate("3276900");
    EXPECT_EQ(run.port.device.trimRegister, 0xDE);
    EXPECT_EQ(run.session.Tdb1a(), 0xDE);
    EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{false, false, false, true}));
    // Blanking the emulator's clock means the bytes checked after ReadTdb1 can only come from this
    // read's date-time load.
    run.port.device.clock = {};
    run.session.ReadTdb1();
    EXPECT_EQ(run.session.Tdb1b(), 0xDE);
    EXPECT_EQ(run.port.device.clock, (std::array<uint8_t, 6>{0x26, 0x12, 0x13, 0x23, 0x45, 0x07}));
    EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(run.dialogs.shown.empty());

    // Stop saves the calibration, reports it as information, closes the port once and clears the
    // running state and all three register values, which returns the buttons to idle.
    run.session.Stop();
    EXPECT_EQ(run.dialogs.Messages(), test::MessageIds{MessageId::CalibrationSaved});
    EXPECT_EQ(run.dialogs.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(run.port.device.stats.calibrationSaves, 1u);
    EXPECT_EQ(run.port.closes, 1);
    EXPECT_FALSE(run.session.Running());
    EXPECT_FALSE(run.session.Tdb0() || run.session.Tdb1a() || run.session.Tdb1b());
    EXPECT_EQ(ClockChipButtons(c), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(c.start && c.ok && !c.timer);
}

// Every reading text starts as dashes. Within a run, ReadingsCycle(true) switches the relays on
// and false switches them off. V12 at 60 adds one step to the first trim and Ptc at 40 adds two to
// the fourth, so the emulator's 1200 reads as 12.01 Volt.
TEST(CalibrationSessionTest, ReadingsTrimStepsAndTheirTexts) {
    CalibrationRun run;
    EXPECT_EQ(
        CalibrationReadingTexts(run.session.Readings()),
        (std::array<std::string, 9>{"----", "----", "----", "----", "----", "----", "----", "----", "----"}));
    run.session.ReadingsCycle(true);  // no run: nothing is sent
    EXPECT_EQ(run.port.device.stats.framesAccepted, 0u);

    ASSERT_TRUE(run.session.Start());
    run.session.ReadingsCycle(true);
    EXPECT_TRUE(run.port.device.relaysOn);
    run.session.MoveTrimBar(TrimBar::Ptc, 40);  // down on the bar: two increases
    run.session.MoveTrimBar(TrimBar::V12, 60);
    run.session.ReadingsCycle(false);
    EXPECT_FALSE(run.port.device.relaysOn);
    EXPECT_EQ(run.port.device.trims, (std::array<int, 4>{1, 0, 0, 2}));
    EXPECT_EQ(CalibrationReadingTexts(run.session.Readings()),
              (std::array<std::string, 9>{"500", "600", "700", "800", "900", "12.01 Volt", "05.00 Volt",
                                          "07.50 Volt", "100.2 Ohm"}));
    // An empty value shows three dashes, and a value is written in decimal, so 0xDE shows as 222.
    EXPECT_EQ(TrimRegisterText(std::nullopt), "---");
    EXPECT_EQ(TrimRegisterText(0xDE), "222");
}

// Each failing start ends with exactly one error dialog, the port closed once and the window back
// at Start with its timer off. Type code 1 and an echoing line both count as a modem, and firmware
// 0x0205, which downloads accept, is refused here.
TEST(CalibrationSessionTest, FailuresEndTheRunWithOneMessage) {
    struct Case {
        const char* what;
        uint16_t type, version;
        bool echo;
        std::optional<MessageId> message;
    } const starts[] = {
        {"modem", 0x0142, 0x0204, true, MessageId::DialUpModemOnPort},
        {"type code 1", 0x0001, 0x0204, false, MessageId::DialUpModemOnPort},
        {"unlisted type", 0x0199, 0x0204, false, MessageId::DeviceNotSupportedVisitWeb},
        {"version", 0x0142, 0x0205, false, MessageId::FirmwareVersionMismatch},
    };
    for (const Case& c : starts) {
        CalibrationRun run;
        run.port.device.deviceType = c.type;
        run.port.device.firmwareVersion = c.version;
        run.port.device.faults.echo = c.echo;
        EXPECT_FALSE(run.session.Start()) << c.what;
        EXPECT_EQ(run.dialogs.Messages(), test::MessageIds{c.message}) << c.what;
        EXPECT_EQ(run.dialogs.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(run.port.closes, 1) << c.what;
        EXPECT_TRUE(run.session.Controls().start && !run.session.Controls().timer) << c.what;
    }

    // A device that stops answering in the middle of a cycle: one message, the run is over.
    CalibrationRun dying;
    ASSERT_TRUE(dying.session.Start());
    dying.session.ReadingsCycle(false);
    // The device answers three more frames and then goes quiet, so the second cycle fails partway
    // through and afterwards no readings are kept.
    dying.port.device.faults.silentAfter = dying.port.device.stats.framesAccepted + 3;
    dying.session.ReadingsCycle(false);
    EXPECT_EQ(dying.dialogs.Messages(), test::MessageIds{MessageId::DeviceDoesNotRespond});
    EXPECT_FALSE(dying.session.Running());
    EXPECT_FALSE(dying.session.Readings());
    EXPECT_EQ(dying.port.closes, 1);
    EXPECT_TRUE(dying.session.Controls().start && !dying.session.Controls().stop);

    // A 2.2 device saves without a notice.
    CalibrationRun old;
    old.port.device.firmwareVersion = 0x0202;
    ASSERT_TRUE(old.session.Start());
    old.session.Stop();
    EXPECT_TRUE(old.dialogs.shown.empty());
    EXPECT_EQ(old.port.device.stats.calibrationSaves, 1u);
}

// Parsing checks only the digits: trailing blanks are dropped, and 327680 is returned even though
// ClockTrimByte refuses it, so the range message comes from Calibrate. An empty entry, a letter or
// a minus sign gives no value.
TEST(CalibrationSessionTest, CrystalFrequencyAsTyped) {
    EXPECT_EQ(ParseCrystalFrequency("3276800"), 3276800);
    EXPECT_EQ(ParseCrystalFrequency("327680 "), 327680);
    EXPECT_EQ(ParseCrystalFrequency(""), std::nullopt);
    EXPECT_EQ(ParseCrystalFrequency("32x6800"), std::nullopt);
    EXPECT_EQ(ParseCrystalFrequency("-3276800"), std::nullopt);
}

// A setting holds two codes of exactly eight characters around a colon. The split is by position,
// so a colon inside a code is kept, while any other length or separator gives no codes at all.
TEST(CalibrationAccessTest, CodesOfTheSetting) {
    struct Case {
        const char* setting;
        std::optional<std::pair<std::string, std::string>> codes;
    } const cases[] = {
        {"ABCDEFGH:12345678", std::pair{"ABCDEFGH", "12345678"}},
        {"AB:DEFGH:1234:678", std::pair{"AB:DEFGH", "1234:678"}},  // a colon inside a code
        {"ŞİFRE123:ÇĞÜÖışçğ", std::pair{"ŞİFRE123", "ÇĞÜÖışçğ"}},  // eight characters, not bytes
        {"", std::nullopt},
        {"ABCDEFGH", std::nullopt},
        {"ABCDEFGH:", std::nullopt},
        {"ABCDEFG:12345678", std::nullopt},
        {"ABCDEFGH:123456789", std::nullopt},
        {"ABCDEFGH;12345678", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CalibrationCodes> codes = ParseCalibrationCodes(c.setting);
        ASSERT_EQ(codes.has_value(), c.codes.has_value()) << c.setting;
        if (codes) {
            EXPECT_EQ(codes->level1, c.codes->first);
            EXPECT_EQ(codes->level2, c.codes->second);
        }
    }
    EXPECT_TRUE(CalibrationCodeMatches("ABCDEFGH", "ABCDEFGH"));
    EXPECT_FALSE(CalibrationCodeMatches("ABCDEFG", "ABCDEFGH"));
    EXPECT_FALSE(CalibrationCodeMatches("ABCDEFGHI", "ABCDEFGH"));
    EXPECT_FALSE(CalibrationCodeMatches("abcdefgh", "ABCDEFGH"));
    // The Turkish text of the missing-codes message must still name KT7_CALIBRATION_CODES.
    EXPECT_NE(CalibrationCodesMissingMessage().Render(Language::Turkish).find("KT7_CALIBRATION_CODES"),
              std::string::npos);
}

}  // namespace
}  // namespace kt7
