#pragma once
// Reading and writing project files ("ldr"): a 20-byte header (magic, keystream seed, checksum)
// and the block image of the project, scrambled. The layout (516, 515 or 514) follows from the
// file size; blocks an older layout lacks keep their new-project defaults.

#include <cstdint>
#include <string>
#include <vector>

#include "lang/Messages.h"
#include "model/Project.h"

namespace kt7 {

constexpr uint32_t kProjectFileMagic = 0x12345678;
constexpr size_t kVersion11FileSize = 25760;

// File size of a layout: 514 → 109368, 515 → 117300, 516 → 121740, any other → 20.
size_t GetLadderWorkFileSize(int32_t version);

// The keystream that scrambles the body: ten state bytes from the header seed.
class Keystream {
  public:
    explicit Keystream(const uint8_t seed[10]);
    uint8_t Next();

  private:
    uint8_t state_[10];
};

// Header and scrambled body of a file: magic, seed, checksum over everything after the header,
// then the three trailing zero bytes (left unscrambled).
std::vector<uint8_t> EncodeProjectFile(const uint8_t* body, size_t bodySize, const uint8_t seed[10]);

// Builds the file bytes of the project in the given layout (516 or 514) with the given seed.
// The version and line-count fields are written as the layout demands.
std::vector<uint8_t> BuildProjectFileImage(const Project& project, int32_t version, const uint8_t seed[10]);

// Writes the file bytes of the project in the given layout atomically, leaving the project as it
// is (its file name and reference image too). On failure `error` says why.
bool WriteProjectFile(const Project& project, const std::string& path, int32_t version, MessageText* error);

// Writes the project (version 516: ordinary save; 514: for the older editor) atomically: a
// temporary file next to the target, renamed over it. On success the version and line-count
// fields take the saved values, a 516 save makes `path` the current file name, and a new
// reference image is taken. On failure the project and the previous file are unchanged and
// `error` says why, with the system's reason.
bool SaveFile(Project& project, const std::string& path, int32_t version, MessageText* error);

enum class OpenResult {
    Opened,
    Converted,           // a version 1.1 file, converted
    NotFound,            // FileDoesNotExist
    ReadOnly,            // FileIsReadOnly
    Corrupt,             // WrongFileOrCorrupted: unknown size, bad magic or checksum
    UnsupportedVersion,  // FileVersionIs, VersionNotSupported
    BadLineCount,        // InvalidDeviceCodeInFile
    ConversionFailed,    // Ver11ConversionFailed
    ReadError,           // the system's I/O error text
};

inline bool Succeeded(OpenResult result) {
    return result == OpenResult::Opened || result == OpenResult::Converted;
}

// Opens a project file with every validation in order, reporting through `dialogs`. Whatever
// fails, the project in memory (and its reference image) stays exactly as it was.
OpenResult OpenLadderFile(Project& project, const std::string& path, UserDialogs& dialogs);
// The same for file bytes already read; `path` becomes the project's file name.
OpenResult OpenLadderBytes(Project& project, const std::vector<uint8_t>& file, const std::string& path,
                           UserDialogs& dialogs);

// "V2.4" style text of a format version, as the unsupported-version message shows it.
std::string FormatVersionText(int32_t version);

// Name under which Save keeps the previous file: the last four characters of the name are
// replaced by "_backup_.ldr" (pump.ldr → pump_backup_.ldr).
std::string BackupFileName(const std::string& fileName);

// File layout (514, 515, 516) that a file of this size carries; 0 for any other size.
int32_t LayoutOfFileSize(size_t size);

// The Save command on a project that has a file name: saves with version 516 and keeps the
// previous file under the backup name. A backup that cannot be written fails the save (the
// message names the backup file), so the previous file is never replaced without its copy.
bool SaveWithBackup(Project& project, MessageText* error);

}  // namespace kt7
