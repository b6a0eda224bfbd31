// The diagram section: one object per used line ("017"), its cells under the names `kt7 info`
// prints (C1 … C5 contacts, L1 … L5 links, Coil, CoilType, Comment). A contact is its operand's
// short name after its variant mark ("/" normally closed, "^" rising, "v" falling edge).

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <unordered_map>

#include "model/DiagramEditing.h"
#include "model/OperandKinds.h"
#include "model/OperandNames.h"
#include "model/Operands.h"
#include "tables/EnteredText.h"
#include "tables/ProjectJsonSections.h"

namespace kt7::json {

namespace {

// Captions of the two operand-free contact cells. Import matches them without regard to case.
constexpr const char* kLinkCellText = "Link";
constexpr const char* kInverterCellText = "Inverter";
// Indexed by the variant value; the normally open entry is empty, so that variant adds no mark.
constexpr const char* kVariantMarks[] = {"", "/", "^", "v"};
// Index 0 is the empty name. An empty L cell therefore exports as "" and reads back as shape 0.
constexpr const char* kLinkShapeNames[kLinkShapeCount] = {
    "",         "Horizontal", "HorizontalDown", "HorizontalUp", "VerticalRight", "VerticalLeft",
    "Vertical", "Cross",      "LeftDown",       "DownRight",    "LeftUp",        "UpRight"};

// Lowers ASCII letters only; other bytes pass through unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

using OperandNames = std::unordered_map<std::string, Operand>;

// The operands by their short names in lower case, for a look-up blind to letter case.
OperandNames LowerCased(const OperandsByName& byName) {
    OperandNames names;
    for (const auto& [name, operand] : byName) names.emplace(Lower(name), operand);
    return names;
}

// Built once, on the first call, from the contact operands; CoilNames does the same for coils.
const OperandNames& ContactNames() {
    static const OperandNames names = LowerCased(ContactOperandsByName());
    return names;
}

const OperandNames& CoilNames() {
    static const OperandNames names = LowerCased(CoilOperandsByName());
    return names;
}

std::string LineKey(int line) {
    char key[8];
    std::snprintf(key, sizeof key, "%03d", line);
    return key;
}

// 1 … 256 from "017" or "17"; 0 for anything else.
int LineOfKey(const std::string& key) {
    if (key.empty() || key.size() > 3) return 0;
    int line = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return 0;
        line = line * 10 + (c - '0');
    }
    return line <= kLineCount ? line : 0;
}

std::string ContactText(const ContactCell& cell) {
    if (cell.kind == kLink) return kLinkCellText;
    if (cell.kind == kInverter) return kInverterCellText;
    const std::string name = ContactShortName(cell.kind, cell.number);
    if (cell.variant >= kNormallyOpen && cell.variant <= kFallingEdge)
        return kVariantMarks[cell.variant] + name;
    // A variant outside the known range is written with its number between question marks. That
    // text matches no operand, so import refuses it.
    return "?" + std::to_string(cell.variant) + "?" + name;
}

// A shape outside the name table is written as its number, which import then does not accept as a
// name.
std::string LinkText(int32_t shape) {
    return shape >= 0 && shape < kLinkShapeCount ? kLinkShapeNames[shape] : std::to_string(shape);
}

std::string CoilTypeText(const CoilCell& coil) {
    const char* caption = CoilTypeCaption(coil.kind, coil.coilType, Language::English);
    return caption != nullptr ? caption : std::to_string(coil.coilType);
}

bool SameContact(const ContactCell& a, const ContactCell& b) {
    return a.kind == b.kind && a.number == b.number && a.variant == b.variant;
}

// An empty text deletes the contact. Otherwise the whole text is first tried as an operand name
// (normally open); only when that fails is a leading mark stripped. So a name that itself begins
// with "v" is read as that name, not as a falling edge.
void ImportContact(LadderDiagram& diagram, int column, int line, const std::string& text,
                   const std::string& path) {
    if (text.empty()) {
        DeleteContact(diagram, column, line);
        return;
    }
    if (SameIgnoringCase(text, kLinkCellText) || SameIgnoringCase(text, kInverterCellText)) {
        SetContact(diagram, column, line, SameIgnoringCase(text, kLinkCellText) ? kLink : kInverter, 0);
        return;
    }
    int32_t variant = kNormallyOpen;
    auto found = ContactNames().find(Lower(text));
    for (int32_t mark = kNormallyClosed; found == ContactNames().end() && mark <= kFallingEdge; ++mark)
        if (text.starts_with(kVariantMarks[mark])) {
            variant = mark;
            found = ContactNames().find(Lower(text.substr(1)));
        }
    if (found == ContactNames().end() ||
        !SetContact(diagram, column, line, found->second.kind, found->second.number))
        Refuse(path, "'" + text + "' is no operand that a contact cell takes");
    // The variant is applied only after the contact is placed, because the operand decides whether
    // it can be read as an edge.
    if (variant != kNormallyOpen && !SetContactVariant(diagram, column, line, variant))
        Refuse(path, "'" + text + "': this operand is read as a level only, never as an edge");
}

// An empty text deletes the coil. A name is accepted only if it is found, enabled in the coil
// picker and accepted by SetCoil.
void ImportCoil(LadderDiagram& diagram, int line, const std::string& text, const std::string& path) {
    if (text.empty()) {
        DeleteCoil(diagram, line);
        return;
    }
    const auto found = CoilNames().find(Lower(text));
    if (found == CoilNames().end() || !CoilPickerItemEnabled(found->second.kind, found->second.number) ||
        !SetCoil(diagram, line, found->second.kind, found->second.number))
        Refuse(path, "'" + text + "' is no operand that a coil cell takes");
}

// Types are looked up among those of the coil already on the line, so this depends on the Coil
// cell being imported first. Captions match in either language, and types without an English
// caption are skipped.
void ImportCoilType(LadderDiagram& diagram, int line, const std::string& text, const std::string& path) {
    const CoilCell& coil = diagram.Coil(line);
    if (coil.kind == kEmpty) Refuse(path, "a coil type needs a coil");
    std::string names;
    for (int type = 0; type < CoilTypeCount(coil.kind); ++type) {
        const char* english = CoilTypeCaption(coil.kind, type, Language::English);
        const char* turkish = CoilTypeCaption(coil.kind, type, Language::Turkish);
        if (english == nullptr) continue;
        if (SameIgnoringCase(text, english) || SameIgnoringCase(text, turkish)) {
            SetCoilType(diagram, line, coil.kind, type);
            return;
        }
        names += (names.empty() ? "" : ", ") + std::string(english);
    }
    Refuse(path, names.empty() ? "this coil has no coil types" : "the coil type is not one of: " + names);
}

void ImportLine(const Json& cells, LadderDiagram& diagram, int line, const std::string& path) {
    // Key order decides import order: C1 … C5, then L1 … L5, then Coil, CoilType and Comment.
    static const std::array<std::string, 2 * kContactColumns + 3> kKeys = [] {
        std::array<std::string, 2 * kContactColumns + 3> keys;
        for (int column = 1; column <= kContactColumns; ++column) {
            keys[column - 1] = "C" + std::to_string(column);
            keys[kContactColumns + column - 1] = "L" + std::to_string(column);
        }
        keys[2 * kContactColumns] = "Coil";
        keys[2 * kContactColumns + 1] = "CoilType";
        keys[2 * kContactColumns + 2] = "Comment";
        return keys;
    }();
    // All keys are checked in this loop before the loop below edits any cell.
    for (const auto& [key, value] : ObjectAt(cells, path).items())
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            Refuse(Child(path, key), "unknown cell (C1 … C5, L1 … L5, Coil, CoilType, Comment)");
    // The coil first: its type applies to it.
    for (size_t k = 0; k < kKeys.size(); ++k) {
        if (!cells.contains(kKeys[k])) continue;
        const std::string at = Child(path, kKeys[k]);
        const std::string& text = TextAt(cells[kKeys[k]], at);
        if (k < kContactColumns) {
            ImportContact(diagram, static_cast<int>(k) + 1, line, text, at);
        } else if (k < 2 * kContactColumns) {
            const int column = static_cast<int>(k) - kContactColumns + 1;
            // Stays -1 when no shape name matches, and SetLink's result decides the refusal. The
            // empty text matches shape 0.
            int32_t shape = -1;
            for (int32_t s = 0; s < kLinkShapeCount; ++s)
                if (SameIgnoringCase(text, kLinkShapeNames[s])) shape = s;
            if (!SetLink(diagram, column, line, shape)) Refuse(at, "'" + text + "' is no link shape");
        } else if (kKeys[k] == "Coil") {
            ImportCoil(diagram, line, text, at);
        } else if (kKeys[k] == "CoilType") {
            ImportCoilType(diagram, line, text, at);
        } else {
            MessageText refusal;
            // Converted to the code page and cut to kCommentMaxLength characters; a longer comment
            // is shortened, not refused.
            const auto stored = ReadEnteredText(text, kCommentMaxLength, &refusal);
            if (!stored) Refuse(at, refusal);
            SetLineComment(diagram, line, *stored);
        }
    }
}

}  // namespace

Json ExportDiagram(const LadderDiagram& diagram, const LadderDiagram& defaults) {
    Json section = Json::object();
    for (int line = 1; line <= kLineCount; ++line) {
        Json cells = Json::object();
        for (int column = 1; column <= kContactColumns; ++column) {
            if (!SameContact(diagram.Contact(column, line), defaults.Contact(column, line)))
                cells["C" + std::to_string(column)] = ContactText(diagram.Contact(column, line));
            if (diagram.Link(column, line) != defaults.Link(column, line))
                cells["L" + std::to_string(column)] = LinkText(diagram.Link(column, line));
        }
        const CoilCell& coil = diagram.Coil(line);
        const CoilCell& defaultCoil = defaults.Coil(line);
        if (coil.kind != defaultCoil.kind || coil.number != defaultCoil.number)
            cells["Coil"] = CoilShortName(coil.kind, coil.number);
        if (coil.coilType != defaultCoil.coilType) cells["CoilType"] = CoilTypeText(coil);
        if (diagram.Comment(line).View() != defaults.Comment(line).View())
            cells["Comment"] = TextOf(diagram.Comment(line).View());
        if (!cells.empty()) section[LineKey(line)] = std::move(cells);
    }
    return section;
}

// Only the lines named in the section are touched, and within them only the cells named. A cell
// holding empty text clears that cell.
void ImportDiagram(const Json& section, LadderDiagram& diagram, const std::string& path) {
    for (const auto& [key, cells] : ObjectAt(section, path).items()) {
        const int line = LineOfKey(key);
        if (line == 0) Refuse(Child(path, key), "unknown line (001 … 256)");
        ImportLine(cells, diagram, line, Child(path, key));
    }
}

}  // namespace kt7::json
