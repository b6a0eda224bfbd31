/*
 * Converts ranges of ladder diagram lines to and from a plain-text table for the clipboard, and
 * inserts or removes lines in place. LinesToText writes a header carrying the format number, then
 * one row per line: contact and link tokens alternating, then a coil token and a quoted comment.
 * ParseLinesText checks the header and the row count, then reads each row with a LineReader into a
 * DiagramLine. It stops at the first fault with a bilingual message that names the text line.
 * PasteLines shifts lines down and writes the parsed rows; RemoveLines shifts later lines up and
 * clears the tail.
 */
#include "model/LineClipboard.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "lang/CodePage1254.h"
#include "model/DiagramEditing.h"
#include "model/OperandNames.h"
#include "model/Operands.h"

namespace kt7 {

namespace {

// Eleven cells come before the comment. Cell 2k-2 is contact k, cell 2k-1 is link k, and the last
// cell, index 10, is the coil.
constexpr int kCellsBeforeComment = 2 * kContactColumns + 1;

// Indexed by shape.
constexpr std::array<std::string_view, kLinkShapeCount> kLinkGlyphs = {".", "─", "┬", "┴", "├", "┤",
                                                                       "│", "┼", "┐", "┌", "┘", "└"};

// One dot stands for an empty contact and an empty coil. It is also the glyph at index 0
// (kLinkNone), so all three empty cells read the same.
constexpr std::string_view kEmptyCell = ".";
constexpr std::string_view kLinkContact = "Link";
constexpr std::string_view kInverterContact = "Inverter";

// Indexed by variant; normally open needs no word.
constexpr std::array<std::string_view, 4> kVariantWords = {"", "NC", "RISE", "FALL"};

// A fixed list of six word slots per coil type set; count says how many of the slots are in use.
struct CoilTypeWords {
    int count;
    const char* words[6];
};
// Indexed by CoilTypeSet, in the order of the coil types.
constexpr CoilTypeWords kCoilTypeWords[] = {
    {1, {""}},
    {6, {"", "TOGGLE", "SET", "RESET", "SET-PULSE", "RESET-PULSE"}},
    {6, {"", "TIMED", "SET", "RESET", "SET-PULSE", "RESET-PULSE"}},
    {3, {"START", "RESET", "GATE"}},
    {3, {"COUNT", "RESET", "DIR"}},
};

// Only space and tab separate tokens. Carriage returns have already been stripped by TrimEnd.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Characters, not bytes, so columns line up.
size_t DisplayWidth(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). A three-byte box glyph
    // such as "┬" therefore counts as one column.
    return static_cast<size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Two uppercase hex digits, high nibble first: 0x9D gives "9D".
std::string Hex2(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

// --- writing ---------------------------------------------------------------------------------------

std::string ContactToken(const ContactCell& cell) {
    // Empty, Link and Inverter cells are written as a bare word, with no number or variant. Every
    // other kind uses the operand's short name.
    if (cell.kind == kEmpty) return std::string(kEmptyCell);
    if (cell.kind == kLink) return std::string(kLinkContact);
    if (cell.kind == kInverter) return std::string(kInverterContact);
    std::string token = ContactShortName(cell.kind, cell.number);
    // An out-of-range variant stays visible as ":?" plus its number; variant 7 gives "NAME:?7".
    // The reader refuses that word, so such a cell does not paste back.
    if (cell.variant < 0 || cell.variant >= static_cast<int32_t>(kVariantWords.size()))
        token += ":?" + std::to_string(cell.variant);
    else if (cell.variant != kNormallyOpen)
        token += ":" + std::string(kVariantWords[cell.variant]);
    return token;
}

// Shapes outside 0 … 11 become "?" plus the number, and ReadLink refuses these as not a link
// shape.
std::string LinkToken(int32_t shape) {
    if (shape >= 0 && shape < kLinkShapeCount) return std::string(kLinkGlyphs[shape]);
    return "?" + std::to_string(shape);
}

// A null word marks a coilType the kind does not have and is written as ":?n". An empty word adds
// nothing, so a bare name means that type.
std::string CoilToken(const CoilCell& coil) {
    if (coil.kind == kEmpty) return std::string(kEmptyCell);
    std::string token = CoilShortName(coil.kind, coil.number);
    const char* word = CoilTypeWord(coil.kind, coil.coilType);
    if (word == nullptr)
        token += ":?" + std::to_string(coil.coilType);
    else if (*word != '\0')
        token += ":" + std::string(word);
    return token;
}

// Quoted UTF-8; quote, backslash and bytes that show as control characters are escaped.
std::string CommentToken(std::string_view cp1254) {
    // Each code page byte is handled alone. A quote or backslash gets a backslash; a byte whose
    // code point is a C0 or C1 control becomes \xHH; anything else is converted to UTF-8.
    // ReadComment and ReadEscape read back exactly these three forms.
    std::string token = "\"";
    for (char c : cp1254) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t codePoint = Cp1254ToCodePoint(byte);
        if (c == '"' || c == '\\')
            token += std::string("\\") + c;
        else if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0))
            token += "\\x" + Hex2(byte);
        else
            token += Cp1254ToUtf8(std::string_view(&c, 1));
    }
    return token + "\"";
}

// --- reading ---------------------------------------------------------------------------------------

MessageText Bilingual(const std::string& english, const std::string& turkish) {
    return MessageText().AddIn(Language::English, english).AddIn(Language::Turkish, turkish);
}

// A fault of one text line (1 = the header).
MessageText LineFault(int textLine, const std::string& english, const std::string& turkish) {
    const std::string number = std::to_string(textLine);
    return Bilingual("Line " + number + " of the clipboard text: " + english,
                     "Pano metninin " + number + ". satırı: " + turkish);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// For a name that is a kind's short name and a number it does not have, the kind's range
// ("DIn1 … DIn28"). Leading zeros make no such name.
std::optional<std::string> OutOfRange(std::string_view name, std::span<const KindInfo> kinds,
                                      std::string (*shortName)(int32_t, int32_t)) {
    // A range is reported only when the name is a kind's prefix followed by plain decimal digits
    // with no leading zero. With count 28, prefix plus "99" gives the short names of numbers 1 and
    // 28, while prefix plus "07" and the bare prefix are skipped. Kinds with count 0 or no short
    // name are skipped, and the first match wins.
    for (const KindInfo& info : kinds) {
        const std::string_view prefix = info.shortName;
        if (info.count == 0 || prefix.empty() || !name.starts_with(prefix)) continue;
        const std::string_view digits = name.substr(prefix.size());
        if (digits.empty() || (digits[0] == '0' && digits.size() > 1) ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        return shortName(info.kind, 1) + " … " + shortName(info.kind, info.count);
    }
    return std::nullopt;
}

// Splits "NAME:WORD"; `hasWord` tells "DIn3:" from "DIn3".
struct NamedToken {
    std::string_view name;
    std::string_view word;
    bool hasWord = false;
};
// Only the first colon splits, so "A:B:C" gives name "A" and word "B:C". Both parts are views into
// the token's own text.
NamedToken SplitToken(std::string_view token) {
    const size_t colon = token.find(':');
    if (colon == std::string_view::npos) return {token, {}, false};
    return {token.substr(0, colon), token.substr(colon + 1), true};
}

// Reads one diagram row, with pos_ as a cursor into text_. Read first cuts the eleven
// blank-separated cells, then converts each cell in column order, then reads the quoted comment
// from the cursor. Each step returns a fault message or nullopt, and the first fault ends the row.
class LineReader {
  public:
    LineReader(std::string_view text, int textLine) : text_(text), textLine_(textLine) {}

    std::optional<MessageText> Read(DiagramLine& line) {
        // The cells are views into text_; they stay valid only as long as the text they came from.
        std::string_view cells[kCellsBeforeComment];
        for (int i = 0; i < kCellsBeforeComment; ++i) {
            SkipBlanks();
            // A quote or the end of the text before all eleven cells means a cell is missing. The
            // message reports i, the number of cells found so far; it is 4 when only four tokens
            // come before the comment.
            if (AtEnd() || text_[pos_] == '"')
                return Fault(
                    "the five contacts, five links and the coil must come before the comment; found " +
                        std::to_string(i) + ".",
                    "açıklamadan önce beş kontak, beş bağlantı ve çıkış gelmeli; " + std::to_string(i) +
                        " tane bulundu.");
            const size_t start = pos_;
            while (!AtEnd() && !IsBlank(text_[pos_])) ++pos_;
            cells[i] = text_.substr(start, pos_ - start);
        }
        // The same interleaving LinesToText writes: contact k, then link k, for k = 1 … 5, then
        // the coil.
        for (int k = 1; k <= kContactColumns; ++k) {
            if (auto fault = ReadContact(cells[2 * k - 2], k, line.contacts[k - 1])) return fault;
            if (auto fault = ReadLink(cells[2 * k - 1], k, line.links[k - 1])) return fault;
        }
        if (auto fault = ReadCoil(cells[kCellsBeforeComment - 1], line.coil)) return fault;
        // The cursor now stands after the coil, where the quoted comment has to begin.
        return ReadComment(line.comment);
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
    }
    MessageText Fault(const std::string& english, const std::string& turkish) const {
        return LineFault(textLine_, english, turkish);
    }

    std::optional<MessageText> ReadContact(std::string_view token, int k, ContactCell& cell) {
        const std::string column = std::to_string(k);
        const std::string en = "contact " + column + ": ", tr = column + ". kontak: ";
        const NamedToken named = SplitToken(token);
        // The comparison uses the name without its word. ".:NC" is therefore recognised as an
        // empty cell and refused for carrying a variant, not reported as an unknown operand.
        if (named.name == kEmptyCell || named.name == kLinkContact || named.name == kInverterContact) {
            if (named.hasWord)
                return Fault(en + Quoted(token) + ": an empty cell, Link and Inverter take no variant.",
                             tr + Quoted(token) + ": boş hücre, Bağlantı ve İnvertör çeşit almaz.");
            cell = named.name == kEmptyCell     ? ContactCell{kEmpty, 0, 0}
                   : named.name == kLinkContact ? ContactCell{kLink, 0, 0}
                                                : ContactCell{kInverter, 0, 0};
            return std::nullopt;
        }
        // The lookup uses the name without its variant word. Only when the exact name is unknown
        // is OutOfRange tried, so a kind's prefix with a number it lacks gets the range in the
        // message.
        const auto found = ContactOperandsByName().find(named.name);
        if (found == ContactOperandsByName().end()) {
            if (auto range = OutOfRange(named.name, ContactKinds(), ContactShortName))
                return Fault(en + Quoted(named.name) + " is out of range (" + *range + ").",
                             tr + Quoted(named.name) + " aralık dışında (" + *range + ").");
            return Fault(en + Quoted(token) + " is not a contact operand.",
                         tr + Quoted(token) + " bir kontak operandı değil.");
        }
        // The search starts after the empty word at index 0, so "NAME:" (an empty word) counts as
        // an unknown variant while a bare NAME means normally open. The index found is the variant
        // value: RISE gives 2.
        const auto variant = std::find(kVariantWords.begin() + 1, kVariantWords.end(), named.word);
        if (named.hasWord && variant == kVariantWords.end())
            return Fault(en + Quoted(token) + " has an unknown variant (NC, RISE or FALL).",
                         tr + Quoted(token) + " bilinmeyen bir çeşit taşıyor (NC, RISE veya FALL).");
        cell = ContactCell{
            found->second.kind, found->second.number,
            named.hasWord ? static_cast<int32_t>(variant - kVariantWords.begin()) : kNormallyOpen};
        // The edge check runs after the operand and word are known; a kind that reads levels only
        // refuses the edge variants.
        if (cell.variant >= kRisingEdge && !KindAllowsEdgeVariants(cell.kind))
            return Fault(
                en + std::string(named.name) + " reads a level only, never a rising or falling edge.",
                tr + std::string(named.name) + " yalnızca seviye okur, yükselen veya düşen kenar okuyamaz.");
        return std::nullopt;
    }

    std::optional<MessageText> ReadLink(std::string_view token, int k, int32_t& shape) {
        // A token must match a glyph exactly, and the shape is that glyph's index: "┼" gives 7.
        // Any other token fails with all twelve glyphs listed in the message.
        const auto glyph = std::find(kLinkGlyphs.begin(), kLinkGlyphs.end(), token);
        if (glyph == kLinkGlyphs.end()) {
            std::string shapes;
            for (std::string_view each : kLinkGlyphs)
                shapes += (shapes.empty() ? "" : " ") + std::string(each);
            const std::string column = std::to_string(k);
            return Fault(
                "link " + column + ": " + Quoted(token) + " is not a link shape (" + shapes + ").",
                column + ". bağlantı: " + Quoted(token) + " bir bağlantı şekli değil (" + shapes + ").");
        }
        shape = static_cast<int32_t>(glyph - kLinkGlyphs.begin());
        return std::nullopt;
    }

    std::optional<MessageText> ReadCoil(std::string_view token, CoilCell& coil) {
        const std::string en = "coil: ", tr = "çıkış: ";
        // Only a bare dot is the empty coil. A dot with a word goes on to the operand lookup.
        if (token == kEmptyCell) {
            coil = CoilCell{kEmpty, 0, 0};
            return std::nullopt;
        }
        const NamedToken named = SplitToken(token);
        const auto found = CoilOperandsByName().find(named.name);
        if (found == CoilOperandsByName().end()) {
            if (auto range = OutOfRange(named.name, CoilKinds(), CoilShortName))
                return Fault(en + Quoted(named.name) + " is out of range (" + *range + ").",
                             tr + Quoted(named.name) + " aralık dışında (" + *range + ").");
            return Fault(en + Quoted(token) + " is not a coil operand.",
                         tr + Quoted(token) + " bir çıkış operandı değil.");
        }
        const Operand operand = found->second;
        // A known coil operand can still be refused when CoilPickerItemEnabled rejects it for
        // placement.
        if (!CoilPickerItemEnabled(operand.kind, operand.number))
            return Fault(en + std::string(named.name) + " cannot be placed in the diagram.",
                         tr + std::string(named.name) + " diyagrama yerleştirilemez.");
        // The coil type is the index whose word matches. hasWord must agree with the word being
        // non-empty, so a bare NAME matches only an empty word and "NAME:" matches none. In a set
        // whose first word is not empty, a word is required.
        for (int type = 0; type < CoilTypeCount(operand.kind); ++type) {
            const std::string_view word = CoilTypeWord(operand.kind, type);
            if (named.hasWord == !word.empty() && named.word == word) {
                coil = CoilCell{operand.kind, operand.number, type};
                return std::nullopt;
            }
        }
        // On failure, every accepted spelling for this kind is listed, each built the way the loop
        // above would match it.
        std::string choices;
        for (int type = 0; type < CoilTypeCount(operand.kind); ++type) {
            const std::string_view word = CoilTypeWord(operand.kind, type);
            choices += (type == 0 ? "" : ", ") + std::string(named.name) + (word.empty() ? "" : ":") +
                       std::string(word);
        }
        return Fault(en + Quoted(token) + " has an unknown coil type; write one of " + choices + ".",
                     tr + Quoted(token) +
                         " bilinmeyen bir bobin tipi taşıyor; şunlardan biri yazılmalı: " + choices + ".");
    }

    std::optional<MessageText> ReadComment(std::string& comment) {
        SkipBlanks();
        if (AtEnd())
            return Fault("the line comment in quotes must follow the coil (\"\" for none).",
                         "çıkıştan sonra tırnak içinde satır açıklaması gelmeli (yoksa \"\").");
        // For the message, the stray token runs up to the next blank or the end of the row.
        if (text_[pos_] != '"') {
            const size_t end = std::min(text_.find_first_of(" \t", pos_), text_.size());
            return Fault(Quoted(text_.substr(pos_, end - pos_)) +
                             " stands where the line comment in quotes must follow the coil.",
                         "çıkıştan sonra tırnak içinde satır açıklaması gelmesi gereken yerde " +
                             Quoted(text_.substr(pos_, end - pos_)) + " var.");
        }
        // Step past the opening quote. The comment is rebuilt byte by byte in code page 1254.
        ++pos_;
        comment.clear();
        for (;;) {
            if (AtEnd())
                return Fault("the comment has no closing quote.", "açıklamanın kapanış tırnağı yok.");
            const char c = text_[pos_];
            // An unescaped quote closes the comment; a quote inside the comment has to be written
            // as \".
            if (c == '"') break;
            if (c == '\\') {
                if (auto fault = ReadEscape(comment)) return fault;
                continue;
            }
            char32_t codePoint = 0;
            size_t length = 0;
            // Each other character is decoded from UTF-8 and turned back into a single code page
            // byte, so a two-byte UTF-8 character adds one byte to the comment.
            if (!DecodeUtf8(text_, pos_, codePoint, length))
                return Fault("the comment is not valid UTF-8 text.",
                             "açıklama geçerli bir UTF-8 metni değil.");
            unsigned char byte = 0;
            if (!CodePointToCp1254(codePoint, byte)) {
                const std::string character(text_.substr(pos_, length));
                return Fault(
                    "the comment holds a character that cannot be stored in a project text: " + character,
                    "açıklamada proje metninde saklanamayan bir karakter var: " + character);
            }
            comment += static_cast<char>(byte);
            pos_ += length;
        }
        // After the closing quote only blanks may follow; TrimEnd has already removed blanks at
        // the end of the row.
        ++pos_;
        SkipBlanks();
        if (!AtEnd())
            return Fault("text follows the comment's closing quote.",
                         "açıklamanın kapanış tırnağından sonra metin var.");
        // Every character is one code page byte.
        if (comment.size() > static_cast<size_t>(kCommentMaxLength)) {
            // The length is checked only after the whole comment is read, so the message gives the
            // full count, e.g. 45 characters against the limit.
            const std::string count = std::to_string(comment.size()),
                              most = std::to_string(kCommentMaxLength);
            return Fault("the comment has " + count + " characters; at most " + most + " fit.",
                         "açıklama " + count + " karakter; en çok " + most + " karakter sığar.");
        }
        return std::nullopt;
    }

    // At a backslash: \" \\ or \xHH.
    std::optional<MessageText> ReadEscape(std::string& comment) {
        // Hex digits are accepted in either case: 'b' and 'B' both give 11.
        const auto hexValue = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        // rest starts just after the backslash. At the end of the text it is empty, and the escape
        // falls through to the fault.
        const std::string_view rest = text_.substr(pos_ + 1);
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '\\')) {
            comment += rest[0];
            pos_ += 2;
            return std::nullopt;
        }
        // \xHH needs exactly two hex digits and adds their byte value with no conversion; \x1F
        // adds byte 31. The cursor moves past four characters, the backslash included.
        if (rest.size() >= 3 && rest[0] == 'x' && hexValue(rest[1]) >= 0 && hexValue(rest[2]) >= 0) {
            comment += static_cast<char>(hexValue(rest[1]) * 16 + hexValue(rest[2]));
            pos_ += 4;
            return std::nullopt;
        }
        return Fault(
            "the comment holds an unknown escape; only \\\", \\\\ and \\xHH (a code page byte) are known.",
            "açıklamada bilinmeyen bir kaçış dizisi var; yalnızca \\\", \\\\ ve \\xHH (kod sayfası baytı) "
            "bilinir.");
    }

    std::string_view text_;
    int textLine_;
    // The read position in text_. It is shared by the cell cutting, ReadComment and ReadEscape.
    size_t pos_ = 0;
};

// Trailing blanks and carriage returns are dropped, so text with CRLF line ends splits the same
// way as text with LF line ends.
std::string_view TrimEnd(std::string_view line) {
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// The loop runs while start <= size, so a text ending in a newline yields a final empty line. That
// line is removed, along with every other empty line at the end. Empty lines in the middle stay
// and fail as rows with no cells.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(TrimEnd(text.substr(start, end - start)));
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// A refusal carries no parsed lines, only the message.
ParsedLines Refused(MessageText message) {
    return ParsedLines{{}, std::move(message)};
}

// The comment is written through a zero-initialised LineComment, so no bytes past the new text are
// carried over from the line it replaces.
void WriteLine(LadderDiagram& diagram, int line, const DiagramLine& source) {
    for (int column = 1; column <= kContactColumns; ++column) {
        diagram.Contact(column, line) = source.contacts[column - 1];
        diagram.Link(column, line) = source.links[column - 1];
    }
    diagram.Coil(line) = source.coil;
    LineComment comment{};
    comment.Set(source.comment);
    diagram.Comment(line) = comment;
}

}  // namespace

// Uses the same test as LadderDiagram::IsLineEmpty: kinds, link shapes and comment length.
// PasteLines uses it to tell whether a pasted row that falls off the end holds anything.
bool DiagramLine::IsEmpty() const {
    for (int column = 0; column < kContactColumns; ++column)
        if (contacts[column].kind != kEmpty || links[column] != kLinkNone) return false;
    return coil.kind == kEmpty && comment.empty();
}

// The word list is chosen by the kind's coil type set. A type counts only when it is below both
// the list's count and CoilTypeCount(kind); any other type gives nullptr.
const char* CoilTypeWord(int32_t kind, int32_t type) {
    const CoilTypeWords& words = kCoilTypeWords[static_cast<int>(OperandKindOf(kind).coilTypes)];
    return type >= 0 && type < words.count && type < CoilTypeCount(kind) ? words.words[type] : nullptr;
}

// An invalid range still yields the header alone, which ParseLinesText refuses as holding no lines
// after its first line.
std::string LinesToText(const LadderDiagram& diagram, int firstLine, int lastLine) {
    std::string text = std::string(kLineTextHeader) + std::to_string(kLineTextFormat) + "\n";
    if (firstLine < 1 || lastLine > kLineCount || firstLine > lastLine) return text;
    // Cells first, then every column padded to its widest cell, so the lines read as a table.
    std::vector<std::array<std::string, kCellsBeforeComment>> rows;
    // Widths are measured in displayed characters, not bytes, so cells that hold box glyphs still
    // line up.
    std::array<size_t, kCellsBeforeComment> widths{};
    for (int line = firstLine; line <= lastLine; ++line) {
        std::array<std::string, kCellsBeforeComment>& cells = rows.emplace_back();
        for (int k = 1; k <= kContactColumns; ++k) {
            cells[2 * k - 2] = ContactToken(diagram.Contact(k, line));
            cells[2 * k - 1] = LinkToken(diagram.Link(k, line));
        }
        cells[kCellsBeforeComment - 1] = CoilToken(diagram.Coil(line));
        for (int i = 0; i < kCellsBeforeComment; ++i) widths[i] = std::max(widths[i], DisplayWidth(cells[i]));
    }
    for (int line = firstLine; line <= lastLine; ++line) {
        const auto& cells = rows[static_cast<size_t>(line - firstLine)];
        // Each cell is padded to its column's width plus one blank: in a column 6 wide, a
        // 4-character cell gets 3 blanks.
        for (int i = 0; i < kCellsBeforeComment; ++i)
            text += cells[i] + std::string(widths[i] - DisplayWidth(cells[i]) + 1, ' ');
        // The comment is not padded and ends the row.
        text += CommentToken(diagram.Comment(line).View()) + "\n";
    }
    return text;
}

ParsedLines ParseLinesText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark some editors write
    const std::vector<std::string_view> lines = SplitLines(text);
    const std::string header = std::string(kLineTextHeader) + std::to_string(kLineTextFormat);
    if (lines.empty())
        return Refused(Bilingual("The clipboard holds no diagram lines.", "Panoda diyagram satırı yok."));
    // A header with the right prefix but a different all-digit version of up to six digits gets
    // the format message. Any other first line falls to the generic refusal below.
    if (lines[0].starts_with(kLineTextHeader)) {
        const std::string_view version = lines[0].substr(kLineTextHeader.size());
        if (!version.empty() && version.size() <= 6 &&
            std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            version != std::to_string(kLineTextFormat)) {
            const std::string v(version), ours = std::to_string(kLineTextFormat);
            return Refused(Bilingual(
                "The clipboard holds diagram lines in format " + v + "; this editor reads format " + ours +
                    ".",
                "Panodaki diyagram satırlarının biçimi " + v + "; bu editör biçim " + ours + " okur."));
        }
    }
    if (lines[0] != header)
        return Refused(Bilingual(
            "The clipboard text is not diagram lines: its first line must be " + Quoted(header) + ".",
            "Panodaki metin diyagram satırları değil: ilk satırı " + Quoted(header) + " olmalı."));
    // The header line is not a row, so count is the number of diagram rows.
    const int count = static_cast<int>(lines.size()) - 1;
    if (count == 0)
        return Refused(Bilingual("The clipboard text holds no diagram lines after its first line.",
                                 "Pano metninde ilk satırdan sonra diyagram satırı yok."));
    // More rows than a diagram holds are refused before any row is parsed; 257 rows fail here.
    if (count > kLineCount) {
        const std::string n = std::to_string(count), most = std::to_string(kLineCount);
        return Refused(
            Bilingual("The clipboard text holds " + n + " diagram lines; a diagram has only " + most + ".",
                      "Pano metninde " + n + " diyagram satırı var; bir diyagramda yalnızca " + most +
                          " satır bulunur."));
    }
    ParsedLines parsed;
    parsed.lines.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (auto fault = LineReader(lines[static_cast<size_t>(i) + 1], i + 2)
                             .Read(parsed.lines[static_cast<size_t>(i)]))
            return Refused(std::move(*fault));
    }
    return parsed;
}

int PasteLines(LadderDiagram& diagram, int line, std::string_view text, UserDialogs& dialogs) {
    // An out-of-range target pastes nothing and shows no message.
    if (line < 1 || line > kLineCount) return 0;
    ParsedLines parsed = ParseLinesText(text);
    if (parsed.error) {
        dialogs.Show(*parsed.error, MessageKind::Error, kButtonOk, kDefaultFirst);
        return 0;
    }
    const int count = static_cast<int>(parsed.lines.size());
    // Lines pushed past the end: pasted ones that do not fit and the diagram's own last lines.
    bool losesContent = false;
    for (int i = kLineCount - line + 1; i < count; ++i)
        losesContent |= !parsed.lines[static_cast<size_t>(i)].IsEmpty();
    for (int old = std::max(line, kLineCount - count + 1); old <= kLineCount; ++old)
        losesContent |= !diagram.IsLineEmpty(old);
    // Unless the dialog returns kResultFirst, the paste stops here with the diagram unchanged; the
    // second button is the default.
    if (losesContent &&
        dialogs.Show(MessageText::Of(MessageId::LastLineNotEmptyInsertLine), MessageKind::Warning,
                     kButtonYes | kButtonNo, kDefaultSecond) != kResultFirst)
        return 0;
    // Copying from the bottom up moves each line down by count before anything overwrites it. When
    // line + count is past 256, nothing moves.
    for (int target = kLineCount; target >= line + count; --target) diagram.CopyLine(target - count, target);
    const int placed = std::min(count, kLineCount - line + 1);
    for (int i = 0; i < placed; ++i) WriteLine(diagram, line + i, parsed.lines[static_cast<size_t>(i)]);
    return placed;
}

void RemoveLines(LadderDiagram& diagram, int firstLine, int lastLine) {
    // The range is clamped to 1 … 256, and an empty or inverted range removes nothing.
    firstLine = std::max(firstLine, 1);
    lastLine = std::min(lastLine, kLineCount);
    if (firstLine > lastLine) return;
    const int count = lastLine - firstLine + 1;
    for (int target = firstLine; target + count <= kLineCount; ++target)
        diagram.CopyLine(target + count, target);
    // The last count lines now hold duplicates of lines moved up and are cleared.
    for (int line = kLineCount - count + 1; line <= kLineCount; ++line) {
        for (int column = 1; column <= kContactColumns; ++column) diagram.ClearContact_Link(column, line);
        diagram.ClearCoil_Comment(line);
    }
}

}  // namespace kt7
