/*
 * Holds the command registry and the kt7 entry point. Each command file's CommandRegistration adds
 * its Command to a function-local vector during static initialisation. main looks up the first
 * argument there, parses the rest against that command's option sets and calls its run function.
 * Help and usage text come from the same entries, and TerminalDialogs shows core messages on the
 * terminal, taking answers to questions from the --answer list.
 */
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/CliCommand.h"

namespace kt7::cli {

namespace {

// A function-local static is built on first use, so registrations from other files' static
// initialisers never reach an unconstructed vector.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

void PrintUsage() {
    std::fprintf(stderr, "usage:\n");
    // Usage lines appear in registration order.
    for (const Command& command : Registry()) std::fprintf(stderr, "  %s\n", command.usage);
    std::fprintf(stderr, "options for every command: --lang en|tr\n");
    std::fprintf(stderr, "kt7 help COMMAND describes one command\n");
}

// Linear search; if two commands share a name, the first registered wins.
const Command* FindCommand(const std::string& name) {
    for (const Command& command : Registry())
        if (name == command.name) return &command;
    return nullptr;
}

// Returns false (after printing why) when the arguments do not fit the command.
bool Parse(const Command& command, int argc, char** argv, Arguments& arguments) {
    // Starts at 2, skipping the program and command names. Only words longer than "--" that start
    // with it are options, so "--" alone and "-x" are positional. "--lang=tr" splits at '=';
    // "--lang tr" takes the next word.
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.size() > 2 && word.compare(0, 2, "--") == 0) {
            std::string name = word.substr(2), value;
            const size_t equals = name.find('=');
            const bool inlineValue = equals != std::string::npos;
            if (inlineValue) {
                value = name.substr(equals + 1);
                name.resize(equals);
            }
            if (name == "lang" || command.valueOptions.count(name)) {
                if (!inlineValue) {
                    if (i + 1 >= argc) {
                        PrintError("option --" + name + " needs a value");
                        return false;
                    }
                    // The next word is taken as the value even when it starts with "--".
                    value = argv[++i];
                }
            } else if (command.flagOptions.count(name)) {
                if (inlineValue) {
                    PrintError("option --" + name + " takes no value");
                    return false;
                }
            } else {
                PrintError("unknown option --" + name + " for " + command.name);
                return false;
            }
            // --lang is accepted by every command and sets arguments.language instead of being
            // stored in options.
            if (name == "lang") {
                if (value != "en" && value != "tr") {
                    PrintError("--lang must be en or tr");
                    return false;
                }
                arguments.language = value == "en" ? Language::English : Language::Turkish;
            } else {
                // The multimap keeps repeated options in the order given, which All and
                // ParseAnswers rely on.
                arguments.options.emplace(name, value);
            }
        } else {
            arguments.positional.push_back(word);
        }
    }
    const int given = static_cast<int>(arguments.positional.size());
    // A variadic command needs at least positionalCount words; any other command needs exactly
    // that many.
    if (command.variadic ? given < command.positionalCount : given != command.positionalCount) {
        PrintError(std::string("usage: ") + command.usage);
        return false;
    }
    return true;
}

int PrintCommandHelp(const std::string& name) {
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        PrintError("unknown command '" + name + "'");
        PrintUsage();
        return kExitBadInput;
    }
    std::printf("usage: %s\n", command->usage);
    if (command->details != nullptr) std::printf("\n%s", command->details);
    return kExitOk;
}

}  // namespace

CommandRegistration::CommandRegistration(Command command) {
    Registry().push_back(std::move(command));
}

// Gives the first value of a repeated option, the fallback when the option is absent, and "" for a
// flag.
std::string Arguments::Option(const std::string& name, const std::string& fallback) const {
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

std::vector<std::string> Arguments::All(const std::string& name) const {
    std::vector<std::string> values;
    for (auto [it, end] = options.equal_range(name); it != end; ++it) values.push_back(it->second);
    return values;
}

void PrintError(const std::string& text) {
    std::fprintf(stderr, "kt7: %s\n", text.c_str());
}

// Stops at the first bad value; answers already appended stay in the vector.
bool ParseAnswers(const Arguments& arguments, std::vector<bool>& answers) {
    for (const std::string& answer : arguments.All("answer")) {
        if (answer != "yes" && answer != "no") {
            PrintError("--answer must be yes or no");
            return false;
        }
        answers.push_back(answer == "yes");
    }
    return true;
}

// A message with a No or Cancel button counts as a question and uses up the next answer; once the
// list runs out, or the answer is "no", it returns the second button. Other messages return the
// first button. Information goes to stdout; every other kind goes to stderr and adds one to
// ErrorCount.
int TerminalDialogs::Show(const MessageText& text, MessageKind kind, Buttons buttons, int) {
    const std::string rendered = text.Render(language_);
    const bool question = (buttons & (kButtonNo | kButtonCancel)) != 0;
    if (question) {
        const bool yes = nextAnswer_ < answers_.size() && answers_[nextAnswer_];
        ++nextAnswer_;
        std::printf("%s [%s]\n", rendered.c_str(), yes ? "yes" : "no");
        return yes ? kResultFirst : kResultSecond;
    }
    if (kind == MessageKind::Information) {
        std::printf("%s\n", rendered.c_str());
    } else {
        ++errors_;
        std::fprintf(stderr, "%s\n", rendered.c_str());
    }
    return kResultFirst;
}

}  // namespace kt7::cli

int main(int argc, char** argv) {
    using namespace kt7::cli;
    // "help NAME" prints that command's help; "help" with no name or with extra words prints the
    // usage and exits 0, while no arguments at all exits 2.
    const bool help = argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "help") == 0);
    if (help && argc == 3) return PrintCommandHelp(argv[2]);
    if (argc < 2 || help) {
        PrintUsage();
        return argc < 2 ? kExitBadInput : kExitOk;
    }
    const Command* command = FindCommand(argv[1]);
    if (command == nullptr) {
        PrintError(std::string("unknown command '") + argv[1] + "'");
        PrintUsage();
        return kExitBadInput;
    }
    Arguments arguments;
    if (!Parse(*command, argc, argv, arguments)) return kExitBadInput;
    return command->run(arguments);
}
