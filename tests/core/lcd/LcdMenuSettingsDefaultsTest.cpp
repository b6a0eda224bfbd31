/*
 * Checks what a default-constructed Project holds in the LCD menu settings blocks. These are the
 * menu set items (the last is number 32), the run-time info notes (the last is number 8), the menu
 * code flag, two passwords and two password prompts. Values are read through the typed
 * ProjectBlocks view and again as raw bytes at fixed file offsets mapped by BodyOffset, so the
 * layout is pinned as well as the contents. A final test overwrites these blocks and checks that
 * Initialize_All restores every byte.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "lcd/LcdMenuSettingsRecords.h"
#include "model/Project.h"

namespace kt7 {
namespace {

// These are file offsets, turned into indexes into Bytes() by BodyOffset. Item and note records
// are each 88 bytes long.
constexpr size_t kItemsFileOffset = 47192;
constexpr size_t kNotesFileOffset = 50008;

// memcpy is used because a file offset need not be aligned for int32_t.
int32_t Int32AtFileOffset(const Project& project, size_t fileOffset) {
    int32_t value;
    std::memcpy(&value, project.Bytes() + BodyOffset(fileOffset), sizeof(value));
    return value;
}

TEST(LcdMenuSettingsDefaults, ItemsAreEmptyWithNumberedTexts) {
    const Project project;
    struct Case {
        int k;
        std::string textA, textB;
    };
    for (const Case& c : {Case{1, "Parametre 1", "Parameter 1"}, Case{10, "Parametre 10", "Parameter 10"},
                          Case{32, "Parametre 32", "Parameter 32"}}) {
        SCOPED_TRACE(c.k);
        const MenuSetItem& item = project.Blocks().menuSetItems[c.k - 1];
        EXPECT_EQ(item.level, kMenuSetLevel1);
        EXPECT_EQ(item.item, kMenuSetEmptyItem);
        EXPECT_EQ(item.textA.Get(), c.textA);
        EXPECT_EQ(item.textB.Get(), c.textB);
        EXPECT_TRUE(item.comment.Empty());
    }
    // Note texts differ from item texts: the Turkish one has no blank after the colon, while the
    // English one does.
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

TEST(LcdMenuSettingsDefaults, FieldsSitAtTheirFileOffsets) {
    const Project project;
    const uint8_t* body = project.Bytes();
    // The last item starts at 47192 + 31 * 88 = 49920. It holds the level at +0, the item at +4
    // (-1, the empty item), the textA length byte at +8 and the textB length byte at +25, so textA
    // spans 17 bytes.
    const size_t lastItem = kItemsFileOffset + 31 * 88;
    EXPECT_EQ(Int32AtFileOffset(project, lastItem), 0);       // level
    EXPECT_EQ(Int32AtFileOffset(project, lastItem + 4), -1);  // item
    EXPECT_EQ(body[BodyOffset(lastItem + 8)], 12);            // "Parametre 32"
    EXPECT_EQ(body[BodyOffset(lastItem + 25)], 12);           // "Parameter 32"
    EXPECT_EQ(body[BodyOffset(lastItem + 26)], 'P');
    // The last note starts at 50008 + 7 * 88 = 50624. In "Bilgi Notu:8", ':' is the eleventh
    // character after the length byte at +8, which puts it at +19.
    const size_t lastNote = kNotesFileOffset + 7 * 88;
    EXPECT_EQ(Int32AtFileOffset(project, lastNote), -1);
    EXPECT_EQ(Int32AtFileOffset(project, lastNote + 4), 0);
    EXPECT_EQ(body[BodyOffset(lastNote + 8)], 12);  // "Bilgi Notu:8"
    EXPECT_EQ(body[BodyOffset(lastNote + 19)], ':');
    // The flag sits at 50712, the first password's length and characters at 50713 and 50714, and
    // the second password's characters at 50719. Prompt length bytes sit at 50723 (11 = five
    // blanks + 6 characters) and 50740 (13 = four blanks + 9 characters).
    EXPECT_EQ(body[BodyOffset(50712)], 0);
    EXPECT_EQ(body[BodyOffset(50713)], 4);
    EXPECT_EQ(std::memcmp(body + BodyOffset(50714), "7294", 4), 0);
    EXPECT_EQ(std::memcmp(body + BodyOffset(50719), "7294", 4), 0);
    EXPECT_EQ(body[BodyOffset(50723)], 11);
    EXPECT_EQ(body[BodyOffset(50723 + 6)], 0xDE);  // Ş after five blanks
    EXPECT_EQ(body[BodyOffset(50740)], 13);
}

TEST(LcdMenuSettingsDefaults, NewProjectOverwritesEveryFieldOfEditedBlocks) {
    const Project fresh;
    Project edited;
    // The seven blocks lie back to back: items, notes, flag, two passwords, two prompts.
    const size_t begin = BodyOffset(kItemsFileOffset);
    // 50757 is 50740 + 17, the end of the English prompt field.
    const size_t end = BodyOffset(50757);
    // A non-default filler byte makes any byte that Initialize_All skips differ from the fresh
    // project.
    std::memset(edited.Bytes() + begin, 0xA5, end - begin);
    Initialize_All(edited);
    // The test compares against a fresh Project rather than literal values, so it still holds if a
    // default changes.
    EXPECT_EQ(std::memcmp(edited.Bytes() + begin, fresh.Bytes() + begin, end - begin), 0);
}

}  // namespace
}  // namespace kt7
