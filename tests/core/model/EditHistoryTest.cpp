/*
 * Tests EditHistory, an undo/redo store over the project's raw block image, built from a pointer
 * to those bytes and their size. Each Record compares the current bytes with the last recorded
 * state and reports whether a step was added, merged away or nothing changed. Steps recorded with
 * an equal key can merge. Undo and Redo write stored states back into the project's bytes, and
 * HasUnsavedChanges then tells whether the saved state was reached again. Helpers snapshot whole
 * images for exact comparison and set table fields through the same element and field lookup the
 * table tests use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DiagramEditing.h"
#include "model/EditHistory.h"
#include "model/Project.h"
#include "support/RecordingDialogs.h"
#include "tables/TableFields.h"

namespace kt7 {
namespace {

using Recorded = EditHistory::Recorded;

// Copies the whole ProjectBlocks image, so two snapshots compare equal only when every byte
// matches.
std::vector<uint8_t> ImageOf(const Project& project) {
    return {project.Bytes(), project.Bytes() + sizeof(ProjectBlocks)};
}

// Looks up the element and field by name and writes the typed text through the field's setter. In
// this void helper an ASSERT failure returns from the helper only, though the test is still marked
// failed.
void SetTableField(Project& project, const std::string& element, const char* field,
                   const std::string& typed) {
    const auto found = FindTableElement(element);
    ASSERT_TRUE(found);
    const TableField* tableField = FindTableField(*found, field);
    ASSERT_NE(tableField, nullptr);
    ASSERT_FALSE(tableField->set(project.Blocks(), found->number, typed).IsRefused()) << element << field;
}

class EditHistoryTest : public ::testing::Test {
  protected:
    std::unique_ptr<Project> project = std::make_unique<Project>();
    LadderDiagram& diagram = project->Diagram();
    // The history takes its starting image from the project's bytes, so it must be declared after
    // project.
    EditHistory history{project->Bytes(), sizeof(ProjectBlocks)};
    test::RecordingDialogs dialogs;

    // Uses a fixed two-language step name. A non-empty key lets consecutive records carrying the
    // same key merge into one step.
    Recorded Record(const std::string& key = {}) {
        return history.Record(project->Bytes(), {"Step", "Adım"}, key);
    }
};

TEST_F(EditHistoryTest, UndoAndRedoOfMixedEditsRestoreEveryImage) {
    // Diagram cells, a line shift, a comment, a table cell and a setting, each one step.
    const std::vector<void (*)(Project&, test::RecordingDialogs&)> edits = {
        [](Project& p, test::RecordingDialogs&) { SetContact(p.Diagram(), 1, 1, kDIn, 3); },
        [](Project& p, test::RecordingDialogs&) { SetCoil(p.Diagram(), 1, kDQ, 2); },
        [](Project& p, test::RecordingDialogs&) { SetContact(p.Diagram(), 2, 2, kAux, 5); },
        [](Project& p, test::RecordingDialogs& d) { InsertLine(p.Diagram(), 1, d); },
        [](Project& p, test::RecordingDialogs&) { SetLineComment(p.Diagram(), 2, "pump"); },
        [](Project& p, test::RecordingDialogs&) { SetTableField(p, "DIn3", "LadderComment", "Start"); },
        [](Project& p, test::RecordingDialogs&) { p.Blocks().diagramSymbols = 1; },
        [](Project& p, test::RecordingDialogs& d) {
            d.answers.push_back(kResultFirst);  // yes, delete the line
            DeleteLine(p.Diagram(), 1, d);
        },
    };
    // images[i] is the project after i edits, and images[0] is the new project.
    std::vector<std::vector<uint8_t>> images{ImageOf(*project)};
    for (const auto& edit : edits) {
        edit(*project, dialogs);
        // Each edit must change the bytes; otherwise Record would not report Added and the undo
        // steps would no longer line up with images.
        ASSERT_EQ(Record(), Recorded::Added) << "edit " << images.size();
        images.push_back(ImageOf(*project));
    }
    // Undoing from the last step must reproduce the snapshots in reverse, ending at the new
    // project.
    for (size_t step = edits.size(); step > 0; --step) {
        history.Undo(project->Bytes());
        EXPECT_EQ(ImageOf(*project), images[step - 1]) << "undo to " << step - 1;
    }
    EXPECT_FALSE(history.CanUndo());
    // Back at the saved state the project counts as unchanged again.
    EXPECT_FALSE(project->HasUnsavedChanges());
    // Redo then replays each step forward until every stored step is redone.
    for (size_t step = 1; step <= edits.size(); ++step) {
        history.Redo(project->Bytes());
        EXPECT_EQ(ImageOf(*project), images[step]) << "redo to " << step;
    }
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(EditHistoryTest, StepsMergeOnlyWhenConsecutiveWithTheSameKey) {
    struct Case {
        const char* name;
        std::string firstKey;
        std::string secondKey;
        void (*between)(EditHistory& history, Project& project);
        size_t steps;
    };
    const Case cases[] = {
        {"same key", "DIn3", "DIn3", nullptr, 1},
        {"other key", "DIn3", "DIn4", nullptr, 2},
        {"no key", "", "", nullptr, 2},
        {"sealed by a save", "DIn3", "DIn3", [](EditHistory& h, Project&) { h.Seal(); }, 2},
        {"an undo and redo between", "DIn3", "DIn3",
         [](EditHistory& h, Project& p) {
             h.Undo(p.Bytes());
             h.Redo(p.Bytes());
         },
         2},
    };
    // Each case builds its own project and history, so counts never carry over between cases.
    for (const Case& c : cases) {
        Project fresh;
        EditHistory h(fresh.Bytes(), sizeof(ProjectBlocks));
        SetLineComment(fresh.Diagram(), 1, "a");
        h.Record(fresh.Bytes(), {"Type", "Yaz"}, c.firstKey);
        if (c.between) c.between(h, fresh);
        SetLineComment(fresh.Diagram(), 1, "ab");
        h.Record(fresh.Bytes(), {"Type", "Yaz"}, c.secondKey);
        EXPECT_EQ(h.Count(), c.steps) << c.name;
        // However merged, undoing everything returns the new project.
        while (h.CanUndo()) h.Undo(fresh.Bytes());
        // A merged step must keep the state from before its first edit, so undoing everything
        // still returns the untouched project.
        EXPECT_FALSE(fresh.HasUnsavedChanges()) << c.name;
    }
}

// The symbols flag is set and then reset under the same key. The merged step would change nothing,
// so it is dropped (MergedAway) and only the contact step remains. Another record then finds no
// difference and returns Nothing, and one undo reaches the saved state.
TEST_F(EditHistoryTest, ChangingBackToTheStartLeavesNoStep) {
    SetContact(diagram, 1, 1, kDIn, 1);
    Record();
    project->Blocks().diagramSymbols = 1;
    EXPECT_EQ(Record("symbols"), Recorded::Added);
    project->Blocks().diagramSymbols = 0;
    EXPECT_EQ(Record("symbols"), Recorded::MergedAway);
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(Record("symbols"), Recorded::Nothing);
    history.Undo(project->Bytes());
    EXPECT_FALSE(project->HasUnsavedChanges());
}

// Recording after an undo discards the undone step. Two steps remain, the first contact and the
// coil, so one undo removes the coil and leaves contact number 1.
TEST_F(EditHistoryTest, NewStepDropsTheStepsToRedo) {
    SetContact(diagram, 1, 1, kDIn, 1);
    Record();
    SetContact(diagram, 1, 1, kDIn, 2);
    Record();
    history.Undo(project->Bytes());
    SetCoil(diagram, 3, kDQ, 1);
    Record();
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_FALSE(history.CanRedo());
    history.Undo(project->Bytes());
    EXPECT_EQ(diagram.Contact(1, 1).number, 1);
    EXPECT_EQ(diagram.Coil(3).kind, kEmpty);
}

// With limit 3, five records keep only the last three steps. Undoing all of them stops at number
// 2, the state after the second edit.
TEST_F(EditHistoryTest, LimitDropsTheOldestSteps) {
    EXPECT_GE(EditHistory::kDefaultLimit, 1000u);
    history.SetLimit(3);
    for (int number = 1; number <= 5; ++number) {
        SetContact(diagram, 1, 1, kDIn, number);
        Record();
    }
    EXPECT_EQ(history.Count(), 3u);
    while (history.CanUndo()) history.Undo(project->Bytes());
    EXPECT_EQ(diagram.Contact(1, 1).number, 2);  // the first two steps are gone
    // Lowering the limit drops steps to redo before steps done.
    history.Redo(project->Bytes());
    // After one redo there is 1 step done and 2 to redo. Limit 1 drops both redo steps and keeps
    // the done one.
    history.SetLimit(1);
    EXPECT_TRUE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// Initialize_All resets the project, and Clear takes the reset bytes as the new base. No step
// remains, and the reset state records as no change.
TEST_F(EditHistoryTest, ClearForgetsEveryStep) {
    SetContact(diagram, 1, 1, kDIn, 1);
    Record();
    Initialize_All(*project);
    history.Clear(project->Bytes());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(Record(), Recorded::Nothing);
}

// Adopt folds the current bytes into the history without a step. The language change is therefore
// neither recorded nor undone: the undo removes the contact but keeps the new language.
TEST_F(EditHistoryTest, AdoptedChangesStayOutOfEveryStep) {
    SetContact(diagram, 1, 1, kDIn, 1);
    Record();
    // Toggling between 0 and 1 guarantees a change whichever value a new project starts with.
    project->Blocks().language = project->Blocks().language == 0 ? 1 : 0;
    const int32_t language = project->Blocks().language;
    history.Adopt(project->Bytes());
    EXPECT_EQ(Record(), Recorded::Nothing);
    history.Undo(project->Bytes());
    EXPECT_EQ(project->Blocks().language, language);
    EXPECT_EQ(diagram.Contact(1, 1).kind, kEmpty);
}

// StoredBytes measures the history's own memory. One cell change must cost under 1 KiB, and 1000
// mixed steps must stay under 10 MiB.
TEST_F(EditHistoryTest, MemoryFollowsTheBytesChangedNotTheProjectSize) {
    const size_t empty = history.StoredBytes();
    SetContact(diagram, 3, 7, kDIn, 4);
    Record();
    const size_t oneCell = history.StoredBytes() - empty;
    EXPECT_LT(oneCell, 1024u);
    // 1 000 steps of ordinary editing: cells, coils, comments, table cells, line shifts.
    for (int step = 0; history.Count() < 1000; ++step) {
        ASSERT_LT(step, 2000) << "too few edits changed anything";
        const int line = 1 + step % 40;
        switch (step % 5) {
            case 0:
                SetContact(diagram, 1 + step % 5, line, kAux, 1 + step % 50);
                break;
            case 1:
                SetCoil(diagram, line, kDQ, 1 + step % 16);
                break;
            case 2:
                SetLineComment(diagram, line, "step " + std::to_string(step));
                break;
            case 3:
                SetTableField(*project, "Tmr" + std::to_string(1 + step % 32), "Comment",
                              "timer " + std::to_string(step));
                break;
            // Even steps insert and odd steps delete, and an OK answer is queued before each
            // delete.
            case 4:
                if (step % 2 == 0)
                    InsertLine(diagram, line, dialogs);
                else {
                    dialogs.answers.push_back(kResultFirst);
                    DeleteLine(diagram, line, dialogs);
                }
                break;
        }
        Record();
    }
    EXPECT_EQ(history.Count(), 1000u);
    EXPECT_LT(history.StoredBytes(), 10u * 1024 * 1024);
}

}  // namespace
}  // namespace kt7
