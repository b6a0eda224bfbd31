#pragma once
// Recovery copies: while a project has unsaved changes the editor keeps a copy of it in a folder of
// its own (never beside the project, never over it), so the work survives a crash. Each running
// editor has its own copy, named after its session (process id and start time, so a reused process
// id never meets an old copy), with a small record of the project's file name beside it. A copy
// still there when another editor starts, with no editor holding its lock, is what a crash left.

#include <filesystem>
#include <string>
#include <vector>

#include "lang/Messages.h"
#include "model/ProjectFile.h"

namespace kt7 {

struct RecoveryCopy {
    std::string session;
    std::filesystem::path copyPath;    // a normal project file
    std::filesystem::path recordPath;  // the project's file name, as bytes
    std::filesystem::file_time_type written{};
};

// The files of the copy of `session` (letters, digits and '-') in `folder`.
RecoveryCopy RecoveryCopyOf(const std::filesystem::path& folder, const std::string& session);
// The lock that a running editor holds for its session, so other editors leave its copy alone.
std::filesystem::path RecoveryLockPath(const RecoveryCopy& copy);

// The copies in `folder` of every session but `ownSession`, newest first. Whether their editors
// still run is for the caller to find out (through the lock).
std::vector<RecoveryCopy> RecoveryCopiesIn(const std::filesystem::path& folder,
                                           const std::string& ownSession);

// The file name the project had when the copy was written ("" for a project never saved).
std::string RecoveredFileName(const RecoveryCopy& copy);
void RemoveRecoveryCopy(const RecoveryCopy& copy);

// The question before a copy is recovered, in both languages; `when` is the time it was written.
MessageText RecoveryOfferText(const std::string& fileName, const std::string& when);

// Opens a copy as unsaved work under its original file name, so Save writes to the original file.
// The saved state it is compared with is the original file as it is on disk now (a new project when
// it is gone or unreadable). On failure `project` is unchanged and `dialogs` heard why.
OpenResult OpenRecoveryCopy(Project& project, const RecoveryCopy& copy, UserDialogs& dialogs);

// The copy of one running editor: the autosave clock writes it while there are unsaved changes the
// copy lacks; nothing unsaved, a clean save or a clean exit removes it.
class RecoveryCopyKeeper {
  public:
    RecoveryCopyKeeper(const std::filesystem::path& folder, const std::string& session);

    // One strike of the autosave clock. False (with the reason in `error`) when writing failed.
    bool Update(const Project& project, MessageText* error);
    // Writes the copy now, whatever was written before.
    bool Write(const Project& project, MessageText* error);
    void Remove();
    const RecoveryCopy& Copy() const { return copy_; }

  private:
    RecoveryCopy copy_;
    std::vector<uint8_t> written_;  // the block image in the copy; empty while there is none
};

}  // namespace kt7
