/*
 * Reads and writes project files: a 20-byte header (magic, seed, checksum), then the block image
 * XOR-ed with a keystream drawn from the seed, then three zero bytes. Saving copies the layout's
 * prefix of the project's bytes, writes the version and line count into that copy, and scrambles
 * it with a fresh random seed. The result replaces the target through a staged file, optionally
 * after copying the old file to a backup. Opening checks existence, write permission and
 * readability. It then either converts a version 1.1 file by its exact size, or takes the layout
 * from the size, checks magic and checksum, unscrambles, and validates version and line count. The
 * caller's project is assigned only after every check has passed.
 */
#include "model/ProjectFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "model/AtomicFile.h"
#include "model/Ver11Converter.h"

namespace kt7 {

namespace fs = std::filesystem;

namespace {

// Header positions: the magic at bytes 0–3, the seed at 4–13, and the checksum at 16–19. Bytes
// 14–15 are left zero by EncodeProjectFile, and the body starts at kFileBodyOffset (20).
constexpr size_t kSeedOffset = 4;
constexpr size_t kSeedSize = 10;
constexpr size_t kChecksumOffset = 16;

// The byte order is little-endian whatever the host: the bytes 01 02 00 00 give 0x0201 = 513.
uint32_t ReadUint32(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void WriteUint32(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// 0 marks an unknown version. WriteProjectImage refuses it, and GetLadderWorkFileSize turns it
// into the bare header size.
size_t BodySizeOfLayout(int32_t version) {
    switch (version) {
        case kVersion22:
            return kBodySize514;
        case kVersion23:
            return kBodySize515;
        case kVersion24:
            return kBodySize516;
        default:
            return 0;
    }
}

// A plain byte sum that wraps modulo 2^32. Called with first = 20, it covers the scrambled body
// and the three trailing zero bytes, which add nothing to it.
uint32_t SumFrom(const std::vector<uint8_t>& bytes, size_t first) {
    uint32_t sum = 0;
    for (size_t i = first; i < bytes.size(); ++i) sum += bytes[i];
    return sum;
}

MessageText QuotedFileMessage(const std::string& path, MessageId message) {
    return MessageText::Literal("\"" + path + "\"").Add(message);
}

void ShowError(UserDialogs& dialogs, const MessageText& text) {
    dialogs.Show(text, MessageKind::Error, kButtonOk, kDefaultFirst);
}

// On failure `reason` is the system's text for the error.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& reason) {
    // errno is cleared first so that a value left by an earlier call is not reported. If the
    // stream fails without setting errno, EIO's text is used.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        reason = std::generic_category().message(errno != 0 ? errno : EIO);
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    // A folder gets its own message instead of a system read error. If is_directory itself fails,
    // the read below reports the problem.
    if (fs::is_directory(path, ec)) {
        error = "\"" + path + "\" is a folder, not a project file.";
        return false;
    }
    std::string reason;
    if (!ReadFileBytes(path, bytes, reason)) {
        error = "\"" + path + "\" cannot be read: " + reason;
        return false;
    }
    return true;
}

// Each write draws a new seed, so saving the same project twice gives different scrambled bytes
// and checksums.
void DrawSeed(uint8_t seed[kSeedSize]) {
    std::random_device device;
    for (size_t i = 0; i < kSeedSize; ++i) seed[i] = static_cast<uint8_t>(device());
}

}  // namespace

// Header, body and three trailing bytes: for 516 that is 20 + 121717 + 3 = 121740. An unknown
// version gives just 20, which LayoutOfFileSize never matches because it only tries the three
// known versions.
size_t GetLadderWorkFileSize(int32_t version) {
    const size_t body = BodySizeOfLayout(version);
    return body == 0 ? kFileBodyOffset : kFileBodyOffset + body + 3;
}

// The three sizes 121740, 117300 and 109368 differ, so at most one version matches a given size.
int32_t LayoutOfFileSize(size_t size) {
    for (int32_t version : {kVersion24, kVersion23, kVersion22})
        if (GetLadderWorkFileSize(version) == size) return version;
    return 0;
}

std::vector<uint8_t> EncodeProjectFile(const uint8_t* body, size_t bodySize, const uint8_t seed[10]) {
    // The buffer is zero-filled, which leaves bytes 14–15 and the three trailing bytes zero.
    std::vector<uint8_t> file(kFileBodyOffset + bodySize + 3, 0);
    WriteUint32(file.data(), kProjectFileMagic);
    std::memcpy(file.data() + kSeedOffset, seed, kSeedSize);
    Keystream key(seed);
    // Body byte k is XOR-ed with keystream byte k. Decoding repeats the same XOR with a keystream
    // built from the same seed.
    for (size_t k = 0; k < bodySize; ++k) file[kFileBodyOffset + k] = body[k] ^ key.Next();
    // The checksum covers the stored, scrambled bytes, so a reader can check it before
    // unscrambling.
    WriteUint32(file.data() + kChecksumOffset, SumFrom(file, kFileBodyOffset));
    return file;
}

Keystream::Keystream(const uint8_t seed[10]) {
    // Copies all ten seed bytes, so the caller must provide at least ten.
    std::memcpy(state_, seed, sizeof(state_));
}

uint8_t Keystream::Next() {
    // The product of state bytes 2 and 6, reduced modulo 255, plus 1, always lies in 1 … 255, so
    // the XOR changes every body byte. For example, 3 × 100 = 300, 300 % 255 = 45, and 45 + 1 =
    // 46.
    const uint8_t x = static_cast<uint8_t>((unsigned(state_[2]) * unsigned(state_[6])) % 255 + 1);
    // The state shifts one byte toward the front and the new byte fills the last two positions, so
    // after any call state_[9] equals state_[8].
    std::memmove(state_, state_ + 1, 9);
    state_[8] = x;
    state_[9] = x;
    return x;
}

std::vector<uint8_t> BuildProjectFileImage(const Project& project, int32_t version, const uint8_t seed[10]) {
    // The saved image carries the layout's version and the fixed line count.
    const size_t bodySize = BodySizeOfLayout(version);
    // For 514 this prefix drops everything from configurationFlags on. Only this copy gets the
    // version and line count; MarkSaved updates the project itself after a successful save.
    std::vector<uint8_t> plain(project.Bytes(), project.Bytes() + bodySize);
    WriteUint32(plain.data() + offsetof(ProjectBlocks, formatVersion), static_cast<uint32_t>(version));
    WriteUint32(plain.data() + offsetof(ProjectBlocks, lineCount), kLineCount);
    return EncodeProjectFile(plain.data(), bodySize, seed);
}

namespace {

// Copies the previous file to the backup name; a target that is no file yet has nothing to keep.
bool KeepBackup(const std::string& path, MessageText* error) {
    std::error_code ec;
    // When the target is not a regular file, or the check itself fails, the save goes ahead
    // without a backup.
    if (!fs::is_regular_file(path, ec)) return true;
    const std::string backup = BackupFileName(path);
    std::vector<uint8_t> previous;
    std::string reason;
    if (ReadFileBytes(path, previous, reason) &&
        WriteFileAtomically(backup, previous.data(), previous.size(), reason))
        return true;
    if (error) *error = FileNotWrittenMessage(backup, reason);
    return false;
}

// The new file is written in full before the backup is made, and the previous file is copied
// rather than moved, so the previous file stays under its name until the new one replaces it.
bool WriteProjectImage(const Project& project, const std::string& path, int32_t version, bool keepBackup,
                       MessageText* error) {
    // Only 514 and 516 get past this check: unknown versions and 515 are refused before anything
    // touches the disk.
    if (BodySizeOfLayout(version) == 0 || version == kVersion23) {
        if (error) *error = FileNotWrittenMessage(path, "unsupported file layout " + std::to_string(version));
        return false;
    }
    uint8_t seed[kSeedSize];
    DrawSeed(seed);
    const std::vector<uint8_t> file = BuildProjectFileImage(project, version, seed);
    StagedFile staged(path);
    std::string reason;
    if (!staged.Write(file.data(), file.size(), reason)) {
        if (error) *error = FileNotWrittenMessage(path, reason);
        return false;
    }
    // A failed backup returns before Commit, so the target keeps its previous contents.
    if (keepBackup && !KeepBackup(path, error)) return false;
    if (!staged.Commit(reason)) {
        if (error) *error = FileNotWrittenMessage(path, reason);
        return false;
    }
    return true;
}

void MarkSaved(Project& project, const std::string& path, int32_t version) {
    // Applies to the project what BuildProjectFileImage wrote into the file. A 514 save leaves the
    // project's current file name unchanged.
    ProjectBlocks& blocks = project.Blocks();
    blocks.formatVersion = version;
    blocks.lineCount = kLineCount;
    if (version == kVersion24) project.SetFileName(path);
    project.TakeReferenceImage();
}

}  // namespace

bool WriteProjectFile(const Project& project, const std::string& path, int32_t version, MessageText* error) {
    return WriteProjectImage(project, path, version, false, error);
}

bool SaveFile(Project& project, const std::string& path, int32_t version, MessageText* error) {
    if (!WriteProjectImage(project, path, version, false, error)) return false;
    MarkSaved(project, path, version);
    return true;
}

std::string FormatVersionText(int32_t version) {
    // Versions from 256 up are split into their high and low byte: 516 gives "V2.4" and 514 gives
    // "V2.2".
    if (version >= 256) return "V" + std::to_string(version / 256) + "." + std::to_string(version % 256);
    // Small numbers are read as decimal digits: hundreds (when not 0), tens, ".", units.
    const long long n = static_cast<long long>(version) + 10000;
    const auto digit = [n](long long divisor) { return static_cast<int>(((n / divisor) % 10 + 10) % 10); };
    std::string text = "V";
    if (digit(100) != 0) text += std::to_string(digit(100));
    return text + std::to_string(digit(10)) + "." + std::to_string(digit(1));
}

OpenResult OpenLadderFile(Project& project, const std::string& path, UserDialogs& dialogs) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // An error from fs::status counts as a missing file.
    if (ec || !fs::exists(status)) {
        ShowError(dialogs, QuotedFileMessage(path, MessageId::FileDoesNotExist));
        return OpenResult::NotFound;
    }
    // Only the owner write bit is checked. Folders skip this check so that ReadWholeFile can
    // report them as folders.
    if (!fs::is_directory(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
        ShowError(dialogs, QuotedFileMessage(path, MessageId::FileIsReadOnly));
        return OpenResult::ReadOnly;
    }

    std::vector<uint8_t> file;
    std::string readError;
    if (!ReadWholeFile(path, file, readError)) {
        ShowError(dialogs, MessageText::Literal(readError));
        return OpenResult::ReadError;
    }
    return OpenLadderBytes(project, file, path, dialogs);
}

OpenResult OpenLadderBytes(Project& project, const std::vector<uint8_t>& file, const std::string& path,
                           UserDialogs& dialogs) {
    // A version 1.1 file is recognised by its exact size alone and is not checked against the
    // magic or checksum.
    if (file.size() == kVersion11FileSize) {
        // Convert into a fresh project; the current one survives a damaged file.
        Project converted;
        if (!Convert_From_Ver1_1(converted, file)) {
            ShowError(dialogs, MessageText::Of(MessageId::Ver11ConversionFailed));
            return OpenResult::ConversionFailed;
        }
        converted.SetFileName({});
        converted.TakeReferenceImage();
        project = converted;
        dialogs.Show(MessageText::Of(MessageId::Ver11ConversionDone), MessageKind::Information, kButtonOk,
                     kDefaultFirst);
        return OpenResult::Converted;
    }

    const int32_t layout = LayoutOfFileSize(file.size());
    // The size has to match a layout before the header is read, which also guarantees the 20
    // header bytes are present.
    if (layout == 0 || ReadUint32(file.data()) != kProjectFileMagic ||
        ReadUint32(file.data() + kChecksumOffset) != SumFrom(file, kFileBodyOffset)) {
        ShowError(dialogs, MessageText::Of(MessageId::WrongFileOrCorrupted));
        return OpenResult::Corrupt;
    }

    const size_t bodySize = BodySizeOfLayout(layout);
    std::vector<uint8_t> plain(bodySize);
    Keystream key(file.data() + kSeedOffset);
    // Only the body is unscrambled; the three trailing bytes are never read.
    for (size_t k = 0; k < bodySize; ++k) plain[k] = file[kFileBodyOffset + k] ^ key.Next();

    const int32_t version =
        static_cast<int32_t>(ReadUint32(plain.data() + offsetof(ProjectBlocks, formatVersion)));
    // 513 is accepted even though no layout carries it, because the layout comes from the file
    // size and not from this field.
    if (version < 513 || version > kVersion24) {
        ShowError(dialogs, MessageText::Of(MessageId::FileVersionIs)
                               .Add(FormatVersionText(version))
                               .Add(MessageId::VersionNotSupported));
        return OpenResult::UnsupportedVersion;
    }
    const int32_t lineCount =
        static_cast<int32_t>(ReadUint32(plain.data() + offsetof(ProjectBlocks, lineCount)));
    if (lineCount != kLineCount) {
        ShowError(dialogs, MessageText::Of(MessageId::InvalidDeviceCodeInFile));
        return OpenResult::BadLineCount;
    }

    // Blocks the layout lacks keep the defaults of a new project; all bytes read are kept as
    // they are, so the file saves back unchanged.
    Project loaded;
    // Bytes beyond bodySize keep whatever a default-constructed Project holds.
    std::memcpy(loaded.Bytes(), plain.data(), bodySize);
    loaded.SetFileName(path);
    loaded.TakeReferenceImage();
    project = loaded;
    // A file older than 516 keeps its own value in formatVersion until MarkSaved overwrites it on
    // the next save.
    if (version < kVersion24)
        dialogs.Show(MessageText::Of(MessageId::OlderVersionConverted), MessageKind::Information, kButtonOk,
                     kDefaultFirst);
    return OpenResult::Opened;
}

std::string BackupFileName(const std::string& fileName) {
    // The last four characters are dropped whatever they are; a name shorter than four, such as
    // "ab", gives just "_backup_.ldr".
    const size_t keep = fileName.size() >= 4 ? fileName.size() - 4 : 0;
    return fileName.substr(0, keep) + "_backup_.ldr";
}

bool SaveWithBackup(Project& project, MessageText* error) {
    const std::string path = project.FileName();
    // Always written as 516, with a backup, to the project's current file name.
    if (!WriteProjectImage(project, path, kVersion24, true, error)) return false;
    MarkSaved(project, path, kVersion24);
    return true;
}

}  // namespace kt7
