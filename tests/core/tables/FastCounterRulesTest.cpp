// Fast counter presets.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/FastCounterRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// 0, 251, 1000, an empty entry and letters are all refused with the range message filled with
// 1...250.
TEST(FastCounterRulesTest, PresetFromOneTo250) {
    for (const char* typed : {"0", "251", "", "1000", "x"}) {
        FastCounterParams counter = Project().Blocks().fastCounters[0];
        const TableEdit edit = ExpectRefusedUnchanged<FastCounterParams>(
            counter, MessageId::ValidRangePrefix,
            [&](FastCounterParams& k) { return SetFastCounterPreset(k, typed); });
        EXPECT_EQ(edit.message.Render(Language::English), "Valid range: 1...250. Enter a new value...");
    }
    // Both accepted edits run on one copy, so the second shows that 1, typed with leading blanks,
    // overwrites the 250.
    FastCounterParams counter = Project().Blocks().fastCounters[1];
    ExpectEdit(SetFastCounterPreset(counter, "250"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(counter.preset, 250);
    ExpectEdit(SetFastCounterPreset(counter, "  1"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(counter.preset, 1);
}

}  // namespace
}  // namespace kt7
