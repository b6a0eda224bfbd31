#pragma once
// The kt7 command line: every command registers itself with its name, usage line and the
// options it accepts; main() parses the arguments and dispatches.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lang/Language.h"
#include "lang/Messages.h"

namespace kt7::cli {

// Exit codes of every command.
constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;   // the project or the device says no
constexpr int kExitBadInput = 2;  // bad usage or unreadable input

struct Arguments {
    std::vector<std::string> positional;
    std::multimap<std::string, std::string> options;  // --name value (flags have an empty value)
    Language language = Language::English;

    bool Has(const std::string& name) const { return options.count(name) > 0; }
    std::string Option(const std::string& name, const std::string& fallback = {}) const;
    std::vector<std::string> All(const std::string& name) const;
};

struct Command {
    const char* name;
    const char* usage;                   // e.g. "kt7 check FILE.ldr"
    int positionalCount;                 // number of positional arguments (the least, when variadic)
    std::set<std::string> valueOptions;  // options that take a value
    std::set<std::string> flagOptions;   // options without a value
    int (*run)(const Arguments&);
    const char* details = nullptr;  // what `kt7 help NAME` prints below the usage line
    bool variadic = false;          // more positional arguments may follow
};

// Registers a command at static initialisation; commands live in their own files.
struct CommandRegistration {
    explicit CommandRegistration(Command command);
};

// Shows core messages on the terminal: errors and warnings to stderr, information to stdout.
// Questions are answered from a list given on the command line; a question without an answer
// is answered No (the second button).
class TerminalDialogs : public UserDialogs {
  public:
    explicit TerminalDialogs(Language language, std::vector<bool> answers = {})
        : language_(language), answers_(std::move(answers)) {}
    int Show(const MessageText& text, MessageKind kind, Buttons buttons, int defaultSelector) override;
    int ErrorCount() const { return errors_; }

  private:
    Language language_;
    std::vector<bool> answers_;
    size_t nextAnswer_ = 0;
    int errors_ = 0;
};

void PrintError(const std::string& text);

// The --answer options in order (yes / no); false (after printing why) for any other value.
bool ParseAnswers(const Arguments& arguments, std::vector<bool>& answers);

}  // namespace kt7::cli
