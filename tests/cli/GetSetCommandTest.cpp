/*
 * Runs kt7 get and kt7 set as separate processes on a project that kt7 new creates fresh for each
 * test. get prints one Element.Setting=value line per setting in its display format. set applies
 * its assignments from left to right and must leave the file byte for byte as it was when one is
 * refused. Exit codes are checked throughout: 0 when a set succeeds, with adjustment notices on
 * stdout; 1 when a value is refused, with the message on stderr; 2 for a malformed name or
 * argument. --lang chooses the language of the values and the messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Messages.h"
#include "support/CommandRunner.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

using test::ReadText;

class GetSetCommandTest : public test::TempFolderTest {
  protected:
    // Every test starts from the defaults of a new p.ldr in its temporary folder. Setup fails if
    // kt7 new does not exit with 0.
    void SetUp() override {
        TempFolderTest::SetUp();
        file_ = Path("p.ldr");
        ASSERT_EQ(Kt7({"new", file_}).exitCode, 0);
    }
    static test::CommandResult Kt7(const std::vector<std::string>& args) {
        return test::RunCommand(KT7_BIN, args);
    }
    test::CommandResult Set(std::vector<std::string> assignments, const char* language = "en") {
        assignments.insert(assignments.begin(), {"set", file_, "--lang", language});
        return Kt7(assignments);
    }
    // Fails the test on a nonzero exit, and returns only stdout.
    std::string Get(const std::string& element) {
        const auto result = Kt7({"get", file_, element});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }

    std::string file_;
};

// The defaults of a new timer, in row order. "---.-" marks tB and its limits, which the default ON
// delay mode does not use. The same element in Turkish shows translated values.
TEST_F(GetSetCommandTest, GetShowsANewTimerAsItsRowShowsIt) {
    EXPECT_EQ(Get("Tmr1"),
              "Tmr1.Function=A:ON delay\n"
              "Tmr1.Retentive=No\n"
              "Tmr1.tA=001.0\n"
              "Tmr1.tB=---.-\n"
              "Tmr1.Unit=1/10 sec.\n"
              "Tmr1.tAMin=000.0\n"
              "Tmr1.tAMax=999.9\n"
              "Tmr1.tBMin=---.-\n"
              "Tmr1.tBMax=---.-\n"
              "Tmr1.LadderComment=\n"
              "Tmr1.LC=No\n"
              "Tmr1.Comment=\n");
    const auto turkish = Kt7({"get", file_, "Tmr32", "--lang", "tr"});
    EXPECT_NE(turkish.out.find("Tmr32.Function=A:ON ile gecikme\nTmr32.Retentive=Yok\n"), std::string::npos)
        << turkish.out;
}

// A table name without a number lists rows Sys1 to Sys8, with no Sys9. Table-wide settings such as
// Sys.TimeZone carry no row number.
TEST_F(GetSetCommandTest, GetOfATableListsEveryRowAndItsSettings) {
    const std::string sys = Get("Sys");
    EXPECT_EQ(sys.find("Sys1.LadderComment=\n"), 0u);
    EXPECT_NE(sys.find("Sys8.Comment=\n"), std::string::npos);
    EXPECT_EQ(sys.find("Sys9"), std::string::npos);
    EXPECT_NE(sys.find("Sys.DaylightSaving=Automatic (European)\nSys.TimeZone=GMT +2; Istanbul\n"),
              std::string::npos);
    EXPECT_EQ(Get("FstCnt2"), "FstCnt2.Preset=15\nFstCnt2.LadderComment=\nFstCnt2.LC=No\nFstCnt2.Comment=\n");
    EXPECT_NE(Get("Pswd").find("Pswd4.Password=D48B\n"), std::string::npos);
}

// Values come back in display form: "1:30" as 01:30, "2.5" as 2.50, password "a" as 000A, and the
// letter K as the mode's full name. Switching Tmr3 to Min:Sec shows tAMax as 99:59. Setting a
// ladder comment turns LC to Yes.
TEST_F(GetSetCommandTest, SetThenGetShowsTheValues) {
    const auto result = Set({"Tmr3.Function=K", "Tmr3.Unit=Min:Sec", "Tmr3.tA=1:30", "Tmr3.tB=99:59",
                             "Tmr3.LadderComment=Fan şaft", "DIn5.FtON=2.5", "Cnt2.Type=Down",
                             "Pswd2.Password=a", "Sys.TimeZone=GMT +4; Baku", "Aux7.Retentive=Yes"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const std::string timer = Get("Tmr3");
    for (const char* line :
         {"Tmr3.Function=K:Delayed one shot after OFF\n", "Tmr3.Unit=Min:Sec\n", "Tmr3.tA=01:30\n",
          "Tmr3.tB=99:59\n", "Tmr3.tAMax=99:59\n", "Tmr3.LadderComment=Fan şaft\n", "Tmr3.LC=Yes\n"})
        EXPECT_NE(timer.find(line), std::string::npos) << line << timer;
    EXPECT_NE(Get("DIn5").find("DIn5.FtON=2.50\n"), std::string::npos);
    EXPECT_NE(Get("Cnt2").find("Cnt2.Type=Down\n"), std::string::npos);
    EXPECT_NE(Get("Pswd2").find("Pswd2.Password=000A\n"), std::string::npos);
    EXPECT_NE(Get("Sys").find("Sys.TimeZone=GMT +4; Baku\n"), std::string::npos);
    EXPECT_NE(Get("Aux7").find("Aux7.Retentive=Yes\n"), std::string::npos);
}

// A value that conflicts with another is adjusted, not refused. MinSET=50 above the default Preset
// raises Preset to 50, and the notice goes to stdout with exit code 0. The Turkish run does the
// same for tAMax below tA.
TEST_F(GetSetCommandTest, AdjustmentsInformAndAreSaved) {
    const auto result = Set({"Cnt1.MinSET=50"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, std::string(MessageString(MessageId::MinSetAbovePreset, Language::English)) + "\n");
    EXPECT_NE(Get("Cnt1").find("Cnt1.Preset=50\nCnt1.MinSET=50\n"), std::string::npos);
    const auto turkish = Set({"Tmr1.tAMax=0.5"}, "tr");
    ASSERT_EQ(turkish.exitCode, 0) << turkish.err;
    EXPECT_EQ(turkish.out, std::string(MessageString(MessageId::TaMaxBelowTa, Language::Turkish)) + "\n");
}

// Each case needs exit code 1, its message on stderr, and an unchanged file. This holds even when
// earlier assignments in the same command were valid. In the third case, tAMax=0.5 is accepted by
// adjusting, and then tA=0.6 is over that maximum.
TEST_F(GetSetCommandTest, EveryRefusalExitsOneAndLeavesTheFileAlone) {
    struct Case {
        std::vector<std::string> assignments;
        std::string error;  // expected on stderr
    } cases[] = {
        {{"Tmr1.tA=0.5", "Tmr1.tAMin=1000.0"},
         MessageString(MessageId::ValidRange0ToTaMax, Language::English)},
        {{"Tmr2.Unit=Min:Sec", "Tmr2.tA=12:75"}, MessageString(MessageId::WrongTimeValue, Language::English)},
        {{"Tmr2.tAMax=0.5", "Tmr2.tA=0.6"},
         MessageString(MessageId::ValidRangeTaMinToTaMax, Language::English)},  // adjusted, then refused
        {{"Tmr2.tAMin=1.0", "Tmr2.tAMax=0.5"},
         MessageString(MessageId::ValidRangeTaMinTo, Language::English)},
        {{"DIn1.FtOFF=2.51"}, MessageString(MessageId::ValidFilterTime0To2_50, Language::English)},
        {{"Pswd1.Password=G"}, MessageString(MessageId::ValidPasswordCharacters, Language::English)},
        {{"FstCnt1.Preset=0"}, "Valid range: 1...250. Enter a new value..."},
        {{"Cnt1.MaxSET=99999"}, MessageString(MessageId::ValidRangeMinSetTo65535, Language::English)},
        {{"DQ1.Comment=Motor → Pump"},
         std::string(MessageString(MessageId::CharacterNotStorable, Language::English)) + "\"→\""},
        {{"Tmr1.LC=Yes"}, "LC can be Yes only while the ladder comment is not empty"},
        {{"Tmr1.tB=1.0"}, "tB is used only by the modes I to L"},
        {{"Cnt1.Type=Sideways"}, "not one of: Up, Down"},
    };
    const std::string original = ReadText(file_);
    for (const Case& c : cases) {
        const auto result = Set(c.assignments);
        const std::string what = c.assignments.back();
        EXPECT_EQ(result.exitCode, 1) << what;
        EXPECT_NE(result.err.find(c.error), std::string::npos) << what << ": " << result.err;
        EXPECT_EQ(ReadText(file_), original) << what;
    }
}

// In Turkish, stderr is exactly the translated message and a newline.
TEST_F(GetSetCommandTest, RefusalMessagesFollowTheLanguage) {
    const auto result = Set({"Tmr1.tA=1000.0"}, "tr");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              std::string(MessageString(MessageId::ValidRangeTaMinToTaMax, Language::Turkish)) + "\n");
}

// Each bad name or shape comes after the valid Tmr1.tA=2.0, and that value must not be saved
// either. The bad ones are a timer number out of range, an unknown setting, a missing dot, a
// missing "=", LC on the table, and a row number on a table-wide setting. get with Tmr0 or with no
// element, set with no assignment, and a missing file also exit with 2.
TEST_F(GetSetCommandTest, BadNamesAndShapesExitTwoBeforeAnythingChanges) {
    const std::string original = ReadText(file_);
    for (const char* bad :
         {"Tmr33.tA=1", "Tmr1.tC=1", "Tmr1tA=1", "Tmr1.tA", "Sys.LC=No", "Sys3.TimeZone=Manual"}) {
        const auto result = Set({"Tmr1.tA=2.0", bad});
        EXPECT_EQ(result.exitCode, 2) << bad;
        EXPECT_NE(result.err.find("kt7: "), std::string::npos) << bad;
        EXPECT_EQ(ReadText(file_), original) << bad;
    }
    EXPECT_EQ(Kt7({"get", file_, "Tmr0"}).exitCode, 2);
    EXPECT_EQ(Kt7({"get", file_}).exitCode, 2);
    EXPECT_EQ(Kt7({"set", file_}).exitCode, 2);
    EXPECT_EQ(Kt7({"get", Path("missing.ldr"), "Tmr1"}).exitCode, 2);
}

// Weekly alarm settings carry the channel number as a suffix (On2, OnTime2). 7:30 is shown as
// 07:30, and channels not set keep No and 00:00. 24:00 is refused as a wrong time, and the file
// stays unchanged.
TEST_F(GetSetCommandTest, WeeklyAlarmChannelsSetAndGet) {
    const auto result = Set({"RTCWA1.On2=Yes", "RTCWA1.OnTime2=7:30", "RTCWA1.Sun2=Yes",
                             "RTCWA1.LadderComment=Pump", "RTCWA8.Comment4=Night"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string alarm = Get("RTCWA1");
    for (const char* line :
         {"RTCWA1.LcdProg1=No\n", "RTCWA1.On2=Yes\n", "RTCWA1.OnTime2=07:30\n", "RTCWA1.OffTime2=00:00\n",
          "RTCWA1.Sun2=Yes\n", "RTCWA1.Mon2=No\n", "RTCWA1.LadderComment=Pump\n", "RTCWA1.LC=Yes\n"})
        EXPECT_NE(alarm.find(line), std::string::npos) << line << alarm;
    EXPECT_NE(Get("RTCWA8").find("RTCWA8.Comment4=Night\n"), std::string::npos);

    const std::string original = ReadText(file_);
    const auto refused = Set({"RTCWA1.OnTime2=24:00"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find(MessageString(MessageId::WrongTimeValue, Language::English)),
              std::string::npos);
    EXPECT_EQ(ReadText(file_), original);
}

// "---" clears OffDay, and OffMonth and OffYear then show "---" too. A four-digit year is refused
// with exit code 1.
TEST_F(GetSetCommandTest, YearlyAlarmDatesSetAndGet) {
    const auto result = Set({"RTCYA3.OnDay=29", "RTCYA3.OnMonth=2", "RTCYA3.OnYear=24", "RTCYA3.OffDay=---"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Get("RTCYA3"),
              "RTCYA3.LcdProg=No\n"
              "RTCYA3.OnDay=29\n"
              "RTCYA3.OnMonth=2\n"
              "RTCYA3.OnYear=24\n"
              "RTCYA3.OffDay=---\n"
              "RTCYA3.OffMonth=---\n"
              "RTCYA3.OffYear=---\n"
              "RTCYA3.LadderComment=\n"
              "RTCYA3.LC=No\n"
              "RTCYA3.Comment=\n");

    const std::string original = ReadText(file_);
    const auto refused = Set({"RTCYA3.OnYear=2024"});  // a year is chosen by its last two digits
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(ReadText(file_), original);
}

// MaxSET=5 below Preset=20 lowers Preset to 5 and prints the MaxSetBelowPreset notice.
// Offset=10000 is outside -9999...9999, so the Operator assignment before it is not saved either.
TEST_F(GetSetCommandTest, CounterComparatorsSetThenGet) {
    const auto result = Set({"CntCmp7.ParameterB=CntCmpPrst", "CntCmp7.ParameterBNo=12", "CntCmp7.Offset=-5",
                             "CntCmp7.Operator=<>, !=", "CntCmp7.Preset=20", "CntCmp7.MaxSET=5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, std::string(MessageString(MessageId::MaxSetBelowPreset, Language::English)) + "\n");
    EXPECT_EQ(Get("CntCmp7"),
              "CntCmp7.ParameterA=Cnt\n"
              "CntCmp7.ParameterANo=1\n"
              "CntCmp7.Offset=-5\n"
              "CntCmp7.Operator=<>, !=\n"
              "CntCmp7.ParameterB=CntCmpPrst\n"
              "CntCmp7.ParameterBNo=12\n"
              "CntCmp7.LadderComment=\n"
              "CntCmp7.LC=No\n"
              "CntCmp7.Comment=\n"
              "CntCmp7.Preset=5\n"
              "CntCmp7.MinSET=0\n"
              "CntCmp7.MaxSET=5\n"
              "CntCmp7.PresetComment=\n");
    const std::string original = ReadText(file_);
    const auto refused = Set({"CntCmp7.Operator=>", "CntCmp7.Offset=10000"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("Valid range: -9999...9999. Enter a new value..."), std::string::npos)
        << refused.err;
    EXPECT_EQ(ReadText(file_), original);
}

// ResponseDelay is shown with three digits (007), and settings not given keep their defaults.
// Address 0 and delay 251 are refused. The message for address 256 is exactly
// ValidSlaveAddressRange.
TEST_F(GetSetCommandTest, ModbusSettingsSetThenGet) {
    const auto result = Set({"MODBUS.Address=255", "MODBUS.BaudRate=19200", "MODBUS.MasterCanWrite=Yes",
                             "MODBUS.ResponseDelay=7", "NetIn5.LadderComment=Pump"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string netIn = Get("NetIn") + Get("MODBUS");
    for (const char* line : {"NetIn5.LC=Yes\n", "NetIn48.Comment=\n",
                             "MODBUS.Address=255\nMODBUS.BaudRate=19200\n"
                             "MODBUS.StopBitsParity=1 Stop Bit, Even Parity\nMODBUS.MasterCanRead=No\n"
                             "MODBUS.MasterCanWrite=Yes\nMODBUS.ResponseDelay=007\n"})
        EXPECT_NE(netIn.find(line), std::string::npos) << line << netIn;
    const std::string original = ReadText(file_);
    for (const char* bad : {"MODBUS.Address=0", "MODBUS.ResponseDelay=251"}) {
        const auto refused = Set({"MODBUS.BaudRate=9600", bad});
        EXPECT_EQ(refused.exitCode, 1) << bad;
        EXPECT_EQ(ReadText(file_), original) << bad;
    }
    EXPECT_EQ(Set({"MODBUS.Address=256"}).err,
              std::string(MessageString(MessageId::ValidSlaveAddressRange, Language::English)) + "\n");
}

// Each case sets values, checks that their lines appear in get, then tries one refused assignment
// that must leave the file as the successful set left it. HysNo=9 is shown as AnCmpHys9, and
// MinSET=200 raises Preset to 200.
TEST_F(GetSetCommandTest, AnalogTablesSetThenGetAndRefuse) {
    struct Case {
        std::vector<std::string> assignments;
        const char* element;
        std::vector<std::string> shown;  // lines expected in the element's get output
        std::string refused;             // an assignment refused afterwards, and its error
        std::string error;
    } cases[] = {
        {{"AnIn2.Reading0V=-999", "AnIn2.Samples=16", "AnIn2.LCDFormat=# . #"},
         "AnIn2",
         {"AnIn2.Reading0V=-999\n", "AnIn2.Reading10V=1000\n", "AnIn2.Samples=16\n",
          "AnIn2.LCDFormat=# . #\n"},
         "AnIn2.Reading10V=-1000",
         "Valid range: -999...1000. Enter a new value..."},
        {{"AnCmp3.ParamA=AnIn", "AnCmp3.ParamANo=4", "AnCmp3.Function=(+) Hys", "AnCmp3.HysNo=9",
          "AnCmp3.FtON=0.5"},
         "AnCmp3",
         {"AnCmp3.ParamA=AnIn\n", "AnCmp3.ParamANo=4\n", "AnCmp3.Function=(+) Hys\n",
          "AnCmp3.HysNo=AnCmpHys9\n", "AnCmp3.FtON=00.5\n", "AnCmp3.FtOFF=00.0\n"},
         "AnCmp3.FtOFF=25.1",
         MessageString(MessageId::ValidFilterTime0To25, Language::English)},
        {{"AnCmpPrst16.MinSET=200"},
         "AnCmpPrst16",
         {"AnCmpPrst16.Preset=200\n", "AnCmpPrst16.MinSET=200\n", "AnCmpPrst16.MaxSET=1000\n"},
         "AnCmpPrst16.MinSET=-1000",
         MessageString(MessageId::ValidRangeMinus999ToMaxSet, Language::English)},
        {{"AnCmpHys1.Hysteresis=250", "AnCmpHys1.LCDFormat=# . ##"},
         "AnCmpHys1",
         {"AnCmpHys1.Hysteresis=250\n", "AnCmpHys1.MinSET=1\n", "AnCmpHys1.LCDFormat=# . ##\n"},
         "AnCmpHys1.MinSET=0",
         MessageString(MessageId::ValidRange1ToMaxSet, Language::English)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Set(c.assignments).exitCode, 0) << c.element;
        const std::string shown = Get(c.element);
        for (const std::string& line : c.shown) EXPECT_NE(shown.find(line), std::string::npos) << shown;
        const std::string saved = ReadText(file_);
        const auto refused = Set({c.refused});
        EXPECT_EQ(refused.exitCode, 1) << c.refused;
        EXPECT_NE(refused.err.find(c.error), std::string::npos) << refused.err;
        EXPECT_EQ(ReadText(file_), saved) << c.refused;
    }
}

}  // namespace
}  // namespace kt7
