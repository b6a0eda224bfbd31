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

// Prints one NAME.FIELD=VALUE line. The name comes from the element as passed, so a setting of a
// whole table prints under the table's name. The value is the field's own getter in the command's
// language, so it reads as the table window shows it.
void PrintField(const ProjectBlocks& blocks, const TableElement& element, const TableField& field,
                Language language) {
    std::printf("%s.%s=%s\n", ElementName(element).c_str(), field.name,
                field.get(blocks, element.number, language).c_str());
}

void PrintElement(const ProjectBlocks& blocks, const TableElement& element, Language language) {
    const TableFields& table = *element.table;
    // For example, number 3 gives first = last = 3, which is one row. Number 0 gives rows 1
    // through table.count.
    const int first = element.number == 0 ? 1 : element.number;
    const int last = element.number == 0 ? table.count : element.number;
    for (int number = first; number <= last; ++number)
        for (const TableField& field : table.fields) PrintField(blocks, {&table, number}, field, language);
    // Settings belong to the table and not to a row, so they are printed only when the whole table
    // was asked for.
    if (element.number == 0)
        for (const TableField& field : table.settings) PrintField(blocks, element, field, language);
}

// Every ELEMENT is resolved before the project is loaded. A misspelt name therefore exits with
// kExitBadInput before the file is read and before anything is printed. Elements print in
// command-line order, and a repeated element prints twice.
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
    // positional[0] is the file, and the element names start at index 1.
    Project project;
    if (!LoadProject(arguments.positional[0], project, arguments.language)) return kExitBadInput;
    for (const TableElement& element : elements) PrintElement(project.Blocks(), element, arguments.language);
    return kExitOk;
}

// After a successful ParseAssignment, exactly one of `field` and `operation` is set. `value` is
// everything after the first '='.
struct Assignment {
    std::string text;  // as given, for messages
    TableElement element;
    const TableField* field = nullptr;        // a field of the element, or
    const RowOperation* operation = nullptr;  // an operation on the row ("SmA.5=insert")
    std::string value;
    std::string argument;  // of the operation ("9" of "move 9")
};

// The operation that `value` names with its first word, when the rest is the argument it takes.
const RowOperation* FindOperation(const TableElement& element, std::string_view value,
                                  std::string& argument) {
    // A whole table (number 0) has no row to operate on, so it takes no operation.
    if (element.number == 0) return nullptr;
    // The value is split at the first blank. "move 9" gives the name "move" and the argument "9".
    // "insert" gives the name "insert" and an empty argument.
    const size_t blank = value.find(' ');
    const std::string_view name = value.substr(0, blank);
    argument = blank == std::string_view::npos ? "" : std::string(value.substr(blank + 1));
    // Names match ignoring case. The first operation with a matching name decides the result: it
    // is returned only when it takes an argument exactly when one was given. "insert 3" for an
    // operation without an argument yields nullptr, and no later entry is tried.
    for (const RowOperation& operation : element.table->operations)
        if (SameIgnoringCase(name, operation.name))
            return (operation.argument != nullptr) != argument.empty() ? &operation : nullptr;
    return nullptr;
}

// Builds the list shown in the unknown-operation message. Each name is followed by its argument
// label, if it has one, and the entries are separated by ", ". This gives, for example, "insert,
// delete, move <label>".
std::string OperationNames(const TableElement& element) {
    std::string names;
    for (const RowOperation& operation : element.table->operations) {
        names += (names.empty() ? "" : ", ") + std::string(operation.name);
        if (operation.argument != nullptr) names += " " + std::string(operation.argument);
    }
    return names;
}

// NAME.FIELD=VALUE (the field follows the last dot of the name) or ROW=OPERATION; false (after
// printing why) when it names no field or operation.
bool ParseAssignment(const std::string& text, Assignment& assignment) {
    // The split is at the first '=', so a value may itself contain '='. "X.F=1=2" gives the name
    // "X.F" and the value "1=2".
    const size_t equals = text.find('=');
    assignment.text = text;
    if (equals == std::string::npos) {
        PrintError("'" + text + "' is not NAME.FIELD=VALUE");
        return false;
    }
    const std::string name = text.substr(0, equals);
    assignment.value = text.substr(equals + 1);
    // The whole name is first tried as a row of a table that has operations, such as "SmA.5". This
    // must come before the split at the last dot, which would otherwise read "5" as a field name.
    // Once the name is such a row, the value can only be an operation.
    if (const auto row = FindTableElement(name); row && !row->table->operations.empty() && row->number != 0) {
        assignment.element = *row;
        assignment.operation = FindOperation(*row, assignment.value, assignment.argument);
        if (assignment.operation == nullptr)
            PrintError("unknown operation '" + assignment.value + "' of " + name + " in '" + text + "' (" +
                       OperationNames(*row) + ")");
        return assignment.operation != nullptr;
    }
    // The last dot is used, so element names that contain a dot keep it. "Screen3.Sub2.F=v" gives
    // the element "Screen3.Sub2" and the field "F".
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        PrintError("'" + text + "' is not NAME.FIELD=VALUE");
        return false;
    }
    const std::string elementName = name.substr(0, dot), field = name.substr(dot + 1);
    const auto element = FindTableElement(elementName);
    if (!element) {
        PrintError("unknown element '" + elementName + "' in '" + text + "'");
        return false;
    }
    assignment.element = *element;
    assignment.field = FindTableField(*element, field);
    if (assignment.field == nullptr) {
        PrintError("unknown field '" + field + "' of " + elementName + " in '" + text + "'");
        return false;
    }
    return true;
}

// Counts what an operation showed, so that one that silently did nothing can say why.
class CountingDialogs : public UserDialogs {
  public:
    // Wraps the terminal dialogs, so questions are still answered from the same --answer queue.
    explicit CountingDialogs(UserDialogs& dialogs) : dialogs_(dialogs) {}
    // Every dialog is counted before it is forwarded, including information and error messages,
    // not only questions.
    int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) override {
        ++shown_;
        return dialogs_.Show(text, kind, buttons, defaultSelector);
    }
    // When this is zero after a refused operation, the user has not yet been told why.
    int Shown() const { return shown_; }

  private:
    // A reference to the caller's dialogs. The wrapper lives only for one operation inside Apply.
    UserDialogs& dialogs_;
    int shown_ = 0;
};

// True when the assignment was applied.
bool Apply(const Assignment& assignment, ProjectBlocks& blocks, TerminalDialogs& dialogs, Language language) {
    // Operations report their own messages through the counting wrapper. Only a refusal that
    // showed nothing gets the operation's silentRefusal text.
    if (assignment.operation != nullptr) {
        CountingDialogs counting(dialogs);
        if (assignment.operation->run(blocks, assignment.element.number, assignment.argument, counting))
            return true;
        if (counting.Shown() == 0)
            PrintError("'" + assignment.text + "' refused: " + assignment.operation->silentRefusal);
        return false;
    }
    // The raw VALUE text goes to the field's setter, the same rule the table cell applies to typed
    // text.
    const TableEdit edit = assignment.field->set(blocks, assignment.element.number, assignment.value);
    // A refusal fails the command, so it goes to stderr even where the window tells it as
    // information (the outputs of the reset state).
    if (edit.HasMessage())
        dialogs.Show(edit.message, edit.IsRefused() ? MessageKind::Error : edit.kind, kButtonOk,
                     kDefaultFirst);
    else if (edit.IsRefused())
        PrintError("'" + assignment.text +
                   "' refused: " + SilentRefusalReason(*assignment.field, assignment.value, language));
    // A message of an accepted edit is shown, but the assignment still counts as applied.
    return !edit.IsRefused();
}

// All assignments and answers are parsed before the file is loaded, so bad syntax exits with
// kExitBadInput without reading it. Every assignment is then applied in order, even after a
// refusal, so that every message is printed. The file is rewritten in place, with kVersion24, only
// when none was refused.
int RunSet(const Arguments& arguments) {
    // Slot i-1 holds positional i, because positional[0] is the file path.
    std::vector<Assignment> assignments(arguments.positional.size() - 1);
    for (size_t i = 1; i < arguments.positional.size(); ++i)
        if (!ParseAssignment(arguments.positional[i], assignments[i - 1])) return kExitBadInput;
    std::vector<bool> answers;
    if (!ParseAnswers(arguments, answers)) return kExitBadInput;
    const std::string& path = arguments.positional[0];
    Project project;
    if (!LoadProject(path, project, arguments.language)) return kExitBadInput;

    // A single dialogs object serves all assignments, so the --answer values are consumed in order
    // across every operation.
    TerminalDialogs dialogs(arguments.language, answers);
    bool refused = false;
    for (const Assignment& assignment : assignments)
        if (!Apply(assignment, project.Blocks(), dialogs, arguments.language)) refused = true;
    if (refused) return kExitRefused;
    // A save that fails exits with kExitBadInput, not kExitRefused.
    return WriteProject(project, path, kVersion24, arguments.language) ? kExitOk : kExitBadInput;
}

const char kGetDetails[] =
    "Prints the parameter table fields of each ELEMENT as NAME.FIELD=VALUE lines, values as the\n"
    "table window shows them. ELEMENT is one row (Tmr3, DIn5, Pswd2, Sys3, Screen3.Sub2, MenuL2.5)\n"
    "or a whole table (Tmr).\n"
    "The field names are listed in the README.\n";
const char kSetDetails[] =
    "Applies each NAME.FIELD=VALUE in order, VALUE typed as into the table window's cell, through\n"
    "the window's own rule, and prints every message. A state machine state and a menu line also\n"
    "take an operation as their value (SmA.5=insert, SmB.7=delete, MenuL2.5=move 9); --answer\n"
    "gives, in order, the answers to the questions they ask (a question without an answer is\n"
    "answered no). When any value is refused or any operation not done the file is left untouched\n"
    "(exit 1); otherwise it is saved.\n";

const CommandRegistration kGet({"get", "kt7 get FILE.ldr ELEMENT...", 2, {}, {}, RunGet, kGetDetails, true});
const CommandRegistration kSet({"set",
                                "kt7 set FILE.ldr NAME.FIELD=VALUE... [--answer yes|no]...",
                                2,
                                {"answer"},
                                {},
                                RunSet,
                                kSetDetails,
                                true});

}  // namespace
}  // namespace kt7::cli
