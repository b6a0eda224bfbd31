// The tables section: {"Tmr3": {"tA": "12.50", …}, "Sys": {"TimeZone": …}}, element and field
// names and values exactly as `kt7 get` prints them (English), each row only where a text of it
// differs from a new project's. An import types every value into its cell through the table's own
// value rule, in the order of the window's columns, and goes over them again until nothing moves,
// so values that depend on each other (a preset and its unit) need no order in the file.

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "lang/Messages.h"
#include "model/MenuDesignerRecords.h"
#include "tables/ProjectJsonSections.h"
#include "tables/TableFields.h"

namespace kt7::json {

namespace {

// Passes over the values before an import gives up on values that keep moving each other.
constexpr int kMaxPasses = 8;

struct FieldSlot {
    const TableFields* table;
    int number;  // 0: a setting of the table
    const TableField* field;
    std::string element;  // "Tmr3"

    std::span<const TableField> Row() const { return number == 0 ? table->settings : table->fields; }
    bool Is(const char* tableName, const char* fieldName) const {
        return std::strcmp(table->name, tableName) == 0 && std::strcmp(field->name, fieldName) == 0;
    }
};

// The screen's total duration follows from its sub-screens; nothing stores it.
bool IsDerived(const FieldSlot& slot) {
    return slot.Is("Screen", "TotalDuration");
}

// A menu line's "Seq" shows its end mark, which only the line operations change.
bool IsEndMark(const FieldSlot& slot) {
    return slot.Is("MenuLine", "Seq");
}

// Runs `action` while the field is in use: the nearest list field before it in its row (the switch
// that a window user turns on first) is set to the first item that puts the field in use, then set
// back to what it showed. False when no such item exists.
template <class Action>
bool WithFieldInUse(ProjectBlocks& blocks, const FieldSlot& slot, Action action) {
    const std::span<const TableField> row = slot.Row();
    for (const TableField* gate = slot.field; gate != row.data();) {
        --gate;
        if (gate->choices.empty()) continue;
        const std::string shown = gate->get(blocks, slot.number, Language::English);
        for (const BilingualText& item : gate->choices) {
            if (gate->set(blocks, slot.number, item.english).IsRefused()) continue;
            const bool inUse = slot.field->inUse(blocks, slot.number);
            if (inUse) action();
            gate->set(blocks, slot.number, shown);
            if (inUse) return true;
        }
    }
    return false;
}

bool InUse(const ProjectBlocks& blocks, const FieldSlot& slot) {
    return slot.field->inUse == nullptr || slot.field->inUse(blocks, slot.number);
}

// The cell text; for a value the window hides while its switch is off, the text it shows on.
std::string ShownText(ProjectBlocks& blocks, const FieldSlot& slot) {
    std::string text;
    if (!InUse(blocks, slot) &&
        WithFieldInUse(blocks, slot, [&] { text = slot.field->get(blocks, slot.number, Language::English); }))
        return text;
    return slot.field->get(blocks, slot.number, Language::English);
}

struct ExportedField {
    FieldSlot slot;
    std::string newProjectText;
};

// Every field the section carries, in table and column order, with its text in a new project.
const std::vector<ExportedField>& ExportedFields() {
    static const std::vector<ExportedField> fields = [] {
        std::vector<ExportedField> all;
        Project fresh;
        for (const TableFields& table : AllTableFields())
            for (int number = 0; number <= table.count; ++number) {
                const std::string element = ElementName({&table, number});
                for (const TableField& field : number == 0 ? table.settings : table.fields) {
                    const FieldSlot slot{&table, number, &field, element};
                    if (!IsDerived(slot)) all.push_back({slot, ShownText(fresh.Blocks(), slot)});
                }
            }
        return all;
    }();
    return fields;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Element names in lower case, as `kt7 get` finds them without case.
const std::unordered_map<std::string, TableElement>& Elements() {
    static const std::unordered_map<std::string, TableElement> elements = [] {
        std::unordered_map<std::string, TableElement> all;
        for (const TableFields& table : AllTableFields()) {
            if (!table.settings.empty()) all.emplace(Lower(table.name), TableElement{&table, 0});
            for (int number = 1; number <= table.count; ++number)
                all.emplace(Lower(ElementName({&table, number})), TableElement{&table, number});
        }
        return all;
    }();
    return elements;
}

struct Assignment {
    FieldSlot slot;
    std::string value;
    std::string path;
    size_t order;  // table, row, column
    TableEdit last;
};

class NoQuestions : public UserDialogs {
  public:
    int Show(const MessageText&, MessageKind, Buttons, int) override { return kResultSecond; }
};

TableEdit ApplyEndMark(ProjectBlocks& blocks, const Assignment& a) {
    const int number = a.slot.number;
    const std::string plain = std::to_string((number - 1) % kMenuLineCount + 1);
    const auto marked = [&](Language language) {
        return plain + MessageString(MessageId::EndSuffix, language);
    };
    const bool wantMark = SameIgnoringCase(a.value, marked(Language::English)) ||
                          SameIgnoringCase(a.value, marked(Language::Turkish));
    if (!wantMark && a.value != plain)
        return TableEdit::Refused(
            MessageText::Literal("the value is " + plain + " or " + marked(Language::English)));
    const std::string& shown = a.slot.field->get(blocks, number, Language::English);
    if ((shown != plain) == wantMark) return TableEdit::Stored();
    for (const RowOperation& operation : a.slot.table->operations)
        if (std::strcmp(operation.name, wantMark ? "mark-last" : "erase-mark") == 0) {
            NoQuestions dialogs;
            operation.run(blocks, number, "", dialogs);
        }
    return TableEdit::Stored();
}

TableEdit Apply(ProjectBlocks& blocks, const Assignment& a) {
    if (IsEndMark(a.slot)) return ApplyEndMark(blocks, a);
    const TableField& field = *a.slot.field;
    if (InUse(blocks, a.slot)) return field.set(blocks, a.slot.number, a.value);
    TableEdit edit = TableEdit::Ignored();
    WithFieldInUse(blocks, a.slot, [&] { edit = field.set(blocks, a.slot.number, a.value); });
    return edit;
}

std::vector<Assignment> ReadAssignments(const Json& section, const std::string& path) {
    const auto tables = AllTableFields();
    std::vector<Assignment> assignments;
    for (const auto& [name, fields] : ObjectAt(section, path).items()) {
        const std::string elementPath = Child(path, name);
        const auto found = Elements().find(Lower(name));
        if (found == Elements().end()) Refuse(elementPath, "unknown element");
        const TableElement element = found->second;
        for (const auto& [fieldName, value] : ObjectAt(fields, elementPath).items()) {
            const std::string fieldPath = Child(elementPath, fieldName);
            const TableField* field = FindTableField(element, fieldName);
            if (field == nullptr) Refuse(fieldPath, "unknown field of " + ElementName(element));
            const FieldSlot slot{element.table, element.number, field, ElementName(element)};
            const size_t column = static_cast<size_t>(field - slot.Row().data());
            const size_t table = static_cast<size_t>(element.table - tables.data());
            assignments.push_back({slot,
                                   TextAt(value, fieldPath),
                                   fieldPath,
                                   (table * 10000 + static_cast<size_t>(element.number)) * 100 + column,
                                   {}});
        }
    }
    std::sort(assignments.begin(), assignments.end(),
              [](const Assignment& a, const Assignment& b) { return a.order < b.order; });
    return assignments;
}

}  // namespace

Json ExportTables(ProjectBlocks& blocks) {
    Json section = Json::object();
    const std::vector<ExportedField>& fields = ExportedFields();
    std::vector<std::string> texts;
    // A row (or a table's settings) goes out whole when any of its fields differs: a field's rule
    // may move another (a ladder comment sets LC), so the import needs every value of the row.
    for (size_t first = 0, end = 0; first < fields.size(); first = end) {
        bool differs = false;
        texts.clear();
        for (end = first; end < fields.size() && fields[end].slot.table == fields[first].slot.table &&
                          fields[end].slot.number == fields[first].slot.number;
             ++end) {
            texts.push_back(ShownText(blocks, fields[end].slot));
            differs = differs || texts.back() != fields[end].newProjectText;
        }
        if (!differs) continue;
        Json& row = section[fields[first].slot.element];
        for (size_t k = first; k < end; ++k) row[fields[k].slot.field->name] = std::move(texts[k - first]);
    }
    return section;
}

void ImportTables(const Json& section, ProjectBlocks& blocks, const std::string& path) {
    std::vector<Assignment> assignments = ReadAssignments(section, path);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&blocks);
    std::vector<uint8_t> before;
    bool settled = false;
    for (int pass = 0; pass < kMaxPasses && !settled; ++pass) {
        before.assign(bytes, bytes + sizeof blocks);
        for (Assignment& a : assignments) a.last = Apply(blocks, a);
        settled = std::memcmp(before.data(), bytes, sizeof blocks) == 0;
    }
    for (const Assignment& a : assignments) {
        // A cell that takes no entry at present (tB outside the modes I to L) accepts the text it
        // shows: typing what is there changes nothing.
        if (!a.last.IsRefused() ||
            (!a.last.HasMessage() && SameIgnoringCase(a.value, ShownText(blocks, a.slot))))
            continue;
        if (a.last.HasMessage()) Refuse(a.path, a.last.message);
        Refuse(a.path, SilentRefusalReason(*a.slot.field, a.value, Language::English));
    }
    if (!settled) {
        // Name the first value that still moves.
        for (Assignment& a : assignments) {
            const std::string shown = ShownText(blocks, a.slot);
            Apply(blocks, a);
            if (ShownText(blocks, a.slot) != shown)
                Refuse(a.path, "the value does not hold beside the others");
        }
        Refuse(path, "the values do not hold beside each other");
    }
}

}  // namespace kt7::json
