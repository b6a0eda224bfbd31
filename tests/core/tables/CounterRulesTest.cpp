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

CounterParams NewCounter() {
    return Project().Blocks().counters[0];  // Up, preset 10, limits 0 … 65535
}

TEST(CounterRulesTest, RefusalsKeepTheRecord) {
    struct Case {
        V which;
        const char* typed;
        int message;
    } cases[] = {
        {V::Preset, "101", kMessagePresetRange},    {V::Preset, "4", kMessagePresetRange},
        {V::Preset, "abc", kMessagePresetRange},    {V::MinSet, "101", kMessageMinSetRange},
        {V::MaxSet, "99999", kMessageMaxSetRange},  {V::MaxSet, "4", kMessageMaxSetRange},
        {V::MaxSet, "123456", kMessageMaxSetRange},
    };
    for (const Case& c : cases) {
        CounterParams counter = NewCounter();
        counter.minSet = 5;
        counter.maxSet = 100;
        ExpectRefusedUnchanged<CounterParams>(
            counter, c.message, [&](CounterParams& k) { return SetCounterValue(k, c.which, c.typed); });
    }
}

TEST(CounterRulesTest, LimitsPassingThePresetMoveIt) {
    struct Case {
        V which;
        const char* typed;
        int message;
        int32_t preset;
    } cases[] = {
        {V::MinSet, "50", kMessagePresetRaised, 50},
        {V::MaxSet, "5", kMessagePresetLowered, 5},
        {V::MinSet, "10", -1, 10},
        {V::MaxSet, "10", -1, 10},
        {V::Preset, "", -1, 0},
        {V::Preset, "65535", -1, 65535},
    };
    for (const Case& c : cases) {
        CounterParams counter = NewCounter();
        ExpectEdit(SetCounterValue(counter, c.which, c.typed),
                   c.message < 0 ? EditOutcome::Stored : EditOutcome::Adjusted, c.message);
        EXPECT_EQ(counter.preset, c.preset) << c.typed;
    }
}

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
