#include "model/EditHistory.h"

#include <algorithm>
#include <cstring>

namespace kt7 {

namespace {

// Equal bytes between two changes up to this many are kept in one range: cheaper than the
// bookkeeping of another range.
constexpr size_t kJoinGap = 32;
// Equal blocks of this size are skipped with one comparison.
constexpr size_t kScanBlock = 64;

// The first position from `from` where the images differ; `size` when none.
size_t NextDifference(const uint8_t* a, const uint8_t* b, size_t from, size_t size) {
    while (from + kScanBlock <= size && std::memcmp(a + from, b + from, kScanBlock) == 0) from += kScanBlock;
    while (from < size && a[from] == b[from]) ++from;
    return from;
}

}  // namespace

EditStep::EditStep(const uint8_t* before, const uint8_t* after, size_t size, StepName name,
                   std::string mergeKey)
    : name_(std::move(name)), mergeKey_(std::move(mergeKey)) {
    size_t start = NextDifference(before, after, 0, size);
    while (start < size) {
        // The range ends where more than kJoinGap equal bytes follow its last change.
        size_t end = start + 1;
        for (;;) {
            while (end < size && before[end] != after[end]) ++end;
            const size_t next = NextDifference(before, after, end, size);
            if (next >= size || next - end > kJoinGap) break;
            end = next + 1;
        }
        ranges_.push_back({start, {before + start, before + end}, {after + start, after + end}});
        start = NextDifference(before, after, end, size);
    }
    ranges_.shrink_to_fit();
}

void EditStep::Undo(uint8_t* image) const {
    for (const ChangedRange& range : ranges_)
        std::copy(range.before.begin(), range.before.end(), image + range.offset);
}

void EditStep::Redo(uint8_t* image) const {
    for (const ChangedRange& range : ranges_)
        std::copy(range.after.begin(), range.after.end(), image + range.offset);
}

size_t EditStep::StoredBytes() const {
    size_t bytes = sizeof(EditStep) + ranges_.capacity() * sizeof(ChangedRange) + name_.english.capacity() +
                   name_.turkish.capacity() + mergeKey_.capacity();
    for (const ChangedRange& range : ranges_) bytes += range.before.capacity() + range.after.capacity();
    return bytes;
}

EditHistory::EditHistory(const uint8_t* image, size_t size, size_t limit)
    : limit_(std::max<size_t>(limit, 1)), last_(image, image + size) {}

void EditHistory::Clear(const uint8_t* image) {
    steps_.clear();
    done_ = 0;
    sealed_ = false;
    std::copy(image, image + last_.size(), last_.begin());
}

EditHistory::Recorded EditHistory::Record(const uint8_t* image, StepName name, std::string mergeKey) {
    if (std::memcmp(image, last_.data(), last_.size()) == 0) return Recorded::Nothing;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    const bool merge =
        !sealed_ && !steps_.empty() && !mergeKey.empty() && steps_.back().MergeKey() == mergeKey;
    sealed_ = false;
    Recorded result = Recorded::Added;
    if (merge) {
        // The merged step runs from the image before the last step to this one.
        steps_.back().Undo(last_.data());
        steps_.back() = EditStep(last_.data(), image, last_.size(), std::move(name), std::move(mergeKey));
        result = Recorded::Merged;
        if (steps_.back().IsEmpty()) {
            steps_.pop_back();
            result = Recorded::MergedAway;
        }
    } else {
        steps_.emplace_back(last_.data(), image, last_.size(), std::move(name), std::move(mergeKey));
        if (steps_.size() > limit_) DropOldest();
    }
    done_ = steps_.size();
    std::copy(image, image + last_.size(), last_.begin());
    return result;
}

void EditHistory::Adopt(const uint8_t* image) {
    std::copy(image, image + last_.size(), last_.begin());
}

void EditHistory::Undo(uint8_t* image) {
    if (!CanUndo()) return;
    --done_;
    steps_[done_].Undo(image);
    steps_[done_].Undo(last_.data());
    sealed_ = true;
}

void EditHistory::Redo(uint8_t* image) {
    if (!CanRedo()) return;
    steps_[done_].Redo(image);
    steps_[done_].Redo(last_.data());
    ++done_;
    sealed_ = true;
}

void EditHistory::SetLimit(size_t limit) {
    limit_ = std::max<size_t>(limit, 1);
    // Steps to redo go first: the oldest step can only go once it is done.
    while (steps_.size() > limit_ && done_ < steps_.size()) steps_.pop_back();
    while (steps_.size() > limit_) DropOldest();
}

void EditHistory::DropOldest() {
    steps_.pop_front();
    --done_;
}

size_t EditHistory::StoredBytes() const {
    size_t bytes = sizeof(EditHistory) + last_.capacity();
    for (const EditStep& step : steps_) bytes += step.StoredBytes();
    return bytes;
}

}  // namespace kt7
