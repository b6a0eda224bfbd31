/*
 * Writes a file through a temporary file named target + ".tmp~". Write fills the temporary file,
 * and Commit renames it over the target. created_ records whether this object made the temporary
 * file, so Discard and the destructor remove only that file. Calls must come in order: Commit
 * without a successful Write fails with ENOENT, and a repeated Write discards the earlier
 * temporary file first.
 */
#include "model/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace kt7 {

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int error) {
    // A failure that left errno at 0 is reported as EIO, so it still has a reason.
    return std::generic_category().message(error != 0 ? error : EIO);
}

}  // namespace

StagedFile::StagedFile(std::string target) : target_(std::move(target)), temporary_(target_ + ".tmp~") {}

StagedFile::~StagedFile() {
    Discard();
}

void StagedFile::Discard() {
    if (!created_) return;
    std::error_code ignored;
    fs::remove(temporary_, ignored);
    created_ = false;
}

bool StagedFile::Write(const uint8_t* data, size_t size, std::string& reason) {
    // Each Write starts again from an empty temporary file.
    Discard();
    std::error_code ec;
    // Caught before anything is written, so a command with several outputs stops at the first.
    if (fs::is_directory(target_, ec)) {
        reason = SystemReason(EISDIR);
        return false;
    }
    // Cleared so that an errno left over from an earlier call is not reported as this failure.
    errno = 0;
    std::ofstream out(temporary_, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = SystemReason(errno);
        return false;
    }
    // Set only after the open succeeds, so a failed open removes nothing.
    created_ = true;
    errno = 0;
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (out) out.flush();
    // Some file systems report a full disk only when the file is closed.
    if (out) out.close();
    if (!out) {
        reason = SystemReason(errno);
        out.close();  // an open file cannot be removed everywhere
        Discard();
        return false;
    }
    return true;
}

bool StagedFile::Commit(std::string& reason) {
    if (!created_) {
        reason = SystemReason(ENOENT);
        return false;
    }
    std::error_code ec;
    // On failure the target keeps its previous content, and the temporary file is removed.
    fs::rename(temporary_, target_, ec);
    if (ec) {
        reason = ec.message();
        Discard();
        return false;
    }
    // The temporary name no longer exists after the rename; clearing the flag stops the destructor
    // from removing anything.
    created_ = false;
    return true;
}

bool WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size, std::string& reason) {
    StagedFile file(path);
    // Commit runs only after a successful Write; on any failure the destructor removes the
    // temporary file.
    return file.Write(data, size, reason) && file.Commit(reason);
}

MessageText FileNotWrittenMessage(const std::string& path, const std::string& reason) {
    return MessageText::Of(MessageId::FileCannotBeWritten).Add("\"" + path + "\": " + reason);
}

}  // namespace kt7
