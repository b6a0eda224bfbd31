/*
 * Checks the defaults a new Project writes into the LCD menu blocks. Sampled parameter items and
 * run-time info items start with the empty item, numbered texts in both languages and no comment,
 * and parameter items also start at level 1 while run-time items start with duration 0. The menu
 * flag starts at 0, both level passwords share one default, and the password prompts have fixed
 * default texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/LcdMenuSettingsRecords.h"
#include "model/Project.h"

namespace kt7 {
namespace {

TEST(LcdMenuSettingsDefaults, ItemsAreEmptyWithNumberedTexts) {
    const Project project;
    struct Case {
        int k;
        std::string textA, textB;
    };
    for (const Case& c : {Case{1, "Parametre 1", "Parameter 1"}, Case{10, "Parametre 10", "Parameter 10"},
                          Case{32, "Parametre 32", "Parameter 32"}}) {
        SCOPED_TRACE(c.k);
        // The item number k is one-based, so item k is array entry k-1.
        const MenuSetItem& item = project.Blocks().menuSetItems[c.k - 1];
        EXPECT_EQ(item.level, kMenuSetLevel1);
        EXPECT_EQ(item.item, kMenuSetEmptyItem);
        EXPECT_EQ(item.textA.Get(), c.textA);
        EXPECT_EQ(item.textB.Get(), c.textB);
        EXPECT_TRUE(item.comment.Empty());
    }
    for (const Case& c : {Case{1, "Bilgi Notu:1", "Info Note: 1"}, Case{8, "Bilgi Notu:8", "Info Note: 8"}}) {
        SCOPED_TRACE(c.k);
        const MenuSetRunTimeItem& item = project.Blocks().menuSetRunTimeItems[c.k - 1];
        EXPECT_EQ(item.item, kMenuSetEmptyItem);
        EXPECT_EQ(item.duration, 0);
        EXPECT_EQ(item.textA.Get(), c.textA);
        EXPECT_EQ(item.textB.Get(), c.textB);
        EXPECT_TRUE(item.comment.Empty());
    }
}

TEST(LcdMenuSettingsDefaults, FlagPasswordsAndPrompts) {
    const Project project;
    const ProjectBlocks& blocks = project.Blocks();
    EXPECT_EQ(blocks.menuCodeFlag, 0);
    EXPECT_EQ(blocks.menuLevel1Password.Get(), "7294");
    EXPECT_EQ(blocks.menuLevel2Password.Get(), "7294");
    EXPECT_EQ(blocks.passwordPromptTurkish.Get(),
              "     \xDE"
              "ifre:");  // code page 1254
    EXPECT_EQ(blocks.passwordPromptEnglish.Get(), "    Password:");
}

}  // namespace
}  // namespace kt7
