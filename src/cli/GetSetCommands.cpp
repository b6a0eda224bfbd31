// kt7 get, set: parameter table fields by name, through the tables' own value rules.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "cli/CliProject.h"
#include "model/ProjectFile.h"
#include "tables/EnteredText.h"
#include "tables/TableFields.h"

namespace kt7::cli {

namespace {

void PrintField(const ProjectBlocks& blocks, const TableElement& element, const TableField& field,
                Language language) {
    std::printf("%s.%s=%s\n", ElementName(element).c_str(), field.name,
                field.get(blocks, element.number, language).c_str());
}

void PrintElement(const ProjectBlocks& blocks, const TableElement& element, Language language) {
    const TableFields& table = *element.table;
    const int first = element.number == 0 ? 1 : element.number;
    const int last = element.number == 0 ? table.count : element.number;
    for (int number = first; number <= last; ++number)
        for (const TableField& field : table.fields) PrintField(blocks, {&table, number}, field, language);
    if (element.number == 0)
        for (const TableField& field : table.settings) PrintField(blocks, element, field, language);
}

int RunGet(const Arguments& arguments) {
    std::vector<TableElement> elements;
    for (size_t i = 1; i < arguments.positional.size(); ++i) {
        const auto element = FindTableElement(arguments.positional[i]);
        if (!element) {
            PrintError("unknown element '" + arguments.positional[i] + "'");
            return kExitBadInput;
        }
        elements.push_back(*element);
    }
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    for (const TableElement& element : elements) PrintElement(project.Blocks(), element, arguments.language);
    return kExitOk;
}

struct Assignment {
    std::string text;  // as given, for messages
    TableElement element;
    const TableField* field = nullptr;
    std::string value;
};

// NAME.FIELD=VALUE; false (after printing why) when it names no field.
bool ParseAssignment(const std::string& text, Assignment& assignment) {
    const size_t equals = text.find('=');
    const size_t dot = text.find('.');
    if (equals == std::string::npos || dot == std::string::npos || dot > equals) {
        PrintError("'" + text + "' is not NAME.FIELD=VALUE");
        return false;
    }
    assignment.text = text;
    const std::string name = text.substr(0, dot), field = text.substr(dot + 1, equals - dot - 1);
    const auto element = FindTableElement(name);
    if (!element) {
        PrintError("unknown element '" + name + "' in '" + text + "'");
        return false;
    }
    assignment.element = *element;
    assignment.field = FindTableField(*element, field);
    if (assignment.field == nullptr) {
        PrintError("unknown field '" + field + "' of " + name + " in '" + text + "'");
        return false;
    }
    assignment.value = text.substr(equals + 1);
    return true;
}

// Why a rule refused without a message of its own.
std::string SilentRefusal(const Assignment& assignment, Language language) {
    const TableField& field = *assignment.field;
    if (!field.choices.empty() && !ReadListItem(assignment.value, field.choices)) {
        std::string items;
        for (const BilingualText& item : field.choices)
            items += (items.empty() ? "" : ", ") + std::string(item.In(language));
        return "the value is not one of: " + items;
    }
    return field.silentRefusal != nullptr ? field.silentRefusal : "the cell cannot be changed";
}

int RunSet(const Arguments& arguments) {
    std::vector<Assignment> assignments(arguments.positional.size() - 1);
    for (size_t i = 1; i < arguments.positional.size(); ++i)
        if (!ParseAssignment(arguments.positional[i], assignments[i - 1])) return kExitBadInput;
    const std::string& path = arguments.positional[0];
    Project project;
    if (!LoadProject(path, project, arguments.language)) return kExitBadInput;

    TerminalDialogs dialogs(arguments.language);
    bool refused = false;
    for (const Assignment& assignment : assignments) {
        const TableEdit edit =
            assignment.field->set(project.Blocks(), assignment.element.number, assignment.value);
        refused = refused || edit.IsRefused();
        if (edit.HasMessage())
            dialogs.Show(edit.message, edit.kind, kButtonOk, kDefaultFirst);
        else if (edit.IsRefused())
            PrintError("'" + assignment.text + "' refused: " + SilentRefusal(assignment, arguments.language));
    }
    if (refused) return kExitRefused;
    return WriteProject(project, path, kVersion24, arguments.language) ? kExitOk : kExitBadInput;
}

const char kGetDetails[] =
    "Prints the parameter table fields of each ELEMENT as NAME.FIELD=VALUE lines, values as the\n"
    "table window shows them. ELEMENT is one row (Tmr3, DIn5, Pswd2, Sys3) or a whole table (Tmr).\n"
    "The field names are listed in the README.\n";
const char kSetDetails[] =
    "Applies each NAME.FIELD=VALUE in order, VALUE typed as into the table window's cell, through\n"
    "the window's own rule, and prints every message. When any value is refused the file is left\n"
    "untouched (exit 1); otherwise it is saved.\n";

const CommandRegistration kGet({"get", "kt7 get FILE.ldr ELEMENT...", 2, {}, {}, RunGet, kGetDetails, true});
const CommandRegistration kSet(
    {"set", "kt7 set FILE.ldr NAME.FIELD=VALUE...", 2, {}, {}, RunSet, kSetDetails, true});

}  // namespace
}  // namespace kt7::cli
