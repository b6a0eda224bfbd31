// Configuration and password flags, and the clock settings.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/FlagRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// Passwords become four upper-case hex digits. Short entries get leading zeros, a blank inside
// counts as a zero digit ("1 2" gives 0102), and digits after the fourth are dropped ("12345"
// gives 1234).
TEST(FlagRulesTest, PasswordsAreNormalisedThenChecked) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{"a", "000A"},    {"", "0000"},      {"1 2", "0102"},
                 {"beef", "BEEF"}, {"12345", "1234"}, {" ", "0000"}};
    for (const Case& c : cases) {
        PasswordFlagRecord flag = Project().Blocks().passwordFlags[1];
        ExpectEdit(SetPassword(flag, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(flag.password.Get(), c.stored) << c.typed;
    }
    // Any character that is not a hex digit refuses the whole entry, whether it is a letter past
    // F, a dot or a non-ASCII letter, and flag 2 keeps the password a new project gives it.
    for (const char* typed : {"G", "12g4", "ş", "€", "1.23"}) {
        PasswordFlagRecord flag = Project().Blocks().passwordFlags[1];
        ExpectRefusedUnchanged<PasswordFlagRecord>(
            flag, MessageId::ValidPasswordCharacters,
            [&](PasswordFlagRecord& f) { return SetPassword(f, typed); });
        EXPECT_EQ(flag.password.Get(), "B52C");
    }
}

// A new project's first configuration flag is OFF; setting it true stores 1 and shows ON.
TEST(FlagRulesTest, ConfigurationFlagValue) {
    Project project;
    FlagRecord& flag = project.Blocks().configurationFlags[0];
    EXPECT_STREQ(ConfigurationFlagText(flag), "OFF");
    ExpectEdit(SetConfigurationFlag(flag, true), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(flag.value, 1);
    EXPECT_STREQ(ConfigurationFlagText(flag), "ON");
}

// Time zone and daylight saving are stored as list indices: zone 4 shows "GMT +4; Baku" and
// daylight-saving item 0 shows "Manual". Indices -1 and 5 for the zone, and 2 for daylight saving,
// fall outside the lists and are refused with no message.
TEST(FlagRulesTest, ClockSettings) {
    Project project;
    ProjectBlocks& blocks = project.Blocks();
    EXPECT_EQ(DaylightSavingText(blocks, Language::English), "Automatic (European)");
    EXPECT_EQ(TimeZoneText(blocks, Language::English), "GMT +2; Istanbul");
    ExpectEdit(SetTimeZone(blocks, 4), EditOutcome::Stored, std::nullopt);
    ExpectEdit(SetDaylightSaving(blocks, 0), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(TimeZoneText(blocks, Language::English), "GMT +4; Baku");
    EXPECT_EQ(DaylightSavingText(blocks, Language::English), "Manual");
    for (int item : {-1, 5})
        ExpectRefusedUnchanged<ProjectBlocks>(blocks, std::nullopt,
                                              [&](ProjectBlocks& b) { return SetTimeZone(b, item); });
    ExpectRefusedUnchanged<ProjectBlocks>(blocks, std::nullopt,
                                          [](ProjectBlocks& b) { return SetDaylightSaving(b, 2); });
    // A stored zone outside the list is shown as its plain number.
    blocks.timeZone = 9;  // from a damaged file
    EXPECT_EQ(TimeZoneText(blocks, Language::English), "9");
}

}  // namespace
}  // namespace kt7
