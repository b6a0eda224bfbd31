#pragma once
// The undo history of the project's block image. Each step keeps only the byte ranges it changed,
// before and after, so a step costs what it changed rather than the size of the project. The
// history keeps a copy of the image as of its last step; recording compares the image with it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "lang/Language.h"

namespace kt7 {

// What the Undo and Redo items call a step, in both languages.
struct StepName {
    std::string english;
    std::string turkish;
    StepName() = default;
    StepName(std::string english, std::string turkish)
        : english(std::move(english)), turkish(std::move(turkish)) {}
    StepName(const BilingualText& text) : english(text.english), turkish(text.turkish) {}
    const std::string& In(Language language) const {
        return language == Language::English ? english : turkish;
    }
};

class EditStep {
  public:
    // The ranges where `before` and `after` (both `size` bytes) differ; none when they are equal.
    EditStep(const uint8_t* before, const uint8_t* after, size_t size, StepName name, std::string mergeKey);

    const StepName& Name() const { return name_; }
    const std::string& MergeKey() const { return mergeKey_; }
    bool IsEmpty() const { return ranges_.empty(); }
    void Undo(uint8_t* image) const;
    void Redo(uint8_t* image) const;
    // The memory the step holds, bookkeeping included.
    size_t StoredBytes() const;

  private:
    struct ChangedRange {
        size_t offset;
        std::vector<uint8_t> before;
        std::vector<uint8_t> after;
    };
    std::vector<ChangedRange> ranges_;
    StepName name_;
    std::string mergeKey_;
};

class EditHistory {
  public:
    static constexpr size_t kDefaultLimit = 1000;

    // `image` (of `size` bytes) is where the history starts.
    EditHistory(const uint8_t* image, size_t size, size_t limit = kDefaultLimit);

    // Forgets every step; `image` is the new start (a new or opened project).
    void Clear(const uint8_t* image);

    enum class Recorded {
        Nothing,    // the image equals the last step's
        Added,      // a new step
        Merged,     // folded into the last step, which had the same merge key
        MergedAway  // folded into the last step, which now changes nothing and is gone
    };
    // Records the changes since the last step as one step. A non-empty `mergeKey` equal to the last
    // step's folds them into it (typing in one cell), unless a save sealed that step. Steps that
    // were undone are dropped; beyond the limit the oldest step goes.
    Recorded Record(const uint8_t* image, StepName name, std::string mergeKey = {});
    // Takes the image's changes as they are, without a step (changes no one undoes).
    void Adopt(const uint8_t* image);
    // The next step starts afresh even with the last step's merge key (after a save).
    void Seal() { sealed_ = true; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step that Undo or Redo would apply; nullptr when there is none.
    const EditStep* NextUndo() const { return CanUndo() ? &steps_[done_ - 1] : nullptr; }
    const EditStep* NextRedo() const { return CanRedo() ? &steps_[done_] : nullptr; }
    // Write the step's bytes back into `image`; changes not yet recorded stay as they are.
    void Undo(uint8_t* image);
    void Redo(uint8_t* image);

    size_t Count() const { return steps_.size(); }
    size_t Limit() const { return limit_; }
    void SetLimit(size_t limit);
    // The memory the history holds: its copy of the image and every step.
    size_t StoredBytes() const;

  private:
    void DropOldest();

    size_t limit_;
    std::vector<uint8_t> last_;  // the image as of the last step
    std::deque<EditStep> steps_;
    size_t done_ = 0;  // steps applied; the ones after it can be redone
    bool sealed_ = false;
};

}  // namespace kt7
