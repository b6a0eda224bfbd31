// Counter presets and their limits.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/CounterRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;
using V = CounterValue;

// Returns a copy, so each test can edit its counter without touching any other.
CounterParams NewCounter() {
    return Project().Blocks().counters[0];  // Up, preset 10, limits 0 … 65535
}

// With limits narrowed to 5…100 around preset 10, these are refused: presets outside 5…100 or not
// numeric, a minimum above the maximum, and a maximum above 65535 or below the minimum. Each
// message names the range that was broken.
TEST(CounterRulesTest, RefusalsKeepTheRecord) {
    struct Case {
        V which;
        const char* typed;
        std::optional<MessageId> message;
    } cases[] = {
        {V::Preset, "101", MessageId::ValidRangeMinSetToMaxSet},
        {V::Preset, "4", MessageId::ValidRangeMinSetToMaxSet},
        {V::Preset, "abc", MessageId::ValidRangeMinSetToMaxSet},
        {V::MinSet, "101", MessageId::ValidRange0ToMaxSet},
        {V::MaxSet, "99999", MessageId::ValidRangeMinSetTo65535},
        {V::MaxSet, "4", MessageId::ValidRangeMinSetTo65535},
        {V::MaxSet, "123456", MessageId::ValidRangeMinSetTo65535},
    };
    for (const Case& c : cases) {
        CounterParams counter = NewCounter();
        counter.minSet = 5;
        counter.maxSet = 100;
        // The lambda is run by the helper, which also checks that the refused record is left
        // exactly as it was.
        ExpectRefusedUnchanged<CounterParams>(
            counter, c.message, [&](CounterParams& k) { return SetCounterValue(k, c.which, c.typed); });
    }
}

// Moving a limit past preset 10 is accepted but drags the preset with it and reports Adjusted. A
// limit equal to the preset, and presets within 0…65535, are stored with no message; an empty
// entry counts as 0.
TEST(CounterRulesTest, LimitsPassingThePresetMoveIt) {
    struct Case {
        V which;
        const char* typed;
        std::optional<MessageId> message;
        int32_t preset;
    } cases[] = {
        {V::MinSet, "50", MessageId::MinSetAbovePreset, 50},
        {V::MaxSet, "5", MessageId::MaxSetBelowPreset, 5},
        {V::MinSet, "10", std::nullopt, 10},
        {V::MaxSet, "10", std::nullopt, 10},
        {V::Preset, "", std::nullopt, 0},
        {V::Preset, "65535", std::nullopt, 65535},
    };
    for (const Case& c : cases) {
        CounterParams counter = NewCounter();
        // Any expected message means Adjusted, and none means Stored.
        ExpectEdit(SetCounterValue(counter, c.which, c.typed),
                   c.message ? EditOutcome::Adjusted : EditOutcome::Stored, c.message);
        EXPECT_EQ(counter.preset, c.preset) << c.typed;
    }
}

// Direction and retentive setters change neither the preset nor its limits. Direction true shows
// as "Geri" in Turkish and false as "Up" in English.
TEST(CounterRulesTest, TypeAndRetentiveLeaveThePresetAlone) {
    CounterParams counter = NewCounter();
    SetCountDirection(counter, true);
    SetCounterRetentive(counter, true);
    EXPECT_STREQ(CountDirectionText(counter, Language::Turkish), "Geri");
    EXPECT_EQ(counter.preset, 10);
    EXPECT_EQ(counter.minSet, 0);
    EXPECT_EQ(counter.maxSet, 65535);
    SetCountDirection(counter, false);
    EXPECT_STREQ(CountDirectionText(counter, Language::English), "Up");
}

}  // namespace
}  // namespace kt7
