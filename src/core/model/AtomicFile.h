#pragma once
// The one way the programs write a file: the bytes go to a temporary file in the target's folder,
// which is then renamed over the target, so a failed write leaves the previous file intact.

#include <cstddef>
#include <cstdint>
#include <string>

#include "lang/Messages.h"

namespace kt7 {

// A file written beside its target that takes the target's place only on Commit. Several staged
// files let a command write all or none of its outputs; whatever is not committed is removed.
class StagedFile {
  public:
    explicit StagedFile(std::string target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Writes the whole temporary file; on failure `reason` is the system's text for the error.
    bool Write(const uint8_t* data, size_t size, std::string& reason);
    // Renames the written temporary file over the target.
    bool Commit(std::string& reason);

    const std::string& Target() const { return target_; }

  private:
    void Discard();

    std::string target_;
    std::string temporary_;
    bool created_ = false;  // only a temporary file this object made is ever removed
};

// Stages and commits in one step. On failure `reason` is the system's text for the error.
bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size, std::string& reason);

// What the user reads when a file could not be written: the translated message, then the file
// and the system's reason.
MessageText FileNotWrittenMessage(const std::string& path, const std::string& reason);

}  // namespace kt7
