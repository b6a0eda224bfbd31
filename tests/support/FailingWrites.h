#pragma once
// Real conditions under which writing a file fails, for tests of failed saves: a folder that
// refuses new entries and a file-size limit that acts as a full disk. Both undo themselves.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace kt7::test {

// Every file under `folder` with its bytes ("<folder>" for a folder), to show that a failed write
// changed nothing and left nothing behind.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_directory()) {
            contents[name] = "<folder>";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            contents[name] = bytes.str();
        }
    }
    return contents;
}

// Takes the write permission from a folder. The superuser writes into such a folder anyway, so
// there the folder also gets the immutable attribute where the file system has one. `Made()`
// says whether the folder really refuses a new file; `why` tells otherwise.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (RefusesNewFiles()) return;
        if (!SetImmutable(true)) {
            why = "the folder takes new files despite its permissions and has no immutable attribute";
            return;
        }
        immutable_ = true;
        if (!RefusesNewFiles()) why = "the folder takes new files despite its immutable attribute";
    }
    ~ReadOnlyFolder() {
        if (immutable_) SetImmutable(false);
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Made() const { return why.empty(); }
    std::string why;

  private:
    bool RefusesNewFiles() const {
        const std::filesystem::path probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }
    bool SetImmutable(bool on) const {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::filesystem::path folder_;
    bool immutable_ = false;
};

// Limits the size of every file this process (and any program it starts meanwhile) writes, as a
// full disk would: with the limit signal ignored, a write past the limit fails with EFBIG.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// What makes a write fail in a row of the failed-write tables; None where something in the way
// does it instead.
enum class Blocker { ReadOnlyFolder, FullDisk, None };

// Puts a row's blocker in place for its lifetime: the folder made read-only, or a file-size limit
// smaller than any project file. `Made()` is false where this machine cannot make it; `Why()` says
// why.
class BlockedWrites {
  public:
    BlockedWrites(Blocker blocker, const std::filesystem::path& folder) {
        if (blocker == Blocker::ReadOnlyFolder) readOnly_.emplace(folder);
        if (blocker == Blocker::FullDisk) fullDisk_.emplace(4096);
    }
    bool Made() const { return !readOnly_ || readOnly_->Made(); }
    std::string Why() const { return readOnly_ ? readOnly_->why : std::string(); }

  private:
    std::optional<ReadOnlyFolder> readOnly_;
    std::optional<FileSizeLimit> fullDisk_;
};

}  // namespace kt7::test
