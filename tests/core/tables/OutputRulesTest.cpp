// Retentive setting of the auxiliary relays.

#include <gtest/gtest.h>

#include <cstring>

#include "model/Project.h"
#include "tables/OutputRules.h"

namespace kt7 {
namespace {

// Toggling relay 7's retentive setting from its starting 0 gives 1, shown as "Yes" in English and
// "Var" in Turkish. Toggling back must leave every byte of the record as it was, which memcmp
// checks against the copy taken before.
TEST(OutputRulesTest, RetentiveToggledTwiceReturnsToNo) {
    Project project;
    FlagRecord& relay = project.Blocks().auxiliaryRelays[6];
    const FlagRecord before = relay;
    SetAuxRetentive(relay, relay.value == 0);
    EXPECT_EQ(relay.value, 1);
    EXPECT_STREQ(AuxRetentiveText(relay, Language::English), "Yes");
    EXPECT_STREQ(AuxRetentiveText(relay, Language::Turkish), "Var");
    SetAuxRetentive(relay, relay.value == 0);
    EXPECT_STREQ(AuxRetentiveText(relay, Language::English), "No");
    EXPECT_EQ(std::memcmp(&before, &relay, sizeof relay), 0);
}

}  // namespace
}  // namespace kt7
