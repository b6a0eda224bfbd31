// Coil use rules of the syntax check: which combinations of coils of one element are refused, the
// composed text that names the element, and the order of the rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/SyntaxCheck.h"
#include "core/check/CheckFixtures.h"

namespace kt7 {
namespace {

struct Coil {
    int32_t kind;
    int32_t number;
    int32_t type;
};

// One parameterised case. When `rule` is None the test returns right after checking `ok`, so
// `element` and `message` are left as "" and nullopt there and are never compared.
struct UseCase {
    const char* name;
    // A case's coils go on consecutive lines in vector order, so the cases can check whether a
    // rule follows line order or number order.
    std::vector<Coil> coils;  // one line each, lines 1, 2, ...
    SyntaxRule rule;          // None: the check passes
    const char* element;      // the literal part of the text
    // Compared with the message id of the second message part, not with rendered text.
    std::optional<MessageId> message;
};

// DQ/Aux/Scr coil types.
constexpr int32_t kPlain = 0, kToggle = 1, kSetLatch = 2, kResetLatch = 3, kSetPulse = 4, kResetPulse = 5;
// Tmr/Cnt coil types.
constexpr int32_t kStart = 0, kReset = 1, kGate = 2;

Project ProjectWith(const std::vector<Coil>& coils) {
    Project project;
    int line = 1;
    for (const Coil& coil : coils)
        test::check::PutCoil(project.Diagram(), line++, coil.kind, coil.number, coil.type);
    return project;
}

class UseRules : public ::testing::TestWithParam<UseCase> {};

// A failing rule must report no cell, the Error kind and exactly two parts: the literal element
// text followed by the message id. `ok` must be true exactly when the expected rule is None.
TEST_P(UseRules, RefusesTheClashingElement) {
    const UseCase& c = GetParam();
    const SyntaxCheckResult result = CheckSyntax(ProjectWith(c.coils), Language::English);
    EXPECT_EQ(result.rule, c.rule);
    EXPECT_EQ(result.ok, c.rule == SyntaxRule::None);
    // Passing cases have no message to inspect.
    if (c.rule == SyntaxRule::None) return;
    EXPECT_FALSE(result.cell.has_value());
    EXPECT_EQ(result.kind, MessageKind::Error);
    // ASSERT rather than EXPECT, so that indexing parts[0] and parts[1] below cannot run past the
    // vector.
    ASSERT_EQ(result.message.parts.size(), 2u);
    EXPECT_EQ(result.message.parts[0].text, c.element);
    EXPECT_EQ(result.message.parts[1].message, c.message);
}

// The DQ, Aux and Scr cases show these rules: a set latch with a reset pulse, or a set pulse with
// a reset latch, passes; two set types, two reset types, or a plain or toggle coil next to any
// other coil is refused. Scr differs in that a toggle passes with either reset type but not with a
// set type. DQBeforeAux runs the DQ rule before the Aux rule even though the Aux clash sits on
// earlier lines. TimerTypesInOrder reports RESET before GATE regardless of line order.
// SameInputOfBothMachines shows that each machine is counted separately. Test names come from
// `name`, so every name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, UseRules,
    ::testing::Values(
        UseCase{"DQPlainTwice",
                {{kDQ, 1, kPlain}, {kDQ, 1, kPlain}},
                SyntaxRule::DQUse,
                "DQ1",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"DQSetLatchResetPulse",
                {{kDQ, 1, kSetLatch}, {kDQ, 1, kResetPulse}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"DQSetPulseResetLatch",
                {{kDQ, 1, kSetPulse}, {kDQ, 1, kResetLatch}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"DQSetLatchSetPulse",
                {{kDQ, 1, kSetLatch}, {kDQ, 1, kSetPulse}},
                SyntaxRule::DQUse,
                "DQ1",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"DQResetLatchResetPulse",
                {{kDQ, 2, kResetLatch}, {kDQ, 2, kResetPulse}},
                SyntaxRule::DQUse,
                "DQ2",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"DQPlainWithSet",
                {{kDQ, 3, kPlain}, {kDQ, 3, kSetLatch}},
                SyntaxRule::DQUse,
                "DQ3",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"DQToggleWithReset",
                {{kDQ, 4, kToggle}, {kDQ, 4, kResetLatch}},
                SyntaxRule::DQUse,
                "DQ4",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"DQLowestNumberFirst",
                {{kDQ, 20, kPlain}, {kDQ, 20, kPlain}, {kDQ, 5, kToggle}, {kDQ, 5, kToggle}},
                SyntaxRule::DQUse,
                "DQ5",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"DifferentDQsPass",
                {{kDQ, 1, kPlain}, {kDQ, 2, kPlain}, {kDQ, 3, kToggle}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"AuxSameRule",
                {{kAux, 48, kToggle}, {kAux, 48, kSetPulse}},
                SyntaxRule::AuxUse,
                "Aux48",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"AuxSetResetPair",
                {{kAux, 7, kSetPulse}, {kAux, 7, kResetPulse}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"DQBeforeAux",
                {{kAux, 1, kPlain}, {kAux, 1, kPlain}, {kDQ, 9, kPlain}, {kDQ, 9, kPlain}},
                SyntaxRule::DQUse,
                "DQ9",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"TimerTwoStarts",
                {{kTmr, 4, kStart}, {kTmr, 4, kStart}},
                SyntaxRule::TimerUse,
                "Tmr4, START",
                MessageId::TimerInputUsedMoreThanOnce},
        UseCase{"TimerStartAndReset",
                {{kTmr, 4, kStart}, {kTmr, 4, kReset}, {kTmr, 4, kGate}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"TimerTypesInOrder",
                {{kTmr, 6, kGate}, {kTmr, 6, kGate}, {kTmr, 6, kReset}, {kTmr, 6, kReset}},
                SyntaxRule::TimerUse,
                "Tmr6, RESET",
                MessageId::TimerInputUsedMoreThanOnce},
        UseCase{"CounterTwoDirections",
                {{kCnt, 2, kGate}, {kCnt, 2, kGate}},
                SyntaxRule::CounterUse,
                "Cnt2, Direction IN",
                MessageId::CounterInputUsedMoreThanOnce},
        UseCase{"ScreenTimedWithResetLatch",
                {{kScr, 5, kToggle}, {kScr, 5, kResetLatch}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"ScreenTimedWithResetPulse",
                {{kScr, 5, kToggle}, {kScr, 5, kResetPulse}},
                SyntaxRule::None,
                "",
                std::nullopt},
        UseCase{"ScreenTimedWithSetPulse",
                {{kScr, 5, kToggle}, {kScr, 5, kSetPulse}},
                SyntaxRule::ScreenUse,
                "Scr5",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"ScreenTimedWithSetLatch",
                {{kScr, 5, kToggle}, {kScr, 5, kSetLatch}},
                SyntaxRule::ScreenUse,
                "Scr5",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"ScreenPlainTwice",
                {{kScr, 32, kPlain}, {kScr, 32, kPlain}},
                SyntaxRule::ScreenUse,
                "Scr32",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"SmAEnableTwice",
                {{kSmA, 4, 0}, {kSmA, 4, 0}},
                SyntaxRule::SmAUse,
                "SmAEn",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"SmAInputTwice",
                {{kSmA, 7, 0}, {kSmA, 7, 0}},
                SyntaxRule::SmAUse,
                "SmAIn3",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"SmAInterruptTwice",
                {{kSmA, 3, 0}, {kSmA, 3, 0}},
                SyntaxRule::SmAUse,
                "SmAInt",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{"SmBResetTwice",
                {{kSmB, 1, 0}, {kSmB, 1, 0}},
                SyntaxRule::SmBUse,
                "SmBRst",
                MessageId::UsedMoreThanOnceAsOutputCoil},
        UseCase{
            "SameInputOfBothMachines", {{kSmA, 20, 0}, {kSmB, 20, 0}}, SyntaxRule::None, "", std::nullopt},
        UseCase{"TimerTickTwice",
                {{kTmrTick, 2, 0}, {kTmrTick, 2, 0}},
                SyntaxRule::TimerTickUse,
                "TmrTick2",
                MessageId::UsedMoreThanOnceAsOutputCoil}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.name); });

// The input name inside the element text follows the language passed in. Timer GATE reads "Dondur
// - GATE" in Turkish, and counter Reset reads "RESET Girişi" in Turkish but "Reset IN" in English.
TEST(UseRules, TimerAndCounterInputNamesFollowTheLanguage) {
    const Project timers = ProjectWith({{kTmr, 4, kGate}, {kTmr, 4, kGate}});
    const SyntaxCheckResult turkish = CheckSyntax(timers, Language::Turkish);
    EXPECT_EQ(turkish.message.parts[0].text, "Tmr4, Dondur - GATE");
    // Render appends the message string straight after the element text with no separator, so the
    // element text has to end exactly where the message begins.
    EXPECT_EQ(turkish.message.Render(Language::Turkish),
              std::string("Tmr4, Dondur - GATE") +
                  MessageString(MessageId::TimerInputUsedMoreThanOnce, Language::Turkish));

    // Counter coil type kReset (1), placed twice so that the counter rule fires.
    const Project counters = ProjectWith({{kCnt, 31, kReset}, {kCnt, 31, kReset}});
    EXPECT_EQ(CheckSyntax(counters, Language::Turkish).message.parts[0].text, "Cnt31, RESET Girişi");
    EXPECT_EQ(CheckSyntax(counters, Language::English).message.parts[0].text, "Cnt31, Reset IN");
}

// The one-argument CheckSyntax takes its language from project.Blocks().language. Here 0 gives the
// English "Tmr1, START" and 1 gives the Turkish "Tmr1, Başlat - START".
TEST(UseRules, ProjectLanguageIsTheDefault) {
    Project project = ProjectWith({{kTmr, 1, kStart}, {kTmr, 1, kStart}});
    // The same project is checked twice, with only the stored language changed in between.
    project.Blocks().language = 0;
    EXPECT_EQ(CheckSyntax(project).message.parts[0].text, "Tmr1, START");
    project.Blocks().language = 1;
    EXPECT_EQ(CheckSyntax(project).message.parts[0].text, "Tmr1, Başlat - START");
}

}  // namespace
}  // namespace kt7
