/*
 * Turns typed text into a DiagramOperand by matching it, without surrounding blanks and ignoring
 * ASCII case, against every contact and coil name; when nothing matches, it builds a refusal
 * message. PlanReplaceOperand walks the diagram line by line. It records each contact and coil
 * cell that holds `from`, together with any reason `to` cannot stand there. ReplaceOperand applies
 * the plan only when it carries no refusal, so either every planned cell changes or none does.
 * Every message is built in English and Turkish, and a refusal tied to a cell is prefixed with
 * that cell's place text.
 */
#include "model/ReplaceOperand.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "model/OperandKinds.h"
#include "model/OperandNames.h"

namespace kt7 {

namespace {

MessageText Bilingual(const std::string& english, const std::string& turkish) {
    MessageText text;
    text.AddIn(Language::English, english);
    text.AddIn(Language::Turkish, turkish);
    return text;
}

// Unequal lengths fail at once; otherwise bytes are compared through tolower, so only ASCII
// letters fold. The unsigned char cast keeps bytes above 127 from reaching tolower as negative
// values.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Splits "DIn12" into "DIn" and 12; a name without trailing digits gives -1.
std::pair<std::string_view, long> SplitNumber(std::string_view name) {
    // Worked example: for "DIn12", digits walks from 5 down to 3, giving ("DIn", 12). An all-digit
    // name gives an empty prefix.
    size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // No trailing digits, or more than six of them, gives -1, so stol only ever sees a number well
    // inside a long.
    if (digits == name.size() || name.size() - digits > 6) return {name, -1};
    return {name.substr(0, digits), std::stol(std::string(name.substr(digits)))};
}

// Every name a contact or a coil cell may show, with the operand it stands for.
template <class Visit>
void ForEachDiagramName(Visit visit) {
    for (const auto& [name, operand] : ContactOperandsByName()) visit(name, operand, true);
    for (const auto& [name, operand] : CoilOperandsByName()) visit(name, operand, false);
}

// What a coil type does, as its English caption; kinds with one type drive a plain coil.
std::string CoilTypeMeaning(int32_t kind, int32_t type) {
    // A kind with a single coil type means something only for type 0, which reads as the plain kDQ
    // coil; any other type yields "", which CoilRefusal treats as having no meaning.
    const char* caption = CoilTypeCount(kind) == 1
                              ? (type == 0 ? CoilTypeCaption(kDQ, 0, Language::English) : nullptr)
                              : CoilTypeCaption(kind, type, Language::English);
    return caption != nullptr ? caption : "";
}

std::string CoilTypeName(int32_t kind, int32_t type, Language language) {
    // Unlike CoilTypeMeaning, a single-type kind shows the plain-coil caption whatever the type,
    // and a missing caption falls back to the type number, so a message always names something.
    const char* caption =
        CoilTypeCount(kind) == 1 ? CoilTypeCaption(kDQ, 0, language) : CoilTypeCaption(kind, type, language);
    return caption != nullptr ? caption : std::to_string(type);
}

std::optional<MessageText> ContactRefusal(const ContactCell& cell, const DiagramOperand& to) {
    if (!to.contact)
        return Bilingual(to.name + " cannot stand in a contact.", to.name + " kontak olarak kullanılamaz.");
    if ((cell.variant == kRisingEdge || cell.variant == kFallingEdge) &&
        !KindAllowsEdgeVariants(to.contact->kind))
        return Bilingual(to.name + " cannot be read on a rising or falling edge.",
                         to.name + " yükselen veya düşen kenarda okunamaz.");
    return std::nullopt;
}

// Checked in order: `to` must have a coil operand the picker enables. Then, if both kinds offer
// the same coil type list, the cell's type carries over as it is. Otherwise the cell's type must
// have a non-empty English caption that is the same under both kinds.
std::optional<MessageText> CoilRefusal(const CoilCell& cell, const DiagramOperand& to) {
    if (!to.coil || !CoilPickerItemEnabled(to.coil->kind, to.coil->number))
        return Bilingual(to.name + " cannot be a coil.", to.name + " çıkış (bobin) olarak kullanılamaz.");
    const bool sameTypes = OperandKindOf(cell.kind).coilTypes == OperandKindOf(to.coil->kind).coilTypes;
    const std::string meaning = CoilTypeMeaning(cell.kind, cell.coilType);
    if (!sameTypes && (meaning.empty() || meaning != CoilTypeMeaning(to.coil->kind, cell.coilType))) {
        return Bilingual(to.name + " has no coil type \"" +
                             CoilTypeName(cell.kind, cell.coilType, Language::English) + "\".",
                         to.name + " için \"" + CoilTypeName(cell.kind, cell.coilType, Language::Turkish) +
                             "\" bobin tipi yok.");
    }
    return std::nullopt;
}

// The coil column maps to contactColumn 0, which DiagramPlaceText shows as the coil; each language
// gets its place prefix, and the reason's parts follow.
MessageText AtPlace(GridPosition cell, const MessageText& reason) {
    const int contactColumn = cell.column == kCoilColumn ? 0 : ContactIndexOfColumn(cell.column);
    MessageText text;
    for (Language language : {Language::English, Language::Turkish})
        text.AddIn(language, DiagramPlaceText(cell.row, contactColumn, language) + ": ");
    text.parts.insert(text.parts.end(), reason.parts.begin(), reason.parts.end());
    return text;
}

}  // namespace

// The first pass fills contact, coil or both when a name appears in both lists; found.name takes
// the listed spelling, so "din3" comes back as the list writes it.
ParsedOperand ParseDiagramOperand(std::string_view typed) {
    const std::string_view text = Trimmed(typed);
    DiagramOperand found;
    ForEachDiagramName([&](const std::string& name, Operand operand, bool contact) {
        if (!SameLetters(name, text)) return;
        found.name = name;
        (contact ? found.contact : found.coil) = operand;
    });
    if (found.contact || found.coil) return {found, {}};

    // A known prefix with a number outside its range names the range it has.
    // Plain variables, not a structured binding: the lambda below captures the prefix.
    const auto split = SplitNumber(text);
    const std::string_view prefix = split.first;
    const long number = split.second;
    // LONG_MAX and 0 let the first name with the same prefix set both ends. For example, if the
    // listed "DIn" names ran 1 to 16, "DIn99" would report DIn1 … DIn16; a number in a gap of the
    // list gets the same message.
    long lowest = LONG_MAX, highest = 0;
    std::string shownPrefix;
    if (number >= 0) {
        ForEachDiagramName([&](const std::string& name, Operand, bool) {
            const auto [namePrefix, nameNumber] = SplitNumber(name);
            if (nameNumber < 0 || !SameLetters(namePrefix, prefix)) return;
            shownPrefix = namePrefix;
            lowest = std::min(lowest, nameNumber);
            highest = std::max(highest, nameNumber);
        });
    }
    const std::string quoted = "\"" + std::string(text) + "\"";
    // Empty when no number was typed or no listed name shares the prefix, which leads to the
    // general message below.
    if (!shownPrefix.empty()) {
        const std::string range =
            shownPrefix + std::to_string(lowest) + " … " + shownPrefix + std::to_string(highest);
        return {std::nullopt, Bilingual(quoted + " does not exist: the numbers run " + range + ".",
                                        quoted + " yok: numaralar " + range + " arasındadır.")};
    }
    return {std::nullopt, Bilingual(quoted + " is not an operand of the diagram.",
                                    quoted + " çizimde kullanılabilen bir operand değil.")};
}

std::string DiagramPlaceText(int line, int contactColumn, Language language) {
    const bool english = language == Language::English;
    std::string text = (english ? "Diagram line " : "Çizim satır ") + std::to_string(line) + ", ";
    if (contactColumn == 0) return text + (english ? "coil" : "çıkış");
    return text + (english ? "contact " : "kontak ") + std::to_string(contactColumn);
}

ReplacePlan PlanReplaceOperand(const LadderDiagram& diagram, const DiagramOperand& from,
                               const DiagramOperand& to) {
    ReplacePlan plan;
    // Lines outer, so places come line by line: a line's contacts left to right, then its coil.
    // Refused cells are still recorded, so every place can be shown.
    for (int line = 1; line <= kLineCount; ++line) {
        for (int column = 1; column <= kContactColumns; ++column) {
            const ContactCell& cell = diagram.Contact(column, line);
            if (from.contact && cell.kind == from.contact->kind && cell.number == from.contact->number)
                plan.places.push_back({{ContactGridColumn(column), line}, ContactRefusal(cell, to)});
        }
        const CoilCell& coil = diagram.Coil(line);
        if (from.coil && coil.kind == from.coil->kind && coil.number == from.coil->number)
            plan.places.push_back({{kCoilColumn, line}, CoilRefusal(coil, to)});
    }
    // Sameness compares both positions, then an unused `from` is refused. Otherwise only the first
    // refused place in plan order becomes the plan's refusal; places without refusals leave it
    // unset.
    if (from.contact == to.contact && from.coil == to.coil) {
        plan.refusal =
            Bilingual("The new operand is the same as the old one.", "Yeni operand eskisiyle aynı.");
    } else if (plan.places.empty()) {
        plan.refusal =
            Bilingual(from.name + " is not used in the diagram.", from.name + " çizimde kullanılmıyor.");
    } else {
        for (const ReplacePlace& place : plan.places) {
            if (!place.refusal) continue;
            plan.refusal = AtPlace(place.cell, *place.refusal);
            break;
        }
    }
    return plan;
}

ReplacePlan ReplaceOperand(LadderDiagram& diagram, const DiagramOperand& from, const DiagramOperand& to) {
    ReplacePlan plan = PlanReplaceOperand(diagram, from, to);
    if (plan.refusal) return plan;
    // Only unrefused plans get here. A coil place exists only if CoilRefusal found to.coil, and a
    // contact place only if ContactRefusal found to.contact, so the dereferences hold. Only kind
    // and number change.
    for (const ReplacePlace& place : plan.places) {
        if (place.cell.column == kCoilColumn) {
            CoilCell& coil = diagram.Coil(place.cell.row);
            coil.kind = to.coil->kind;
            coil.number = to.coil->number;
        } else {
            ContactCell& cell = diagram.Contact(ContactIndexOfColumn(place.cell.column), place.cell.row);
            cell.kind = to.contact->kind;
            cell.number = to.contact->number;
        }
    }
    return plan;
}

}  // namespace kt7
