// Recovery copies: when the autosave clock writes or removes the copy, which copies a starting
// editor may offer, and recovering one as unsaved work under its original name.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "model/DiagramEditing.h"
#include "model/RecoveryCopies.h"
#include "support/RecordingDialogs.h"
#include "support/TempFolder.h"

namespace kt7 {
namespace {

namespace fs = std::filesystem;

// Recovery() is the data/recovery folder under the test folder. SameBlocks compares the whole
// ProjectBlocks image byte for byte, so a change in any block counts.
class RecoveryCopiesTest : public test::TempFolderTest {
  protected:
    fs::path Recovery() const { return dir_ / "data" / "recovery"; }
    static bool SameBlocks(const Project& a, const Project& b) {
        return std::memcmp(a.Bytes(), b.Bytes(), sizeof(ProjectBlocks)) == 0;
    }
};

TEST_F(RecoveryCopiesTest, TheClockWritesOnlyNewUnsavedWorkAndRemovesTheCopyOnceSaved) {
    Project project;
    MessageText error;
    // Saving first gives the project a file name and a saved state, so the first Update has
    // nothing unsaved to write.
    ASSERT_TRUE(SaveFile(project, Path("pump.ldr"), kVersion24, &error));
    // "100-1" is the session name handed to the keeper; the copy's paths come from it.
    RecoveryCopyKeeper keeper(Recovery(), "100-1");
    const RecoveryCopy& copy = keeper.Copy();

    ASSERT_TRUE(keeper.Update(project, &error));
    EXPECT_FALSE(fs::exists(Recovery()));  // nothing unsaved: nothing written

    // One contact edit makes the project unsaved, so the next Update writes the copy.
    SetContact(project.Diagram(), 1, 1, kDIn, 3);
    ASSERT_TRUE(keeper.Update(project, &error));
    ASSERT_TRUE(fs::exists(copy.copyPath));
    EXPECT_EQ(RecoveredFileName(copy), Path("pump.ldr"));
    // The project keeps its name and its unsaved state; nothing is written beside it.
    EXPECT_EQ(project.FileName(), Path("pump.ldr"));
    EXPECT_TRUE(project.HasUnsavedChanges());
    // Only pump.ldr and the data folder lie in the test folder, so the copy lands under
    // data/recovery and nowhere else.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // pump.ldr, data

    // Unchanged work is not written again.
    fs::remove(copy.copyPath);
    // With the copy deleted and no new edit, Update writes nothing, so the keeper goes by the work
    // it last wrote rather than by the file on disk; the next edit brings the copy back.
    ASSERT_TRUE(keeper.Update(project, &error));
    EXPECT_FALSE(fs::exists(copy.copyPath));
    SetContact(project.Diagram(), 1, 2, kDIn, 4);
    ASSERT_TRUE(keeper.Update(project, &error));
    EXPECT_TRUE(fs::exists(copy.copyPath));

    ASSERT_TRUE(SaveWithBackup(project, &error));
    // After a save with backup, the next Update removes both the copy and its record file.
    ASSERT_TRUE(keeper.Update(project, &error));
    EXPECT_FALSE(fs::exists(copy.copyPath));
    EXPECT_FALSE(fs::exists(copy.recordPath));
}

TEST_F(RecoveryCopiesTest, AFailedWriteSaysWhy) {
    // A plain file named data stands where data/recovery must be created, so the write fails and
    // the error names FileCannotBeWritten.
    std::ofstream(Path("data")) << "a file where the folder should be";
    Project project;
    SetContact(project.Diagram(), 1, 1, kDIn, 3);
    RecoveryCopyKeeper keeper(Recovery(), "100-1");
    MessageText error;
    EXPECT_FALSE(keeper.Update(project, &error));
    EXPECT_EQ(error.FirstMessage(), MessageId::FileCannotBeWritten);
}

TEST_F(RecoveryCopiesTest, OnlyOtherSessionsWellNamedCopiesAreListedNewestFirst) {
    // Only recovery-old.ldr and recovery-new.ldr may be listed. Excluded are a folder with a
    // copy-like name, the session's own copy, an empty session name, a name with a space, other
    // extensions and a name without the recovery- prefix.
    fs::create_directories(Recovery() / "recovery-folder.ldr");
    for (const char* name : {"recovery-old.ldr", "recovery-new.ldr", "recovery-own.ldr", "recovery-.ldr",
                             "recovery-a b.ldr", "recovery-x.name", "pump.ldr", "recovery-old.lock"})
        std::ofstream(Recovery() / name) << "x";
    // Setting old two hours back and new one hour back fixes the order the list must have: newest
    // first.
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(Recovery() / "recovery-old.ldr", now - std::chrono::hours(2));
    fs::last_write_time(Recovery() / "recovery-new.ldr", now - std::chrono::hours(1));

    const std::vector<RecoveryCopy> copies = RecoveryCopiesIn(Recovery(), "own");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].session, "new");
    EXPECT_EQ(copies[1].session, "old");
    // A copy's record and lock sit beside it and share its recovery-<session> stem, with .name and
    // .lock extensions.
    EXPECT_EQ(copies[1].recordPath, Recovery() / "recovery-old.name");
    EXPECT_EQ(RecoveryLockPath(copies[1]), Recovery() / "recovery-old.lock");
    // A folder that does not exist gives an empty list.
    EXPECT_TRUE(RecoveryCopiesIn(dir_ / "none", "own").empty());
}

TEST_F(RecoveryCopiesTest, ARecoveredCopyIsUnsavedWorkUnderItsOriginalName) {
    // Runs once with a project saved as pump.ldr and once with a project never saved, whose
    // recovered name must be empty.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named);
        Project original;
        MessageText error;
        if (named) {
            ASSERT_TRUE(SaveFile(original, Path("pump.ldr"), kVersion24, &error));
        }
        SetContact(original.Diagram(), 3, 7, kAux, 5);
        RecoveryCopyKeeper keeper(Recovery(), "crashed");
        ASSERT_TRUE(keeper.Write(original, &error));

        Project project;
        // The target project holds other work first, so the checks prove the copy replaced it.
        SetContact(project.Diagram(), 1, 1, kDIn, 1);
        test::RecordingDialogs dialogs;
        ASSERT_EQ(OpenRecoveryCopy(project, keeper.Copy(), dialogs), OpenResult::Opened);
        // A good copy opens without showing any dialog.
        EXPECT_TRUE(dialogs.shown.empty());
        // Every block as written (the version and line-count fields take the file's values).
        EXPECT_EQ(std::memcmp(&project.Diagram(), &original.Diagram(), sizeof(LadderDiagram)), 0);
        EXPECT_EQ(project.Blocks().language, original.Blocks().language);
        EXPECT_EQ(project.FileName(), named ? Path("pump.ldr") : "");
        EXPECT_TRUE(project.HasUnsavedChanges());
        if (named) {
            // Save goes to the original file.
            ASSERT_TRUE(SaveWithBackup(project, &error));
            Project reopened;
            ASSERT_EQ(OpenLadderFile(reopened, Path("pump.ldr"), dialogs), OpenResult::Opened);
            EXPECT_EQ(reopened.Diagram().Contact(3, 7).kind, kAux);
        }
    }
}

TEST_F(RecoveryCopiesTest, ADamagedCopyLeavesTheProjectAlone) {
    RecoveryCopy copy = RecoveryCopyOf(Recovery(), "crashed");
    // The test makes the folder itself before writing text that is not a project to the copy path.
    fs::create_directories(Recovery());
    std::ofstream(copy.copyPath) << "not a project";
    Project project;
    SetContact(project.Diagram(), 1, 1, kDIn, 1);
    const Project before = project;
    test::RecordingDialogs dialogs;
    // A copy that does not parse yields Corrupt and exactly one dialog, and SameBlocks shows the
    // open project untouched.
    EXPECT_EQ(OpenRecoveryCopy(project, copy, dialogs), OpenResult::Corrupt);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(SameBlocks(project, before));
}

}  // namespace
}  // namespace kt7
