// The value readers of `kt7 set` and of the table windows' cells: lines of NAME.FIELD=VALUE or
// ROW=OPERATION ARGUMENT, each applied through the table's own rule to one project, which every
// consumer then reads.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "ProjectConsumers.h"
#include "model/Project.h"
#include "tables/TableFields.h"

using namespace kt7;

namespace {

// Alternates its answers: the first question gets the first button, the second gets the second,
// and so on, so both branches of each question are reached.
class AnsweringDialogs : public UserDialogs {
  public:
    int Show(const MessageText& text, MessageKind, Buttons, int) override {
        text.Render(Language::English);
        return (++asked_ % 2) ? kResultFirst : kResultSecond;
    }

  private:
    int asked_ = 0;
};

// A line without '=' is ignored. The name is everything before the first '=', so a value may
// itself contain '='.
void Apply(ProjectBlocks& blocks, const std::string& line, UserDialogs& dialogs) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    // For a row (number not 0), every operation whose name equals the value's first word runs,
    // with the text after the first blank as its argument, or "" when there is no blank. The line
    // then goes on to the field path as well.
    if (const auto row = FindTableElement(name); row && row->number != 0) {
        const size_t blank = value.find(' ');
        const std::string operation = value.substr(0, blank);
        const std::string argument = blank == std::string::npos ? "" : value.substr(blank + 1);
        for (const RowOperation& candidate : row->table->operations)
            if (operation == candidate.name) candidate.run(blocks, row->number, argument, dialogs);
    }
    // The field is what follows the last dot, so an element name may contain dots.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return;
    const auto element = FindTableElement(name.substr(0, dot));
    if (!element) return;
    const TableField* field = FindTableField(*element, name.substr(dot + 1));
    if (field == nullptr) return;
    // The value is stored by the field's rule, any message is rendered, and get reads it back;
    // toggle runs only on rows, never on settings (number 0).
    const TableEdit edit = field->set(blocks, element->number, value);
    if (edit.HasMessage()) edit.message.Render(Language::Turkish);
    field->get(blocks, element->number, Language::English);
    if (field->toggle != nullptr && element->number != 0) field->toggle(blocks, element->number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Project project;
    AnsweringDialogs dialogs;
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(lines, line)) Apply(project.Blocks(), line, dialogs);
    kt7::fuzz::RunProjectConsumers(project);
    return 0;
}
