// The ladder-comment triple: texts, the LC flag rule and their cell texts.

#include <gtest/gtest.h>

#include "core/tables/TableEditExpect.h"
#include "model/Project.h"
#include "tables/EnteredText.h"
#include "tables/LadderCommentRules.h"

namespace kt7 {
namespace {

using test::ExpectEdit;
using test::ExpectRefusedUnchanged;

// Storing a ladder comment cuts it to 20 characters and turns LC on. Storing an empty one clears
// the text and turns LC off again.
TEST(LadderCommentRulesTest, StoringTheLadderCommentSetsLc) {
    Project project;
    DiscreteInputRecord& input = project.Blocks().discreteInputs[2];
    ExpectEdit(SetLadderComment(input, "Start button of the conveyor"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(TableText(input.ladderComment), "Start button of the ");  // cut to 20 characters
    EXPECT_EQ(input.showLadderComment, 1);
    ExpectEdit(SetLadderComment(input, ""), EditOutcome::Stored, std::nullopt);
    EXPECT_TRUE(input.ladderComment.Empty());
    EXPECT_EQ(input.showLadderComment, 0);
}

// LC cannot be turned on while the timer has no ladder comment; that edit is refused with no
// message. Once a comment exists, LC turns off and on freely, showing "Yok" for 0 in Turkish and
// "Yes" for 1 in English.
TEST(LadderCommentRulesTest, LcGoesOnOnlyWithALadderComment) {
    Project project;
    TimerParams& timer = project.Blocks().timers[0];
    ExpectRefusedUnchanged<TimerParams>(timer, std::nullopt,
                                        [](TimerParams& t) { return SetShowLadderComment(t, true); });
    SetLadderComment(timer, "Delay");
    ExpectEdit(SetShowLadderComment(timer, false), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(timer.showLadderComment, 0);
    EXPECT_STREQ(YesNoText(timer.showLadderComment, Language::Turkish), "Yok");
    ExpectEdit(SetShowLadderComment(timer, true), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(timer.showLadderComment, 1);
    EXPECT_STREQ(YesNoText(timer.showLadderComment, Language::English), "Yes");
}

// Plain comments hold 45 characters, so 46 x's are stored as 45. Turkish letters are storable, but
// the arrow character is not, and it refuses a plain comment as well as a ladder comment.
TEST(LadderCommentRulesTest, CommentsAreCutAndUnstorableCharactersRefused) {
    Project project;
    OutputNoteRecord& output = project.Blocks().discreteOutputs[4];
    const std::string long46(46, 'x');
    ExpectEdit(SetComment(output.comment, long46), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(TableText(output.comment), std::string(45, 'x'));
    ExpectEdit(SetComment(output.comment, "Vana açık"), EditOutcome::Stored, std::nullopt);
    EXPECT_EQ(TableText(output.comment), "Vana açık");
    ExpectRefusedUnchanged<OutputNoteRecord>(
        output, MessageId::CharacterNotStorable,
        [](OutputNoteRecord& o) { return SetComment(o.comment, "Ventil \xE2\x86\x92 offen"); });
    // A ladder comment is stored first, so the refusal is checked against a record that already
    // holds "Pump".
    SetLadderComment(output, "Pump");
    ExpectRefusedUnchanged<OutputNoteRecord>(
        output, MessageId::CharacterNotStorable,
        [](OutputNoteRecord& o) { return SetLadderComment(o, "Pump \xE2\x86\x92"); });
}

}  // namespace
}  // namespace kt7
