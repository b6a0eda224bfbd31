// Reading typed numbers, texts and list items.

#include <gtest/gtest.h>

#include "tables/EnteredText.h"

namespace kt7 {
namespace {

TEST(EnteredTextTest, NumbersOnTheMask) {
    // A mask gives whole digits, decimal digits and the separator. seconds is 2.2 with '.', pulses
    // is five whole digits, and reading is three digits whose last field lets a leading minus
    // through.
    const EditMask seconds = {2, 2, '.'}, pulses = {5, 0, 0}, reading = {3, 0, 0, true};
    struct Case {
        EditMask mask;
        const char* typed;
        std::optional<int64_t> value;
    } cases[] = {
        {seconds, "", 0},       {seconds, "   ", 0},    {seconds, "12. 4", 1204}, {seconds, "12.4", 1240},
        {seconds, " 1.5", 150}, {seconds, ".05", 5},    {seconds, "1204", 1204},  {seconds, "12 4 ", 1204},
        {seconds, "123.4", {}}, {seconds, "1.234", {}}, {seconds, "12345", {}},   {seconds, "1,5", {}},
        {seconds, "+5", {}},    {seconds, "1.2.3", {}}, {pulses, "65535", 65535}, {pulses, "099999", {}},
        {pulses, "1.5", {}},    {pulses, "x", {}},      {pulses, "-5", {}},       {reading, "-999", -999},
        {reading, "-  5", -5},  {reading, "-", 0},      {reading, "1000", 1000},  {reading, "-1000", {}},
        {reading, "--5", {}},   {reading, "5-", {}},
    };
    // The typed text is quoted in the failure message so that blanks stay visible.
    for (const Case& c : cases)
        EXPECT_EQ(ReadEnteredNumber(c.typed, c.mask), c.value) << "'" << c.typed << "'";
}

// Texts are cut to a capacity counted in characters, not bytes, and then converted to the
// single-byte code page. Because cutting comes first, the euro sign past capacity 3 is dropped
// rather than refused.
TEST(EnteredTextTest, TextsAreCutToTheCapacityAndConvertedToTheCodePage) {
    MessageText refusal;
    EXPECT_EQ(ReadEnteredText("Pompa şalteri", 20, &refusal),
              "Pompa \xFE"
              "alteri");
    EXPECT_EQ(ReadEnteredText("abcdefghij", 4, &refusal), "abcd");
    EXPECT_EQ(ReadEnteredText("ğğğğğ", 3, &refusal), "\xF0\xF0\xF0");  // cut by characters, not bytes
    EXPECT_EQ(ReadEnteredText("abc€", 3, &refusal), "abc");            // the euro sign is cut off first
    EXPECT_EQ(ReadEnteredText("", 20, &refusal), "");

    struct Case {
        const char* typed;
        const char* shown;
    } refused[] = {
        {"Motor 日本", "\"日\""}, {"a\tb", "\"U+0009\""}, {"bad \xC3(", "\"?\""}, {"\xC2\x85", "\"U+0085\""}};
    // An unstorable character refuses the whole text. The message names it as itself when
    // printable, as its U+ code when a control character, and as "?" when the UTF-8 is malformed.
    for (const Case& c : refused) {
        EXPECT_FALSE(ReadEnteredText(c.typed, 20, &refusal)) << c.typed;
        EXPECT_EQ(refusal.FirstMessage(), MessageId::CharacterNotStorable);
        EXPECT_EQ(refusal.Render(Language::English),
                  std::string(MessageString(MessageId::CharacterNotStorable, Language::English)) + c.shown);
    }
}

TEST(EnteredTextTest, ListItemsInEitherLanguage) {
    const BilingualText items[] = {{"Up", "İleri"}, {"Down", "Geri"}};
    // An entry matches an item in either language, ignoring case and surrounding blanks, and gives
    // its index. An unknown or empty entry gives nullopt.
    EXPECT_EQ(ReadListItem("Down", items), 1);
    EXPECT_EQ(ReadListItem(" geri ", items), 1);
    EXPECT_EQ(ReadListItem("İleri", items), 0);
    EXPECT_EQ(ReadListItem("UP", items), 0);
    EXPECT_EQ(ReadListItem("Sideways", items), std::nullopt);
    EXPECT_EQ(ReadListItem("", items), std::nullopt);
}

}  // namespace
}  // namespace kt7
