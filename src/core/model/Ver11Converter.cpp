/*
 * Checks a version 1.1 project file and copies its contents into a project. It first checks the
 * exact size, the magic number and a byte-sum checksum. It then decodes the body by XOR with a
 * Keystream built from the bytes at file offset 4, and checks the two format markers 11 and 1.
 * Fixed offsets in the decoded body feed the settings, the 120-line diagram, the timer and counter
 * records (moved to wider field spacing), the note records and the legacy menu tables. Last,
 * ConvertMenuDesigner builds menu designer lines and password entries from the same body bytes.
 */
#include "model/Ver11Converter.h"

#include <cstring>

#include "model/ProjectFile.h"

namespace kt7 {

namespace {

// Body offsets of the version 1.1 layout.
constexpr size_t kBodySize = kVersion11FileSize - kFileBodyOffset;
// Offsets are into the decoded body, which is the file minus its first kFileBodyOffset bytes. Each
// region ends where the next begins, for example 16 timers × 88 bytes = 1408 = kCounters −
// kTimers.
constexpr size_t kLanguage = 8, kComPort = 12, kSymbols = 16;
constexpr size_t kContacts = 20, kLinks = 7220, kCoils = 9620, kComments = 11060;
constexpr size_t kTimers = 15740, kTimerSize = 88, kTimerCount11 = 16;
constexpr size_t kCounters = 17148, kCounterSize = 80, kCounterCount11 = 16;
constexpr size_t kInputs = 18428, kInputCount11 = 12;
constexpr size_t kOutputs = 19292, kOutputCount11 = 8;
constexpr size_t kAuxiliaries = 19868, kAuxiliaryCount11 = 32;
// Inputs, outputs and auxiliaries all use 72-byte records: 12 × 72 = 864 = kOutputs − kInputs.
constexpr size_t kNoteSize = 72;
constexpr size_t kMenuItems = 22172, kMenuNotes = 24988, kMenuFlag = 25692;
constexpr size_t kLevel1Password = 25693, kLevel2Password = 25698;
// Each password field is 5 bytes (a length byte and four characters), so 25693 + 5 = 25698. Each
// prompt is 17 bytes.
constexpr size_t kPromptTurkish = 25703, kPromptEnglish = 25720;

// Menu designer line and entry-password fields written by the conversion.
constexpr size_t kMenuLineText = 1, kMenuLineType = 44, kMenuLineNumber = 48, kMenuLineComment = 52;
// Byte offsets inside one menu designer line record and inside one menu password record.
constexpr size_t kMenuPasswordText = 0, kMenuPasswordFlag = 44, kMenuPasswordValue = 48;
// Legacy menu item fields.
constexpr size_t kItemLevel = 0, kItemCode = 4, kItemText = 8, kItemComment = 42;

// memcpy reads four bytes in host byte order, so p need not be aligned. The menu fields start at
// odd offsets such as 25693.
int32_t ReadInt(const uint8_t* p) {
    int32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

void WriteInt(uint8_t* p, int32_t value) {
    std::memcpy(p, &value, 4);
}

// Exposes a record as raw bytes so the conversion can write fields at fixed byte offsets.
template <typename Record>
uint8_t* BytesOf(Record& record) {
    return reinterpret_cast<uint8_t*>(&record);
}

// A password of up to four characters, padded on the left with zeros to four.
void WritePaddedPassword(uint8_t* destination, const uint8_t* source) {
    // source[0] is the length byte, capped at 4. For example, length 2 with "12" writes length 4
    // and "0012"; a longer password keeps only its first four characters.
    const int length = source[0] > 4 ? 4 : source[0];
    destination[0] = 4;
    for (int i = 0; i < 4 - length; ++i) destination[1 + i] = '0';
    std::memcpy(destination + 1 + (4 - length), source + 1, static_cast<size_t>(length));
}

// Parameter type and number of a menu designer line for legacy item code g.
void MenuParameterOf(int32_t g, int32_t& type, int32_t& number) {
    // Even codes 0–30 give type 0 (0 → 1, 30 → 16), and odd codes 1–31 give type 1 (1 → 1, 31 →
    // 16). Codes 32–47 give type 2 with numbers 1–16. Every other code falls back to type 0,
    // number 1.
    if (g >= 0 && g <= 30 && g % 2 == 0) {
        type = 0, number = g / 2 + 1;
    } else if (g >= 1 && g <= 31 && g % 2 == 1) {
        type = 1, number = (g + 1) / 2;
    } else if (g >= 32 && g <= 47) {
        type = 2, number = g - 31;
    } else {
        type = 0, number = 1;
    }
}

void ConvertMenuDesigner(ProjectBlocks& blocks, const uint8_t* body) {
    // Counts the lines written to each of the two level lists. An item goes to the next free line
    // of its list, so skipped items leave no gaps.
    int filled[2] = {0, 0};
    for (int item = 0; item < kMenuSetItemCount; ++item) {
        // Legacy items are 88 bytes apart starting at kMenuItems.
        const uint8_t* source = body + kMenuItems + item * 88;
        const int32_t g = ReadInt(source + kItemCode);
        // A negative code marks an unused item; it uses up no designer line.
        if (g < 0) continue;
        const int32_t level = ReadInt(source + kItemLevel);
        // Level 0 or below goes to list 0 and level 1 to list 1. Higher levels are dropped, as are
        // items that arrive once a list holds kMenuLineCount lines.
        const int list = level <= 0 ? 0 : (level == 1 ? 1 : -1);
        if (list < 0 || filled[list] >= kMenuLineCount) continue;
        uint8_t* line = BytesOf(blocks.menuLines[list][filled[list]++]);
        int32_t type = 0, number = 1;
        MenuParameterOf(g, type, number);
        // The line's first byte is cleared. The 17-byte text and the 46-byte comment are copied
        // from the item's offsets 8 and 42.
        line[0] = 0;
        std::memcpy(line + kMenuLineText, source + kItemText, 17);
        WriteInt(line + kMenuLineType, type);
        WriteInt(line + kMenuLineNumber, number);
        std::memcpy(line + kMenuLineComment, source + kItemComment, 46);
    }

    uint8_t* level1 = BytesOf(blocks.menuPasswords[0]);
    uint8_t* level2 = BytesOf(blocks.menuPasswords[1]);
    // The Turkish prompt becomes the title of both password-protected levels.
    std::memcpy(level1 + kMenuPasswordText, body + kPromptTurkish, 17);
    std::memcpy(level2 + kMenuPasswordText, body + kPromptTurkish, 17);
    // Level 1 is flagged only when the legacy menu flag byte is 1; otherwise its flag field is not
    // written. Level 2 is flagged unconditionally.
    if (body[kMenuFlag] == 1) WriteInt(level1 + kMenuPasswordFlag, 1);
    WritePaddedPassword(level1 + kMenuPasswordValue, body + kLevel1Password);
    WritePaddedPassword(level2 + kMenuPasswordValue, body + kLevel2Password);
    WriteInt(level2 + kMenuPasswordFlag, 1);
}

}  // namespace

bool Convert_From_Ver1_1(Project& project, const std::vector<uint8_t>& file) {
    // Rejecting any other size first keeps every fixed offset below inside the buffer.
    if (file.size() != kVersion11FileSize) return false;
    uint32_t magic = 0, checksum = 0, sum = 0;
    std::memcpy(&magic, file.data(), 4);
    // The stored checksum is a 32-bit unsigned sum of every byte after the body offset, wrapping
    // on overflow. Every rejection comes before the first write to the project, so a refused file
    // leaves the project as it was.
    std::memcpy(&checksum, file.data() + 16, 4);
    for (size_t i = kFileBodyOffset; i < file.size(); ++i) sum += file[i];
    if (magic != kProjectFileMagic || checksum != sum) return false;

    std::vector<uint8_t> body(kBodySize);
    Keystream key(file.data() + 4);
    // Each body byte takes the next keystream byte in order, so decoding must run from the first
    // body byte without skipping any.
    for (size_t k = 0; k < kBodySize; ++k) body[k] = file[kFileBodyOffset + k] ^ key.Next();
    if (ReadInt(&body[0]) != 11 || ReadInt(&body[4]) != 1) return false;

    const uint8_t* b = body.data();
    ProjectBlocks& blocks = project.Blocks();
    blocks.language = ReadInt(b + kLanguage);
    blocks.comPort = ReadInt(b + kComPort);
    blocks.diagramSymbols = ReadInt(b + kSymbols);

    LadderDiagram& diagram = blocks.diagram;
    for (int column = 0; column < kContactColumns; ++column) {
        for (int line = 0; line < kVersion11Lines; ++line) {
            const size_t cell = static_cast<size_t>(column * kVersion11Lines + line);
            std::memcpy(&diagram.contacts[column][line], b + kContacts + cell * 12, 12);
            std::memcpy(&diagram.links[column][line], b + kLinks + cell * 4, 4);
        }
    }
    // Coils take 12 bytes and comments 39 bytes per line. Only the 120 lines present in the file
    // are written here.
    for (int line = 0; line < kVersion11Lines; ++line) {
        std::memcpy(&diagram.coils[line], b + kCoils + line * 12, 12);
        std::memcpy(&diagram.comments[line], b + kComments + line * 39, 39);
    }

    for (size_t i = 0; i < kTimerCount11; ++i) {
        const uint8_t* source = b + kTimers + i * kTimerSize;
        uint8_t* timer = BytesOf(blocks.timers[i]);
        // The 4-byte fields move from offsets 0, 4, 8, 12, 16 to 0, 8, 12, 16, 36, and the 21- and
        // 46-byte texts from 20 and 41 to 40 and 61. Target bytes not listed are not written.
        for (auto [from, to] : {std::pair{0, 0}, {4, 8}, {8, 12}, {12, 16}, {16, 36}})
            std::memcpy(timer + to, source + from, 4);
        std::memcpy(timer + 40, source + 20, 21);
        std::memcpy(timer + 61, source + 41, 46);
    }
    for (size_t i = 0; i < kCounterCount11; ++i) {
        const uint8_t* source = b + kCounters + i * kCounterSize;
        uint8_t* counter = BytesOf(blocks.counters[i]);
        // Counters get the same treatment: three 4-byte fields to 0, 8, 20, and the texts from 12
        // and 33 to 24 and 45.
        for (auto [from, to] : {std::pair{0, 0}, {4, 8}, {8, 20}})
            std::memcpy(counter + to, source + from, 4);
        std::memcpy(counter + 24, source + 12, 21);
        std::memcpy(counter + 45, source + 33, 46);
    }
    for (size_t i = 0; i < kInputCount11; ++i) {
        const uint8_t* source = b + kInputs + i * kNoteSize;
        DiscreteInputRecord& input = blocks.discreteInputs[i];
        // The record is split into a 4-byte flag, a 21-byte ladder comment and a 46-byte comment.
        // These cover 71 of the 72 bytes.
        input.showLadderComment = ReadInt(source);
        std::memcpy(&input.ladderComment, source + 4, 21);
        std::memcpy(&input.comment, source + 25, 46);
    }
    // Outputs are copied as whole 72-byte records with no field split.
    for (size_t i = 0; i < kOutputCount11; ++i)
        std::memcpy(&blocks.discreteOutputs[i], b + kOutputs + i * kNoteSize, kNoteSize);
    // Auxiliary relays use the same 4 + 21 + 46 split as the inputs.
    for (size_t i = 0; i < kAuxiliaryCount11; ++i) {
        const uint8_t* source = b + kAuxiliaries + i * kNoteSize;
        FlagRecord& relay = blocks.auxiliaryRelays[i];
        relay.showLadderComment = ReadInt(source);
        std::memcpy(&relay.ladderComment, source + 4, 21);
        std::memcpy(&relay.comment, source + 25, 46);
    }

    // The legacy menu tables are copied byte for byte. The sizes of the target fields decide how
    // many bytes are read.
    std::memcpy(&blocks.menuSetItems, b + kMenuItems, sizeof(blocks.menuSetItems));
    std::memcpy(&blocks.menuSetRunTimeItems, b + kMenuNotes, sizeof(blocks.menuSetRunTimeItems));
    blocks.menuCodeFlag = b[kMenuFlag];
    std::memcpy(&blocks.menuLevel1Password, b + kLevel1Password, 5);
    std::memcpy(&blocks.menuLevel2Password, b + kLevel2Password, 5);
    std::memcpy(&blocks.passwordPromptTurkish, b + kPromptTurkish, 17);
    std::memcpy(&blocks.passwordPromptEnglish, b + kPromptEnglish, 17);
    // ConvertMenuDesigner reads the decoded body again, not the fields just copied.
    ConvertMenuDesigner(blocks, b);
    return true;
}

}  // namespace kt7
