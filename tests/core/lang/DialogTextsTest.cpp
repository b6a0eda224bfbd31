/*
 * Checks the dialog text lookups, one table at a time. It covers the title and icon for each
 * message kind and the two button captions and their visibility for each combination of button
 * flags. It also checks which selector values make the second button the default. Each row is
 * checked in both languages, and its input value is streamed into every expectation so a failure
 * names the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "lang/DialogTexts.h"

namespace kt7 {
namespace {

TEST(DialogTextsTest, TitlesByKind) {
    struct Case {
        int kind;
        const char* english;
        const char* turkish;
        bool icon;
    };
    // Kinds 0 to 2 have their own title and an icon. The values 3, 99 and -1 all fall back to the
    // Error title with no icon, so values cast into MessageKind outside 0 to 2 must still give a
    // text.
    const Case cases[] = {
        {0, "Warning", "Uyarı", true}, {1, "Error", "Hata", true},   {2, "Information", "Bilgi", true},
        {3, "Error", "Hata", false},   {99, "Error", "Hata", false}, {-1, "Error", "Hata", false},
    };
    for (const Case& c : cases) {
        const auto kind = static_cast<MessageKind>(c.kind);
        EXPECT_STREQ(DialogTitle(kind, Language::English), c.english) << c.kind;
        EXPECT_STREQ(DialogTitle(kind, Language::Turkish), c.turkish) << c.kind;
        EXPECT_EQ(DialogShowsIcon(kind), c.icon) << c.kind;
    }
}

TEST(DialogTextsTest, ButtonsByFlags) {
    struct Case {
        Buttons buttons;
        const char* firstEnglish;
        const char* firstTurkish;
        const char* secondEnglish;
        const char* secondTurkish;
    };
    // The mixed rows fix precedence. With OK and Yes set, the first button reads Yes. With No and
    // Cancel set, the second button reads Cancel. A value of 15 gives the same captions as Yes, No
    // and Cancel together, and 0 gives no caption at all.
    const Case cases[] = {
        {kButtonOk, "OK", "Tamam", "", ""},
        {kButtonYes | kButtonNo, "Yes", "Evet", "No", "Hayır"},
        {kButtonOk | kButtonCancel, "OK", "Tamam", "Cancel", "İptal"},
        {kButtonOk | kButtonYes, "Yes", "Evet", "", ""},                             // Yes wins
        {kButtonYes | kButtonNo | kButtonCancel, "Yes", "Evet", "Cancel", "İptal"},  // Cancel wins
        {kButtonNo, "", "", "No", "Hayır"},
        {0, "", "", "", ""},
        {15, "Yes", "Evet", "Cancel", "İptal"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(FirstButtonCaption(c.buttons, Language::English), c.firstEnglish) << c.buttons;
        EXPECT_STREQ(FirstButtonCaption(c.buttons, Language::Turkish), c.firstTurkish) << c.buttons;
        EXPECT_STREQ(SecondButtonCaption(c.buttons, Language::English), c.secondEnglish) << c.buttons;
        EXPECT_STREQ(SecondButtonCaption(c.buttons, Language::Turkish), c.secondTurkish) << c.buttons;
        // A button counts as shown exactly when its English caption is non-empty.
        EXPECT_EQ(ShowsFirstButton(c.buttons), std::string(c.firstEnglish) != "") << c.buttons;
        EXPECT_EQ(ShowsSecondButton(c.buttons), std::string(c.secondEnglish) != "") << c.buttons;
    }
}

TEST(DialogTextsTest, DefaultSelector) {
    // Among the tested values, only 1 and 3 make the second button the default.
    EXPECT_FALSE(SecondButtonIsDefault(0));
    EXPECT_TRUE(SecondButtonIsDefault(1));
    EXPECT_FALSE(SecondButtonIsDefault(2));
    EXPECT_TRUE(SecondButtonIsDefault(3));
    EXPECT_FALSE(SecondButtonIsDefault(4));
    EXPECT_FALSE(SecondButtonIsDefault(-1));
}

}  // namespace
}  // namespace kt7
