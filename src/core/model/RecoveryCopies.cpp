/*
 * Keeps copies of unsaved work and offers them again later. Each session owns two files in one
 * folder: recovery-<session>.ldr, a full 516-layout project file, and recovery-<session>.name, the
 * project's file name as raw bytes. RecoveryCopyKeeper rewrites them whenever the project's bytes
 * change and removes them once nothing is unsaved. RecoveryCopiesIn lists the copies of other
 * sessions newest first, RecoveryOfferText words the question, and OpenRecoveryCopy loads a copy
 * on top of the state of its original file.
 */
#include "model/RecoveryCopies.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/AtomicFile.h"

namespace kt7 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "recovery-";
constexpr const char* kCopySuffix = ".ldr";

// Allows only ASCII letters, digits and '-', so a session read from a file name cannot contain a
// path separator or a dot; an empty name is refused.
bool IsSessionName(const std::string& session) {
    return !session.empty() && std::all_of(session.begin(), session.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

// Opening the original file only sets the saved state to compare with; what it says is not shown.
class SilentDialogs : public UserDialogs {
  public:
    // Answers every dialog with kResultSecond without showing anything.
    int Show(const MessageText&, MessageKind, Buttons, int) override { return kResultSecond; }
};

}  // namespace

// When the copy does not exist, the error_code overload of last_write_time returns
// file_time_type::min(), so such a copy sorts last.
RecoveryCopy RecoveryCopyOf(const fs::path& folder, const std::string& session) {
    RecoveryCopy copy;
    copy.session = session;
    copy.copyPath = folder / (kPrefix + session + kCopySuffix);
    copy.recordPath = folder / (kPrefix + session + ".name");
    std::error_code ec;
    copy.written = fs::last_write_time(copy.copyPath, ec);
    return copy;
}

// Same stem with a ".lock" extension, e.g. recovery-ab12.ldr → recovery-ab12.lock.
fs::path RecoveryLockPath(const RecoveryCopy& copy) {
    fs::path lock = copy.copyPath;
    return lock.replace_extension(".lock");
}

std::vector<RecoveryCopy> RecoveryCopiesIn(const fs::path& folder, const std::string& ownSession) {
    std::vector<RecoveryCopy> copies;
    std::error_code ec;
    // The error_code overloads keep iteration from throwing; an error ends the loop and keeps what
    // was collected so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t prefix = std::strlen(kPrefix), suffix = std::strlen(kCopySuffix);
        // The name must be longer than prefix plus suffix, so the session part has at least one
        // character: "recovery-ab12.ldr" gives "ab12", and "recovery-.ldr" is skipped.
        if (name.size() <= prefix + suffix || name.compare(0, prefix, kPrefix) != 0 ||
            name.compare(name.size() - suffix, suffix, kCopySuffix) != 0)
            continue;
        const std::string session = name.substr(prefix, name.size() - prefix - suffix);
        // The running session's own copy is never offered.
        if (session == ownSession || !IsSessionName(session)) continue;
        std::error_code typeError;
        // Entries that match the name but are not regular files, such as folders, are skipped.
        if (!it->is_regular_file(typeError)) continue;
        copies.push_back(RecoveryCopyOf(folder, session));
    }
    // Sorted newest first.
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.written > b.written; });
    return copies;
}

std::string RecoveredFileName(const RecoveryCopy& copy) {
    // A missing or unreadable record gives an empty name, which is handled as a project without a
    // name.
    std::ifstream in(copy.recordPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveRecoveryCopy(const RecoveryCopy& copy) {
    std::error_code ignored;
    // Both removals ignore errors, including a file that is already gone.
    fs::remove(copy.copyPath, ignored);
    fs::remove(copy.recordPath, ignored);
}

MessageText RecoveryOfferText(const std::string& fileName, const std::string& when) {
    MessageText text;
    if (fileName.empty()) {
        text.AddIn(Language::English,
                   "The editor did not close normally. Unsaved work of a project without "
                   "a name was kept on " +
                       when + ".\n\nRecover it? (No discards it.)");
        text.AddIn(Language::Turkish, "Editör düzgün kapanmadı. İsimsiz bir çalışmanın saklanmamış hali " +
                                          when +
                                          " tarihinde korundu.\n\nGeri yüklensin mi? (Hayır: silinir.)");
    } else {
        text.AddIn(Language::English, "The editor did not close normally. Unsaved work of \"" + fileName +
                                          "\" was kept on " + when + ".\n\nRecover it? (No discards it.)");
        text.AddIn(Language::Turkish, "Editör düzgün kapanmadı. \"" + fileName +
                                          "\" çalışmasının saklanmamış hali " + when +
                                          " tarihinde korundu.\n\nGeri yüklensin mi? (Hayır: silinir.)");
    }
    return text;
}

OpenResult OpenRecoveryCopy(Project& project, const RecoveryCopy& copy, UserDialogs& dialogs) {
    Project recovered;
    // The copy is opened with the caller's dialogs, so damage in it is reported, and a failure
    // returns before the record is read.
    const OpenResult result = OpenLadderFile(recovered, copy.copyPath.string(), dialogs);
    if (!Succeeded(result)) return result;
    const std::string fileName = RecoveredFileName(copy);
    // The saved state is the original file's; the recovered blocks go on top of it.
    Project saved;
    SilentDialogs silent;
    // An original that is missing or fails to open is ignored; saved then stays a new project, and
    // the recovered blocks are compared against that.
    if (!fileName.empty()) (void)OpenLadderFile(saved, fileName, silent);
    std::memcpy(saved.Bytes(), recovered.Bytes(), sizeof(ProjectBlocks));
    // The name comes from the record, replacing the copy's path that OpenLadderFile had set.
    saved.SetFileName(fileName);
    project = saved;
    return result;
}

RecoveryCopyKeeper::RecoveryCopyKeeper(const fs::path& folder, const std::string& session)
    : copy_(RecoveryCopyOf(folder, session)) {}

bool RecoveryCopyKeeper::Update(const Project& project, MessageText* error) {
    // A project with nothing unsaved needs no copy, so any existing copy is removed.
    if (!project.HasUnsavedChanges()) {
        Remove();
        return true;
    }
    // Skips the write when the bytes equal the last copy written. written_ is set only after a
    // complete write, so a failed write is tried again on the next Update.
    if (written_.size() == sizeof(ProjectBlocks) &&
        std::memcmp(written_.data(), project.Bytes(), sizeof(ProjectBlocks)) == 0)
        return true;
    return Write(project, error);
}

bool RecoveryCopyKeeper::Write(const Project& project, MessageText* error) {
    std::error_code ec;
    fs::create_directories(copy_.copyPath.parent_path(), ec);
    if (ec) {
        if (error) *error = FileNotWrittenMessage(copy_.copyPath.string(), ec.message());
        return false;
    }
    // The record first: a copy is never without the name it belongs to.
    const std::string& name = project.FileName();
    std::string reason;
    if (!WriteFileAtomically(copy_.recordPath.string(), reinterpret_cast<const uint8_t*>(name.data()),
                             name.size(), reason)) {
        if (error) *error = FileNotWrittenMessage(copy_.recordPath.string(), reason);
        return false;
    }
    // WriteProjectFile leaves the project's file name and reference image as they are, so keeping
    // a copy does not count as saving.
    if (!WriteProjectFile(project, copy_.copyPath.string(), kVersion24, error)) return false;
    written_.assign(project.Bytes(), project.Bytes() + sizeof(ProjectBlocks));
    return true;
}

void RecoveryCopyKeeper::Remove() {
    RemoveRecoveryCopy(copy_);
    // Clearing written_ makes the next change write a fresh copy even when its bytes equal the
    // removed copy.
    written_.clear();
}

}  // namespace kt7
