// Filter times of inputs and keys.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/DiscreteInputRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// Filter times are typed as seconds with two decimals and stored as hundredths: "2.5" gives 250, "
// .45" gives 45, and "1. 5" gives 105, the blank counting as the first decimal. An entry without a
// dot fills the whole mask, so "045" is 45. Only the off edge changes, and filterOn stays 0.
TEST(DiscreteInputRulesTest, FilterTimesUpToTwoAndAHalfSeconds) {
    struct Case {
        const char* typed;
        uint8_t stored;
    } cases[] = {{"2.50", 250}, {"2.5", 250}, {"0.05", 5}, {"", 0}, {" .45", 45}, {"045", 45}, {"1. 5", 105}};
    for (const Case& c : cases) {
        DiscreteInputRecord input = Project().Blocks().discreteInputs[0];
        ExpectEdit(SetFilterTime(input, FilterEdge::Off, c.typed), EditOutcome::Stored, std::nullopt);
        EXPECT_EQ(input.filterOff, c.stored) << c.typed;
        EXPECT_EQ(input.filterOn, 0);
    }
    // Refusals are tried on a key whose filterOn is 30, so an unchanged 30 shows the refused entry
    // wrote nothing.
    for (const char* typed : {"2.51", "9.99", "12.00", "-1", "1.5s"}) {
        DiscreteInputRecord key = Project().Blocks().keys[0];
        key.filterOn = 30;
        ExpectRefusedUnchanged<DiscreteInputRecord>(
            key, MessageId::ValidFilterTime0To2_50,
            [&](DiscreteInputRecord& k) { return SetFilterTime(k, FilterEdge::On, typed); });
    }
}

TEST(DiscreteInputRulesTest, FilterTimeTexts) {
    // Hundredths are shown as seconds with two decimals, so 5 is "0.05".
    EXPECT_EQ(FilterTimeText(0), "0.00");
    EXPECT_EQ(FilterTimeText(5), "0.05");
    EXPECT_EQ(FilterTimeText(45), "0.45");
    EXPECT_EQ(FilterTimeText(250), "2.50");
    EXPECT_EQ(FilterTimeText(255), "2.55");  // out of range in a file: shown as it is
}

}  // namespace
}  // namespace kt7
